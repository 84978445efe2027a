// Loot gathered during the battle, the result rows, the write-back of rewards, the double and re-battle.
#include <algorithm>

#include <fmt/format.h>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_sounds.h"
#include "core/battle_numbers.h"
#include "core/battle_rewards.h"
#include "core/counters.h"
#include "core/gm.h"
#include "engine/log.h"

namespace cardfort {
namespace {

// Clear rewards of an event stage by its difficulty.
struct EventClearReward {
  int exp, coins;
};
// Pictures of the result rows that are not a unit's own.
constexpr const char* kExpIcon = "icon/exp";
// In Part order, which is also the order of gameGetPaperBOX and of the six equipment paper rows,
// so one index finds both the amount and its picture.
constexpr const char* kPartPictures[Part::Count] = {"rod", "hand", "ring", "hood", "mantle", "boots"};

// Indexed by stage level plus the stage's difficultStart: level 1 with a start of 2 gives 3, so 50
// experience and 330 coins. A sum outside 0 to 4 takes the top reward below.
constexpr EventClearReward kEventClearRewards[] = {{20, 180}, {30, 225}, {40, 280}, {50, 330}, {60, 370}};
constexpr EventClearReward kEventClearRewardTop{100, 500};

// Event stage kinds.
enum StageType : int { SubMonStage = 0, PaperStage = 1, CoinStage = 2 };

constexpr int kMaxStones = 3;
constexpr int kDailyDoubles = 4;

// Returns a copy, or a value-initialised T (0 for a number) for an index outside the table, so a
// short table or daily list reads as zero.
template <typename T>
T At(const std::vector<T>& table, int i) {
  return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : T{};
}

}  // namespace

void BattleManager::gameGetRewardInit() {
  getMonPaperNumBOX = ChoiceMonPaperNum(gm_);
  gameGetMonPaperValueBOX.fill(0);
  gameGetPaperBOX.fill(0);
  gameGetJem = 0;
  gameGetCoin = 0;
  gameGetExp = 0;
  gameGetStoneList.clear();
  result_ = ResultView{};
  result_.rewards.assign(kRewardRows, {});
}

// Makes suu separate draws of one paper each, so the same part can come up more than once and its
// count adds up.
void BattleManager::ChoicePaperBM(int suu) {
  for (int i = 0; i < suu; ++i) gameGetPaperBOX[gm_.random.Below(6)] += 1;
}

// Splits two papers per stage number into n + 1 shares, and the last boss takes what the others
// left. Stage 10 with 3 bosses: total 20, share 5, so two bosses give 5 each and the last 20 - 10
// = 10. killBossCount must already include the boss being paid for.
void BattleManager::ChoiceMonPaperBM() {
  const int k = gm_.random.Below(2);
  const int n = StageBossCount();
  const int total = 2 * battleStageBM;
  const int share = total / (n + 1);
  const int amount = gm_.killBossCount == n ? total - share * (n - 1) : share;
  gameGetMonPaperValueBOX[k] += amount;
}

void BattleManager::ChoiceStone() {
  // Ordinary battles only, and no more stones than the result has rows for: RowStone0 is 7 and the
  // equipment papers start at 10.
  if (battleMode != 0 || static_cast<int>(gameGetStoneList.size()) >= kMaxStones) return;
  if (ChoiceStoneChance()) ChoiceStoneRankAndParts();
}

// The stage's last boss is a sure hit. Otherwise the chance in percent is the stage number plus
// 50, capped at 80: stage 10 has 60, stage 30 and above 80.
bool BattleManager::ChoiceStoneChance() {
  if (gm_.killBossCount == StageBossCount()) return true;
  const int r = RandomFrom1(gm_.random, 100);
  const int threshold = std::min(battleStageBM + 50, 80);
  if (threshold >= r) return true;
  engine::LogDebug("ChoiceStoneChance確率外れ ( {0} <= {1} )", r, threshold);
  return false;
}

void BattleManager::ChoiceStoneRankAndParts() {
  const StageDB* stage = NormalStage();
  if (stage == nullptr) return;
  const StonePerData& per = stage->WSPerData;
  const int r = RandomFrom1(gm_.random, 1000);
  // The chances are per thousand and stack into bands, the rarest first. With chance_4 = 10 and
  // chance_3 = 50, a roll of 10 gives rarity 4 and a roll of 11 to 60 gives rarity 3. A roll past
  // the last band stays at 0.
  int rarity = 0, sum = per.chance_4;
  if (r <= sum) {
    rarity = 4;
  } else if (r <= (sum += per.chance_3)) {
    rarity = 3;
  } else if (r <= (sum += per.chance_2)) {
    rarity = 2;
  } else if (r <= (sum += per.chance_1)) {
    rarity = 1;
  }
  const auto& list = gm_.stoneListBOX[rarity];
  if (list.empty()) return;
  gameGetStoneList.push_back(list[gm_.random.Below(static_cast<int>(list.size()))]);
}

// Adds the victory's own reward to the loot gathered so far. It keeps no flag of its own: a second
// call would add coins and papers again, so RewardCheck calls it for a clear of 0 alone.
void BattleManager::RewardAddClear() {
  if (battleMode == 0) {
    gameGetCoin += GameClearGetCoin(gm_);
    gameGetExp = GameClearGetExp(gm_);
    ChoicePaperBM(battleStageBM / 5);
    return;
  }
  const Stage_EventDB* e = EventStage();
  if (e == nullptr) return;
  const int L = gm_.stageLevel;
  const int d = L + e->difficultStart;
  const EventClearReward reward = d >= 0 && d < 5 ? kEventClearRewards[d] : kEventClearRewardTop;
  gameGetExp = reward.exp;
  if (e->stageType != CoinStage) gameGetCoin += reward.coins;
  auto& daily = gm_.SD.dailySuuBOX;
  switch (e->stageType) {
    case CoinStage:
      if (daily.size() > 6) daily[6] += 1;
      gameGetCoin += At(e->paperValueBOX, L);
      break;
    case PaperStage:
      if (daily.size() > 5) daily[5] += 1;
      // The first paper slot is handed to the chosen monster, with a negative choice read as kind
      // 0; the second slot keeps its kind.
      getMonPaperNumBOX[0] = std::max(0, gm_.selectedMonNum);
      gameGetMonPaperValueBOX[0] += At(e->paperValueBOX, L);
      break;
    case SubMonStage: {
      newSubMonRow_ = false;
      newSubMonTicket_ = false;
      const int s = e->subMonNum;
      auto& owned = gm_.SD.subMonBoolBOX_SD;
      if (s >= 0 && s < static_cast<int>(owned.size()) && !owned[s]) {
        newSubMonRow_ = true;
        owned[s] = true;
        newSubMonIcon_ =
            s < static_cast<int>(gm_.db.subMD.size()) ? At(gm_.db.subMD[s].iconSprite, 0) : Sprite{};
      }
      // A ticket exists only for the levels its table lists.
      if (e->evTicketBool && L > 0 && L - 1 < static_cast<int>(e->evTicketBOX.size())) {
        // The ticket table starts at level 1, but icon 0 is the unit itself: level 2 reads
        // evTicketBOX[1] and icon 2. A ticket won together with a new unit replaces the unit's
        // icon in their shared row.
        const int t = e->evTicketBOX[L - 1];
        auto& tickets = gm_.SD.subMonEVBoolBOX_SD;
        if (t >= 0 && t < static_cast<int>(tickets.size()) && !tickets[t]) {
          newSubMonRow_ = true;
          newSubMonTicket_ = true;
          tickets[t] = true;
          newSubMonIcon_ = s >= 0 && s < static_cast<int>(gm_.db.subMD.size())
                               ? At(gm_.db.subMD[s].iconSprite, L)
                               : Sprite{};
        }
      }
      // Varies the table amount by up to a fifth of it plus one, either way. base / 5 is an
      // integer division: base 50 and r = 40 give (40 + 10 * 40) / 100 = 4.4, rounded to 4, so 54
      // papers.
      const int base = At(e->paperValueBOX, L);
      const int r = gm_.random.Between(-100, 100);
      const float extra = static_cast<float>(r + (base / 5) * r) / 100.0f;
      gameGetSubMonPaperValueBOX[0] = base + static_cast<int>(std::nearbyint(static_cast<double>(extra)));
      break;
    }
    default:
      break;
  }
}

// The bonus is added, not multiplied in: on event stage 14 a multiplier of 1 becomes 3, or 4 with
// the LateOctober flag set. Display and payment both use this method, so their amounts agree.
float BattleManager::SubMonPaperRewardMultiplier() const {
  float m = BattleRewardMultiplier(gm_);
  if (battleMode == 1 && battleStageBM == 14) {
    m += 2;
    if (gm_.eventBool.size() > DateEvent::LateOctober && gm_.eventBool[DateEvent::LateOctober]) m += 1;
  }
  return m;
}

// Fills result_ for four cases: 0 is a victory, which adds the clear reward and writes the record;
// 1 is a defeat; 2 is the display after the double; -1 is the menu's look at the loot, which pays
// nothing.
void BattleManager::RewardCheck(int clear) {
  const float m = BattleRewardMultiplier(gm_);
  const bool coloured = BattleRewardMultiplier(gm_) != 1.0f;
  if (clear == 0) RewardAddClear();
  // The double shows twice the amount although Ad_ReGetBattle pays one more share, since the first
  // was paid at the victory.
  const int x = clear == 2 ? 2 : 1;
  auto& rows = result_.rewards;
  rows.assign(kRewardRows, {});
  auto amount = [&](int row, int64_t value, Sprite icon, bool colour) {
    if (value <= 0) return;
    rows[row] = {true, std::move(icon), fmt::format("{}", value), colour};
  };
  auto monIcon = [&](int kind) {
    return kind >= 0 && kind < static_cast<int>(gm_.db.MD.size()) ? gm_.db.MD[kind].nowSprite : Sprite{};
  };
  for (int k = 0; k < 2; ++k)
    amount(RowMonPaper0 + k, int64_t{ScaleBattleReward(gameGetMonPaperValueBOX[k], m)} * x,
           monIcon(getMonPaperNumBOX[k]), coloured);
  if (newSubMonRow_) rows[RowNewSubMon] = {true, newSubMonIcon_, {}, false, false, -1, newSubMonTicket_};
  {
    const Stage_EventDB* e = EventStage();
    Sprite icon;
    if (e != nullptr && e->subMonNum >= 0 && e->subMonNum < static_cast<int>(gm_.db.subMD.size()))
      icon = gm_.db.subMD[e->subMonNum].nowSprite;
    amount(RowSubMonPaper,
           int64_t{ScaleBattleReward(gameGetSubMonPaperValueBOX[0], SubMonPaperRewardMultiplier())} * x, icon,
           coloured || (battleMode == 1 && battleStageBM == 14));
  }
  // ApplyGetCoinMag comes before the scaling, as in BattleRewardExtraGet; another order could
  // round to a different sum than the one paid. Experience below takes no multiplier.
  amount(RowCoin, ScaleBattleReward(ApplyGetCoinMag(gm_, gameGetCoin), m) * x, {"icon/coin"}, coloured);
  amount(RowExp, int64_t{gameGetExp} * x, {kExpIcon}, false);
  amount(RowGem, int64_t{ScaleBattleReward(gameGetJem, m)} * x, {"icon/gem"}, coloured);
  // The stone rows show the count after the write-back; after the double they keep what they showed.
  if (clear == 2) {
    for (int k = 0; k < kMaxStones; ++k) rows[RowStone0 + k] = stoneRows_[k];
  } else {
    // On a victory this runs before RewardGotSave adds the stones, so the preview counts from the
    // old record. A count taken after the write would already include them.
    gm_.PreviewStoneNewBoolBOX(&gameGetStoneList);
    for (int k = 0; k < kMaxStones; ++k) {
      if (k >= static_cast<int>(gameGetStoneList.size())) continue;
      const int id = gameGetStoneList[k];
      const bool isNew = gm_.IsStoneNewBool(k);
      rows[RowStone0 + k] = {
          true,
          {fmt::format("stone/{}", kPartPictures[stone_id::PartOf(id) % Part::Count])},
          isNew ? "NEW" : fmt::format("{}", gm_.PreviewStoneCountAfterAdd(&gameGetStoneList, k)),
          false,
          gm_.IsStoneLocked(id),
          id};
      stoneRows_[k] = rows[RowStone0 + k];
    }
  }
  for (int p = 0; p < 6; ++p)
    amount(RowEquipPaper0 + p, int64_t{ScaleBattleReward(gameGetPaperBOX[p], m)} * x,
           {fmt::format("icon/part-{}", kPartPictures[p])}, coloured);

  result_.reborn = result_.doubled = result_.reBattle = false;
  switch (clear) {
    case 1: {
      // An event stage's defeat keeps nothing, so it shows nothing; a reborn keeps the loot for the
      // victory, which shows it then.
      if (battleMode == 1) rows.assign(kRewardRows, {});
      const int max = RebornMaxCount();
      const int left = max - deathCount;
      result_.rebornText = Lang(BattleText::RebornLabel) +
                           (left < 1 ? std::string("<color=red>0</color>") : fmt::format("{}", left)) +
                           fmt::format("/{}", max);
      result_.reborn = true;
      result_.rebornsLeft = std::max(0, left);
      break;
    }
    case 0: {
      const int doublesToday = At(gm_.SD.dailySuuBOX, DailyCount::DoubledBattleRewards);
      RewardGotSave();
      result_.doubleText =
          Lang(BattleText::DoubleLabel) + fmt::format("{} / {}", kDailyDoubles - doublesToday, kDailyDoubles);
      result_.doubled = true;
      const Stage_EventDB* e = EventStage();
      // Must be set before ReBattleButtonEdit, which copies this flag into reBattleShown_.
      // Ordinary stages offer another battle once finishStage has reached them, event stages only
      // when their type is SubMonStage.
      result_.reBattle = (battleMode == 0 && gm_.SD.finishStage >= battleStageBM) ||
                         (e != nullptr && e->stageType == SubMonStage);
      // Kept for the double, which shows the result again with the same ways on.
      ReBattleButtonEdit();
      break;
    }
    default:
      break;
  }
}

void BattleManager::RewardGotSave() {
  // The loot goes into the record once a battle, whichever way the battle ends.
  if (rewardWritten) return;
  rewardWritten = true;
  const int64_t k = gm_.killEnemyCount + gm_.killBossCount;
  gm_.SD.weekKillEnemy_Long += k;
  gm_.SD.killEnemy_Long += k;
  BattleRewardExtraGet();
  gm_.SD.playerExpSD += gameGetExp;
  gm_.SD.playerTotalExpSD += gameGetExp;
  gm_.ResetStoneNewBoolBOX(static_cast<int>(gameGetStoneList.size()));
  for (size_t i = 0; i < gameGetStoneList.size(); ++i) gm_.AddStone(gameGetStoneList[i], static_cast<int>(i));
  // One save at the end also stores the daily counts and ownership flags that RewardAddClear set
  // in memory.
  gm_.DataSave();
}

// Pays one share of papers, coins and gems, for the victory and again for the double. Experience
// is left to the callers, and stones are not in it, so the double brings no second set.
void BattleManager::BattleRewardExtraGet() {
  const float m = BattleRewardMultiplier(gm_);
  auto& papers = gm_.SD.monPaperBOX_SD;
  for (int k = 0; k < 2; ++k) {
    const int kind = getMonPaperNumBOX[k];
    if (kind >= 0 && kind < static_cast<int>(papers.size()))
      papers[kind] += ScaleBattleReward(gameGetMonPaperValueBOX[k], m);
  }
  if (gameGetSubMonPaperValueBOX[0] > 0) {
    const Stage_EventDB* e = EventStage();
    auto& subPapers = gm_.SD.subMonPaperBOX_SD;
    if (e != nullptr && e->subMonNum >= 0 && e->subMonNum < static_cast<int>(subPapers.size()))
      subPapers[e->subMonNum] +=
          ScaleBattleReward(gameGetSubMonPaperValueBOX[0], SubMonPaperRewardMultiplier());
  }
  gm_.GetCoin(ScaleBattleReward(ApplyGetCoinMag(gm_, gameGetCoin), m));
  gm_.GetJem(ScaleBattleReward(gameGetJem, m));
  auto& equipPapers = gm_.SD.equipPaperBOX_SD;
  for (int p = 0; p < 6 && p < static_cast<int>(equipPapers.size()); ++p)
    equipPapers[p] += ScaleBattleReward(gameGetPaperBOX[p], m);
}

void BattleManager::StageFinish() {
  // Deaths are tested first, so a battle with a reborn gets one star even if playerLife is back at
  // 3. Without a death, the full 3 lives give three stars and fewer give two.
  getStar = deathCount > 0 ? 1 : playerLife < 3 ? 2 : 3;
  gm_.StageFinish(battleMode, battleStageBM, getStar);
}

void BattleManager::MonsterDamageOn() {
  // Clears the whole list, including the places SubMonsterDamageOn fills, so that method must run
  // after this one.
  result_.damage.assign(kMonsterSlots + kSubMonSlots, {});
  for (int slot = 0; slot < gm_.nowMonsterSuu && slot < kMonsterSlots; ++slot) {
    const int kind = monsterKindBOX[slot];
    if (kind < 0 || kind >= static_cast<int>(gm_.db.MD.size())) continue;
    result_.damage[slot] = {true, gm_.db.MD[kind].nowSprite, fmt::format("{}", gm_.db.MD[kind].sumDamage),
                            false};
  }
}

void BattleManager::SubMonsterDamageOn() {
  if (result_.damage.size() < kMonsterSlots + kSubMonSlots)
    result_.damage.resize(kMonsterSlots + kSubMonSlots);
  for (int slot = 0; slot < kSubMonSlots; ++slot) {
    const int kind =
        slot < static_cast<int>(gm_.SD.subMonNumBOX_SD.size()) ? gm_.SD.subMonNumBOX_SD[slot] : kEmptySlot;
    if (!SubMonPlaced(kind)) continue;
    result_.damage[kMonsterSlots + slot] = {true, gm_.db.subMD[kind].nowSprite,
                                            fmt::format("{}", gm_.db.subMD[kind].sumDamage), false};
  }
}

engine::Step BattleManager::WinVoice() {
  for (int slot = 0; slot < gm_.nowMonsterSuu && slot < kMonsterSlots; ++slot) {
    if (monsterScriptBOX[slot] != nullptr) units_.WinVoice(*monsterScriptBOX[slot]);
    const double wait = 0.1 * gm_.random.Below(3);
    // Real seconds pass even at an engine time scale of 0. The pause is 0, 0.1 or 0.2 seconds and
    // follows empty slots too.
    co_await engine::RealSeconds(wait);
  }
  for (int slot = 0; slot < kSubMonSlots; ++slot) {
    if (subMonScriptBOX[slot] != nullptr) units_.WinVoice(*subMonScriptBOX[slot]);
    const double wait = 0.1 * gm_.random.Below(3);
    co_await engine::RealSeconds(wait);
  }
}

void BattleManager::RewardOn() {
  // RewardCheck writes into result_, so the result on display is set aside and put back; the menu
  // keeps its own copy.
  const ResultView kept = result_;
  RewardCheck(-1);
  menuLoot_ = result_;
  result_ = kept;
}

void BattleManager::Button_AdRewardReGet() {
  if (!gameClearBool || doubled ||
      At(gm_.SD.dailySuuBOX, DailyCount::DoubledBattleRewards) >= kDailyDoubles) {
    sounds_.UiSound(UiSound::Bad);
    return;
  }
  sounds_.UiSound(UiSound::Normal);
  AskBonus(kDoubleReward);
}

// Repeats the button's checks, because the grant comes in through the BonusRewards receiver and
// not from the button itself. doubled is set before anything is paid, so a second grant stops
// here.
void BattleManager::Ad_ReGetBattle() {
  if (!gameClearBool || doubled || At(gm_.SD.dailySuuBOX, DailyCount::DoubledBattleRewards) >= kDailyDoubles)
    return;
  doubled = true;
  RewardCheck(2);
  result_.doubled = false;
  gm_.SD.playerExpSD += gameGetExp;
  gm_.SD.playerTotalExpSD += gameGetExp;
  BattleRewardExtraGet();
  if (gm_.SD.dailySuuBOX.size() > DailyCount::DoubledBattleRewards)
    gm_.SD.dailySuuBOX[DailyCount::DoubledBattleRewards] += 1;
  gm_.DataSave();
  result_.showStars = true;
  result_.stars = getStar;
  // RewardCheck(2) has cleared this flag, so the offer made at the victory is brought back from
  // reBattleShown_.
  result_.reBattle = reBattleShown_;
  if (screen_ != nullptr) screen_->ShowResult(true, result_);
}

void BattleManager::ReBattleButtonEdit() {
  const int energy = gm_.SD.playerEnergy, price = gm_.energyUse;
  result_.reBattleText =
      (energy < price ? fmt::format("<color=red>{}</color>", energy) : fmt::format("{}", energy)) +
      fmt::format(" / {}", price);
  result_.reBattleCost = price;
  result_.reBattleShort = energy < price;
  reBattleShown_ = result_.reBattle;
}

void BattleManager::ReBattleButton() {
  if (!gameClearBool) return;
  if (gm_.SD.playerEnergy < gm_.energyUse) {
    sounds_.UiSound(UiSound::Bad);
    AskBonus(kEnergyReward);
    sounds_.UiSound(UiSound::Good);
    return;
  }
  sounds_.UiSound(UiSound::Good);
  gm_.EnergyUse(gm_.energyUse);
  Scene_ToBattleScene();
}

void BattleManager::Scene_ToBattleScene() { Run(SceneMoveLate("BattleScene")); }

void BattleManager::Ad_EnergyCharge() {
  gm_.SD.playerEnergy += 60;
  const bool shown = result_.reBattle;
  ReBattleButtonEdit();
  result_.reBattle = shown;
  // Redrawn only after an ending; otherwise the result would open over a battle still running.
  if (screen_ != nullptr && (gameClearBool || gameOverBool)) screen_->ShowResult(true, result_);
}

void BattleManager::StoneDetailOpenButton(int num) {
  if (num < 0 || num >= static_cast<int>(gameGetStoneList.size())) return;
  sounds_.UiSound(UiSound::Normal);
  gm_.selectedStoneId = gameGetStoneList[num];
  if (screen_ != nullptr) screen_->ShowStoneDetail(gm_.selectedStoneId);
}

void BattleManager::Button_Lock_Battle() {
  // Every row of a stone of that kind shows the lock as it now stands.
  for (int k = 0; k < kMaxStones && k < static_cast<int>(gameGetStoneList.size()); ++k) {
    const bool locked = gm_.IsStoneLocked(gameGetStoneList[k]);
    // stoneRows_ is updated too, because the double copies its stone rows from there and would
    // bring back the old lock.
    stoneRows_[k].locked = locked;
    if (RowStone0 + k < static_cast<int>(result_.rewards.size()))
      result_.rewards[RowStone0 + k].locked = locked;
  }
  if (screen_ == nullptr) return;
  if (gameClearBool || gameOverBool) screen_->ShowResult(true, result_);
  if (gm_.selectedStoneId != 9999) screen_->ShowStoneDetail(gm_.selectedStoneId);
}

}  // namespace cardfort
