/*
 * Checks loaded content for tables that are too short, numbers that point at nothing and asset
 * files that are missing, and adds each finding to a report instead of stopping. CheckContent runs
 * a Checker over the database, stones, sounds, texts and assets in turn. The small helpers Need,
 * AtLeast and Index do the testing, and the larger methods walk the records and name the file and
 * entry at fault. The picture and clip uses are read from the report itself, so it must already
 * hold them when the check starts.
 */
#include <set>

#include <fmt/format.h>

#include "content/content_loader.h"

namespace cardfort {
namespace {

namespace fs = std::filesystem;

// The monster kinds that the battle, the save record and the settings know.
constexpr std::size_t kMonsterKinds = 12;
// Slots of the save record's per-kind arrays.
constexpr std::size_t kMonsterSlots = 30;
constexpr std::size_t kSubMonsterSlots = 50;
// Ranks are numbered 0 to 6, so this is the first number out of range.
constexpr int kCardRanks = 7;
constexpr int kFormations = 3;
constexpr int kBossMusics = 3;         // normal, faster battle music, main theme
constexpr int kEventStageTypes = 3;    // sub-monster, paper, coin
constexpr int kEvolutionTickets = 99;  // flags of the save record

// Holds references only, so the content and the report must outlive it.
struct Checker {
  const Content& content;
  ContentReport& report;

  // The entry and message are built before the call even when ok is true, so their arguments must
  // be valid for good data too.
  void Need(bool ok, const std::string& file, const std::string& entry, const std::string& message) {
    if (!ok) report.Add(file, entry, message);
  }

  template <typename T>
  void AtLeast(const std::vector<T>& table, std::size_t length, const std::string& file,
               const std::string& entry) {
    Need(table.size() >= length, file, entry,
         fmt::format("short table: {} entries, at least {} needed", table.size(), length));
  }

  // The range is half open: with 12 known, 0 to 11 pass and 12 is reported. The sign is tested
  // before the cast, which would turn a negative number into a huge one.
  void Index(int number, std::size_t size, const std::string& file, const std::string& entry,
             const char* what) {
    Need(number >= 0 && static_cast<std::size_t>(number) < size, file, entry,
         fmt::format("{} {} does not exist ({} known)", what, number, size));
  }

  void Cards(const std::vector<CardData>& cards, const std::string& file) {
    AtLeast(cards, 1, file, "CD");
    for (std::size_t i = 0; i < cards.size(); ++i) {
      Need(cards[i].cardRankNum >= 0 && cards[i].cardRankNum < kCardRanks, file,
           fmt::format("CD[{}].cardRankNum", i), "card rank outside A to G");
    }
  }

  // The per-level and per-rank tables that monsters and sub-monsters both have.
  template <typename Record>
  void LevelAndRankTables(const Record& m, const std::string& file) {
    // The number of entries in requiredExp is the highest level. With 50 entries the levels run
    // from 1 to 50, and a table read at index 50 needs 51 entries, entry 0 included.
    const std::size_t levels = m.requiredExp.size() + 1;  // per-level tables are read at 1..max
    // Each rank-up level leads to one more rank: two of them make three ranks, numbered 0 to 2.
    const std::size_t ranks = m.monRankUpLevel.size() + 1;
    AtLeast(m.basePWF, levels, file, "basePWF");
    AtLeast(m.baseattackSpeed, levels, file, "baseattackSpeed");
    AtLeast(m.baseCycleSuu, levels, file, "baseCycleSuu");
    AtLeast(m.baseAttackSuu, levels, file, "baseAttackSuu");
    AtLeast(m.basePenetrateSuu, levels, file, "basePenetrateSuu");
    AtLeast(m.basePWSpecial, levels, file, "basePWSpecial");
    AtLeast(m.baseBadValue, levels, file, "baseBadValue");
    AtLeast(m.levelUpDescription, levels, file, "levelUpDescription");
    AtLeast(m.baseRange, ranks, file, "baseRange");
    AtLeast(m.monNameBOX, ranks, file, "monNameBOX");
    AtLeast(m.iconSprite, ranks, file, "iconSprite");
  }

  void Monster(std::size_t kind, const MonsterDB& m) {
    const std::string file = fmt::format("data/MD/{:02}.json", kind);
    // The kind is the record's place in the table, so a record with another number would be found
    // under the wrong kind.
    Need(m.monNum == static_cast<int>(kind), file, "monNum", "does not match the file's number");
    const std::size_t levels = m.requiredExp.size() + 1;
    AtLeast(m.requiredExp, 1, file, "requiredExp");
    AtLeast(m.entryListMax, levels, file, "entryListMax");
    AtLeast(m.baseHP, levels, file, "baseHP");
    AtLeast(m.basePWN, levels, file, "basePWN");
    AtLeast(m.baseRebornSpeed, levels, file, "baseRebornSpeed");
    LevelAndRankTables(m, file);
    AtLeast(m.typeBOX, Element::Count, file, "typeBOX");
    Need(m.baseFormation >= 0 && m.baseFormation < kFormations, file, "baseFormation",
         "formation outside 0 to 2");
    Cards(m.CD, file);
    // Every entry is checked, entry 0 included, so even a place that no level uses has to hold a
    // valid card index.
    for (std::size_t i = 0; i < m.entryListMax.size(); ++i) {
      Index(m.entryListMax[i], m.CD.size(), file, fmt::format("entryListMax[{}]", i), "card");
    }
    for (std::size_t i = 0; i < m.addDel.size(); ++i) {
      Index(m.addDel[i].cardNum, m.CD.size(), file, fmt::format("addDel[{}].cardNum", i), "card");
    }
    for (std::size_t i = 0; i < m.edit_MaxSuu.size(); ++i) {
      const CardEdit& edit = m.edit_MaxSuu[i];
      Index(edit.cardNum, m.CD.size(), file, fmt::format("edit_MaxSuu[{}].cardNum", i), "card");
      // level[j] and value[j] form a pair, so a longer list would have entries without a partner.
      Need(edit.level.size() == edit.value.size(), file, fmt::format("edit_MaxSuu[{}]", i),
           "level and value differ in length");
    }
    // A level-up from level L costs mon_requiredCoin[L + baseLevel], for L = 1 .. max level - 1.
    const std::size_t coins = m.requiredExp.size() + static_cast<std::size_t>(std::max(m.baseLevel, 0));
    Need(content.db.mon_requiredCoin.size() >= coins, "data/DB.json", "mon_requiredCoin",
         fmt::format("short table: kind {} needs {} entries", kind, coins));
  }

  // Follows Monster but leaves out the tables that only monsters have, such as baseHP, and checks
  // entryListAdd in place of entryListMax.
  void SubMonster(std::size_t kind, const SubMonDB& m) {
    const std::string file = fmt::format("data/subMD/{:02}.json", kind);
    Need(m.subMonNum == static_cast<int>(kind), file, "subMonNum", "does not match the file's number");
    const std::size_t levels = m.requiredExp.size() + 1;
    AtLeast(m.requiredExp, 1, file, "requiredExp");
    AtLeast(m.entryListAdd, levels, file, "entryListAdd");
    LevelAndRankTables(m, file);
    Cards(m.CD, file);
    // Starts at level 2, so entries 0 and 1 may hold anything.
    for (std::size_t level = 2; level < m.entryListAdd.size(); ++level) {
      Index(m.entryListAdd[level], m.CD.size(), file, fmt::format("entryListAdd[{}]", level), "card");
    }
  }

  // The enemy table may be sparse: a kind exists when its file does, and its record names itself.
  void Enemy(int kind, const std::string& file, const std::string& entry) {
    const auto& kinds = content.db.ED;
    // The range tests come first because && stops at the first failure, which keeps the index
    // below within the table.
    bool exists = kind >= 0 && kind < static_cast<int>(kinds.size()) &&
                  kinds[static_cast<std::size_t>(kind)].enemyNum == kind;
    Need(exists, file, entry, fmt::format("enemy {} does not exist", kind));
  }

  // Shared by the normal and the event stages, whose records are different types. It therefore
  // takes the three lists that both have.
  void Stage(const std::string& file, const std::string& entry, const std::vector<int>& enemies,
             const std::vector<WaveData>& waves, const std::vector<StageBoss>& bosses) {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      Enemy(enemies[i], file, fmt::format("{}.stageEnemy[{}]", entry, i));
    }
    for (std::size_t w = 0; w < waves.size(); ++w) {
      // The shares are matched to the enemies by place, so the lengths must be equal. A longer
      // list is reported as well as a shorter one.
      Need(waves[w].per.size() == enemies.size(), file, fmt::format("{}.WD[{}].per", entry, w),
           fmt::format("{} shares for {} enemy kinds", waves[w].per.size(), enemies.size()));
    }
    for (std::size_t b = 0; b < bosses.size(); ++b) {
      Enemy(bosses[b].bossEnemy, file, fmt::format("{}.stageBoss[{}].bossEnemy", entry, b));
      Need(bosses[b].bossType >= 0 && bosses[b].bossType <= 4, file,
           fmt::format("{}.stageBoss[{}].bossType", entry, b), "boss type outside 0 to 4");
      Need(bosses[b].bossBGM >= 0 && bosses[b].bossBGM < kBossMusics, file,
           fmt::format("{}.stageBoss[{}].bossBGM", entry, b), "boss music outside 0 to 2");
    }
  }

  void Stones() {
    // The names follow the order of stoneDB.box and are used only in reports. A new part needs its
    // name here at the same place.
    const char* names[] = {"stoneData_Rod",  "stoneData_Hand",   "stoneData_Ring",
                           "stoneData_Hood", "stoneData_Mantle", "stoneData_Boots"};
    for (int part = 0; part < kStonePartCount; ++part) {
      const auto& kinds = content.stoneDB.box[part];
      Need(kinds.size() <= 99, "data/stoneDB.json", names[part], "more than 99 kinds do not fit a stone id");
      for (std::size_t k = 0; k < kinds.size(); ++k) {
        const std::string entry = fmt::format("{}[{}]", names[part], k);
        // This only bounds the lowest rarity. The value tables below need an entry for every
        // rarity even when minRare is higher, because they are indexed by rarity from 0.
        Need(kinds[k].minRare >= 0 && kinds[k].minRare <= 4, "data/stoneDB.json", entry + ".minRare",
             "lowest rarity outside Normal to Legend");
        AtLeast(kinds[k].value, kStoneRarityCount, "data/stoneDB.json", entry + ".value");
        AtLeast(kinds[k].value2, kStoneRarityCount, "data/stoneDB.json", entry + ".value2");
      }
    }
  }

  // The figures are lengths, one more than the highest number played: 28 entries cover the clips 0
  // to 27. Code that plays a higher number has to raise the figure here.
  void Sounds() {
    const SoundDB& s = content.soundDB;
    const std::string file = "data/soundDB.json";
    // The highest numbers that the game's own code plays from each table.
    AtLeast(s.audioClips, 28, file, "audioClips");
    AtLeast(s.audioClips_Monster, 44, file, "audioClips_Monster");
    AtLeast(s.bgmClips, 14, file, "bgmClips");
    AtLeast(s.audioClips_Window, 6, file, "audioClips_Window");
    AtLeast(s.audioClips_HappyNewMonth, 25, file, "audioClips_HappyNewMonth");
  }

  // The local struct hides the method Need inside this function, so the checks here go through
  // AtLeast.
  void Texts() {
    // The numbers each scene's own code reads.
    struct Need {
      const char* scene;
      std::size_t messages, lines, areas;
    };
    // The common table's areas are the help texts of the "?" buttons, one per topic.
    const Need needs[] = {{"home", 69, 0, 0}, {"title", 18, 0, 0}, {"battle", 3, 2, 4}, {"common", 0, 0, 4}};
    for (const auto& need : needs) {
      auto found = content.texts.find(need.scene);
      // A scene without a text table is passed over here without a report.
      if (found == content.texts.end()) continue;
      const std::string file = fmt::format("text/{}.json", need.scene);
      AtLeast(found->second.messages, need.messages, file, "messages");
      AtLeast(found->second.lines, need.lines, file, "lines");
      AtLeast(found->second.areas, need.areas, file, "areas");
    }
  }

  void Database() {
    const DB& db = content.db;
    // An empty table is let through, but once there is a monster the count must be exact. 13 kinds
    // give one report, and 31 give a second one for the save record below.
    if (!db.MD.empty()) {
      Need(db.MD.size() == kMonsterKinds, "data/MD", "",
           fmt::format("{} monster kinds, 12 needed", db.MD.size()));
    }
    Need(db.MD.size() <= kMonsterSlots, "data/MD", "", "more kinds than the save record holds");
    Need(db.subMD.size() <= kSubMonsterSlots, "data/subMD", "", "more kinds than the save record holds");
    // Each record is checked with its place as its kind number, which the file names in the
    // reports are built from.
    for (std::size_t k = 0; k < db.MD.size(); ++k) Monster(k, db.MD[k]);
    for (std::size_t k = 0; k < db.subMD.size(); ++k) SubMonster(k, db.subMD[k]);
    for (std::size_t s = 0; s < db.stageData.size(); ++s) {
      const StageDB& stage = db.stageData[s];
      Stage("data/stageData.json", fmt::format("[{}]", s), stage.stageEnemy, stage.WD, stage.stageBoss);
    }
    for (std::size_t s = 0; s < db.stageData_Event.size(); ++s) {
      const Stage_EventDB& stage = db.stageData_Event[s];
      const std::string entry = fmt::format("[{}]", s);
      Stage("data/stageData_Event.json", entry, stage.stageEnemy, stage.WD, stage.stageBoss);
      Index(stage.subMonNum, db.subMD.size(), "data/stageData_Event.json", entry + ".subMonNum",
            "sub-monster");
      Need(stage.stageType >= 0 && stage.stageType < kEventStageTypes, "data/stageData_Event.json",
           entry + ".stageType", "stage type outside 0 to 2");
      for (std::size_t t = 0; t < stage.evTicketBOX.size(); ++t) {
        // The ticket is an index into 99 flags, so 0 to 98 pass and 99 is reported.
        Index(stage.evTicketBOX[t], kEvolutionTickets, "data/stageData_Event.json",
              fmt::format("{}.evTicketBOX[{}]", entry, t), "evolution ticket");
      }
      // 0 stands for no second sub-monster here, unlike in subMonNum, where 0 is checked as a
      // kind.
      if (stage.subMonNum_2 != 0) {
        Index(stage.subMonNum_2, db.subMD.size(), "data/stageData_Event.json", entry + ".subMonNum_2",
              "sub-monster");
      }
    }
    // The lists below refer to chapters by their place in the table, which works only while place
    // and number are the same.
    for (std::size_t i = 0; i < db.tutorialData.size(); ++i) {
      Need(db.tutorialData[i].num == static_cast<int>(i), "data/tutorialData.json",
           fmt::format("[{}].num", i), "chapter number does not match its place");
    }
    for (std::size_t i = 0; i < db.storyReWatchNumBOX.size(); ++i) {
      Index(db.storyReWatchNumBOX[i], db.tutorialData.size(), "data/DB.json",
            fmt::format("storyReWatchNumBOX[{}]", i), "chapter");
    }
    for (std::size_t i = 0; i < db.tutorialReNumBOX.size(); ++i) {
      Index(db.tutorialReNumBOX[i], db.tutorialData.size(), "data/DB.json",
            fmt::format("tutorialReNumBOX[{}]", i), "chapter");
    }
  }

  // Looks for each use that the report has collected, so a picture used in several entries is
  // reported for each of them.
  void Assets(const fs::path& root) {
    for (const auto& use : report.sprites) {
      Need(fs::exists(root / "art" / (use.name + ".png")), use.file, use.entry,
           "missing picture " + use.name);
    }
    for (const auto& use : report.clips) {
      // A clip may lie under sound, under music or straight under the root, so "voice/lord_03" is
      // also found as voice/lord_03.ogg.
      bool found = fs::exists(root / "sound" / (use.name + ".ogg")) ||
                   fs::exists(root / "music" / (use.name + ".ogg")) || fs::exists(root / (use.name + ".ogg"));
      Need(found, use.file, use.entry, "missing clip " + use.name);
    }
  }
};

}  // namespace

void CheckContent(const Content& content, const fs::path& root, ContentReport& report) {
  Checker checker{content, report};
  checker.Database();
  checker.Stones();
  // Without the file the tables would be empty, and each would be reported as too short.
  if (fs::exists(root / "data" / "soundDB.json")) checker.Sounds();
  checker.Texts();
  checker.Assets(root);
}

}  // namespace cardfort
