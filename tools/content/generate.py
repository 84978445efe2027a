#!/usr/bin/env python3
"""Writes the game's content tables under assets/data from the short sources in assets/data/src.

The sources hold curves, per-kind values and texts; this script expands them into the full per-level,
per-stage and per-card tables the game loads, checks the rules the game relies on, and fails loudly on
a broken source. The output is deterministic: running it again gives the same bytes.

  tools/content/generate.py            write the tables
  tools/content/generate.py --check    fail when a written table differs from what the sources give
"""

import json
import math
import struct
import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "assets", "data")
SRC = os.path.join(DATA, "src")

RANK_LETTERS = "ABCDEFG"
ELEMENTS = ["none", "fire", "earth", "ice", "thunder", "healing", "slash"]
PARTS = ["Rod", "Hand", "Ring", "Hood", "Mantle", "Boots"]
STAT_TYPES = [
    "Unique", "AtkDmg_Normal", "AtkDmg_Fire", "AtkDmg_Earth", "AtkDmg_Ice", "AtkDmg_Thunder", "AtkDmg_Sword",
    "AtkDmg_Hokko", "AtkDmg_MiniDra", "AtkDmg_Heal", "AtkDmg_SubMon", "AtkDmg_Near", "AtkDmg_Middle",
    "AtkDmg_Far", "Hp_Hokko", "Hp_Warrior", "Hp_Dragon", "Hp_Element", "CriPer", "CriDmg", "CriPerMag",
    "CriDmgMag", "DmgAndSP_Hokko", "DmgAndSP_Hyena", "DmgAndSP_MiniDra", "DmgAndSP_Sockgon",
    "DmgAndSP_Servant", "DmgAndSP_Golem", "DmgAndSP_Snowmon", "DmgAndSP_EleCatFish", "DmgAndSP_Ninja",
    "DmgAndSP_Moth", "DmgAndSP_Knight", "DmgAndSP_Dragon", "RebornSpeed", "AttackSpeed", "HPMaxEnemyDamage",
    "StartDmg", "PinchDmg", "BadTimeUp_Fire", "BadTimeUp_Paralysis", "BadTimeUp_Frozen", "BossDamage",
    "GetCoinMag", "GetCoinBoss", "Start01", "Start02", "StartAdd03", "StartAdd04", "StartAdd05", "StartAdd06",
    "StartAdd07", "StartAdd08", "StartAdd09", "StartAdd10", "StartAdd11", "Red_1", "Red_2", "Red_3", "Red_4",
    "Red_5", "Red_6", "Red_7", "Red_8", "Red_9", "Red_10", "Red_11", "Red_12", "Red_13", "Red_14", "Red_15",
    "WaveSpeed",
]
# Effect kinds the battle applies nothing for; the catalogue leaves them out.
NO_EFFECT = {"Unique", "AtkDmg_Middle", "RebornSpeed", "AttackSpeed", "Red_15"}
# Monster stones: the kinds that must stand at fixed catalogue places, since the equipment screen names
# the monster from the place (Hand 21-22, Hood 20-22, Mantle 19-24).
FIXED_PLACES = {("Hand", 21): "Start01", ("Hand", 22): "Start02", ("Hood", 20): "StartAdd03",
                ("Hood", 21): "StartAdd04", ("Hood", 22): "StartAdd05", ("Mantle", 19): "StartAdd06",
                ("Mantle", 20): "StartAdd07", ("Mantle", 21): "StartAdd08", ("Mantle", 22): "StartAdd09",
                ("Mantle", 23): "StartAdd10", ("Mantle", 24): "StartAdd11"}
# Card specials that carry a value into one factor of the record, and those that act on their own.
SPECIAL_FACTOR = {3, 21, 51, 63, 83, 112, 11, 31, 41, 50, 61, 71, 91, 111, 52, 62, 72, 110, 101}
SPECIAL_PLAIN = {1, 2, 81, 82}
SUB_SPECIALS = {110, 111, 112}
SETTING_STAGE_MAX = 60


class ContentError(Exception):
    pass


def fail(message):
    raise ContentError(message)


def need(ok, message):
    if not ok:
        fail(message)


def load(name):
    with open(os.path.join(SRC, name), encoding="utf-8") as f:
        return json.load(f)


def text(pair):
    need(isinstance(pair, list) and len(pair) == 2 and all(isinstance(s, str) for s in pair),
         f"a text needs [ja, en]: {pair!r}")
    need(bool(pair[0]) == bool(pair[1]), f"half-translated text: {pair!r}")
    return {"ja": pair[0], "en": pair[1]}


BLANK = {"ja": "", "en": ""}


def rnd(x, digits=3):
    """A float kept short in the tables: three decimals, and integral values written as such."""
    value = round(x + 0.0, digits)
    return int(value) if value == int(value) else value


def pct(x):
    """A fraction as a percentage for a card text: 0.12 -> 12."""
    return rnd(abs(x) * 100, 1)


# ---------------------------------------------------------------------------------------------- cards

STAT_WORDS = {
    "hp": ("最大HP +{p}%", "Max HP +{p}%"),
    "pw": ("攻撃力 +{p}%", "Power +{p}%"),
    "spd": ("攻撃の間隔 -{p}%", "Attack interval -{p}%"),
    "reborn": ("復活までの時間 -{p}%", "Revival time -{p}%"),
}
STAT_NAMES = {
    "hp": ("タフネス", "Toughness"), "pw": ("パワー", "Power"), "spd": ("クイック", "Quick"),
    "reborn": ("早起き", "Early Riser"), "cyc": ("連撃", "Combo"), "atk": ("手数", "Flurry"),
    "pen": ("貫き", "Pierce"), "bad": ("状態異常", "Status"),
}
COMBO_NAMES = {
    frozenset({"pw", "hp"}): ("鍛錬", "Training"), frozenset({"pw", "spd"}): ("猛攻", "Onslaught"),
    frozenset({"hp", "reborn"}): ("不屈", "Undying"), frozenset({"pw", "reborn"}): ("闘志", "Fighting Spirit"),
    frozenset({"pw", "bad"}): ("追い打ち", "Follow-up"), frozenset({"pw", "atk"}): ("乱れ打ち", "Barrage"),
    frozenset({"pw", "cyc"}): ("怒涛", "Torrent"), frozenset({"pw", "pen"}): ("必殺", "Finisher"),
    frozenset({"atk", "bad"}): ("大号令", "Rallying Call"),
}
FIELDS = {"hp": ("cardHPUpBool", "cardHPUpValue"), "pw": ("cardPowerUpBool", "cardPowerUpValue"),
          "spd": ("cardAttackSpeedUpBool", "cardAttackSpeedUpValue"),
          "reborn": ("cardRebornSpeedUpBool", "cardRebornSpeedUpValue"),
          "cyc": ("cardCycleSuuUpBool", "cardCycleSuuUpValue"), "atk": ("cardAttackSuuUpBool", "cardAttackSuuUpValue"),
          "pen": ("cardPenetrateUpBool", "cardPenetrateUpValue"), "bad": ("cardBadValueUpBool", "cardBadUpValue")}
EFFECT_ORDER = ["pw", "hp", "spd", "reborn", "cyc", "atk", "pen", "bad"]


def effect_text(key, value, words, lang):
    side = 0 if lang == "ja" else 1
    if key in STAT_WORDS:
        return STAT_WORDS[key][side].format(p=pct(value))
    need(key in words, f"no words for the card effect {key}")
    return words[key][side].format(n=abs(int(value)), s=rnd(value))


def empty_card():
    card = {"cardNum": 0, "cardRank": "B", "cardRankNum": 1, "cardName": BLANK, "cardDescription": BLANK,
            "cardImage": "", "cardMaxSuu": 1, "cardSpecialNum": 0, "cardSpecialFloat": 0}
    for flag, field in FIELDS.values():
        card[flag] = False
        card[field] = 0
    return card


def make_card(index, entry, words, image, used_names, sub=False):
    card = empty_card()
    rank = entry["r"]
    need(rank in RANK_LETTERS[1:], f"card {index}: rank {rank} is not one of B to G")
    card.update(cardNum=index, cardRank=rank, cardRankNum=RANK_LETTERS.index(rank), cardImage=image,
                cardMaxSuu=entry["max"])
    effects = entry.get("e", {})
    special = entry.get("sp")
    need(not (effects and special), f"card {index}: a special replaces the stat adds, so a card has one or the other")
    if special:
        num, value = special
        allowed = SUB_SPECIALS if sub else SPECIAL_FACTOR | SPECIAL_PLAIN
        need(num in allowed, f"card {index}: special {num} does nothing here")
        card["cardSpecialNum"] = num
        card["cardSpecialFloat"] = value
        need("n" in entry and "d" in entry, f"card {index}: a special card needs its own name and text")
        name = entry["n"]
        desc = [s.format(p=pct(value), v=rnd(abs(value))) for s in entry["d"]]
    else:
        need(effects, f"card {index}: a card must do something")
        for key, value in effects.items():
            need(key in FIELDS, f"card {index}: unknown effect {key}")
            flag, field = FIELDS[key]
            card[flag] = True
            card[field] = int(value) if key in ("cyc", "atk", "pen") else value
        keys = [k for k in EFFECT_ORDER if k in effects]
        if "n" in entry:
            name = entry["n"]
        elif len(keys) == 1:
            name = list(STAT_NAMES[keys[0]])
        else:
            need(frozenset(keys) in COMBO_NAMES, f"card {index}: no name for the effects {keys}")
            name = list(COMBO_NAMES[frozenset(keys)])
        if "d" in entry:
            desc = [s.format(p=pct(effects[keys[0]]), v=rnd(abs(effects[keys[0]]))) for s in entry["d"]]
        else:
            desc = ["、".join(effect_text(k, effects[k], words, "ja") for k in keys),
                    ", ".join(effect_text(k, effects[k], words, "en") for k in keys)]
    # Cards of one kind that share a name tell their strength apart by a plus.
    base = tuple(name)
    count = used_names.get(base, 0)
    used_names[base] = count + 1
    suffix = "+" * count
    card["cardName"] = text([name[0] + suffix, name[1] + suffix])
    card["cardDescription"] = text(desc)
    return card


# ------------------------------------------------------------------------------------------- monsters

def level_curve(first, growth, levels, rank_levels, rank_bonus):
    """first × growth^(L − 1) × rank_bonus per rank reached, for L = 0 .. levels (entry 0 = level 1)."""
    out = []
    for level in range(levels + 1):
        L = max(level, 1)
        ranks = sum(1 for r in rank_levels if L >= r)
        out.append(first * growth ** (L - 1) * rank_bonus ** ranks)
    return out


def stepped(first, steps, levels):
    out = []
    for level in range(levels + 1):
        value = first
        for from_level, v in sorted(((int(k), v) for k, v in steps.items())):
            if max(level, 1) >= from_level:
                value = v
        out.append(value)
    return out


def by_level_table(table, levels):
    """{"from level": value} -> the value at every level 0 .. levels."""
    return stepped(table["1"], {k: v for k, v in table.items() if k != "1"}, levels)


def unique_value_levels(kind):
    """The level bands at which the battle set-up changes a kind's own skill values."""
    return {1: [11, 21], 2: [11, 21], 4: [11, 21], 6: [11, 14, 21, 27], 7: [11, 21], 9: [11, 21], 11: [11, 21]}.get(kind, [])


def build_monsters(src, curves):
    levels = src["maxLevel"]
    ranks = src["rankUpLevels"]
    c = curves["monster"]
    papers = curves["monsterPapers"]
    out = []
    for kind, m in enumerate(src["kinds"]):
        l1 = m["level1"]
        rank_names = [text(n) for n in m["name"]]
        need(len(rank_names) == len(ranks) + 1, f"monster {kind}: one name per rank")
        used = {}
        image = f"monster/{kind:02d}-0"
        cards = [empty_card()]
        cards[0].update(cardNum=0, cardRank="A", cardRankNum=0, cardImage=image, cardMaxSuu=1,
                        cardName=text([f"{m['name'][0][0]}出撃", f"{m['name'][0][1]} Joins"]),
                        cardDescription=text([f"{m['name'][0][0]}がバトルに加わる", f"{m['name'][0][1]} joins the battle"]))
        for i, entry in enumerate(m["cards"], start=1):
            cards.append(make_card(i, entry, m.get("words", {}), image, used))
        entry = by_level_table(m["entry"], levels)
        steps = m.get("steps", {})
        pw_n = level_curve(l1["pwN"], c["power"], levels, ranks, c["rankBonus"])
        pw_f = level_curve(l1["pwF"], c["power"], levels, ranks, c["rankBonus"])
        hp = level_curve(l1["hp"], c["hp"], levels, ranks, c["rankBonus"])
        lv = [max(L, 1) for L in range(levels + 1)]
        rec = {
            "monNum": kind, "comingSoon": False, "baseLevel": m["baseLevel"],
            "monName": rank_names[0], "monNameBOX": rank_names, "race": m["race"],
            "typeBOX": [e in m["types"] for e in ELEMENTS],
            "entryListMax": entry,
            "addDel": m.get("addDel", []), "edit_MaxSuu": m.get("edit", []),
            "CD": cards,
            "requiredExp": [0] + [round(papers["base"] * papers["growth"] ** (L - 1)) for L in range(1, levels)],
            "monRankUpLevel": ranks, "baseFormation": m["formation"],
            "levelUpDescription": monster_level_texts(kind, m, entry, ranks, levels),
            "baseHP": [math.ceil(v) for v in hp],
            "basePWN": [math.ceil(v) if l1["pwN"] else 0 for v in pw_n],
            "basePWF": [math.ceil(v) if l1["pwF"] else 0 for v in pw_f],
            "baseattackSpeed": [rnd(l1["speed"] * (1 + c["speedPerLevel"] * (L - 1))) for L in lv],
            "baseRebornSpeed": [rnd(l1["reborn"] * (1 + c["rebornPerLevel"] * (L - 1))) for L in lv],
            "baseCycleSuu": stepped(l1["cyc"], steps.get("cyc", {}), levels),
            "baseAttackSuu": stepped(l1["atk"], steps.get("atk", {}), levels),
            "basePenetrateSuu": stepped(l1["pen"], steps.get("pen", {}), levels),
            "basePWSpecial": [rnd(l1["special"] + (c["specialPerLevel"] * (L - 1) if l1["special"] else 0)) for L in lv],
            "baseRange": m["range"],
            "baseBadValue": [rnd(l1["bad"] * (1 + c["badPerLevel"] * (L - 1))) for L in lv],
            "baseATKBool_N": "N" in m["attacks"] + m.get("attacksFromRank1", []),
            "baseATKBool_M": "M" in m["attacks"] + m.get("attacksFromRank1", []),
            "baseATKBool_F": "F" in m["attacks"] + m.get("attacksFromRank1", []),
            "monATKBoolBOX": [True] * (len(ranks) + 1),
            "iconSprite": [f"monster/{kind:02d}-{r}" for r in range(len(ranks) + 1)],
            "prefab": [f"monster/{kind:02d}-{r}" for r in range(len(ranks) + 1)],
        }
        out.append(rec)
    return out


def monster_level_texts(kind, m, entry, ranks, levels):
    """What a level brings beyond the fixed stat gain: a new card, a rank, a stronger skill."""
    texts = [BLANK]
    names = [m["name"][0]] + [m["name"][r] for r in range(1, len(ranks) + 1)]
    for L in range(1, levels + 1):
        ja, en = [], []
        if L in ranks:
            r = ranks.index(L) + 1
            ja.append(f"{names[r][0]}に進化")
            en.append(f"Evolves into {names[r][1]}")
        if L >= 2 and entry[L] > entry[L - 1]:
            for index in range(entry[L - 1] + 1, entry[L] + 1):
                card = m["cards"][index - 1]
                ja.append("カード追加：" + card_label(card, m, "ja"))
                en.append("New card: " + card_label(card, m, "en"))
        for change in m.get("addDel", []):
            if change["level"] == L:
                card = m["cards"][change["cardNum"] - 1]
                if change["deleteBool"]:
                    ja.append("カード削除：" + card_label(card, m, "ja"))
                    en.append("Card removed: " + card_label(card, m, "en"))
                else:
                    ja.append("カード追加：" + card_label(card, m, "ja"))
                    en.append("New card: " + card_label(card, m, "en"))
        for step_key, step in m.get("steps", {}).items():
            if str(L) in step:
                words = m["words"][step_key]
                ja.append(words[0].format(n=1, s=1))
                en.append(words[1].format(n=1, s=1))
        if L in unique_value_levels(kind):
            ja.append("固有スキル強化")
            en.append("Own skill grows stronger")
        texts.append({"ja": "\n".join(ja), "en": "\n".join(en)})
    return texts


def card_label(entry, m, lang):
    side = 0 if lang == "ja" else 1
    if "n" in entry:
        return entry["n"][side]
    keys = [k for k in EFFECT_ORDER if k in entry.get("e", {})]
    if len(keys) == 1:
        return STAT_NAMES[keys[0]][side]
    return COMBO_NAMES[frozenset(keys)][side]


# --------------------------------------------------------------------------------------- sub-monsters

def build_submons(src, curves):
    levels = src["maxLevel"]
    ranks = src["rankUpLevels"]
    c = curves["submon"]
    p = curves["subMonPapers"]
    cycle = src["levelCards"]["cycle"]
    fixed = {int(k): v for k, v in src["levelCards"]["fixed"].items() if not k.startswith("_")}
    out = []
    for kind, s in enumerate(src["kinds"]):
        l1 = s["level1"]
        names = [text(n) for n in s["name"]]
        image = f"submon/{kind:02d}-0"
        words = {"atk": ["弾が{n}発増える", "Shots +{n}"], "cyc": ["連射が{n}回増える", "Rounds +{n}"],
                 "pen": ["弾が{n}体多く貫く", "Pierce +{n}"]}
        if "badWords" in s:
            words["bad"] = [s["badWords"][0] + "の時間 +{s}秒", s["badWords"][1] + " +{s}s"]
        plan = [dict(entry) for entry in src["cardPlan"]]
        if s.get("noBad"):
            plan[5] = {"r": "C", "e": {"pen": 1}, "max": 99}
        if kind == 11:
            plan[5] = {"r": "C", "e": {"pw": 0.15}, "max": 99}
        if "special" in s:
            plan[7] = s["special"]
        used = {}
        cards = [make_card(i, entry, words, image, used, sub=True) for i, entry in enumerate(plan)]
        entry_add = [0, 0]
        for L in range(2, levels + 1):
            entry_add.append(fixed.get(L, cycle[(L - 2) % len(cycle)]))
        level_texts = [BLANK, BLANK]
        for L in range(2, levels + 1):
            card = cards[entry_add[L]]
            level_texts.append(card["cardName"])
        steps = s.get("steps", {})
        lv = [max(L, 1) for L in range(levels + 1)]
        pw = level_curve(l1["pw"], c["power"], levels, ranks, c["rankBonus"])
        out.append({
            "subMonNum": kind, "comingSoon": False, "baseCoin": s["baseCoin"],
            "subMonName": names[0], "monNameBOX": names,
            "subFeatureBOX": [text(s["feature"])], "race": s["race"],
            "typeBOX": [e in s["types"] for e in ELEMENTS],
            "entryListAdd": entry_add, "CD": cards,
            "requiredExp": [0] + [round(p["a"] + p["b"] * L + p["c"] * L * L) for L in range(1, levels)],
            "monRankUpLevel": ranks,
            "descriptionSPNum": [],
            "levelUpDescription": level_texts,
            "basePWF": [math.ceil(v) for v in pw],
            "baseattackSpeed": [rnd(l1["speed"] * (1 + c["speedPerLevel"] * (L - 1))) for L in lv],
            "baseCycleSuu": stepped(l1["cyc"], steps.get("cyc", {}), levels),
            "baseAttackSuu": stepped(l1["atk"], steps.get("atk", {}), levels),
            "basePenetrateSuu": stepped(l1["pen"], steps.get("pen", {}), levels),
            "basePWSpecial": [rnd(l1["special"] + (c["specialPerLevel"] * (L - 1) if l1["special"] else 0)) for L in lv],
            "baseRange": s["range"],
            "baseBadValue": [rnd(l1["bad"] * (1 + c["badPerLevel"] * (L - 1))) for L in lv],
            "iconSprite": [f"submon/{kind:02d}-{r}" for r in range(len(ranks) + 1)],
            "prefab": [f"submon/{kind:02d}-{r}" for r in range(len(ranks) + 1)],
        })
    return out


# -------------------------------------------------------------------------------------------- enemies

def enemy_picture(e):
    return e["pic"] if "/" in e["pic"] else "enemy/" + e["pic"]


def build_enemies(src):
    out = {}
    for e in src["kinds"]:
        need(e["num"] not in out, f"enemy {e['num']} is listed twice")
        out[e["num"]] = {"enemyNum": e["num"], "enemyName": text(e["name"]), "enemyFeature": text(e["feature"]),
                         "baseHP": e["hp"], "basePW": e["pw"], "iconSprite": enemy_picture(e),
                         "prefab": "enemy/" + e["pic"].split("/")[-1] if e["num"] != 10 else "enemy/lord"}
    return out


# --------------------------------------------------------------------------------------------- stages

def waves_of(stage):
    return 5 if stage <= 2 else 10 if stage <= 4 else 20


def wave_shares(kinds, wave, waves):
    """Spawn shares of the stage's kinds in one wave: early waves lean on the first kinds, late ones on the last."""
    n = len(kinds)
    t = (wave - 1) / max(waves - 1, 1)
    weights = []
    for i in range(n):
        x = i / max(n - 1, 1)
        weights.append(math.exp(-((x - t) ** 2) / 0.18) + 0.15)
    total = sum(weights)
    shares = [int(100 * w / total) for w in weights]
    # The remainder goes to the heaviest kinds so that every wave adds up to exactly 100.
    order = sorted(range(n), key=lambda i: -weights[i])
    for i in range(100 - sum(shares)):
        shares[order[i % n]] += 1
    return shares


def stage_kinds(pool, stage, group_from, grow=False):
    """Up to eight kinds of the group's pool: a later stage of the group drops the earliest kinds. A
    growing group instead adds one kind a stage, from two."""
    if grow:
        return pool[:min(len(pool), stage - group_from + 2)]
    shift = min(max(stage - group_from, 0), max(len(pool) - 6, 0))
    return pool[shift:shift + 8]


def build_bosses(plan, group_bosses, last_type_one):
    bosses = []
    others = group_bosses[:-1] if last_type_one else group_bosses
    for i, (wave, kind_type) in enumerate(zip(plan["waves"], plan["types"])):
        enemy = group_bosses[-1] if kind_type == 1 else others[i % len(others)]
        music = 2 if kind_type == 1 else 1 if kind_type in (0, 2) else 0
        bosses.append({"bossWave": wave, "bossEnemy": enemy, "bossType": kind_type, "bossBGM": music})
    return bosses


def magnify(growth, stage):
    return round(100 * (growth ** (stage - 1) - 1))


def build_stages(src):
    last = src["lastStage"]
    need(last == SETTING_STAGE_MAX, f"the stage table must run to stage {SETTING_STAGE_MAX}")
    groups = sorted(src["groups"], key=lambda g: g["from"])
    stages = []
    chances = src["stoneChance"]
    for s in range(last + 1):
        waves = waves_of(s)
        comment = src["comments"].get(str(s))
        if s == 0:
            kinds = src["tutorial"]["enemies"]
            bosses = []
        else:
            group = [g for g in groups if g["from"] <= s][-1]
            kinds = stage_kinds(group["pool"], s, group["from"], group.get("grow", False))
            group_last = s % 5 == 0 and s >= src["firstGreatBoss"]
            late = s >= src["lateFrom"]
            if waves == 20:
                key = ("lateLast20" if group_last else "late20") if late else ("last20" if group_last else "20")
            else:
                key = str(waves)
            # The first twenty-wave stages come while the army is a few first-level monsters: their
            # bosses are the lighter types.
            if waves == 20 and str(s) in src.get("firstLongStages", []):
                key = "first20"
            bosses = build_bosses(src["bossPlans"][key], group["bosses"], group_last and waves == 20)
        t = (max(s, 1) - 1) / (last - 1)
        stage = {
            "stageNum": s,
            "hpMag": magnify(src["hpMag"]["growth"], max(s, 1)) - src["earlyEase"].get(str(s), 0),
            "powerMag": magnify(src["powerMag"]["growth"], max(s, 1)) - src.get("earlyPowerEase", {}).get(str(s), 0),
            "stageEnemy": kinds,
            # Entry w is wave w; entry 0 repeats wave 1 so that every wave number has its shares.
            "WD": [{"per": wave_shares(kinds, max(w, 1), waves)} for w in range(waves + 1)],
            "stageBoss": bosses,
            "WSPerData": {f"chance_{r}": round(chances[f"chance_{r}"][0] + t * (chances[f"chance_{r}"][1] - chances[f"chance_{r}"][0]))
                          for r in (4, 3, 2, 1)} | {"chance_0": 0},
            "commentBool": comment is not None,
            "commentClip": comment["clip"] if comment else "",
            "commentText": text(comment["text"]) if comment else BLANK,
        }
        stage["WSPerData"]["chance_0"] = 1000 - sum(stage["WSPerData"][f"chance_{r}"] for r in (4, 3, 2, 1))
        stages.append(stage)
    return stages


def build_events(src, stage_src):
    out = []
    levels = src["difficultyCount"]
    for n, e in enumerate(src["stages"]):
        waves = e["waves"]
        kinds = e["pool"]
        step = (e["braveStage"] - e["easyStage"]) / (levels - 1)
        equivalent = [round(e["easyStage"] + step * d) for d in range(levels)]
        rewards = src["rewards"]["sub" if e["type"] == 0 else "paper" if e["type"] == 1 else "coin"]
        tickets = e.get("tickets", False)
        bosses = []
        if waves >= 10:
            middle = waves // 2
            bosses.append({"bossWave": middle, "bossEnemy": kinds[-1], "bossType": 3, "bossBGM": 1})
        bosses.append({"bossWave": waves, "bossEnemy": e["boss"], "bossType": e["bossType"], "bossBGM": 2})
        comment = e.get("comment")
        out.append({
            "stageNum": n, "backGroundNum": e["bg"], "bgmNum": e["bgm"], "dangerStage": e.get("danger", False),
            "difficultStart": 0, "stageName": text(e["name"]), "stageType": e["type"], "stageWave": waves,
            "hpMagBOX": [magnify(stage_src["hpMag"]["growth"], s) for s in equivalent],
            "powerMagBOX": [magnify(stage_src["powerMag"]["growth"], s) for s in equivalent],
            "subMonNum": e["sub"], "subMonNum_2": 0,
            "paperValueBOX": rewards,
            # Easy wins the sub-monster itself, Normal the first evolution ticket, Hard and up the second.
            "evTicketBool": tickets,
            "evTicketBOX": [n, 20 + n, 20 + n, 20 + n, 20 + n] if tickets else [],
            "stageEnemy": kinds,
            "WD": [{"per": wave_shares(kinds, max(w, 1), waves)} for w in range(waves + 1)],
            "stageBoss": bosses,
            "commentBool": comment is not None,
            "commentClip": e.get("clip", ""),
            "commentText": text(comment) if comment else BLANK,
        })
    return out


# --------------------------------------------------------------------------------------------- stones

def build_stones(src):
    rows = src["rows"]
    effects = src["effects"]
    covered = set()
    catalogue = {}
    for part_index, part in enumerate(PARTS):
        kinds = []
        for k, name in enumerate(src["parts"][part]):
            need(name in effects, f"{part} kind {k}: no effect {name}")
            need(name in STAT_TYPES and name not in NO_EFFECT, f"{part} kind {k}: {name} has no battle effect")
            need(name not in src["parts"][part][:k], f"{part}: {name} stands twice in one part")
            fixed = FIXED_PLACES.get((part, k))
            need(fixed is None or fixed == name, f"{part} kind {k} must be {fixed}, the monster stone of that place")
            e = effects[name]
            v = rows[e["v"]] if isinstance(e["v"], str) else e["v"]
            v2 = rows[e["v2"]] if isinstance(e.get("v2"), str) else e.get("v2", rows["none"])
            need(len(v) == 7 and len(v2) == 7, f"{name}: values need one entry per rarity")
            t = e["text"]
            kinds.append({"stoneNum": STAT_TYPES.index(name), "statType": name, "uniqueNum": 0, "minRare": e["min"],
                          "bool_Oparts": e.get("o", False), "bool_God": e.get("g", False),
                          "value": v, "value2": v2,
                          "frontSentence": text([t[0], t[3]]), "centralSentence": text([t[1], t[4]]) if t[1] or t[4] else BLANK,
                          "backSentence": text([t[2], t[5]]) if t[2] or t[5] else BLANK})
            covered.add(name)
        for (p, k), name in FIXED_PLACES.items():
            if p == part:
                need(k < len(kinds), f"{part} needs its monster stone {name} at kind {k}")
        catalogue["stoneData_" + part] = kinds
    missing = [n for n in STAT_TYPES if n not in NO_EFFECT and n not in covered and n != "Red_9"]
    need(not missing, f"effect kinds without a stone: {missing}")
    for rarity in range(7):
        found = any((rarity <= 4 and s["minRare"] <= rarity) or (rarity == 5 and s["bool_Oparts"]) or
                    (rarity == 6 and s["bool_God"]) for kinds in catalogue.values() for s in kinds)
        need(found, f"rarity {rarity} holds no stone")
    rod0 = catalogue["stoneData_Rod"][0]
    need(rod0["minRare"] == 0, "the Rod's kind 0 must exist as a Normal stone (the equipping tutorial gives it)")
    return catalogue


# --------------------------------------------------------------------------------------- other tables

def build_tables(curves, monsters):
    top_base = max(m["baseLevel"] for m in monsters)
    max_level = len(monsters[0]["requiredExp"])
    coins = curves["monsterCoins"]
    mon_coin = [0] + [round(coins["base"] * coins["growth"] ** (i - 1)) for i in range(1, max_level + top_base)]
    sub_coin = [20 * L + 100 * (L // 10) for L in range(61)]
    eq = curves["equipment"]
    levels = eq["maxLevel"]
    paper = [round(eq["paper"]["base"] * eq["paper"]["growth"] ** L) for L in range(levels)] + [0]
    coin = [round(eq["coin"]["base"] * eq["coin"]["growth"] ** L) for L in range(levels)] + [0]
    attack = [round(eq["attack"]["a"] * L + eq["attack"]["b"] * L * L) for L in range(levels + 1)]
    hp = [round(eq["hp"]["a"] * L + eq["hp"]["b"] * L * L) for L in range(levels + 1)]
    px = curves["playerExp"]
    player = [0] + [round(px["a"] + px["b"] * (L - 1) ** 1.5) for L in range(1, px["maxLevel"])]
    # The draw counts a chance in hundredths of a percent, taken in single precision and truncated; a
    # chance such as 0.38 would lose a hundredth there, so it is nudged up to where it counts in full.
    def counted(percent):
        f32 = struct.unpack("f", struct.pack("f", percent))[0]
        units = struct.unpack("f", struct.pack("f", f32 * 100))[0]
        return math.floor(units)

    def exact(chances):
        out = []
        for c in chances:
            target = round(c * 100)
            nudged = c
            while counted(nudged) < target:
                nudged = round(nudged + 0.00001, 5)
            out.append(nudged)
        need(sum(counted(c) for c in out) == 10000, f"gacha chances {chances} do not count to 100 %")
        return out

    curves["gacha"]["grades"] = [[required, exact(chances)] for required, chances in curves["gacha"]["grades"]]
    # Grade 0 stands for a record that has not drawn yet and draws as the first grade.
    grades = [{"level": 0, "requiredSuu": 0, "chanceBOX": curves["gacha"]["grades"][0][1] + [0, 0, 0]}]
    for g, (required, chances) in enumerate(curves["gacha"]["grades"], start=1):
        need(len(chances) == 7 and abs(sum(chances) - 100) < 1e-3, f"gacha grade {g}: chances must add up to 100")
        need(chances[6] > 0, f"gacha grade {g}: a roll of 0 gives God, so God needs a chance above 0")
        grades.append({"level": g, "requiredSuu": required, "chanceBOX": chances + [0, 0, 0]})
    need(all(grades[i]["requiredSuu"] < grades[i + 1]["requiredSuu"] for i in range(2, len(grades) - 1)),
         "gacha grades must rise")
    return {"mon_requiredCoin": mon_coin, "subMon_requiredCoin": sub_coin,
            "equip": {"equip_requiredPaper": paper, "equip_requiredCoin": coin},
            "equipPrm": {"equipPrm_Attack": attack, "equipPrm_HP": hp},
            "home": {"p_requiredExpBOX": player},
            "gacha": {"GData": grades, "g_MonColorBOX": curves["gacha"]["g_MonColorBOX"],
                      "waterColorBOX": curves["gacha"]["waterColorBOX"]},
            "battle": {"WCPer": curves["cardRankWeights"]}}


def build_texts(src):
    achievements = []
    for a in src["achievements"]:
        values = a.get("gems", a.get("stoneRarity"))
        need(len(values) == len(a["required"]), f"achievement {a['title']}: one reward per step")
        need(all(x < y for x, y in zip(a["required"], a["required"][1:])), f"achievement {a['title']}: steps must rise")
        achievements.append({"title": text(a["title"]), "subTitle": text(a["subTitle"]), "required": a["required"],
                             "jemValue": values})
    tips = [{"num": i, "title": text([t[0], t[1]]), "description": text([t[2], t[3]])} for i, t in enumerate(src["tips"])]
    return achievements, tips, [text(n) for n in src["news"]], [text(n) for n in src["versionNotes"]]


# ---------------------------------------------------------------------------------------- validation

def check_monster(m):
    kind = m["monNum"]
    levels = len(m["requiredExp"])
    ranks = len(m["monRankUpLevel"])
    for field in ("entryListMax", "baseHP", "basePWN", "basePWF", "baseattackSpeed", "baseRebornSpeed", "baseCycleSuu",
                  "baseAttackSuu", "basePenetrateSuu", "basePWSpecial", "baseBadValue", "levelUpDescription"):
        need(len(m[field]) == levels + 1, f"monster {kind}: {field} needs {levels + 1} entries")
    for field in ("iconSprite", "prefab", "monNameBOX", "baseRange", "monATKBoolBOX"):
        need(len(m[field]) == ranks + 1, f"monster {kind}: {field} needs {ranks + 1} entries")
    cards = m["CD"]
    need(cards[0]["cardRankNum"] == 0, f"monster {kind}: card 0 brings the monster and has rank A")
    need(all(c["cardRankNum"] != 0 for c in cards[1:]), f"monster {kind}: only card 0 has rank A")
    need(all(c["cardNum"] == i for i, c in enumerate(cards)), f"monster {kind}: card numbers must be their places")
    top = max(m["entryListMax"])
    need(top < len(cards), f"monster {kind}: the lists reach card {top}, which does not exist")
    for c in cards[1:]:
        for flag, field in (FIELDS["spd"], FIELDS["reborn"]):
            need(not c[flag] or c[field] < 0, f"monster {kind} card {c['cardNum']}: a shorter time is a negative value")
        if c["cardSpecialNum"] == 1:
            need(top < 10 and len(cards) > 11, f"monster {kind}: special 1 brings cards 10 and 11, which must lie beyond the lists")
        if c["cardSpecialNum"] == 81:
            need(top < 9 and len(cards) > 10, f"monster {kind}: special 81 brings cards 9 and 10, which must lie beyond the lists")
        if c["cardSpecialNum"] in (1, 2):
            need(kind in (0, 2), f"monster {kind}: only kinds whose launch tops up the blasts may carry arming cards")
    for e in m["addDel"] + m["edit_MaxSuu"]:
        need(0 < e["cardNum"] < len(cards), f"monster {kind}: an edit names card {e['cardNum']}")
    for e in m["edit_MaxSuu"]:
        need(len(e["level"]) == len(e["value"]) and e["level"][0] == 0, f"monster {kind}: an edit starts at level 0")


def check_submon(s):
    kind = s["subMonNum"]
    levels = len(s["requiredExp"])
    for field in ("entryListAdd", "basePWF", "baseattackSpeed", "baseCycleSuu", "baseAttackSuu", "basePenetrateSuu",
                  "basePWSpecial", "baseBadValue", "levelUpDescription"):
        need(len(s[field]) == levels + 1, f"sub-monster {kind}: {field} needs {levels + 1} entries")
    for field in ("iconSprite", "prefab", "monNameBOX", "baseRange"):
        need(len(s[field]) == len(s["monRankUpLevel"]) + 1, f"sub-monster {kind}: {field} needs one entry per rank")
    need(all(0 <= c < len(s["CD"]) for c in s["entryListAdd"]), f"sub-monster {kind}: a level adds a card that does not exist")


def check_stage(where, stage, waves, enemies):
    need(len(stage["WD"]) == waves + 1, f"{where}: WD needs an entry for every wave number 0 to {waves}")
    for w, wave in enumerate(stage["WD"]):
        need(len(wave["per"]) == len(stage["stageEnemy"]), f"{where} wave {w}: one share per enemy kind")
        need(sum(wave["per"]) == 100, f"{where} wave {w}: shares add up to {sum(wave['per'])}")
    need(all(e in enemies for e in stage["stageEnemy"]), f"{where}: an enemy kind does not exist")
    bosses = stage["stageBoss"]
    need(len(bosses) <= 10, f"{where}: at most ten bosses")
    last = 0
    for b in bosses:
        need(last < b["bossWave"] <= waves, f"{where}: boss waves must rise and lie in the stage, or it cannot be won")
        need(b["bossEnemy"] in enemies, f"{where}: boss enemy {b['bossEnemy']} does not exist")
        need(0 <= b["bossType"] <= 4, f"{where}: boss type {b['bossType']}")
        last = b["bossWave"]


def check_all(out):
    for m in out["MD"]:
        check_monster(m)
    for s in out["subMD"]:
        check_submon(s)
    enemies = out["ED"]
    need(10 in enemies and 106 in enemies, "enemy kinds 10 (the lord in event stage 0) and 106 (the beam) must exist")
    need(len(enemies) >= 30, "at least thirty enemy kinds")
    for s, stage in enumerate(out["stageData"]):
        check_stage(f"stage {s}", stage, waves_of(s), enemies)
        if s > 0:
            need(stage["stageBoss"], f"stage {s}: a normal stage has bosses")
    events = out["stageData_Event"]
    need(len(events) == 15, "fifteen event stages")
    for n, e in enumerate(events):
        check_stage(f"event stage {n}", e, e["stageWave"], enemies)
        need(e["stageBoss"] and e["stageWave"] <= 20, f"event stage {n}: a boss and at most twenty waves")
        for field in ("hpMagBOX", "powerMagBOX", "paperValueBOX"):
            need(len(e[field]) == 6, f"event stage {n}: {field} needs six difficulties")
        need(0 <= e["subMonNum"] < len(out["subMD"]), f"event stage {n}: sub-monster {e['subMonNum']}")
        if n < 12:
            need(e["subMonNum"] == n and e["stageType"] == 0, f"event stage {n} gives sub-monster {n}")
            need(e["evTicketBool"] and e["evTicketBOX"][0] == n, f"event stage {n} holds sub-monster {n}'s tickets")
    need(events[0]["stageBoss"][-1]["bossEnemy"] == 10, "event stage 0's last boss is the lord (enemy 10)")
    need([events[12]["stageType"], events[13]["stageType"]] == [1, 2], "event stages 12 and 13 give papers and coins")
    need(events[14]["subMonNum"] == 12, "event stage 14 gives sub-monster 12")
    need(len({e["backGroundNum"] for e in events}) >= 6, "at least six backgrounds")
    m0 = out["MD"][0]
    need(m0["requiredExp"][1] <= 10 and out["DB"]["mon_requiredCoin"][1 + m0["baseLevel"]] <= 100,
         "monster 0's first level-up must fit the tutorial's gift (10 papers, 100 coins)")
    eq = out["EquipManager"]
    need(eq["equip_requiredPaper"][0] <= 5 and eq["equip_requiredCoin"][0] <= 100,
         "the Rod's first level-up must fit the tutorial's gift (5 papers, 100 coins)")
    for m in out["MD"]:
        need(len(out["DB"]["mon_requiredCoin"]) >= len(m["requiredExp"]) + m["baseLevel"], "mon_requiredCoin is too short")
    voices = out["templates"]["submon"]["submon/04-0"]["voiceNumBOX"]
    need(len(voices) >= 8, "sub-monster 4 needs eight voices")
    templates = out["templates"]
    for kind, m in enumerate(out["MD"]):
        need(all(templates["monster"][name]["num"] == kind for name in m["prefab"]), f"monster {kind}: template numbers")
    for kind, s in enumerate(out["subMD"]):
        need(all(templates["submon"][name]["num"] == kind for name in s["prefab"]), f"sub-monster {kind}: template numbers")
    for num, e in enemies.items():
        need(templates["enemy"][e["prefab"]]["num"] == num, f"enemy {num}: its template's number is its own")
    for kind, shot in ((2, 1), (7, 2)):
        need(out["templates"]["monsterShot"][f"monsterShot/{kind:02d}"]["badType"] == shot,
             f"monster {kind}'s shots carry status {shot}")
    check_boss_reach(out)
    rough_damage_check(out["MD"], out["templates"]["monster"])


# How far each boss type multiplies its kind's reach, and how far a boss's body stands beyond its attack
# range from the monster it shoots (the body is drawn above the feet and grows with the boss).
BOSS_REACH = {0: 1.5, 1: 2.0, 2: 1.5, 3: 1.5, 4: 1.5}
BOSS_BODY_MARGIN = 1.0


def check_boss_reach(out):
    """A boss that shoots from further than every monster reaches stands out of reach for good: while the
    army holds out the battle never ends. Every boss, and the beam that aims for the castle, must be
    answerable by the longest-reaching monsters."""
    monsters = out["templates"]["monster"]
    longest = max(max(m["eyeRadius_N"], m["eyeRadius_M"], m["eyeRadius_F"]) for m in monsters.values())
    templates = out["templates"]["enemy"]
    enemies = out["ED"]
    for where, stages in (("stage", out["stageData"]), ("event stage", out["stageData_Event"])):
        for n, stage in enumerate(stages):
            for boss in stage["stageBoss"]:
                t = templates[enemies[boss["bossEnemy"]]["prefab"]]
                reach = t["attackRange"] * BOSS_REACH.get(boss["bossType"], 1.0)
                need(reach + BOSS_BODY_MARGIN <= longest,
                     f"{where} {n}: boss {boss['bossEnemy']} attacks from {reach:.1f}, out of every monster's reach ({longest})")
    beam = templates[enemies[106]["prefab"]]
    # The beam stops its range away from the castle; the front row stands 3.6 above the castle.
    need(beam["attackRange"] - 3.6 + BOSS_BODY_MARGIN <= longest - 1.0,
         f"the beam enemy stops {beam['attackRange']} from the castle, out of reach of most monsters")


# Attacking kinds and how their skills turn one attack into damage, for a rough sanity check of the
# balance between kinds (area skills count a few enemies). The real numbers come from play.
def attack_damage(kind, m, L):
    pn, pf, sp = m["basePWN"][L], m["basePWF"][L], m["basePWSpecial"][L]
    cyc, atk, pen = m["baseCycleSuu"][L], m["baseAttackSuu"][L], m["basePenetrateSuu"][L]
    return {
        0: 0.5 * (pen + atk * cyc + 2) * pn + 0.5 * atk * cyc * pf * (1 + 0.5 * pen),
        1: atk * pn,
        2: atk * cyc * (pf * (1 + 0.5 * pen) + sp * pf * 1.5) * (3 if L > 20 else 1.8 if L > 10 else 1),
        3: cyc * (pf * 2.5 + (atk - 1) * 0.5 * pf * 1.5),
        5: 0.5 * cyc * pn * 2 + 0.5 * cyc * (pf + sp * pf * 2),
        6: cyc * pf * 1.8,
        7: cyc * pf * (1 + 0.5 * pen) + (cyc * pn * 1.5 if L > 10 else 0),
        8: 0.5 * (atk * pen // 2) * pn * (1.8 if L > 20 else 1) + 0.5 * atk * pen * pf,
        10: 0.5 * cyc * pn + 0.5 * cyc * pf * 2,
        11: 0.5 * cyc * pn * 1.5 + 0.5 * cyc * pf * 3 * 2,
    }.get(kind)


def rough_damage_check(monsters, templates):
    report = []
    for L in (1, 10, 20, 30):
        dps = {}
        for kind, m in enumerate(monsters):
            damage = attack_damage(kind, m, L)
            if damage is None:
                continue
            rank = sum(1 for r in m["monRankUpLevel"] if L >= r)
            wait = templates[f"monster/{kind:02d}-{rank}"]["attackBeforeWait"]
            dps[kind] = damage / (m["baseattackSpeed"][L] + wait)
        median = sorted(dps.values())[len(dps) // 2]
        for kind, value in dps.items():
            need(median / 3 <= value <= median * 3,
                 f"level {L}: monster {kind} deals about {value:.1f} a second, beyond a factor of 3 of the median {median:.1f}")
        report.append((L, median, min(dps.values()) / median, max(dps.values()) / median))
    return report


# ----------------------------------------------------------------------------------------- templates

def build_templates(monster_src, monsters, submon_src, enemy_src):
    from templates import monster_templates, submon_templates, enemy_templates, shot_templates
    t = {"monster": monster_templates(monster_src, monsters), "submon": submon_templates(submon_src),
         "enemy": enemy_templates(enemy_src)}
    t.update(shot_templates())
    return t


# ------------------------------------------------------------------------------------------------ out

def dump(value):
    return json.dumps(value, ensure_ascii=False, indent=1) + "\n"


def generate():
    curves = load("curves.json")
    monster_src = load("monsters.json")
    submon_src = load("submons.json")
    enemy_src = load("enemies.json")
    stage_src = load("stages.json")
    monsters = build_monsters(monster_src, curves)
    tables = build_tables(curves, monsters)
    out = {
        "MD": monsters,
        "subMD": build_submons(submon_src, curves),
        "ED": build_enemies(enemy_src),
        "stageData": build_stages(stage_src),
        "stageData_Event": build_events(load("events.json"), stage_src),
        "stoneDB": build_stones(load("stones.json")),
        "EquipManager": tables["equip"],
        "templates": build_templates(monster_src, monsters, submon_src, enemy_src),
    }
    texts = load("texts.json")
    achievements, tips, news, notes = build_texts(texts)
    with open(os.path.join(DATA, "DB.json"), encoding="utf-8") as f:
        db = json.load(f)
    ed = out["ED"]
    db.update({"ED_Sprite": [ed[i]["iconSprite"] if i in ed else "" for i in range(max(ed) + 1)],
               "mon_requiredCoin": tables["mon_requiredCoin"], "subMon_requiredCoin": tables["subMon_requiredCoin"],
               "requestOpenVersionNum": texts["requestOpenVersionNum"]})
    out["DB"] = db
    check_all(out)

    files = {"DB.json": db, "stageData.json": out["stageData"], "stageData_Event.json": out["stageData_Event"],
             "achieveDB.json": achievements, "tipsBOX.json": tips, "noticeInfoBOX.json": news,
             "versionInfoBOX.json": notes, "eventData.json": [], "stoneDB.json": out["stoneDB"],
             "EquipManager.json": tables["equip"], "equipPrm.json": tables["equipPrm"],
             "HomeManager.json": tables["home"], "GachaManager.json": tables["gacha"],
             "BattleManager.json": tables["battle"], "templates.json": out["templates"]}
    for kind, m in enumerate(out["MD"]):
        files[f"MD/{kind:02d}.json"] = m
    for kind, s in enumerate(out["subMD"]):
        files[f"subMD/{kind:02d}.json"] = s
    for num, e in ed.items():
        files[f"ED/{num:03d}.json"] = e
    return files


def main():
    check_only = "--check" in sys.argv[1:]
    random.seed(0)
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    try:
        files = generate()
    except (ContentError, KeyError, ValueError, IndexError) as error:
        print(f"content: {type(error).__name__}: {error}", file=sys.stderr)
        return 1
    stale = []
    for name, value in sorted(files.items()):
        path = os.path.join(DATA, name)
        data = dump(value)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == data:
            continue
        stale.append(name)
        if not check_only:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(data)
    for folder, pattern in (("MD", "{:02d}.json"), ("subMD", "{:02d}.json"), ("ED", "{:03d}.json")):
        for name in sorted(os.listdir(os.path.join(DATA, folder))) if os.path.isdir(os.path.join(DATA, folder)) else []:
            if f"{folder}/{name}" not in files:
                stale.append(f"{folder}/{name} (not made by the sources)")
                if not check_only:
                    os.remove(os.path.join(DATA, folder, name))
    if check_only and stale:
        print("content: out of date with the sources: " + ", ".join(stale), file=sys.stderr)
        return 1
    print(f"content: {len(files)} tables, {len(stale)} {'stale' if check_only else 'written'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
