"""The battle units' object templates: the values the battle reads from a unit's template rather than from
its content record (search radii, waits, attack style, sounds, shots and blasts). Names match the
content records' `prefab` fields; a template's `num` is the kind it belongs to."""

# Monster kinds: radii of the near, middle and far searches, wind-up, the per-rank skill number and the
# sounds [going down, victory, attack, second attack / dodge] (numbers of the monster clip table).
MONSTER = {
    0: {"eye": [1.6, 0, 5.0], "wait": 0.3, "unique": [0, 0, 0], "voice": [0, 1, 2, 25]},
    1: {"eye": [1.8, 0, 0], "wait": 0.25, "unique": [0, 0, 0], "voice": [0, 1, 3, 19]},
    2: {"eye": [0, 0, 5.5], "wait": 0.3, "unique": [0, 0, 0], "voice": [0, 1, 5, 4]},
    3: {"eye": [0, 2.2, 0], "wait": 0.4, "unique": [0, 0, 0], "voice": [0, 1, 20, 20]},
    4: {"eye": [0, 0, 0], "wait": 0.3, "unique": [4, 5, 6], "voice": [0, 1, 16, 17]},
    5: {"eye": [2.0, 0, 6.0], "wait": 0.5, "unique": [1.2, 1.4, 1.6], "voice": [0, 1, 11, 10]},
    6: {"eye": [0, 4.5, 0], "wait": 0.3, "unique": [0.9, 1.0, 1.1], "voice": [0, 1, 6, 7]},
    7: {"eye": [1.5, 4.5, 0], "wait": 0.3, "unique": [3.0, 3.0, 3.5], "voice": [0, 1, 8, 9]},
    8: {"eye": [1.7, 3.5, 0], "wait": 0.2, "unique": [0, 0, 0], "voice": [0, 1, 15, 8]},
    9: {"eye": [0, 0, 0], "wait": 0.3, "unique": [4, 5, 6], "voice": [0, 1, 16, 18]},
    10: {"eye": [1.8, 4.0, 0], "wait": 0.3, "unique": [0, 0, 0], "voice": [0, 1, 22, 36]},
    11: {"eye": [2.2, 0, 6.0], "wait": 0.5, "unique": [0, 0, 0], "voice": [0, 1, 4, 21]},
}


def monster_templates(src, monsters):
    out = {}
    for kind, m in enumerate(monsters):
        t = MONSTER[kind]
        attacks = src["kinds"][kind]["attacks"]
        later = src["kinds"][kind].get("attacksFromRank1", attacks)
        for rank in range(len(m["prefab"])):
            slots = attacks if rank == 0 else later
            out[m["prefab"][rank]] = {
                "num": kind, "picture": m["iconSprite"][rank],
                "eyeRadius_N": t["eye"][0], "eyeRadius_M": t["eye"][1], "eyeRadius_F": t["eye"][2],
                "attackBool_N": "N" in slots, "attackBool_M": "M" in slots, "attackBool_F": "F" in slots,
                "attackBeforeWait": t["wait"], "attackAfterWait": 2.0, "uniqueValue": t["unique"][rank],
                "voiceNumBOX": t["voice"], "hakiRcvMag": 1.0,
                "effectPrefab_N": f"fx/monster-{kind:02d}-n", "effectPrefab_M": f"fx/monster-{kind:02d}-m",
                "balletPrefab": f"monsterShot/{kind:02d}", "bombPrefab": "blast/ninja" if kind == 8 else "",
            }
    return out


def submon_templates(src):
    out = {}
    for kind, s in enumerate(src["kinds"]):
        # Kind 4 has a volley voice for each number of rounds, 1 to 7.
        voices = [1, 25, 25, 25, 26, 26, 26, 12] if kind == 4 else [1]
        for rank in range(3):
            out[f"submon/{kind:02d}-{rank}"] = {
                "num": kind, "picture": f"submon/{kind:02d}-{rank}",
                "start_x": 0.0, "start_y": 0.4, "badType": s["badType"], "eyeRadius_F": s["range"][rank],
                "attackBeforeWait": 0.5, "attackWait": 0.3, "attackAfterWait": 3.0,
                "chargeBool": True, "chargePositionBool": False, "chargePosition": [0, 0],
                "chargeObjNoneBool": False, "chargeAnimBool": True, "attackAnimBool": True,
                "voiceNumBOX": voices, "buffBoolBOX": [False, False],
                "attackChargePrefab": "fx/charge", "balletPrefab": f"subShot/{kind:02d}",
                "effectPrefab_M": "subShot/04-big" if kind == 4 else "",
            }
    return out


ATTRIBUTES = ["none", "fire", "thunder", "ice", "earth"]
STATUSES = ["faint", "burn", "paralysis", "freeze", "knock"]
STYLE = {  # range, search radius, waits [before, attack, after]
    "melee": (0.7, 1.6, [0.3, 0.3, 1.2]), "beast": (0.6, 1.6, [0.2, 0.3, 1.0]),
    "bow": (3.5, 3.8, [0.5, 0.8, 2.0]), "magic": (3.2, 3.6, [0.6, 0.8, 2.2]), "beam": (7.0, 12.0, [1.0, 0.5, 3.0]),
}


def enemy_templates(src):
    out = {}
    for e in src["kinds"]:
        style = e["style"]
        reach, eye, waits = STYLE[style]
        ranged = style in ("bow", "magic", "beam")
        sprite = style == "beast" or e.get("sprite", False)
        magic = style in ("magic", "beam")
        attribute = [1.0] * 5
        for name, value in e.get("weak", {}).items():
            attribute[ATTRIBUTES.index(name)] = value
        resistance = [1.0] * 5
        for name, value in e.get("resist", {}).items():
            resistance[STATUSES.index(name)] = value
        voices = [27, 28] if sprite else ([2, 3] if style == "melee" else [4, 5] if magic else [0, 1])
        name = "enemy/lord" if e["num"] == 10 else "enemy/" + e["pic"]
        out[name] = {
            "num": e["num"], "picture": e["pic"] if "/" in e["pic"] else "enemy/" + e["pic"],
            "speed": e["speed"], "eyeRadius": eye, "attackRange": e.get("range", reach),
            "attackBeforeWait": e.get("waits", waits)[0], "attackWait": e.get("waits", waits)[1],
            "attackAfterWait": e.get("waits", waits)[2], "enemySENumBOX": voices,
            "monsterBool": sprite, "doRun": e.get("run", False),
            "attackType_Sword": not ranged, "attackType_Bow": style == "bow", "attackType_Magic": magic,
            "attackChargeBool": "charge" in e or style == "beam", "chargeObjNoneBool": "charge" not in e and style != "beam",
            "chargeAnimBool": sprite and ranged, "balletPosition": [-0.35, 0.45, 0] if ranged else [0, 0, 0],
            "elementBool": e.get("element", False), "attributeMag": attribute, "resistanceFloatBOX": resistance,
            "hakiRcvMag": 1.0, "balletPrefab": enemy_shot(e) if ranged else "",
            "chargePrefab": "fx/charge-" + e.get("charge", "beam") if ("charge" in e or style == "beam") else "",
            "direction": [0, -1, 0], "enemySize": e.get("size", 1.0),
        }
    return out


def enemy_shot(e):
    if e["style"] == "beam":
        return "enemyShot/beam"
    if e["style"] == "bow":
        return "enemyShot/bomb" if e["pic"] == "bomber" else "enemyShot/arrow"
    return "enemyShot/" + e.get("charge", "orb")


def shot_templates():
    # Monster shots: the status a kind's shot carries and its element; speed in world units a second
    # (kind 3: ring growth, kind 5: fall speed).
    monster = {}
    for kind, (speed, bad, attribute, bomb) in {
        0: (8.0, -1, 0, ""), 2: (7.0, 1, 1, "blast/fire"), 3: (4.0, 0, 4, ""), 5: (6.0, 0, 4, "blast/rock"),
        6: (0.0, 3, 3, ""), 7: (9.0, 2, 2, ""), 10: (5.0, 4, 0, ""), 11: (0.0, 0, 1, ""),
        1: (0.0, -1, 0, ""), 4: (0.0, -1, 0, ""), 8: (0.0, -1, 0, ""), 9: (0.0, -1, 0, ""),
    }.items():
        monster[f"monsterShot/{kind:02d}"] = {"num": kind, "subMonBool": False, "baseScale": [1, 1, 1],
                                              "baseSpeed": speed, "bombPrefab": bomb, "badType": bad,
                                              "attributeType": attribute}
    sub = {}
    for kind in range(13):
        sub[f"subShot/{kind:02d}"] = {"num": kind, "subMonBool": True, "baseScale": [1, 1, 1], "baseSpeed": 8.0,
                                      "bombPrefab": "blast/pumpkin" if kind == 12 else "", "badType": 0,
                                      "attributeType": 0}
    sub["subShot/04-big"] = dict(sub["subShot/04"], baseScale=[2, 2, 1])
    blasts = {
        "blast/small": {"baseRadius": 0.8, "baseScaleXY": [1, 1], "soundNum": 13, "SEBool": True, "codeAnimBool": False},
        "blast/large": {"baseRadius": 1.4, "baseScaleXY": [1.6, 1.6], "soundNum": 12, "SEBool": True, "codeAnimBool": False},
        "blast/fire": {"baseRadius": 0.9, "baseScaleXY": [1, 1], "soundNum": 41, "SEBool": True, "codeAnimBool": False},
        "blast/rock": {"baseRadius": 1.0, "baseScaleXY": [1, 1], "soundNum": 11, "SEBool": True, "codeAnimBool": False},
        "blast/ninja": {"baseRadius": 0.7, "baseScaleXY": [1, 1], "soundNum": 39, "SEBool": True, "codeAnimBool": False},
        "blast/pumpkin": {"baseRadius": 1.2, "baseScaleXY": [1, 1], "soundNum": 12, "SEBool": True, "codeAnimBool": True},
    }
    for b in blasts.values():
        b["radius"] = b["baseRadius"]
    enemy = {
        "enemyShot/arrow": {"num": 0, "speed": 6.0, "directionRight": False},
        "enemyShot/bomb": {"num": 99, "speed": 4.5, "directionRight": False},
        "enemyShot/fire": {"num": 0, "speed": 5.0, "directionRight": False},
        "enemyShot/ice": {"num": 0, "speed": 5.0, "directionRight": False},
        "enemyShot/thunder": {"num": 0, "speed": 7.0, "directionRight": False},
        "enemyShot/dark": {"num": 0, "speed": 5.0, "directionRight": False},
        "enemyShot/orb": {"num": 99, "speed": 4.5, "directionRight": False},
        "enemyShot/beam": {"num": 106, "speed": 0.0, "directionRight": False},
    }
    # The battle's blast table by number: 1 the arming card's blast, 3 the bigger one that replaces it.
    effects = ["blast/small", "blast/small", "blast/large", "blast/large"]
    return {"monsterShot": monster, "subShot": sub, "blast": blasts, "enemyShot": enemy, "battleBlasts": {"effectOBJBOX": effects}}
