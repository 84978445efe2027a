// The three-card boards after a clear and a boss, the re-draw, the chest cards and the automatic choice.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_sounds.h"
#include "core/battle_numbers.h"
#include "core/gm.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace cardfort {
namespace {

// Ranks count from A = 0 to G = 6 and index the decks in gm_.listBOX. A rank-A card puts a monster
// on the field; the other ranks strengthen a kind.
constexpr int kRankA = 0, kRankF = 5, kRankG = 6;
constexpr int kCardTakenSound = 6;  // action sound of a card taken from a board

// The chance, in percent, that a board place offers a new monster, by monsters on the field.
constexpr int kNewMonsterChance[] = {0, 70, 40, 25, 17, 0};

// Chest cards by chest rank: how many, and the first of the window's places.
struct ChestCards {
  int count, firstPlace;
};
// Indexed by the chest's rank. Rank 3 fills places 3 to 5 and rank 4 fills places 6 to 10, so the
// larger chests each have their own run of places in the window.
constexpr ChestCards kChestCards[] = {{1, 0}, {1, 0}, {2, 1}, {3, 3}, {5, 6}};

// Priority marks of the automatic choice.
constexpr int kPriority = 3, kTopPriority = 4;

}  // namespace

// A card id is the kind times 100 plus the card's number within that kind, so 1203 is card 3 of
// kind 12. An id without data gives a default face, and a kind beyond the table leaves the picture
// unset.
CardFace BattleManager::FaceOf(int id, bool sub) {
  CardFace face;
  const CardData* data = sub ? ReturnCardData_Sub(gm_, id) : ReturnCardData(gm_, id);
  if (data == nullptr) return face;
  face.rank = data->cardRankNum;
  face.title = gm_.ReturnText(data->cardName);
  face.description = gm_.ReturnTextArea(data->cardDescription);
  const int kind = id / 100;
  if (sub && kind < static_cast<int>(gm_.db.subMD.size())) face.picture = gm_.db.subMD[kind].nowSprite;
  if (!sub && kind < static_cast<int>(gm_.db.MD.size())) face.picture = gm_.db.MD[kind].nowSprite;
  return face;
}

// The flag goes up first because B_SelectCard refuses picks without it, and both draws come before
// ShowBoard, which reads their results and may lower the flag again when no main card was drawn.
void BattleManager::CardSelectStart() {
  cardSelect_ing = true;
  CardSelect();
  SubMonCardSelect();
  ShowBoard(Lang(BattleText::WaveClearTitle), true);
}

// Shows the drawn board; a board with nothing to offer is skipped and the battle goes on.
void BattleManager::ShowBoard(const std::string& title, bool reRoll) {
  boardTitle_ = title;
  const bool any = std::any_of(cardSelected_numBOX.begin(), cardSelected_numBOX.end(),
                               [](int id) { return id != kNoCard; });
  if (!any) {
    // Sub-monster cards come with any pick, so they are applied even when there is no main card to
    // choose.
    CardApply_SubMon();
    cardSelect_ing = false;
    if (bossChestTime) {
      CardSelect_bossChest();
      Run(BossChestWait());
      return;
    }
    OpenNextBoard();
    return;
  }
  CardWrite(title, reRoll);
  AutoCardChoiceCheck();
}

// Puts the cards already drawn back on screen without drawing new ones, and starts the automatic
// choice over from the beginning.
void BattleManager::ShowBoardAgain() {
  CardWrite(boardTitle_, !bossChestTime);
  AutoCardChoiceCheck();
}

void BattleManager::CardSelect() {
  cardSelected_rankBOX.fill(0);
  cardSelected_numBOX.fill(kNoCard);
  cardSelected_subBOX.fill(kNoCard);
  for (int place = 0; place < 3; ++place) {
    int rank = -1;
    // Each place first tries for a new monster and otherwise draws among ranks B to G. A place
    // stays at kNoCard when no deck has a card left. Drawn cards leave their deck at once, so
    // later places choose from what remains.
    if (!gm_.listBOX[kRankA].empty() && CardRankSelect_A(place)) rank = kRankA;
    if (rank < 0) rank = CardRankSelect_exceptingA_INT();
    if (rank >= 0) CardSelect_List(place, rank);
  }
}

bool BattleManager::CardRankSelect_A(int /*num*/) {
  const int r = RandomFrom1(gm_.random, 100);
  const int n = gm_.nowMonsterSuu;
  if (n < 1 || n > 5) {
    engine::LogWarning(
        "「CardSelect」において「nowMonsterSuu」の値がおかしいです！ GM.ins.nowMonsterSuu = {}", n);
    return false;
  }
  // With two monsters on the field a roll of up to 40 offers a new one. At five the chance is 0,
  // so a full field gets no rank-A card. The range check above keeps n inside the table.
  return r <= kNewMonsterChance[n];
}

int BattleManager::CardRankSelect_exceptingA_INT() {
  // Waves up to 5 use the first row of chances, 6 to 10 the second, 11 to 15 the third and later
  // ones the fourth.
  const int band = clearWave <= 5 ? 0 : clearWave <= 10 ? 1 : clearWave <= 15 ? 2 : 3;
  const WaveCardPerData& per = WCPer[band];
  const int chances[] = {per.chance_B, per.chance_C, per.chance_D, per.chance_E, per.chance_F, per.chance_G};
  int weights[7] = {};
  int total = 0;
  for (int rank = 1; rank <= 6; ++rank) {
    // An empty deck gets no weight, so its share passes to the ranks that still have cards. Any
    // rank this method returns therefore has a card, which CardSelectWrite_BossChest relies on
    // when it indexes the deck unchecked.
    weights[rank] = gm_.listBOX[rank].empty() ? 0 : std::max(0, chances[rank - 1]);
    total += weights[rank];
  }
  // With no weight left the draw falls through to rank B. When B has no card either, any rank that
  // still has cards will do; none at all means no card.
  if (total == 0) {
    if (!gm_.listBOX[1].empty()) return 1;
    for (int rank = 6; rank >= 2; --rank)
      if (!gm_.listBOX[rank].empty()) return rank;
    return -1;
  }
  // Walks from G down to B and adds up the weights. With G 5, F 10 and B 85, a roll of 12 passes
  // G's sum of 5 and stops at F's sum of 15; 16 and above fall through to B.
  const int b = RandomFrom1(gm_.random, total);
  int sum = 0;
  for (int rank = 6; rank >= 2; --rank) {
    sum += weights[rank];
    if (b <= sum) return rank;
  }
  return 1;
}

bool BattleManager::CardSelect_List(int num, int rank) {
  auto& deck = gm_.listBOX[rank];
  if (deck.empty()) return false;
  const int index = gm_.random.Below(static_cast<int>(deck.size()));
  // Rank and id are stored together because CardBack needs the rank to return an unpicked card to
  // its own deck.
  cardSelected_rankBOX[num] = rank;
  cardSelected_numBOX[num] = deck[index];
  deck.erase(deck.begin() + index);
  return true;
}

// Each sub-monster slot draws from a deck of its own. A slot beyond the saved list counts as
// empty, and an empty slot or deck leaves kNoCard.
void BattleManager::SubMonCardSelect() {
  for (int slot = 0; slot < kSubMonSlots; ++slot) {
    cardSelected_subBOX[slot] = kNoCard;
    const int kind =
        slot < static_cast<int>(gm_.SD.subMonNumBOX_SD.size()) ? gm_.SD.subMonNumBOX_SD[slot] : kEmptySlot;
    if (kind == kEmptySlot) continue;
    auto& deck = gm_.subListBOX[slot];
    if (deck.empty()) continue;
    const int index = gm_.random.Below(static_cast<int>(deck.size()));
    cardSelected_subBOX[slot] = deck[index];
    deck.erase(deck.begin() + index);
  }
}

void BattleManager::CardWrite(const std::string& title, bool reRoll) {
  // Done before the screen check, so the text is up to date even when no screen is attached.
  if (reRoll) ReRollEdit();
  if (screen_ == nullptr) return;
  std::array<CardFace, 3> cards;
  std::array<bool, 3> present{};
  for (int i = 0; i < 3; ++i) {
    present[i] = cardSelected_numBOX[i] != kNoCard;
    if (present[i]) cards[i] = FaceOf(cardSelected_numBOX[i], false);
  }
  std::array<CardFace, 2> subCards;
  std::array<bool, 2> subPresent{};
  for (int slot = 0; slot < kSubMonSlots; ++slot) {
    subPresent[slot] = cardSelected_subBOX[slot] != kNoCard;
    if (subPresent[slot]) subCards[slot] = FaceOf(cardSelected_subBOX[slot], true);
  }
  screen_->ShowBoard(title, cards, present, subCards, subPresent, reRoll, reRollText_);
}

void BattleManager::ReRollEdit() {
  // Two re-draws are allowed, so a count of 1 reads "1 / 2". The same limit appears as reRollCount
  // > 1 in Button_ReRoll and Ad_ReRoll; change all three together.
  const int left = 2 - reRollCount;
  reRollText_ = left <= 0 ? "<color=red>0</color> / 2" : fmt::format("{} / 2", left);
}

void BattleManager::B_SelectCard(int num) {
  // A pick needs an open board and a card at that place; the defeat screen covers any board.
  if (!cardSelect_ing || gameOverBool || num < 0 || num > 2 || cardSelected_numBOX[num] == kNoCard) return;
  // Lowered before anything is applied, so a second call for the same board is turned away by the
  // check above.
  cardSelect_ing = false;
  const int id = cardSelected_numBOX[num];
  CardData* data = ReturnCardData(gm_, id);
  selectedMonNum = id / 100;
  autoCoroutine_.Stop();
  if (screen_ != nullptr) screen_->SetAutoCountdown(false, {}, 0);
  if (data != nullptr) {
    selectedCardData = data;
    CardApply(*data, selectedMonNum);
  }
  // The order matters: the card's values are applied before the status check, and CardBack comes
  // last because it clears the board's ids. The id was copied above for that reason.
  CardApply_SubMon();
  MonStatusCheckBM(selectedMonNum);
  CardAdd(id);
  CardBack(num);
  if (screen_ != nullptr) screen_->BoardPicked(num);
  sounds_.PlaySE2_Action_Super(kCardTakenSound);
  if (bossChestTime) {
    Run(BossChestWait());
    CardSelect_bossChest();
    return;
  }
  OpenNextBoard();
}

void BattleManager::CardApply(const CardData& data, int monNum) {
  // CardSpecialApply takes its amount from this pointer, so it must be set first. It keeps
  // pointing at the card after the call, so the card data has to stay in place.
  selectedCardData = &data;
  if (monNum < 0 || monNum >= static_cast<int>(gm_.db.MD.size())) return;
  if (data.cardRankNum == kRankA) {
    MonsterSpawn(monNum);
    return;
  }
  MonsterDB& m = gm_.db.MD[monNum];
  m.battleLevel += 1;
  // A special card has only its special effect; its ordinary bonus fields are not read. The level
  // above rises in both cases, but not for rank A, which returned earlier.
  if (data.cardSpecialNum != 0) {
    CardSpecialApply(data.cardSpecialNum, monNum);
    return;
  }
  if (data.cardHPUpBool) m.magMonCardHP += data.cardHPUpValue;
  if (data.cardPowerUpBool) m.magMonCardPower += data.cardPowerUpValue;
  if (data.cardAttackSpeedUpBool) m.magAttackSpeed += data.cardAttackSpeedUpValue;
  if (data.cardRebornSpeedUpBool) m.magRebornSpeed += data.cardRebornSpeedUpValue;
  if (data.cardCycleSuuUpBool) m.cycleSuu += data.cardCycleSuuUpValue;
  if (data.cardAttackSuuUpBool) m.attackSuu += data.cardAttackSuuUpValue;
  if (data.cardPenetrateUpBool) m.penetrateSuu += data.cardPenetrateUpValue;
  if (data.cardBadValueUpBool) m.addBadValue += data.cardBadUpValue;
}

void BattleManager::CardSpecialApply(int spNum, int monNum) {
  MonsterDB& m = gm_.db.MD[monNum];
  const float f = selectedCardData != nullptr ? selectedCardData->cardSpecialFloat : 0.0f;
  const int slot = m.selectedNum;
  // The unit counts only if the kind's slot is valid and still holds that kind. Without one, the
  // changes to a live unit are skipped, while the kind's own values and the ListCardAdd calls
  // below still take effect.
  Monster* unit =
      slot >= 0 && slot < kMonsterSlots && monsterKindBOX[slot] == monNum ? monsterScriptBOX[slot] : nullptr;
  switch (spNum) {
    case 1:
      if (unit != nullptr) units_.BalletBombOn(*unit, 1);
      ListCardAdd(gm_, monNum, 10);
      ListCardAdd(gm_, monNum, 11);
      break;
    case 2:
      if (unit != nullptr) units_.BalletBombChange(*unit, 3);
      break;
    case 3:
    case 21:
    case 51:
    case 63:
    case 83:
    case 112:
      m.magMonPower_Special += f;
      break;
    case 11:
    case 31:
    case 41:
    case 50:
    case 61:
    case 71:
    case 91:
    case 111:
      m.magUnique += f;
      break;
    case 52:
    case 62:
    case 72:
    case 110:
      m.magUnique2 += f;
      break;
    case 81:
      if (unit != nullptr) units_.SetSpecial(*unit);
      ListCardAdd(gm_, monNum, 9);
      ListCardAdd(gm_, monNum, 10);
      break;
    case 82:
      if (unit != nullptr) units_.BombSizeChange(*unit, 2);
      break;
    case 101:
      m.magMonPower_N += f;
      break;
    default:
      break;
  }
}

void BattleManager::CardApply_SubMon() {
  for (int slot = 0; slot < kSubMonSlots; ++slot) {
    const int id = cardSelected_subBOX[slot];
    if (id == kNoCard) continue;
    const CardData* d = ReturnCardData_Sub(gm_, id);
    const int kind = id / 100;
    if (d == nullptr || kind >= static_cast<int>(gm_.db.subMD.size())) continue;
    SubMonDB& s = gm_.db.subMD[kind];
    s.battleLevel += 1;
    // Special numbers 110, 111 and 112 raise the same fields as in CardSpecialApply; any other
    // special number adds only the level.
    if (d->cardSpecialNum != 0) {
      const float f = d->cardSpecialFloat;
      if (d->cardSpecialNum == 110) s.magUnique2 += f;
      if (d->cardSpecialNum == 111) s.magUnique += f;
      if (d->cardSpecialNum == 112) s.magMonPower_Special += f;
    } else {
      if (d->cardPowerUpBool) s.magMonCardPower += d->cardPowerUpValue;
      if (d->cardAttackSpeedUpBool) s.magAttackSpeed += d->cardAttackSpeedUpValue;
      if (d->cardCycleSuuUpBool) s.cycleSuu += d->cardCycleSuuUpValue;
      if (d->cardAttackSuuUpBool) s.attackSuu += d->cardAttackSuuUpValue;
      if (d->cardPenetrateUpBool) s.penetrateSuu += d->cardPenetrateUpValue;
      if (d->cardBadValueUpBool) s.addBadValue += d->cardBadUpValue;
    }
    SubMonStatusCheckBM(kind);
  }
  // Emptied so that a later call cannot apply the same cards twice.
  cardSelected_subBOX.fill(kNoCard);
}

void BattleManager::CardAdd(int num) {
  CardData* data = ReturnCardData(gm_, num);
  if (data == nullptr) return;
  data->cardNowSuu += 1;
  // Card number 0 of a kind is its new-monster card: 1200 goes to ListCardAddMonster for kind 12,
  // while 1203 goes to ListCardAdd as card 3 of kind 12.
  if (num % 100 == 0)
    ListCardAddMonster(gm_, num / 100);
  else
    ListCardAdd(gm_, num / 100, num % 100);
}

// Returns the cards that were not picked to the decks of their ranks, so they can be drawn again.
// The picked card stays out of its deck here; CardAdd has already dealt with it.
void BattleManager::CardBack(int num) {
  for (int i = 0; i < 3; ++i)
    if (i != num && cardSelected_numBOX[i] != kNoCard)
      gm_.listBOX[std::clamp(cardSelected_rankBOX[i], 0, 6)].push_back(cardSelected_numBOX[i]);
  cardSelected_numBOX.fill(kNoCard);
}

void BattleManager::Button_ReRoll() {
  if (reRollCount > 1 || !cardSelect_ing || bossChestTime || gameOverBool) {
    sounds_.UiSound(UiSound::Bad);
    return;
  }
  sounds_.UiSound(UiSound::Normal);
  // Stopped so that the countdown cannot take a card while the bonus is being asked for. The
  // re-draw is not counted here but in Ad_ReRoll.
  autoCoroutine_.Stop();
  AskBonus(kReRollReward);
}

void BattleManager::Ad_ReRoll() {
  if (reRollCount > 1 || !cardSelect_ing) return;
  // Raised before the new board is written, so that its button already shows the reduced number.
  reRollCount += 1;
  // The cards shown before are lost with the re-draw.
  cardSelected_numBOX.fill(kNoCard);
  CardSelectStart();
  sounds_.UnPauseBGM();
}

void BattleManager::BossCardSelectStart() {
  cardSelect_ing = true;
  BossCardSelect();
  SubMonCardSelect();
  ShowBoard(Lang(BattleText::BossTitle), false);
}

void BattleManager::BossCardSelect() {
  cardSelected_rankBOX.fill(0);
  cardSelected_numBOX.fill(kNoCard);
  for (int place = 0; place < 3; ++place) {
    // Rank G is tried afresh for each place. With two G cards left, two places get them and the
    // third is drawn by the wave's chances.
    const int rank = !gm_.listBOX[kRankG].empty() ? kRankG : CardRankSelect_exceptingA_INT();
    if (rank >= 1) CardSelect_List(place, rank);
  }
}

// chestCards_ is read only after the one-second wait, which is why B_SelectCard may start this
// step before it draws the chest. A chest that yielded nothing skips its window and finishes
// directly.
engine::Step BattleManager::BossChestWait() {
  co_await engine::RealSeconds(1);
  if (chestCards_ == 0) {
    BossChestFinish();
    co_return;
  }
  units_.OpenChestWindow(bossChestRank);
}

void BattleManager::CardSelect_bossChest() {
  const ChestCards& chest = kChestCards[std::clamp(bossChestRank, 0, 4)];
  chestCards_ = 0;
  for (int i = 0; i < chest.count; ++i) chestCards_ += CardSelectWrite_BossChest(chest.firstPlace + i);
}

// Chest cards are not chosen: each is drawn, shown and applied at once, with the same steps as a
// picked card. Returns false, leaving the place unwritten, when ranks B to G have no cards.
bool BattleManager::CardSelectWrite_BossChest(int place) {
  const int rank = CardRankSelect_exceptingA_INT();
  if (rank < 1) return false;
  auto& deck = gm_.listBOX[rank];
  const int index = gm_.random.Below(static_cast<int>(deck.size()));
  const int id = deck[index];
  deck.erase(deck.begin() + index);
  units_.WriteChestCard(place, FaceOf(id, false));
  if (CardData* data = ReturnCardData(gm_, id)) CardApply(*data, id / 100);
  MonStatusCheckBM(id / 100);
  CardAdd(id);
  return true;
}

void BattleManager::BossChestFinish() {
  // Makes a repeated call do nothing, so the next board is opened once per chest.
  if (!bossChestTime) return;
  bossChestTime = false;
  units_.HideChestWindow();
  OpenNextBoard();
}

// --- Automatic choice ------------------------------------------------------------------------------

void BattleManager::AutoCardChoiceCheck() {
  if (screen_ != nullptr) screen_->SetAutoCountdown(false, {}, 0);
  // Ends the previous countdown first, so that two of them never run for one board. The new one
  // starts even with the option off, because AutoCardChoice watches for it being switched on.
  autoCoroutine_.Stop();
  autoCoroutine_ = GetEngine()->Steps().Start(*this, AutoCardChoice());
}

engine::Step BattleManager::AutoCardChoice() {
  if (gm_.op_autoCardChoice && gm_.op_autoChoiceFast) {
    co_await engine::RealSeconds(0.5);
  } else {
    float t = 0;
    // Counts to 3 in steps of 0.1 s, but only while the option is on. Switching it off pauses the
    // count where it stands, and switching on the fast option ends it at the next step. At t = 1.5
    // the screen gets "2" and a fraction of 0.5.
    while (t < 3) {
      co_await engine::RealSeconds(0.1);
      if (gm_.op_autoCardChoice && gm_.op_autoChoiceFast) {
        t += 3;
      } else if (gm_.op_autoCardChoice) {
        t += 0.1f;
      } else {
        continue;
      }
      if (screen_ != nullptr)
        screen_->SetAutoCountdown(true, fmt::format("{:.0f}", std::max(0.0f, std::ceil(3 - t))), t / 3);
    }
  }
  // The cards lock a frame before the pick, so that a tap cannot take a card as well.
  if (screen_ != nullptr) screen_->EnableCardButtons(false);
  co_await engine::NextFrame();
  // Checked again because a tap or a defeat may have ended the board during the waits.
  if (cardSelect_ing && !gameOverBool) B_SelectCard(AutoCardChoiceRequirement());
}

std::vector<int> BattleManager::PriorityPlaces(const std::vector<int>& targets, bool newMonsterOnly,
                                               int priority) const {
  // The result holds board places, not card ids. The mark must match exactly, so a search for
  // kPriority does not return kinds marked kTopPriority.
  std::vector<int> out;
  const auto& marks = gm_.op_autoMonsterBOX;
  for (int p : targets) {
    const int id = cardSelected_numBOX[p];
    const int kind = id / 100;
    if (kind < 0 || kind >= static_cast<int>(marks.size()) || kind >= static_cast<int>(gm_.db.MD.size()))
      continue;
    if (marks[kind] != priority) continue;
    if (newMonsterOnly && id % 100 != 0) continue;
    out.push_back(p);
  }
  return out;
}

// Tries new monsters with the top mark, then any card with it, then the same pair for the lower
// mark, and picks at random within the first rung that has a place. If no rung does, any target
// may be taken, so targets must not be empty.
int BattleManager::AutoPriorityMonster(const std::vector<int>& targets, const char* message) {
  const std::pair<bool, int> ladder[] = {
      {true, kTopPriority}, {false, kTopPriority}, {true, kPriority}, {false, kPriority}};
  for (auto [newOnly, priority] : ladder) {
    const std::vector<int> rung = PriorityPlaces(targets, newOnly, priority);
    if (!rung.empty()) {
      engine::LogDebug("{}  優先モンスター!!", message);
      return rung[gm_.random.Below(static_cast<int>(rung.size()))];
    }
  }
  engine::LogDebug("{}  優先モンスター該当なし：", message);
  return targets[gm_.random.Below(static_cast<int>(targets.size()))];
}

int BattleManager::AutoCardChoiceRequirement() {
  std::vector<int> present;
  for (int p = 0; p < 3; ++p)
    if (cardSelected_numBOX[p] != kNoCard) present.push_back(p);
  // Place 0 is empty in this case too, so B_SelectCard refuses it.
  if (present.empty()) return 0;
  canCardList.clear();
  zanCardList = present;
  auto option = [&](int i) {
    return i < static_cast<int>(gm_.op_autoOptionBOX.size()) && gm_.op_autoOptionBOX[i];
  };
  auto ofRank = [&](int rank) {
    for (int p : present)
      if (cardSelected_rankBOX[p] == rank) canCardList.push_back(p);
  };
  if (option(0)) {
    ofRank(kRankG);
    if (!canCardList.empty()) return AutoPriorityMonster(canCardList, "黒！！！");
  }
  if (option(1)) {
    // canCardList is still empty here, because a board with a rank-G card has returned above when
    // that option is on.
    ofRank(kRankF);
    if (!canCardList.empty()) return AutoPriorityMonster(canCardList, "赤！！！");
  }
  if (option(2)) {
    // Drops new monsters from the candidates unless the board offers nothing else.
    std::erase_if(zanCardList, [&](int p) { return cardSelected_rankBOX[p] == kRankA; });
    if (zanCardList.empty()) zanCardList = present;
  }
  if (battleMode == 1) {
    std::erase_if(zanCardList, [&](int p) { return ImmuneBossType(cardSelected_numBOX[p] / 100); });
    // If every candidate is immune, the whole board comes back, including rank-A places dropped by
    // the option above. The list is therefore never empty at the random pick at the end.
    if (zanCardList.empty()) zanCardList = present;
  }
  const std::pair<bool, int> ladder[] = {
      {true, kTopPriority}, {false, kTopPriority}, {true, kPriority}, {false, kPriority}};
  for (auto [newOnly, priority] : ladder) {
    const std::vector<int> rung = PriorityPlaces(zanCardList, newOnly, priority);
    if (!rung.empty()) {
      if (newOnly)
        engine::LogDebug("優先モンスター追加！！！");
      else
        engine::LogDebug("一般優先モンスター！");
      return rung[gm_.random.Below(static_cast<int>(rung.size()))];
    }
  }
  return zanCardList[gm_.random.Below(static_cast<int>(zanCardList.size()))];
}

// Whether a monster kind has an element that the stage's first boss takes no damage from.
bool BattleManager::ImmuneBossType(int kind) const {
  if (kind < 0 || kind >= static_cast<int>(gm_.db.MD.size())) return false;
  const auto& types = gm_.db.MD[kind].typeBOX;
  for (size_t i = 0; i < noEffectiveBOX.size(); ++i) {
    if (!noEffectiveBOX[i]) continue;
    // Attack attributes list thunder and earth the other way round from the monsters' elements.
    const int type = i == 2 ? 4 : i == 4 ? 2 : static_cast<int>(i);
    // One blocked element is enough, even if the kind has others that would do damage.
    if (type < static_cast<int>(types.size()) && types[type]) return true;
  }
  return false;
}

void BattleManager::EffectiveSet() {
  const StageBoss* first = StageBossAt(0);
  std::vector<float> mags;
  if (first != nullptr && first->bossEnemy >= 0 && first->bossEnemy < static_cast<int>(gm_.db.ED.size()))
    mags = units_.AttributeMag(gm_.db.ED[first->bossEnemy].prefab);
  noEffectiveBOX.assign(mags.size(), false);
  effective = -1;
  float best = 0;
  for (size_t i = 0; i < mags.size(); ++i) {
    // Only a factor of exactly 0 counts as no effect. Factors 1, 0, 1.5, 0.5, 1 mark index 1 and
    // make effective 2; on a tie the earlier index stays. Without a first boss the list is empty
    // and effective stays -1.
    noEffectiveBOX[i] = mags[i] == 0;
    if (mags[i] > best) best = mags[i], effective = static_cast<int>(i);
  }
  auto at = [&](size_t i) { return i < noEffectiveBOX.size() && noEffectiveBOX[i]; };
  engine::LogDebug("サブモン相性 effective = {0} noEffectiveBOX = {1} {2} {3} {4} {5}", effective, at(0),
                   at(1), at(2), at(3), at(4));
}

void BattleManager::Auto_ChangeButton() {
  const bool wasOn = gm_.op_autoCardChoice;
  // A countdown already running in AutoCardChoice reads this flag at each 0.1 s step, so it
  // follows the change without a restart.
  gm_.op_autoCardChoice = !wasOn;
  sounds_.UiSound(wasOn ? UiSound::Close : UiSound::Open);
  AutoChangeButtonEdit();
  gm_.SaveOptionData();
}

void BattleManager::AutoChangeButtonEdit() {
  if (screen_ != nullptr) screen_->SetAuto(gm_.op_autoCardChoice);
}

}  // namespace cardfort
