/*
 * Turns a content record and a level into the strings of the detail window, with colour tags for
 * what the next level changes. The two status functions gather their lines in a Lines object,
 * taking most values by level and the range by rank. A few change helpers append the arrow and the
 * next value, each with its own rule for colour. Lookups go through At, which lets the code ask
 * for level + 1 without a bounds check. Nothing is stored between calls, so the same record, level
 * and language give the same text.
 */
#include "collection/roster/minion_detail_text.h"

#include <fmt/format.h>
#include <algorithm>

#include "collection/collection_texts.h"
#include "collection/roster/roster_rules.h"
#include "content/monster_db.h"

namespace cardfort::roster {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
// Two spaces stand on each side of this arrow. GainChange and the level 10 previews write their
// own arrow with single spaces.
constexpr const char* kArrow = "  →  ";
constexpr const char* kRule = "\n----------------------------------------------";  // 46 hyphens

// Status label numbers.
struct Status {
  // These numbers index statusLangBOX, so they must keep the order of that list.
  enum : int {
    HP = 0,
    Melee = 1,
    Ranged = 2,
    Speed = 3,
    Revival = 4,
    Range = 5,
    HealPower = 6,
    ServantHeal = 7,
    MothHeal = 8,
    HyenaFlurry = 9,
    DragonBreaths = 10,
    DragonBurn = 11,
    SnowmonPierce = 12,
    SnowmonFreeze = 13,
    CatFishShock = 14,
    NinjaClone = 15,
    DragonBreath = 16,
    ServantAllyHeal = 17,
    MothPierce = 18,
    TickTock = 19,
  };
};
// Monster kinds whose lines differ.
struct Kind {
  // Compared with monNum. A kind that is not listed, such as 3 or 5, gets the common lines and
  // nothing more.
  enum : int {
    Hyena = 1,
    MiniDra = 2,
    Servant = 4,
    Snowmon = 6,
    CatFish = 7,
    Ninja = 8,
    Moth = 9,
    Dragon = 11,
  };
};
// Compared with subMonNum, which is a separate numbering: 6 is Snowmon among the monsters above.
constexpr int kSubTickTock = 6;
constexpr int kSkillLevel = 10;  // from here the kinds' second skills show
constexpr int kCloneLevel = 20;

// Out-of-range indexes take the nearest end, and an empty list gives a zero or an empty text. With
// 10 entries, index 10 reads entry 9, so a list that is too short repeats its last value.
template <typename T>
T At(const std::vector<T>& values, int i) {
  if (values.empty()) return T{};
  return values[std::clamp(i, 0, static_cast<int>(values.size()) - 1)];
}

std::string Num(float value) { return fmt::format("{}", value); }
std::string Fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

class Lines {
 public:
  // The break goes in front of a line once there is text, so the result never starts or ends with
  // a stray one of its own. A line that itself begins with a break therefore leaves a blank line
  // above it.
  void Add(std::string line) {
    if (!text_.empty()) text_ += "\n";
    text_ += line;
  }
  // Moves the text out, so it is the last call on the object.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// The two-way line of a speed: 60 / seconds (or 600 / seconds) with a fixed number of decimals.
std::string SpeedLine(const std::string& label, float perSecond, const std::vector<float>& seconds, int level,
                      int decimals, bool notMax) {
  // A time of zero or less shows as 0 instead of dividing by it. With perSecond 60, 1.5 seconds
  // gives 40 and 1.2 seconds gives 50, so a shorter time counts as a gain.
  auto value = [&](int l) {
    float s = At(seconds, l);
    return s > 0 ? perSecond / s : 0.0f;
  };
  std::string line = label + "  " + Fixed(value(level), decimals);
  // The unrounded values decide the colour. Two speeds that print alike can still be marked as a
  // change.
  if (notMax) line += TwoWayChange(value(level), value(level + 1), Fixed(value(level + 1), decimals));
  return line;
}

// A per-kind skill value with its gain, at every level.
std::string UniqueLine(const std::string& label, int kind, int level, int k, const std::string& suffix) {
  // The number k picks one of the values a kind has: Servant uses 0 for one heal and 1 for the
  // other.
  int now = ReturnMonStsLevelUnique(kind, level, k);
  return label + "  " + std::to_string(now) + suffix +
         GainChange(now, ReturnMonStsLevelUnique(kind, level + 1, k), suffix);
}

// Pierce counts: at level 10 only a preview of level 11, above it the count with its gain.
std::string PierceLine(const std::string& label, const std::vector<int>& pierce, int level, bool notMax) {
  if (level == kSkillLevel)
    return label + " → <color=yellow>" + std::to_string(At(pierce, kSkillLevel + 1)) + "</color>";
  std::string line = label + "  " + std::to_string(At(pierce, level));
  if (notMax) line += GainChange(At(pierce, level), At(pierce, level + 1), "");
  return line;
}

}  // namespace

// Compares texts, so it knows only equal and different, and any different value turns yellow. It
// suits values that do not fall with the level, such as health.
std::string RisingChange(const std::string& current, const std::string& next) {
  if (current == next) return kArrow + next;
  return std::string(kArrow) + "<color=yellow>" + next + "</color>";
}

std::string TwoWayChange(double current, double next, const std::string& nextText) {
  if (next == current) return kArrow + nextText;
  const char* colour = next < current ? "red" : "yellow";
  return fmt::format("{}<color={}>{}</color>", kArrow, colour, nextText);
}

// An empty result when nothing is gained lets callers append it without a test. From 10 to 12 with
// "%" it shows 12% in yellow.
std::string GainChange(int current, int next, const std::string& suffix) {
  if (next <= current) return "";
  return fmt::format(" → <color=yellow>{}{}</color>", next, suffix);
}

// With rank-ups at 11 and 21 and ranges 3, 4 and 5, level 10 at rank 0 shows 4 in yellow, while
// level 9 shows a plain 3. If the next rank brings no longer range, the current one is shown plain
// as well.
std::string RangeChange(const std::vector<float>& baseRange, const std::vector<int>& monRankUpLevel, int rank,
                        int level) {
  bool beforeRankUp =
      rank < static_cast<int>(monRankUpLevel.size()) &&
      std::find(monRankUpLevel.begin(), monRankUpLevel.end(), level + 1) != monRankUpLevel.end();
  if (beforeRankUp && At(baseRange, rank) < At(baseRange, rank + 1))
    return std::string(kArrow) + "<color=yellow>" + Num(At(baseRange, rank + 1)) + "</color>";
  return kArrow + Num(At(baseRange, rank));
}

std::string NameLine(int level, const std::string& name, bool subMonster) {
  return fmt::format("Lv {}{}{}", level, subMonster ? " " : "  ", name);
}

engine::Color NameColour(int level, bool subMonster) {
  int first = subMonster ? 21 : 11, second = subMonster ? 41 : 21;
  // The higher threshold is tested first, because a level past it is past the lower one too. At
  // level 25 a monster is red and a sub-monster still yellow.
  return level >= second ? kRed : level >= first ? kYellow : kWhite;
}

std::string TypeLine(const std::vector<bool>& typeBOX, const MinionLabels& labels, int language) {
  std::string line;
  for (int t = 0; t < static_cast<int>(typeBOX.size()); ++t) {
    if (!typeBOX[t]) continue;
    // The joining word goes in only once a name is there, so a single type stands alone. The
    // position t in typeBOX is also the index of its name.
    if (!line.empty()) line += MinionLabels::Of(labels.typeAndLang, language);
    line += MinionLabels::Of(labels.typeLangBOX, t, language);
  }
  return line;
}

// The common lines come first in a fixed order, and the kind's own skills follow at the end.
// Next-level values from the record are added only below the highest level.
std::string MonsterStatusText(const MonsterDB& m, int level, const MinionLabels& labels, int language) {
  const int L = level, kind = m.monNum;
  const bool notMax = L < static_cast<int>(m.requiredExp.size());
  const int R = RankAt(m.monRankUpLevel, L);
  auto label = [&](int n) { return MinionLabels::Of(labels.statusLangBOX, n, language); };
  Lines lines;

  std::string hp = label(Status::HP) + "   " + std::to_string(At(m.baseHP, L));
  if (notMax) hp += RisingChange(std::to_string(At(m.baseHP, L)), std::to_string(At(m.baseHP, L + 1)));
  lines.Add(hp);

  if (m.baseATKBool_N) {
    // Servant and Moth use the same basePWN values as the others, but they are labelled as healing
    // power.
    bool healer = kind == Kind::Servant || kind == Kind::Moth;
    std::string melee =
        label(healer ? Status::HealPower : Status::Melee) + "  " + std::to_string(At(m.basePWN, L));
    if (notMax)
      melee += TwoWayChange(At(m.basePWN, L), At(m.basePWN, L + 1), std::to_string(At(m.basePWN, L + 1)));
    lines.Add(melee);
    if (kind == Kind::Servant && L >= kSkillLevel)
      lines.Add(UniqueLine(label(Status::ServantAllyHeal), kind, L, 1, "%"));
  }
  // Either flag gives this one line. Moth and Servant show a healing percentage in its place, so
  // their basePWF does not appear.
  if (m.baseATKBool_M || m.baseATKBool_F) {
    if (kind == Kind::Moth) {
      lines.Add(UniqueLine(label(Status::MothHeal), kind, L, 0, "%"));
    } else if (kind == Kind::Servant) {
      lines.Add(UniqueLine(label(Status::ServantHeal), kind, L, 0, "%"));
    } else {
      std::string ranged = label(Status::Ranged) + "  " + std::to_string(At(m.basePWF, L));
      if (notMax)
        ranged += TwoWayChange(At(m.basePWF, L), At(m.basePWF, L + 1), std::to_string(At(m.basePWF, L + 1)));
      lines.Add(ranged);
    }
  }
  lines.Add(SpeedLine(label(Status::Speed), 60, m.baseattackSpeed, L, 2, notMax));
  // Based on 600 instead of 60: a revival time of 8 seconds shows as 75.0.
  lines.Add(SpeedLine(label(Status::Revival), 600, m.baseRebornSpeed, L, 1, notMax));
  // The range is indexed by the rank R, unlike the values above, which go by level.
  std::string range = label(Status::Range) + "  " + Num(At(m.baseRange, R));
  if (notMax) range += RangeChange(m.baseRange, m.monRankUpLevel, R, L);
  lines.Add(range);

  switch (kind) {
    case Kind::Hyena:
      lines.Add(UniqueLine(label(Status::HyenaFlurry), kind, L, 0, "%"));
      break;
    case Kind::MiniDra:
      lines.Add(UniqueLine(label(Status::DragonBreaths), kind, L, 0, ""));
      if (L >= kSkillLevel) lines.Add(UniqueLine(label(Status::DragonBurn), kind, L, 1, "%"));
      break;
    case Kind::Snowmon:
      // Below level 10 neither skill line appears. At 10 the freeze time is only announced with
      // its level 11 value, and from 11 on it shows the current value with its gain.
      if (L == kSkillLevel)
        lines.Add(fmt::format("{} → <color=yellow>{}sec</color>", label(Status::SnowmonFreeze),
                              ReturnMonStsLevelUnique(kind, kSkillLevel + 1, 0)));
      else if (L > kSkillLevel)
        lines.Add(UniqueLine(label(Status::SnowmonFreeze), kind, L, 0, "sec"));
      if (L >= kSkillLevel)
        lines.Add(PierceLine(label(Status::SnowmonPierce), m.basePenetrateSuu, L, notMax));
      break;
    case Kind::CatFish:
      lines.Add(UniqueLine(label(Status::CatFishShock), kind, L, 0, "%"));
      break;
    case Kind::Ninja:
      // Level 20 announces the clone in yellow, set off by a blank line because the text brings
      // its own break. From 21 on it is an ordinary line.
      if (L == kCloneLevel)
        lines.Add("\n<color=yellow>" + label(Status::NinjaClone) + "</color>");
      else if (L > kCloneLevel)
        lines.Add(label(Status::NinjaClone));
      break;
    case Kind::Moth:
      if (L >= kSkillLevel) lines.Add(PierceLine(label(Status::MothPierce), m.basePenetrateSuu, L, notMax));
      break;
    case Kind::Dragon:
      lines.Add(UniqueLine(label(Status::DragonBreath), kind, L, 0, "%"));
      break;
    default:
      break;
  }
  return lines.Take();
}

std::string SubMonsterStatusText(const SubMonDB& s, int level, const MinionLabels& labels, int language) {
  const int L = level;
  const bool notMax = L < static_cast<int>(s.requiredExp.size());
  const int R = RankAt(s.monRankUpLevel, L);
  auto label = [&](int n) { return MinionLabels::Of(labels.statusLangBOX, n, language); };
  Lines lines;
  std::string feature;
  for (const LanguageTextArea& text : s.subFeatureBOX) {
    if (!feature.empty()) feature += "\n";
    feature += PickLanguage(language, text.JAP, text.ENG);
  }
  // Feature texts and the rule are added as one entry, as kRule already starts with its own line
  // break.
  lines.Add(feature + kRule);
  std::string ranged = label(Status::Ranged) + "  " + std::to_string(At(s.basePWF, L));
  if (notMax) ranged += RisingChange(std::to_string(At(s.basePWF, L)), std::to_string(At(s.basePWF, L + 1)));
  lines.Add(ranged);
  lines.Add(SpeedLine(label(Status::Speed), 60, s.baseattackSpeed, L, 2, notMax));
  std::string range = label(Status::Range) + "  " + Num(At(s.baseRange, R));
  if (notMax) range += RangeChange(s.baseRange, s.monRankUpLevel, R, L);
  lines.Add(range);
  if (s.subMonNum == kSubTickTock) {
    // Sub-monsters take their skill values from a separate function, since their numbers overlap
    // with those of the monsters.
    int now = ReturnMonStsLevelUnique_Sub(s.subMonNum, L, 0);
    lines.Add(label(Status::TickTock) + "  " + std::to_string(now) + "%" +
              GainChange(now, ReturnMonStsLevelUnique_Sub(s.subMonNum, L + 1, 0), "%"));
  }
  return lines.Take();
}

std::string PaperCostText(int papers, int need) {
  // Having exactly the amount needed is enough: 5 of 10 turns red, 10 of 10 stays plain.
  if (papers < need) return fmt::format("<color=red>{}</color> / {}", papers, need);
  return fmt::format("{} / {}", papers, need);
}

std::string CoinCostText(int64_t cost, int64_t balance) {
  if (balance < cost) return fmt::format("<color=red>{}</color>", cost);
  return std::to_string(cost);
}

std::string MonsterLevelDescription(const MonsterDB& m, int v, const MinionLabels& labels, int language) {
  // The local copy has to outlive own, which may refer to a string inside it.
  LanguageTextArea text = At(m.levelUpDescription, v);
  const std::string& own = PickLanguage(language, text.JAP, text.ENG);
  // A level without a text of its own falls back to the general label for raised stats.
  return own.empty() ? MinionLabels::Of(labels.stsUpLang, language) : own;
}

std::string SubMonsterLevelDescription(const SubMonDB& s, int v, const CollectionTexts& texts, int language) {
  LanguageTextArea text = At(s.levelUpDescription, v);
  const std::string& own = PickLanguage(language, text.JAP, text.ENG);
  // True for 21, 41, 61 and so on. It is tested before the special levels, so a level that is both
  // gets the rank-up prefix.
  if (v % 20 == 1) return texts.Get(CollectionText::RankUpPrefix, language) + own;
  if (std::find(s.descriptionSPNum.begin(), s.descriptionSPNum.end(), v) != s.descriptionSPNum.end())
    return texts.Get(CollectionText::SpecialPrefix, language) + own;
  // Just this ordinary case adds a closing bracket, full-width or plain depending on the language.
  return texts.Get(CollectionText::LevelPrefix, language) + own + PickLanguage(language, "）", ")");
}

float LevelRowHeight(const std::string& description) {
  // Two line breaks give 96. Only breaks written in the text count, so a long line that wraps adds
  // no height. DetailListEdit sizes and stacks its rows by this value.
  return 24.0f * static_cast<float>(std::count(description.begin(), description.end(), '\n')) + 48;
}

}  // namespace cardfort::roster
