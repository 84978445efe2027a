/*
 * Sends the player's profile from the save data to the backend through PlayfabManager: a display
 * name and a list of statistics. A sync is a chain of callbacks: read the name flag, send the
 * name, send the statistics, with a failure ending the chain. A name change asked for by the
 * player takes its own chain and writes the save only at its end. Both chains share
 * isSyncRunning_, so one cannot start while the other waits for an answer, and
 * lastDisplayNameSent_, which spares the backend an unchanged name.
 */
#include "online/profile_sync.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/gm.h"
#include "core/stone_id.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/utf8.h"
#include "online/playfab_manager.h"
#include "online/weekly_ranking_rules.h"

namespace cardfort {
namespace {

// Counted in UTF-16 units. With "#" and the id suffix a full name comes to 16 + 1 + 8 = 25, the
// most that UpdateUserTitleDisplayName takes, so the two lengths must be changed together.
constexpr std::size_t kMaxBaseNameUnits = 16;
constexpr std::size_t kIdSuffixLength = 8;
constexpr int kWeeklyBattlesCleared = 3;  // quest_W_IntBOX: battles cleared this week
// An index into subMonLevelBOX_SD; kOctoberEvent below is one into eventBool.
constexpr int kEventSubMonster = 12;
constexpr int kOctoberEvent = 2;

// Saturates instead of wrapping, since statistics are 32-bit signed: 3,000,000,000 becomes
// 2,147,483,647, not a negative number.
std::int32_t Clamp32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The unsigned char parameter matters: std::isspace is undefined for the negative values that
// UTF-8 bytes can have as plain char.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Save arrays may be shorter than the index asked for; a missing entry counts as 0.
int At(const std::vector<int>& values, std::size_t i) { return i < values.size() ? values[i] : 0; }

}  // namespace

ProfileSync::ProfileSync(PlayfabManager& pf, GM& gm) : Node("ProfileSync"), pf_(pf), gm_(gm) {}

double ProfileSync::Now() const {
  // A clock set from outside wins over the engine's. Either is compared with syncCooldownSeconds,
  // so it has to count in seconds.
  if (realTime) return realTime();
  const engine::Engine* engine = GetEngine();
  return engine != nullptr ? engine->Time().realTime : 0;
}

// Takes up to eight leading bytes of the player id and pads with zeros: base "Aki" with id "ab12"
// gives "Aki#ab120000".
std::string ProfileSync::WithIdSuffix(const std::string& base) const {
  std::string suffix = gm_.SD.playerIdSD.substr(0, std::min(kIdSuffixLength, gm_.SD.playerIdSD.size()));
  suffix.resize(kIdSuffixLength, '0');
  return base + "#" + suffix;
}

void ProfileSync::SyncProfileToPlayFab(Success onSuccess, Error onError) {
  engine::LogInfo("[PlayFabSync] 同期処理を開始します...");
  const double now = Now();
  // A call turned away here or by the running check below gets neither callback. With a cool-down
  // of 60, a sync started at 100 and a second call at 130, the log shows 30.0 seconds left.
  if (now - lastSyncTime_ < syncCooldownSeconds) {
    engine::LogWarning("[PlayFabSync] クールダウン中です。残り: {:.1f}秒",
                       syncCooldownSeconds - (now - lastSyncTime_));
    return;
  }
  if (isSyncRunning_) {
    engine::LogWarning("[PlayFabSync] すでに同期処理が実行中のため、重複実行を回避します。");
    return;
  }
  // Taken at the start, not on success, so a failed sync uses up the cool-down too.
  lastSyncTime_ = now;
  isSyncRunning_ = true;
  // Uses this without testing the alive token because the three steps test it before they report
  // an error. The running mark is cleared before onError, so that callback may already start a
  // name change.
  auto fail = [this, onError](std::string report) {
    isSyncRunning_ = false;
    if (onError) onError(std::move(report));
  };
  // The flag has to come first: it decides whether the name step sends the player's own name or
  // "****".
  RefreshRankingNameFlag(
      [this, onSuccess, fail] {
        UpdateDisplayNameIfNeeded(
            [this, onSuccess, fail] {
              engine::LogInfo("[PlayFabSync] 統計情報の送信フェーズに移行します...");
              UpdatePlayerStatisticsFromSaveData(
                  [this, onSuccess] {
                    engine::LogInfo("<color=green>[PlayFabSync] すべての同期が正常に完了しました！</color>");
                    isSyncRunning_ = false;
                    if (onSuccess) onSuccess();
                  },
                  [fail](std::string report) {
                    engine::LogError("[PlayFabSync] 統計情報の送信に失敗: {}", report);
                    fail(std::move(report));
                  });
            },
            [fail](std::string report) {
              engine::LogError("[PlayFabSync] 名前更新フェーズでエラー: {}", report);
              fail(std::move(report));
            });
      },
      fail);
}

// Copies the backend's flag into the save data. A missing key clears it; "true" in any letter case
// or "1" sets it, and other text counts as false.
void ProfileSync::RefreshRankingNameFlag(Success onSuccess, Error onError) {
  // The answer comes in a later frame, when this node may be gone, so the token is tested before a
  // member is touched.
  std::weak_ptr<bool> alive = AliveToken();
  pf_.GetUserData(
      std::vector<std::string>{PlayfabManager::RankingNameNGKey},
      [this, alive, onSuccess](std::map<std::string, UserDataRecord> data) {
        if (alive.expired()) return;
        bool flagged = false;
        if (auto found = data.find(PlayfabManager::RankingNameNGKey); found != data.end()) {
          std::string value = found->second.Value;
          std::transform(value.begin(), value.end(), value.begin(),
                         [](unsigned char c) { return std::tolower(c); });
          flagged = value == "true" || value == "1";
        }
        gm_.SD.rankingNameNG = flagged;  // reaches the file with the next save
        if (onSuccess) onSuccess();
      },
      [alive, onError](std::string report) {
        if (!alive.expired() && onError) onError(std::move(report));
      });
}

void ProfileSync::UpdateDisplayNameIfNeeded(Success onSuccess, Error onError) {
  std::string base = gm_.SD.rankingNameNG ? "****" : gm_.SD.playerNameSD;
  // Runs after the flag's choice, so an empty or all-space player name still yields a name to
  // send.
  if (base.empty() || IsBlank(base)) base = "User_Guest";
  if (engine::Utf16Length(base) > kMaxBaseNameUnits) {
    const std::string cut = engine::TruncateUtf16(base, kMaxBaseNameUnits);
    engine::LogInfo("[PlayFabSync] 名前が長すぎたためカット: {} -> {}", base, cut);
    base = cut;
  }
  const std::string name = WithIdSuffix(base);
  // Here onSuccess runs at once, within this call, not in a later frame.
  if (lastDisplayNameSent_ && *lastDisplayNameSent_ == name) {
    engine::LogInfo("[PlayFabSync] 名前 '{}' は変更がないため更新をスキップします。", name);
    if (onSuccess) onSuccess();
    return;
  }
  engine::LogInfo("[PlayFabSync] DisplayName更新リクエスト: {}", name);
  std::weak_ptr<bool> alive = AliveToken();
  pf_.UpdateUserTitleDisplayName(
      name,
      [this, alive, name, onSuccess](std::string stored) {
        if (alive.expired()) return;
        engine::LogInfo("[PlayFabSync] DisplayName更新成功: {}", stored);
        // Keeps the name as sent, not the one the backend stored, because the skip test above
        // compares against a freshly built name.
        lastDisplayNameSent_ = name;
        if (onSuccess) onSuccess();
      },
      [alive, onError](std::string report) {
        if (alive.expired()) return;
        engine::LogWarning("[PlayFabSync] 名前更新に失敗: {}", report);
        if (onError) onError(std::move(report));
      });
}

std::vector<std::pair<std::string, std::int32_t>> ProfileSync::StatisticsFromSaveData() const {
  const SaveData& sd = gm_.SD;
  std::vector<std::pair<std::string, std::int32_t>> list = {
      {"loginCount", sd.loginCount},
      {"myJem", sd.myJem},
      {"usedJem", sd.usedJem},
      // The two icon statistics keep the names they were first sent under: "iconSprite" carries the
      // colour index and "iconColor" the picture index.
      {"iconSprite", At(sd.iconNumBOX_SD, 0)},
      {"iconColor", At(sd.iconNumBOX_SD, 1)},
      {"finishChapter", sd.finishChapter},
      {"finishStage", sd.finishStage},
      {"finishStageTotal", sd.finishStageTotal},
      {"stoneGachaSuu", sd.stoneGachaSuu},
      {"rewardWatchValue", sd.rewardWatchValue},
      {"rewardPassValue", sd.rewardPassValue},
  };
  // When the upload is not allowed the statistic is left out, not sent as 0, so this update
  // carries no weekly value.
  if (CanUploadWeeklyRanking())
    list.emplace_back(WeeklyRankingRules::StatisticName, Clamp32(sd.weekKillEnemy_Long));

  // Summed in 64 bits and clamped only when added to the list, so that large levels cannot
  // overflow on the way.
  std::int64_t monsters = 0, subMonsters = 0, equipment = 0, stones = 0;
  // Only the first usableMonsterSuu entries count: with 3 usable and saved levels 5 and 7, the sum
  // is 5 + 7 + 0 = 12.
  for (int i = 0; i < gm_.usableMonsterSuu; ++i)
    monsters += At(sd.monLevelBOX_SD, static_cast<std::size_t>(i));
  for (std::size_t i = 0; i < gm_.db.subMD.size(); ++i) {
    // A level counts only while its owned flag is set; a flag array shorter than the master data
    // reads as not owned.
    if (i < sd.subMonBoolBOX_SD.size() && sd.subMonBoolBOX_SD[i]) subMonsters += At(sd.subMonLevelBOX_SD, i);
  }
  for (std::size_t part = 0; part < 6; ++part) equipment += At(sd.equipLevelBOX_SD, part);
  for (const int stone : const_cast<GM&>(gm_).GetEquipStoneBOXByPreset(sd.equipStonePresetNum_SD)) {
    // An empty slot holds kNoStone, which is no stone to take a rarity from.
    if (stone != kNoStone) stones += stone_id::RarityOf(stone);
  }
  list.emplace_back("SumMonLevel", Clamp32(monsters));
  list.emplace_back("SumSubMonLevel", Clamp32(subMonsters));
  list.emplace_back("SumEquipLevel", Clamp32(equipment));
  list.emplace_back("SumEquipStoneRare", Clamp32(stones));
  // The bounds test must stay first, as eventBool may have fewer entries than the index needs.
  if (kOctoberEvent < static_cast<int>(gm_.eventBool.size()) && gm_.eventBool[kOctoberEvent])
    list.emplace_back("eventSubMonLevel", At(sd.subMonLevelBOX_SD, kEventSubMonster));
  return list;
}

void ProfileSync::UpdatePlayerStatisticsFromSaveData(Success onSuccess, Error onError) {
  auto list = StatisticsFromSaveData();
  engine::LogInfo("[PlayFabSync] 合計 {} 件の統計データを送信中...", list.size());
  std::weak_ptr<bool> alive = AliveToken();
  pf_.UpdatePlayerStatistics(
      std::move(list),
      [alive, onSuccess] {
        if (alive.expired()) return;
        engine::LogInfo("[PlayFabSync] 統計情報のサーバー保存に成功しました。");
        if (onSuccess) onSuccess();
      },
      [alive, onError](std::string report) {
        if (!alive.expired() && onError) onError(std::move(report));
      });
}

bool ProfileSync::CanUploadWeeklyRanking() const {
  const SaveData& sd = gm_.SD;
  if (!sd.rankingParticipation || sd.rankingNG) return false;
  // The week is judged by the server's time, not the device's. If that text gives no time, the
  // weekly value stays out of this sync.
  const auto now = WeeklyRankingRules::TryUtc(pf_.GetServerTimeSTR());
  if (!now) return false;
  const int battles = At(sd.quest_W_IntBOX, kWeeklyBattlesCleared);
  return WeeklyRankingRules::CanUpload(*now, sd.rankingWeekEndUtc, sd.weekKillEnemy_Long, battles);
}

// Ignores the cool-down and leaves lastSyncTime_ alone, but refuses to run beside a sync, calling
// onError at once. A set name flag does not stop the change; success clears it on the backend and
// in the save.
void ProfileSync::ChangeRankingName(const std::string& name, Success onSuccess, Error onError) {
  if (isSyncRunning_) {
    if (onError) onError("Profile sync is in progress. Please retry.");
    return;
  }
  isSyncRunning_ = true;
  std::weak_ptr<bool> alive = AliveToken();
  auto fail = [this, alive, onError](std::string report) {
    if (alive.expired()) return;
    // The backend may already hold the new name when the flag write fails. Say "Aki" was sent
    // before and "Rin" now: the save still says "Aki", and without this reset the next sync would
    // skip it as unchanged.
    lastDisplayNameSent_.reset();  // the next sync sends the name again
    isSyncRunning_ = false;
    if (onError) onError(std::move(report));
  };
  RefreshRankingNameFlag(
      [this, alive, name, onSuccess, fail] {
        const std::string uploaded = WithIdSuffix(name);
        pf_.UpdateUserTitleDisplayName(
            uploaded,
            [this, alive, name, uploaded, onSuccess, fail](std::string) {
              if (alive.expired()) return;
              pf_.UpdateUserData(
                  {{PlayfabManager::RankingNameNGKey, std::string("false")}},
                  [this, alive, name, uploaded, onSuccess] {
                    if (alive.expired()) return;
                    // The save changes only after both backend calls succeeded, and DataSave comes
                    // after the two fields so that the file receives them.
                    gm_.SD.playerNameSD = name;
                    gm_.SD.rankingNameNG = false;
                    lastDisplayNameSent_ = uploaded;
                    isSyncRunning_ = false;
                    gm_.DataSave();
                    if (onSuccess) onSuccess();
                  },
                  fail);
            },
            fail);
      },
      [this, alive, onError](std::string report) {
        if (alive.expired()) return;
        isSyncRunning_ = false;
        if (onError) onError(std::move(report));
      });
}

}  // namespace cardfort
