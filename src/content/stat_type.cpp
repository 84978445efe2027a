/*
 * Maps each StatType to its text name and back. One table, ordered like the enum, serves both
 * directions: a value indexes it directly, while a name is searched for from the front. Input that
 * fits nothing gives an empty view or nullopt, so callers have to test the result.
 */
#include "content/stat_type.h"

#include <array>

namespace cardfort {
namespace {

// Position is the numeric value: "AtkDmg_Fire" sits at index 2, so the cast of 2 has that name.
// Inserting or moving an entry without the same change in the enum shifts the meaning of the names
// after it.
constexpr std::array<std::string_view, kStatTypeCount> kNames = {
    "Unique",
    "AtkDmg_Normal",
    "AtkDmg_Fire",
    "AtkDmg_Earth",
    "AtkDmg_Ice",
    "AtkDmg_Thunder",
    "AtkDmg_Sword",
    "AtkDmg_Hokko",
    "AtkDmg_MiniDra",
    "AtkDmg_Heal",
    "AtkDmg_SubMon",
    "AtkDmg_Near",
    "AtkDmg_Middle",
    "AtkDmg_Far",
    "Hp_Hokko",
    "Hp_Warrior",
    "Hp_Dragon",
    "Hp_Element",
    "CriPer",
    "CriDmg",
    "CriPerMag",
    "CriDmgMag",
    "DmgAndSP_Hokko",
    "DmgAndSP_Hyena",
    "DmgAndSP_MiniDra",
    "DmgAndSP_Sockgon",
    "DmgAndSP_Servant",
    "DmgAndSP_Golem",
    "DmgAndSP_Snowmon",
    "DmgAndSP_EleCatFish",
    "DmgAndSP_Ninja",
    "DmgAndSP_Moth",
    "DmgAndSP_Knight",
    "DmgAndSP_Dragon",
    "RebornSpeed",
    "AttackSpeed",
    "HPMaxEnemyDamage",
    "StartDmg",
    "PinchDmg",
    "BadTimeUp_Fire",
    "BadTimeUp_Paralysis",
    "BadTimeUp_Frozen",
    "BossDamage",
    "GetCoinMag",
    "GetCoinBoss",
    "Start01",
    "Start02",
    "StartAdd03",
    "StartAdd04",
    "StartAdd05",
    "StartAdd06",
    "StartAdd07",
    "StartAdd08",
    "StartAdd09",
    "StartAdd10",
    "StartAdd11",
    "Red_1",
    "Red_2",
    "Red_3",
    "Red_4",
    "Red_5",
    "Red_6",
    "Red_7",
    "Red_8",
    "Red_9",
    "Red_10",
    "Red_11",
    "Red_12",
    "Red_13",
    "Red_14",
    "Red_15",
    "WaveSpeed",
};

}  // namespace

std::string_view StatTypeName(StatType type) {
  auto index = static_cast<std::size_t>(type);
  // A negative value becomes a huge unsigned index, so this one comparison covers both ends.
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<StatType> StatTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<StatType>(i);
  }
  return std::nullopt;
}

}  // namespace cardfort
