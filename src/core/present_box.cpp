/*
 * Adds, expires and hands out presents, which the save record holds as three parallel lists. A new
 * present goes through Append with a last day or, when neither a valid date nor today is known,
 * into a queue that ApplyPendingPresents later empties into the lists. Code that changes the lists
 * first calls PresentListNormalize, which fits messages and last days to the id list, so that one
 * index means the same present in all three. Claiming splits the id into kind and amount, credits
 * the present and deletes its entry.
 */
#include "core/present_box.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/log.h"

namespace cardfort {
namespace {

using namespace std::chrono;

constexpr int kDefaultLifeDays = 6;  // today + 6: claimable on seven calendar days
constexpr const char* kDefaultMessage = "Item";
constexpr int kRandomStoneDigits = 99999;  // 3R99999: a random stone of rarity R

// Counts on the day line and not on the digits, so month and year ends roll over: 20250128 plus 6
// gives 20250203.
int AddDays(Date date, int count) { return DateToIntYyyyMmDd(Date{sys_days{date} + days{count}}); }

// The date of a yyyymmdd number, when it names a real day.
std::optional<Date> ValidDate(int yyyymmdd) {
  if (yyyymmdd <= 0) return std::nullopt;
  Date date = IntYyyyMmDdToDate(yyyymmdd);
  return date.ok() ? std::optional<Date>(date) : std::nullopt;
}

}  // namespace

// Strips digits from the right until one is left: 2002700 gives 2, and 0 gives 0. The 64-bit value
// lets the absolute value of the lowest int be taken without overflow.
int PresentBox::GetHeadDigit(int id) {
  int64_t value = std::llabs(static_cast<int64_t>(id));
  while (value >= 10) value /= 10;
  return static_cast<int>(value);
}

// Takes the remainder by 10 to the power n: 2002700 with n = 6 gives 2700. The modulus stops
// growing once it exceeds the int range, so a large n cannot overflow it.
int PresentBox::GetLowerDigits(int id, int n) {
  if (n <= 0) return 0;
  int64_t modulus = 1;
  for (int i = 0; i < n && modulus <= INT32_MAX; ++i) modulus *= 10;
  return static_cast<int>(std::llabs(static_cast<int64_t>(id)) % modulus);
}

// The id list decides the length. Short lists are filled at their end and long ones cut there, so
// entries already paired with an id keep their index.
void PresentBox::PresentListNormalize() {
  SaveData& sd = state_.SD;
  const std::size_t n = sd.presentItemID.size();
  auto today = clock_.TodayIfKnown();
  while (sd.presentMsg.size() < n) sd.presentMsg.push_back(kDefaultMessage);
  // Without a known day a missing last day is 0 for now, and becomes today once the day is known.
  while (sd.presentDeleteTime.size() < n)
    sd.presentDeleteTime.push_back(today ? DateToIntYyyyMmDd(*today) : 0);
  if (today)
    std::replace(sd.presentDeleteTime.begin(), sd.presentDeleteTime.end(), 0, DateToIntYyyyMmDd(*today));
  if (sd.presentMsg.size() > n) sd.presentMsg.resize(n);
  if (sd.presentDeleteTime.size() > n) sd.presentDeleteTime.resize(n);
}

// Normalizing first matters: if a list were short, the new message or day would land on an older
// present's index. The second call turns a last day of 0 into today when the day is known.
void PresentBox::Append(int id, const std::string& message, int lastDay) {
  PresentListNormalize();
  state_.SD.presentItemID.push_back(id);
  state_.SD.presentMsg.push_back(message.empty() ? kDefaultMessage : message);
  state_.SD.presentDeleteTime.push_back(lastDay);
  PresentListNormalize();
}

void PresentBox::PresentAdd(int id, const std::string& message) {
  auto today = clock_.TodayIfKnown();
  if (!today) {
    // Without a reward key the queue makes no duplicate check, so equal presents can wait side by
    // side.
    QueuePresent(id, message, "");
    return;
  }
  Append(id, message, AddDays(*today, kDefaultLifeDays));
}

// A valid date is used even while today is unknown, because it needs no calculation. Only an
// unusable date falls back to the default life, and then an unknown today sends the present to the
// queue.
void PresentBox::PresentAdd_SetTime(int id, const std::string& message, const std::string& date) {
  std::string text = date;
  // A blank text becomes empty: the first erase removes everything, and in the second npos + 1
  // wraps to 0, which is a valid position in an empty string.
  text.erase(0, text.find_first_not_of(" \t\r\n"));
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  bool digits =
      text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  // The digit test runs first, so std::stoi neither throws nor overflows: eight digits are at most
  // 99999999.
  if (digits && ValidDate(std::stoi(text))) {
    Append(id, message, std::stoi(text));
  } else if (!clock_.TodayIfKnown()) {
    engine::LogWarning("Invalid present expire date: {}. yyyyMMdd format is required.", date);
    QueuePresent(id, message, "");
  } else {
    // The date fails the same test again in there, which logs the warning and returns the default
    // last day.
    Append(id, message, CreateExpireDateFromString(date));
  }
}

int PresentBox::CreateExpireDateFor7Days() const {
  return AddDays(clock_.GetTodayLocalByServerTime(), kDefaultLifeDays);
}

int PresentBox::CreateExpireDateFromString(const std::string& date) const {
  std::string text = date;
  text.erase(0, text.find_first_not_of(" \t\r\n"));
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  bool digits =
      text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits && ValidDate(std::stoi(text))) return std::stoi(text);
  engine::LogWarning("Invalid present expire date: {}. yyyyMMdd format is required.", date);
  return CreateExpireDateFor7Days();
}

// Whole days from today to the last day: on 20250201 a last day of 20250203 gives 2. The last day
// itself gives 0 and still counts as claimable; negative values mean it has passed.
int PresentBox::RemainingDays(int lastDay) const {
  auto today = clock_.TodayIfKnown();
  if (!today) return 0;
  auto last = ValidDate(lastDay);
  if (!last) return -1;  // a damaged last day counts as passed
  return static_cast<int>((sys_days{*last} - sys_days{*today}).count());
}

bool PresentBox::IsExpired(int lastDay) const { return clock_.TodayIfKnown() && RemainingDays(lastDay) < 0; }

// An index outside the list gives 0, the same result as a present on its last day.
int PresentBox::PresentTimeReturn(int index) const {
  const auto& times = state_.SD.presentDeleteTime;
  if (index < 0 || index >= static_cast<int>(times.size())) return 0;
  return RemainingDays(times[index]);
}

void PresentBox::PresentDeleteCheck() {
  PresentListNormalize();
  if (!clock_.TodayIfKnown()) return;
  // Runs from the end because PresentDelete moves the later entries down; going forward would skip
  // the one after each deletion.
  for (int i = static_cast<int>(state_.SD.presentItemID.size()) - 1; i >= 0; --i) {
    if (IsExpired(state_.SD.presentDeleteTime[i])) PresentDelete(i);
  }
  PresentListNormalize();
}

void PresentBox::PresentDelete(int index) {
  PresentListNormalize();
  SaveData& sd = state_.SD;
  if (index < 0 || index >= static_cast<int>(sd.presentItemID.size())) return;
  sd.presentItemID.erase(sd.presentItemID.begin() + index);
  sd.presentMsg.erase(sd.presentMsg.begin() + index);
  sd.presentDeleteTime.erase(sd.presentDeleteTime.begin() + index);
}

void PresentBox::PresentItemGet(int index) {
  PresentListNormalize();
  if (index < 0 || index >= static_cast<int>(state_.SD.presentItemID.size())) return;
  int id = state_.SD.presentItemID[index];
  int kind = GetHeadDigit(id);
  int amount = GetLowerDigits(id, 6);
  // For a stone the first of the six digits is the rarity: 3299999 gives kind 3 and amount 299999,
  // whose last five digits match the marker and whose rarity is 2.
  if (kind == PresentKind::Stone && amount % 100000 == kRandomStoneDigits) {
    int rarity = amount / 100000;
    int stone = kNoStone;
    if (rarity < static_cast<int>(catalogue_.stoneListBOX.size()) &&
        !catalogue_.stoneListBOX[rarity].empty()) {
      const auto& list = catalogue_.stoneListBOX[rarity];
      stone = list[state_.random.Below(static_cast<int>(list.size()))];
      inventory_.AddStone(stone);
    }
    // When the catalogue has no stone of that rarity, nothing is added and the home screen
    // receives kNoStone.
    if (state_.hooks.home != nullptr) state_.hooks.home->ShowPresentStone(stone);
  } else if (kind == PresentKind::Gems) {
    wallet_.GetJem(amount);
  } else if (kind == PresentKind::Coins) {
    state_.SD.myMoney_Long += amount;  // coins from presents are not counted as earned
  }
  PresentDelete(index);
}

// A reward key lets its present be queued once. The keys stay in the record after the queue is
// emptied, so a repeated call with the same key still does nothing.
void PresentBox::QueuePresent(int itemId, const std::string& message, const std::string& rewardKey) {
  auto& keys = state_.SD.queuedPresentKeys;
  if (!rewardKey.empty() && std::find(keys.begin(), keys.end(), rewardKey) != keys.end()) return;
  state_.SD.pendingPresents.push_back({itemId, message});
  if (!rewardKey.empty()) keys.push_back(rewardKey);
}

// Each early return leaves the queue untouched, so the call can be repeated until the record is
// loaded and the server time usable. True means that the record has changed.
bool PresentBox::ApplyPendingPresents() {
  if (!state_.SDLoadFin || state_.save_Load_ing || state_.SD.pendingPresents.empty()) return false;
  if (state_.hooks.PF == nullptr || !state_.hooks.PF->ServerTimeReady()) return false;
  if (state_.finishInitBOX.size() < 2 || !state_.finishInitBOX[InitStep::VersionChecked]) return false;
  auto now = ParseServerTime(clock_.GetTimeSTR());
  if (!now) return false;
  // The life counts from the day of this move and not from the day of queuing, so a long wait
  // costs the player no days.
  int lastDay = AddDays(LocalDateAt(*now), kDefaultLifeDays);
  PresentListNormalize();
  for (const auto& present : state_.SD.pendingPresents) {
    state_.SD.presentItemID.push_back(present.itemId);
    state_.SD.presentMsg.push_back(present.message.empty() ? kDefaultMessage : present.message);
    state_.SD.presentDeleteTime.push_back(lastDay);
  }
  state_.SD.pendingPresents.clear();
  return true;
}

}  // namespace cardfort
