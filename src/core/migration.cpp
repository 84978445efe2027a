// Migration of records written by older app versions. The shape repairs run after every load; the
// version steps run when the stored version differs from the running one, each once per file,
// because the next save writes the running version together with the migrated record.

#include <algorithm>

#include "core/gm.h"
#include "engine/log.h"

namespace cardfort {
namespace {

// Gems per claimed step of the first achievement line, in order: three claimed steps give 0 + 1000
// + 500 = 1500.
constexpr int kFirstLineCompensation[] = {0, 1000, 500, 800, 1500, 4000, 1500, 2500};
// The same for the second line: five claimed steps give 4 * 400 + 2000 = 3600.
constexpr int kSecondLineCompensation[] = {400, 400, 400, 400, 2000, 900, 900, 900, 900, 2000,
                                           200, 200, 200, 200, 1500, 100, 100, 100, 100, 9000};

// presentSTR entries used here.
struct PresentMessage {
  enum : int { ReviewGift = 3, EarlyPlayerGift = 4, UpdateGift = 7 };
};

constexpr int kUpdateGiftId = 2000300;        // 300 gems
constexpr int kReviewGiftId = 2003000;        // 3000 gems
constexpr int kEarlyPlayerGiftId = 2005000;   // 5000 gems
constexpr int kStarterGemsId = 2012300;       // 12300 gems
constexpr int kStarterEpicStoneId = 3399999;  // a random Epic stone
// A gem present's id is this base plus the amount, so 2000300 stands for 300 gems.
constexpr int kGemsBase = 2000000;
constexpr int kMissedTutorialBonus = 2700;
constexpr int kTutorialEndChapter = 13;

// Only ever lengthens: stored entries keep their values and the new ones start as false, or 0 in
// the overload below.
void Grow(std::vector<bool>& flags, std::size_t size) {
  if (flags.size() < size) flags.resize(size);
}
void Grow(std::vector<int>& values, std::size_t size) {
  if (values.size() < size) values.resize(size);
}

}  // namespace

// Adds up the table entries for the steps already claimed on both lines. Steps {3, 2} give 1500 +
// 800 = 2300; a null or empty list gives 0, and a list with one entry counts the first line alone.
int GM::CalculateEarlyAchievementGemCompensation(const std::vector<int>* steps) {
  if (steps == nullptr || steps->empty()) return 0;
  int gems = 0;
  // The saved count is bounded by the table, so a negative one counts as 0 and one above 8 as 8.
  int first = std::clamp((*steps)[0], 0, static_cast<int>(std::size(kFirstLineCompensation)));
  for (int i = 0; i < first; ++i) gems += kFirstLineCompensation[i];
  if (steps->size() > 1 && (*steps)[1] > 0) {
    int second = std::min((*steps)[1], static_cast<int>(std::size(kSecondLineCompensation)));
    for (int i = 0; i < second; ++i) gems += kSecondLineCompensation[i];
  }
  return gems;
}

void GM::VersionUpMethod() {
  const std::string running(kAppVersion);
  const VersionNumber stored = ParseVersionNumber(storedVersion_);
  const VersionNumber now = ParseVersionNumber(running);
  // The parse result is dereferenced untested, so each threshold must be a literal that parses.
  auto below = [&](const char* threshold) { return stored < *VersionNumber::Parse(threshold); };
  auto reached = [&](const char* threshold) { return now >= *VersionNumber::Parse(threshold); };

  SyncStoneObtainedHistoryFromInventory();
  if (SD.quest_D_CheckBool.size() <= 9) {
    Grow(SD.quest_D_CheckBool, 10);
    Grow(SD.quest_D_GetBool, 10);
  }
  if (SD.dailySuuBOX.size() <= 9) {
    // Only the first five counters are carried over; places 5 to 9 start at 0. The min keeps the
    // copy inside a list shorter than five.
    std::vector<int> counters(10);
    std::copy_n(SD.dailySuuBOX.begin(), std::min<std::size_t>(SD.dailySuuBOX.size(), 5), counters.begin());
    SD.dailySuuBOX = counters;
  }
  if (SD.quest_W_CheckBool.size() <= 9) {
    Grow(SD.quest_W_CheckBool, 10);
    Grow(SD.quest_W_GetBool, 10);
    Grow(SD.quest_W_IntBOX, 10);
  }
  if (SD.quest_M_CheckBool.size() <= 14) {
    Grow(SD.quest_M_CheckBool, 15);
    Grow(SD.quest_M_GetBool, 15);
    Grow(SD.quest_M_IntBOX, 15);
  }
  if (stored == now) return;
  engine::LogInfo("バージョン更新検知: {} → {}", storedVersion_, running);

  // Only a move to a higher version brings the gift. The key contains the running version, so each
  // version's gift has its own.
  if (now > stored) {
    QueuePresent(kUpdateGiftId, running + " " + PresentText(PresentMessage::UpdateGift),
                 "app-update:" + running);
  }
  if (below("1.010")) {
    // The box is brought into shape before it is filled, since fill touches only entries that
    // exist.
    EnsureAutoMonsterOptionBox();
    std::fill(op_autoMonsterBOX.begin(), op_autoMonsterBOX.end(), 0);
    SaveOptionData();
  }
  if (below("1.018")) {
    SD.weekKillEnemy = 0;
    SD.weekKillEnemy_Long = 0;
  }
  if (below("1.026")) {
    if (SD.finishChapter > 12 && hooks.notifications != nullptr) hooks.notifications->RequestPermission();
    PresentAdd_SetTime_StrNum(kReviewGiftId, PresentMessage::ReviewGift, "20280531");
  }
  if (below("1.029")) {
    PresentAdd_SetTime(kEarlyPlayerGiftId, "0.5 " + PresentText(PresentMessage::EarlyPlayerGift), "20260826");
  }
  // Copies the older counters over their _Long partners. It must not run again once the _Long
  // values have moved on, as it would set them back. For a record below 1.018 the week's kills
  // were zeroed above, so 0 is copied here.
  if (below("1.031") && reached("1.031")) {
    SD.myMoney_Long = SD.myMoney;
    SD.moneyUsed_Long = SD.moneyUsed;
    SD.moneyTotal_Long = SD.moneyTotal;
    SD.weekKillEnemy_Long = SD.weekKillEnemy;
    SD.weekKillEnemyBefore_Long = SD.weekKillEnemyBefore;
    SD.killEnemy_Long = SD.killEnemy;
  }
  if (below("1.035") && reached("1.035")) {
    const char* starter =
        language == 0 ? "初心者向け報酬を強化しました" : "Starter rewards have been improved";
    QueuePresent(kStarterGemsId, starter, "starter-pack-improvement:1.035:gems");
    QueuePresent(kStarterEpicStoneId, starter, "starter-pack-improvement:1.035:epic-stone");
    int gems = CalculateEarlyAchievementGemCompensation(&SD.quest_all_GetInt);
    const std::string tutorialKey = "tutorial-completion:chapter13";
    // A reference, so that the push_back at the end lands in the saved record.
    auto& keys = SD.queuedPresentKeys;
    // The bonus is due when the tutorial's last chapter is finished but its key was never
    // recorded.
    bool missedTutorialBonus = SD.finishChapter >= kTutorialEndChapter &&
                               std::find(keys.begin(), keys.end(), tutorialKey) == keys.end();
    if (missedTutorialBonus) gems += kMissedTutorialBonus;
    // This leaves the whole method, not just the block: a version step added further down would be
    // skipped for players with nothing to compensate.
    if (gems <= 0) return;
    const char* message =
        language == 0 ? "序盤のジェム配布改善による\n達成済みジェム"
                      : "Early-game gem reward improvements\nGems for previously claimed achievements";
    // Steps {3, 2} with the missed bonus give 2300 + 2700 = 5000 gems, so id 2005000.
    QueuePresent(kGemsBase + gems, message, "early-achievement-improvement:1.035");
    // Recording the key marks the tutorial bonus as given, so the test above fails from then on.
    if (missedTutorialBonus) keys.push_back(tutorialKey);
  }
}

}  // namespace cardfort
