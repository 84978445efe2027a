/*
 * Runs the weekly defeat window: opening it fills in fixed texts and saved kill counts, then shows
 * a tab, and the two ranking tabs start a chain of backend reads. A chain asks for the server
 * time, then the leaderboard, then the player's own entry, and carries the request number it began
 * with, so answers overtaken by a newer load are ignored. The last-week chain leaves its result in
 * the _previousRanking fields, which the reward display and the claim depend on. The kill reward
 * is decided from the local save alone, while the ranking reward asks for the server time again
 * before paying.
 */
#include "online/week_defeat_window.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "core/gm.h"
#include "engine/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/utf8.h"
#include "online/profile_sync.h"
#include "online/weekly_ranking_rules.h"
#include "widgets/game_button.h"
#include "widgets/window.h"

namespace cardfort {
namespace {

// Number of entries requested from the backend. The rows on screen are counted by
// rankingDataObjBOX, and a row without an entry shows dashes.
constexpr int kTopRows = 10;
// Counted in UTF-16 units, so a character outside the basic plane, such as most emoji, uses two of
// the sixteen.
constexpr std::size_t kMaxNameUnits = 16;
// Equals the lowest row of kKillRewards. Keep the two in step: a smaller value here would let a
// player claim a reward of 0 gems and use up the claim.
constexpr std::int64_t kClaimableKills = 5000;
constexpr int kKillRewardClaimed = 0;  // SD.Week_GetBool

constexpr const char* kLoadingJa = "読み込み中…";
constexpr const char* kLoadingEn = "Loading…";
constexpr const char* kRetryJa = "取得できませんでした。タブを開き直すと再試行します。";
constexpr const char* kRetryEn = "Could not load. Reopen this tab to retry.";

// Whole numbers with thousands separators.
std::string Grouped(std::int64_t value) {
  // Negating the smallest 64-bit value directly would overflow, so the value is moved one towards
  // zero, negated, and the missing one is added back as unsigned.
  std::string digits =
      std::to_string(value < 0 ? -(value + 1) + 1ull : static_cast<unsigned long long>(value));
  // Works from the right, so an inserted comma doesn't shift the places still to come: 1234567
  // gets one at 4, then at 1, giving 1,234,567. Stopping at 0 avoids a leading comma on 123456.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

// The lambda takes unsigned char because std::isspace is undefined for negative values, which the
// bytes of Japanese text can be where char is signed.
std::string Trimmed(const std::string& text) {
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  auto first = std::find_if_not(text.begin(), text.end(), space);
  auto last = std::find_if_not(text.rbegin(), text.rend(), space).base();
  // For text that is empty or all spaces, first is at the end and last at the beginning, so the
  // comparison yields an empty string instead of a reversed range.
  return first < last ? std::string(first, last) : std::string();
}

// The own row's rank by position: first place gold and larger, second silver, third bronze.
struct OwnRankStyle {
  // Zero-based, as the leaderboard delivers it; the rank shown on screen is one higher.
  int position;
  float size;
  engine::Color colour;
};
constexpr OwnRankStyle kOwnRankStyles[] = {
    {0, 20, engine::Color::Hex(0xffff49)},
    {1, 19, engine::Color::Hex(0xececec)},
    {2, 19, engine::Color::Hex(0xff8500)},
};
// Used for position 3 and beyond, and for -1, which stands for a player without an entry.
constexpr OwnRankStyle kOwnRankOther = {-1, 18, engine::Color::Hex(0xffffff)};

}  // namespace

// Relies on kKillRewards running from the highest count down. With 60,000 kills the rows down to
// 77,777 fail and 50,000 is reached, which gives 2000 gems; below 5,000 the result is 0.
int WeekDefeatLastReturnValue(std::int64_t lastWeekKills) {
  for (const auto& row : kKillRewards)
    if (lastWeekKills >= row.kills) return row.gems;
  return 0;
}

WeekDefeatWindow::WeekDefeatWindow(engine::Engine& engine, GM& gm, PlayfabManager& pf, ProfileSync& sync,
                                   const SceneTexts& homeTexts)
    : Node("WeekDefeatWindow"), engine_(engine), gm_(gm), pf_(pf), sync_(sync), texts_(homeTexts) {
  BuildView();
}

// An index outside the text table gives an empty string, so a shorter table leaves a label blank
// rather than reading past its end.
std::string WeekDefeatWindow::HomeText(int n) const {
  if (n < 0 || n >= static_cast<int>(texts_.messages.size())) return "";
  return gm_.ReturnText(texts_.messages[n]);
}

// Language 0 picks the Japanese text and any other value the English one.
std::string WeekDefeatWindow::RankingText(const char* ja, const char* en) const {
  return gm_.language == 0 ? ja : en;
}

void WeekDefeatWindow::PopUp(const std::string& text) const {
  if (popUpText) popUpText(text);
}

// --- Opening and tabs -------------------------------------------------------------------------------

void WeekDefeatWindow::RefreshFixedTexts() {
  // Runs at each opening rather than once at construction, so a language changed in between is
  // picked up.
  window->SetTitle(RankingText("週間ランキング", "Weekly ranking"));
  const std::pair<const char*, const char*> tabs[3] = {
      {"撃破報酬", "Defeats"}, {"先週の結果", "Last week"}, {"今週の順位", "This week"}};
  for (int t = 0; t < 3; ++t) tabButtons_[t]->SetText(RankingText(tabs[t].first, tabs[t].second));
  nameButton_->SetText(RankingText("変更", "Rename"));
  lastWeekGemsLabel_->SetText(HomeText(HomeLine::PositionReward));
  rankingRewardButton->SetText(RankingText("受け取る", "Claim"));
  inputName->placeholder = RankingText("新しい名前", "New name");
}

void WeekDefeatWindow::Button_WeekDefeatOpen() {
  gm_.ButtonSE_Normal();
  RefreshFixedTexts();
  // Fills the kill page now, because switching to its tab later loads nothing.
  WeekDefeatEdit();
  // Calls the tab change directly instead of its button handler, which would play the click sound
  // a second time.
  WeekDefeatTabChange(Tab::ThisWeek);
  window->Open();
}

void WeekDefeatWindow::Button_WeekDefeatTabChange(int tab) {
  gm_.ButtonSE_Normal();
  WeekDefeatTabChange(tab);
}

void WeekDefeatWindow::WeekDefeatTabChange(int tab) {
  // Returning to a ranking tab reloads it, which is how the retry message's advice to reopen the
  // tab takes effect. The kill reward tab has nothing to fetch.
  if (tab == Tab::LastWeek) LoadPreviousRanking();
  if (tab == Tab::ThisWeek) LoadCurrentRanking();
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) pages[i]->SetActive(i == tab);
}

// --- Kill reward ------------------------------------------------------------------------------------

bool WeekDefeatWindow::LastWeekDefeatCheck() const {
  // A flag list too short to hold the entry counts as not yet claimed, so a save with an empty
  // list still allows the claim.
  const auto& claimed = gm_.SD.Week_GetBool;
  return !(kKillRewardClaimed < static_cast<int>(claimed.size()) && claimed[kKillRewardClaimed]) &&
         gm_.SD.weekKillEnemyBefore_Long >= kClaimableKills;
}

void WeekDefeatWindow::WeekDefeatEdit() {
  thisWeekKills->SetText(Grouped(gm_.SD.weekKillEnemy_Long));
  lastWeekKills->SetText(HomeText(HomeLine::LastWeekKills) + Grouped(gm_.SD.weekKillEnemyBefore_Long));
  for (auto& [label, text] : labels) label->SetText(HomeText(text));
  killRewardGems->SetText(Grouped(WeekDefeatLastReturnValue(gm_.SD.weekKillEnemyBefore_Long)));
  // Position -1 stands for no loaded entry and pays 0, so this shows 0 until last week's result
  // has arrived.
  rankingRewardGems->SetText(Grouped(
      WeeklyRankingRules::RewardForPosition(_previousRankingEntry ? _previousRankingEntry->Position : -1)));
  killRewardButton->SetDimmed(!LastWeekDefeatCheck());
}

void WeekDefeatWindow::Button_WeekDefeatLastWeekReward() {
  // Repeats the check behind the dimmed look, since SetDimmed here is not paired with a change to
  // interactable as it is on the ranking button.
  if (!LastWeekDefeatCheck()) return gm_.ButtonSE_Bad();
  gm_.ButtonSE_Good();
  gm_.GetJem(WeekDefeatLastReturnValue(gm_.SD.weekKillEnemyBefore_Long));
  // Lengthens the list before the write below, which would otherwise index past the end of a short
  // one.
  if (gm_.SD.Week_GetBool.size() <= kKillRewardClaimed) gm_.SD.Week_GetBool.resize(kKillRewardClaimed + 1);
  gm_.SD.Week_GetBool[kKillRewardClaimed] = true;
  if (homeMoneyUpdate) homeMoneyUpdate();
  if (badgeCheck) badgeCheck();
  // Must follow the flag being set, because it dims the button according to LastWeekDefeatCheck.
  WeekDefeatEdit();
  gm_.DataSave();
}

// --- This week --------------------------------------------------------------------------------------

std::optional<LeaderboardEntry> WeekDefeatWindow::OwnRankingEntry(
    const std::vector<LeaderboardEntry>* entries) const {
  if (entries == nullptr) return std::nullopt;
  for (const auto& entry : *entries) {
    // Matching the id keeps a neighbour's entry from being taken for the player's. An entry with a
    // value of 0 counts as not having taken part, so it can't earn a position reward.
    if (entry.PlayFabId == gm_.SD.playFabIdSD && entry.StatValue > 0 && entry.Position >= 0) return entry;
  }
  return std::nullopt;
}

void WeekDefeatWindow::SetRankingStatus(int index, const std::string& text) {
  // The index is a Status value, not a Tab value: this week is 0 here but 2 among the tabs.
  if (index >= 0 && index < static_cast<int>(RankingStatusTextBOX.size()) &&
      RankingStatusTextBOX[index] != nullptr)
    RankingStatusTextBOX[index]->SetText(text);
}

// A null entry clears the row to dashes. The own row is restyled in that case too, so the gold of
// an earlier first place doesn't remain on an empty row.
void WeekDefeatWindow::RankingRow(const RankingRowView& row, const LeaderboardEntry* entry, bool own) {
  row.rank->SetText(entry ? Grouped(entry->Position + 1) : "-");
  row.name->SetText(entry ? WeeklyRankingRules::DisplayName(entry->DisplayName) : "-");
  row.value->SetText(entry ? Grouped(entry->StatValue) : "-");
  if (own) StyleMyRankingPosition(entry ? entry->Position : -1);
}

void WeekDefeatWindow::StyleMyRankingPosition(int position) {
  OwnRankStyle style = kOwnRankOther;
  for (const auto& row : kOwnRankStyles)
    if (row.position == position) style = row;
  engine::TextStyle& text = myRankingObj.rank->EditStyle();
  // Shrinking is turned off so that the sizes from the table are the ones drawn.
  text.shrinkToFit = false;
  text.size = style.size;
  text.color = style.colour;
}

void WeekDefeatWindow::LoadCurrentRanking() {
  // Taking a new number makes the answers of any load still under way count as dropped.
  const int request = ++_rankingRequest;
  RefreshRankingParticipation();
  for (const auto& row : rankingDataObjBOX) RankingRow(row, nullptr, false);
  RankingRow(myRankingObj, nullptr, true);
  SetRankingStatus(Status::ThisWeek, RankingText(kLoadingJa, kLoadingEn));

  std::weak_ptr<bool> alive = AliveToken();
  // The token is tested first, so that _rankingRequest isn't read once the window is gone. Each
  // callback of the chain begins with this test, as the window may close or reload between any two
  // answers.
  auto dropped = [this, alive, request] { return Gone(alive) || _rankingRequest != request; };
  auto failed = [this, dropped](std::string report) {
    if (dropped()) return;
    engine::LogWarning("[Ranking] {}", report);
    SetRankingStatus(Status::ThisWeek, RankingText(kRetryJa, kRetryEn));
  };
  // The time itself isn't used here, but a failure to get it ends the load with the retry message.
  pf_.GetServerUtcTime(
      [this, dropped, failed](UtcTime) {
        if (dropped()) return;
        pf_.GetLeaderboard(
            WeeklyRankingRules::StatisticName, 0, kTopRows,
            [this, dropped, failed](std::vector<LeaderboardEntry> top, int version) {
              if (dropped()) return;
              for (std::size_t i = 0; i < rankingDataObjBOX.size(); ++i)
                RankingRow(rankingDataObjBOX[i], i < top.size() ? &top[i] : nullptr, false);
              // Passing on the version from the first answer ties the own row to the same
              // leaderboard as the top rows, even if the week turns between the two calls. If this
              // call fails, the top rows stay and the status asks for a retry.
              pf_.GetLeaderboardAroundPlayer(
                  WeeklyRankingRules::StatisticName, 1, version,
                  [this, dropped](std::vector<LeaderboardEntry> around, int) {
                    if (dropped()) return;
                    const auto own = OwnRankingEntry(&around);
                    RankingRow(myRankingObj, own ? &*own : nullptr, true);
                    SetRankingStatus(
                        Status::ThisWeek,
                        own ? "" : RankingText("今週の登録記録はありません", "No entry this week"));
                  },
                  failed);
            },
            failed);
      },
      failed);
}

// --- Last week --------------------------------------------------------------------------------------

void WeekDefeatWindow::LoadPreviousRanking() {
  // Cleared before any request goes out, so the reward can't be claimed from an older result while
  // the new one is loading.
  _previousRankingReady = false;
  _previousRankingEntry.reset();
  const int request = ++_previousRequest;
  RefreshRankingRewardUI(RankingText(kLoadingJa, kLoadingEn));

  std::weak_ptr<bool> alive = AliveToken();
  auto dropped = [this, alive, request] { return Gone(alive) || _previousRequest != request; };
  auto failed = [this, dropped](std::string report) {
    if (dropped()) return;
    _previousRankingReady = false;
    engine::LogWarning("[Ranking] {}", report);
    RefreshRankingRewardUI(RankingText(kRetryJa, kRetryEn));
  };
  pf_.GetServerUtcTime(
      [this, dropped, failed](UtcTime now) {
        if (dropped()) return;
        // During settling the chain ends here with _previousRankingReady still false, which keeps
        // the claim button off.
        if (WeeklyRankingRules::IsSettling(now)) {
          return RefreshRankingRewardUI(RankingText("集計中です。月曜01:00 UTCから受け取れます。",
                                                    "Results available Monday at 01:00 UTC."));
        }
        // Remembered so that the claim can tell whether the week has turned since this load.
        _previousRankingWeekEnd = WeeklyRankingRules::WeekEnd(now);
        pf_.GetLeaderboard(
            WeeklyRankingRules::StatisticName, 0, 1,
            [this, dropped, failed](std::vector<LeaderboardEntry>, int version) {
              if (dropped()) return;
              // The call above serves to learn the current version; its entries are ignored. Last
              // week is the version before it, so current version 5 reads 4, and at version 0
              // there is no earlier week.
              if (version <= 0)
                return RefreshRankingRewardUI(RankingText("前週の結果はありません", "No previous results"));
              _previousRankingVersion = version - 1;
              pf_.GetLeaderboardAroundPlayer(
                  WeeklyRankingRules::StatisticName, 1, version - 1,
                  [this, dropped](std::vector<LeaderboardEntry> around, int) {
                    if (dropped()) return;
                    _previousRankingEntry = OwnRankingEntry(&around);
                    _previousRankingReady = true;
                    RefreshRankingRewardUI(std::nullopt);
                  },
                  failed);
            },
            failed);
      },
      failed);
}

bool WeekDefeatWindow::RankingRewardClaimed() const {
  // The flag tells a player who has never claimed from one who claimed version 0. The comparison
  // uses >=, so having claimed version 4 also covers older ones, while version 5 is open again.
  return gm_.SD.weeklyRankingRewardClaimed &&
         gm_.SD.weeklyRankingRewardClaimedVersion >= _previousRankingVersion;
}

int WeekDefeatWindow::RankingRewardReturnValue() const {
  return WeeklyRankingRules::RewardForPosition(_previousRankingEntry ? _previousRankingEntry->Position : -1);
}

void WeekDefeatWindow::RefreshRankingRewardUI(std::optional<std::string> status) {
  // Both parts are needed: ready without an entry means the load succeeded but the player didn't
  // take part, which is the last status case below.
  const bool hasResult = _previousRankingReady && _previousRankingEntry.has_value();
  const bool claimed = hasResult && RankingRewardClaimed();
  if (status) {
    SetRankingStatus(Status::LastWeek, *status);
  } else if (hasResult) {
    SetRankingStatus(Status::LastWeek,
                     claimed ? RankingText("受取済み", "Claimed") : RankingText("未受取", "Unclaimed"));
  } else {
    SetRankingStatus(Status::LastWeek, RankingText("未参加", "Not participated"));
  }
  if (!hasResult) {
    yourRankingText->SetText("-");
    rankingRewardGems->SetText("0");
    lastWeekGems_->SetText("0");
  } else {
    const std::string rank = Grouped(_previousRankingEntry->Position + 1);
    const std::string kills = Grouped(_previousRankingEntry->StatValue);
    yourRankingText->SetText(gm_.language == 0 ? rank + "位　討伐数：" + kills
                                               : "Rank " + rank + "   Kills: " + kills);
    rankingRewardGems->SetText(Grouped(RankingRewardReturnValue()));
    lastWeekGems_->SetText(Grouped(RankingRewardReturnValue()));
  }
  const bool claimable = hasResult && !claimed;
  rankingRewardButton->interactable = claimable;
  rankingRewardButton->SetDimmed(!claimable);
  rankingRewardBadge->SetActive(claimable);
}

void WeekDefeatWindow::ClaimWeeklyRankingReward() {
  // Ignores a second press while the first waits for the server time, so one result can't start
  // two payments.
  if (_claimingRankingReward || !_previousRankingReady || !_previousRankingEntry || RankingRewardClaimed())
    return;
  _claimingRankingReward = true;
  // Request and version are copied now, so the answer can be compared with, and booked against,
  // the result the player actually pressed on.
  const int request = _previousRequest;
  const int version = _previousRankingVersion;
  std::weak_ptr<bool> alive = AliveToken();
  pf_.GetServerUtcTime(
      [this, alive, request, version](UtcTime now) {
        if (Gone(alive)) return;
        // Released before the checks that may return early; otherwise a claim overtaken by a
        // reload would block later ones.
        _claimingRankingReward = false;
        if (_previousRequest != request) return;
        // The ranking week has turned since the page was loaded: show the new result instead.
        if (WeeklyRankingRules::IsSettling(now) ||
            WeeklyRankingRules::WeekEnd(now) != _previousRankingWeekEnd)
          return LoadPreviousRanking();
        if (RankingRewardClaimed()) return;
        // Ends before any gems are added if start-up, loading or another save isn't finished. The
        // result stays unclaimed, so the button can be pressed again.
        if (!gm_.finishInitBOX[InitStep::VersionChecked] || !gm_.SDLoadFin || gm_.save_ing ||
            gm_.save_Load_ing)
          return;
        // These values have to be taken before GetJem and DataSave change them. SaveRevision is
        // the test of success: if it is the same after DataSave, nothing was written.
        const int gems = gm_.SD.myJem;
        const bool claimed = gm_.SD.weeklyRankingRewardClaimed;
        const int claimedVersion = gm_.SD.weeklyRankingRewardClaimedVersion;
        const auto revision = gm_.SaveRevision;
        gm_.GetJem(RankingRewardReturnValue());
        gm_.SD.weeklyRankingRewardClaimed = true;
        gm_.SD.weeklyRankingRewardClaimedVersion = version;
        gm_.DataSave();
        if (gm_.SaveRevision == revision) {
          // Not written: the gems and the claim are undone together.
          gm_.SD.myJem = gems;
          gm_.SD.weeklyRankingRewardClaimed = claimed;
          gm_.SD.weeklyRankingRewardClaimedVersion = claimedVersion;
          return PopUp(
              RankingText("保存に失敗しました。再度お試しください。", "Save failed. Please try again."));
        }
        gm_.ButtonSE_Good();
        if (homeMoneyUpdate) homeMoneyUpdate();
        RefreshRankingRewardUI(std::nullopt);
      },
      [this, alive](std::string) {
        if (Gone(alive)) return;
        _claimingRankingReward = false;
        PopUp(RankingText("通信に失敗しました。再度お試しください。", "Connection failed. Please retry."));
      });
}

// --- Participation, name, warnings ------------------------------------------------------------------

void WeekDefeatWindow::RankingJoinChange() {
  gm_.ButtonSE_Normal();
  gm_.SD.rankingParticipation = !gm_.SD.rankingParticipation;
  RefreshRankingParticipation();
  gm_.DataSave();
}

void WeekDefeatWindow::RefreshRankingParticipation() {
  if (participationMark != nullptr) participationMark->SetActive(gm_.SD.rankingParticipation);
}

void WeekDefeatWindow::Button_UserNameChange() { ChangeRankingPlayerName(inputName->Text()); }

void WeekDefeatWindow::ChangeRankingPlayerName(const std::string& input) {
  const std::string name = Trimmed(input);
  // A rename already under way makes further presses do nothing, without a sound or message. Both
  // callbacks below release the flag.
  if (_changingRankingName) return;
  // Both sides are trimmed, so adding spaces around the current name doesn't count as a new one.
  if (name.empty() || name == Trimmed(gm_.SD.playerNameSD)) {
    gm_.ButtonSE_Bad();
    return PopUp(RankingText("現在と異なる名前を入力してください。", "Please enter a different name."));
  }
  if (engine::Utf16Length(name) > kMaxNameUnits) {
    gm_.ButtonSE_Bad();
    return PopUp(RankingText("名前は16文字以内で入力してください。", "Use no more than 16 characters."));
  }
  _changingRankingName = true;
  std::weak_ptr<bool> alive = AliveToken();
  sync_.ChangeRankingName(
      name,
      [this, alive] {
        if (Gone(alive)) return;
        _changingRankingName = false;
        if (topWindowEdit) topWindowEdit();
      },
      [this, alive](std::string report) {
        if (Gone(alive)) return;
        _changingRankingName = false;
        PopUp(RankingText("名前を変更できませんでした。再度お試しください。",
                          "Could not change your name. Please retry."));
        engine::LogWarning("[Ranking] Name change: {}", report);
      });
}

void WeekDefeatWindow::RefreshRankingNameWarning() {
  std::weak_ptr<bool> alive = AliveToken();
  sync_.RefreshRankingNameFlag(
      [this, alive] {
        // The flag is read after the refresh has answered, so the warning reflects the refreshed
        // state.
        if (Gone(alive) || !gm_.SD.rankingNameNG) return;
        PopUp(
            RankingText("名前が不適切と判断されました。名前を変更してください。\n変更するまで、ランキングでは"
                        "名前が「****」と表示されます。\n"
                        "不適切な名前の使用が繰り返された場合、アカウントの利用停止（BAN）の対象となります。",
                        "Your name was deemed inappropriate. Please change it.\nUntil then, your leaderboard "
                        "name will appear as "
                        "****.\nRepeated use of inappropriate names may result in an account ban."));
      },
      [](std::string report) { engine::LogWarning("[Ranking] Name flag: {}", report); });
}

void WeekDefeatWindow::UpdateRankingWeekEnd(UtcTime now) {
  // Reaches the file with the next save.
  gm_.SD.rankingWeekEndUtc = WeeklyRankingRules::RoundTrip(WeeklyRankingRules::WeekEnd(now));
}

}  // namespace cardfort
