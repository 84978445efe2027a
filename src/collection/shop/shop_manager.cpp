/*
 * Drives the shop's two labels: free claims, gems for coins, legend pieces for stones, and batch
 * decomposition into pieces. A button handler first checks the claim counter or the balance, then
 * changes the game state through gm_, redraws the affected texts and, for claims and purchases,
 * saves. Bonus claims take a detour: the handler sends a reward request, and the matching Ad_
 * method grants the item later. The Edit methods redraw from the current game state, so they have
 * to run after it changes.
 */
#include "collection/shop/shop_manager.h"

#include <fmt/format.h>

#include "collection/stone_looks.h"
#include "core/counters.h"
#include "core/gm.h"
#include "core/stone_id.h"
#include "engine/log.h"
#include "engine/tween.h"

namespace cardfort {

ShopManager::ShopManager(std::shared_ptr<CollectionContext> context, shop::ShopConfig config,
                         GachaConfig gacha)
    : CollectionScreen("ShopManager", context), config_(std::move(config)) {
  // The label panels are null until the view is built, so this must come before the gacha manager
  // is added to one of them. The context is moved only here because the base class has already
  // taken its copy.
  BuildView();
  gachaManager_ = &labelPanel[Label::Gacha]->Add<GachaManager>(std::move(context), std::move(gacha));
  // The gacha's own windows stand above the exchange's strip.
  gachaManager_->order = 10;
  gachaManager_->onCovering = [this](bool covered) {
    Area().SetActive(!covered);
    legendStrip_->SetActive(!covered);
  };
}

void ShopManager::RefreshMoney() { links_.MoneyUpdate(); }

// ---- Labels ----

void ShopManager::Button_ShopLabelChange(int label) {
  // Pressing the open label does nothing, while HomeInit_Shop calls ShopLabelChange directly and
  // so refreshes the page even when the label is unchanged.
  if (label == nowLabel) return;
  Sound(UiSound::Normal);
  ShopLabelChange(label);
}

// The label indexes two-element arrays, so it must be 0 or 1. The old button is reset before the
// new one is highlighted; when both are the same button, it therefore ends up gold. nowLabel
// changes last because the first steps still need the old value.
void ShopManager::ShopLabelChange(int label) {
  Run(engine::ScaleTo(labelButtons_[nowLabel], {1, 1}, 0.08f, engine::Ease::OutCubic));
  labelButtons_[nowLabel]->SetKind(widgets::ButtonKind::Violet);
  if (label == Label::Shop) {
    LabelInitShop();
    shopScroll->SetOffset(0);
  } else {
    gachaManager_->HomeInit_Gacha();
    LabelInitStone();
  }
  for (int l = 0; l < 2; ++l) labelPanel[l]->SetActive(l == label);
  labelButtons_[label]->SetKind(widgets::ButtonKind::Gold);
  Run(engine::ScaleTo(labelButtons_[label], {1.06f, 1.06f}, 0.08f, engine::Ease::OutCubic));
  nowLabel = label;
}

void ShopManager::LabelInitShop() { ShopTabEdit(); }

void ShopManager::LabelInitStone() {
  // Closes windows left open from an earlier visit, so the label comes back without them.
  for (widgets::Window* w : {batchWindow_, resultWindow_, detailWindow_, monStoneWindow_})
    w->SetActive(false);
  LegendPieceWindowEdit();
  FreePieceEdit();
}

void ShopManager::ShopTabEdit() {
  JemPanelEdit();
  CoinPanelEdit();
}

// ---- Free items ----

void ShopManager::JemPanelEdit() {
  int u = gm_.SD.dailySuuBOX[DailyCount::FreeGems];
  // The bonus mark shows from the first claim on, when the free one is used up.
  FreeObjBOX[0]->SetActive(u != 0);
  freeGemText_->SetText(shop::FreeCounterText(u));
}

void ShopManager::CoinPanelEdit() {
  int u = gm_.SD.dailySuuBOX[DailyCount::FreeCoins];
  FreeObjBOX[1]->SetActive(u != 0);
  freeCoinText_->SetText(shop::FreeCounterText(u));
}

void ShopManager::FreePieceEdit() {
  int u = gm_.SD.weekSuuBOX[WeekCount::FreeLegendPiece];
  freePieceMark_->SetActive(u != 0);
  freePieceText_->SetText(shop::FreeCounterText(u));
}

// Does not test the claim limit and does not save; callers do both. The counter rises before the
// panel is redrawn, so the text shows the claims left after this one.
void ShopManager::GiveCoins() {
  gm_.GetCoin(shop::kFreeCoins);
  gm_.SD.dailySuuBOX[DailyCount::FreeCoins] += 1;
  CoinPanelEdit();
  RefreshMoney();
}

void ShopManager::GiveGems() {
  gm_.GetJem(shop::kFreeGems);
  gm_.SD.dailySuuBOX[DailyCount::FreeGems] += 1;
  JemPanelEdit();
  RefreshMoney();
}

// Pieces have their own count label, so that is redrawn here instead of the money display.
void ShopManager::GivePiece() {
  gm_.GetPiece(shop::kFreePieces);
  gm_.SD.weekSuuBOX[WeekCount::FreeLegendPiece] += 1;
  FreePieceEdit();
  LegendPieceMyCountEdit();
}

// With a reward handler set, only the request goes out and the grant arrives later through the Ad_
// method. Without one, the grant runs at once.
void ShopManager::Request(int kind, void (ShopManager::*grant)()) {
  if (links_.requestReward)
    links_.requestReward(kind);
  else
    (this->*grant)();
}

// The daily counter picks the branch: 0 claims gives the coins at once, 1 or 2 asks for a bonus
// reward, and 3 is the limit. The free branch saves here, while the bonus branch saves in
// Ad_FreeCoin.
void ShopManager::Button_FreeCoin() {
  switch (shop::NextFreeClaim(gm_.SD.dailySuuBOX[DailyCount::FreeCoins])) {
    case shop::FreeClaim::Free:
      Sound(UiSound::Good);
      GiveCoins();
      links_.Badges();
      gm_.DataSave();
      break;
    case shop::FreeClaim::Bonus:
      Request(RewardKind::FreeCoin, &ShopManager::Ad_FreeCoin);
      break;
    case shop::FreeClaim::Limit:
      links_.PopUp(T(CollectionText::DailyLimit));
      Sound(UiSound::Bad);
      break;
  }
}

void ShopManager::Button_FreeJem() {
  switch (shop::NextFreeClaim(gm_.SD.dailySuuBOX[DailyCount::FreeGems])) {
    case shop::FreeClaim::Free:
      Sound(UiSound::Good);
      GiveGems();
      links_.Badges();
      gm_.DataSave();
      break;
    case shop::FreeClaim::Bonus:
      Request(RewardKind::FreeGem, &ShopManager::Ad_FreeJem);
      break;
    case shop::FreeClaim::Limit:
      links_.PopUp(T(CollectionText::DailyLimit));
      Sound(UiSound::Bad);
      break;
  }
}

// Follows the same steps as the coin and gem buttons, but counts claims per week.
void ShopManager::Button_FreePiece() {
  switch (shop::NextFreeClaim(gm_.SD.weekSuuBOX[WeekCount::FreeLegendPiece])) {
    case shop::FreeClaim::Free:
      Sound(UiSound::Good);
      GivePiece();
      links_.Badges();
      gm_.DataSave();
      break;
    case shop::FreeClaim::Bonus:
      Request(RewardKind::FreePiece, &ShopManager::Ad_FreePiece);
      break;
    case shop::FreeClaim::Limit:
      links_.PopUp(T(CollectionText::WeeklyLimit));
      Sound(UiSound::Bad);
      break;
  }
}

// Counts as a claim like the free gift, so two of these after the free one reach the daily limit.
void ShopManager::Ad_FreeCoin() {
  GiveCoins();
  gm_.DataSave();
}

void ShopManager::Ad_FreeJem() {
  GiveGems();
  gm_.DataSave();
}

void ShopManager::Ad_FreePiece() {
  GivePiece();
  gm_.DataSave();
}

// ---- Exchanges ----

void ShopManager::Button_BuyCoin(int n) {
  shop::CoinOffer offer = shop::CoinOfferOf(n);
  // The balance is tested before anything changes, so a refusal leaves both gems and coins as they
  // were.
  if (!gm_.CheckJem(offer.gems)) {
    links_.PopUp(T(CollectionText::NotEnoughGems));
    Sound(UiSound::Bad);
    return;
  }
  Sound(UiSound::Buy);
  gm_.GetCoin(offer.coins);
  gm_.UseJem(offer.gems);
  RefreshMoney();
  gm_.DataSave();
}

void ShopManager::LegendPieceWindowEdit() {
  // Starts at 1 because entry 0 is not offered. The texts, tiles and configured ids share one
  // index, so the three lists must stay aligned.
  for (int i = 1; i < static_cast<int>(legendPieceMonTextBOX.size()); ++i) {
    int id = config_.monStoneIdBOX[i];
    legendPieceMonTextBOX[i]->SetText(gm_.ReturnStoneDescriptionSTR(id));
    monStoneTiles_[i]->Show(StoneLookOf(gm_, id, false));
  }
  LegendPieceMyCountEdit();
}

void ShopManager::LegendPieceMyCountEdit() { pieceCount_->SetText(std::to_string(gm_.SD.legendPiece)); }

// Returns true when the purchase must stop, having already told the player. Having exactly the
// cost is enough: 4 pieces pay for a stone that costs 4.
bool ShopManager::RefuseShortPieces(int cost) {
  if (gm_.SD.legendPiece >= cost) return false;
  links_.PopUp(T(CollectionText::NotEnoughPieces));
  Sound(UiSound::Bad);
  return true;
}

// Callers must have checked the pieces and the stone id. The new-stone flags are reset before the
// stone is added, since ShopStoneEdit reads flag 0 afterwards to mark the result. Saving comes
// last, so payment and stone are stored together.
void ShopManager::BuyStone(int id, int cost) {
  Sound(UiSound::Buy);
  gm_.UsePiece(cost);
  gm_.ResetStoneNewBoolBOX(1);
  gm_.AddStone(id, 0);
  ShopStoneEdit(id);
  LegendPieceMyCountEdit();
  gm_.DataSave();
}

void ShopManager::BuyButton_Rare(int rarity) {
  // A rarity without a price costs 99999999 pieces, so it is normally turned away as too expensive
  // before the list is looked at.
  int cost = shop::RareStoneCost(rarity);
  if (RefuseShortPieces(cost)) return;
  // A rarity without stones would take the pieces and give nothing: the exchange is not offered then.
  if (rarity < 0 || rarity >= static_cast<int>(gm_.stoneListBOX.size()) || gm_.stoneListBOX[rarity].empty()) {
    engine::LogWarning("[Shop] No stones of rarity {} to exchange.", rarity);
    Sound(UiSound::Bad);
    return;
  }
  const std::vector<int>& list = gm_.stoneListBOX[rarity];
  // The upper bound is the last index; the empty-list test above keeps it from becoming -1.
  BuyStone(list[gm_.random.Between(0, static_cast<int>(list.size()) - 1)], cost);
}

void ShopManager::BuyButton_Mon(int i) {
  // Entry 0, an index past the list or an unknown stone id ends the press silently, before any
  // pieces are spent.
  if (i < 1 || i >= static_cast<int>(config_.monStoneIdBOX.size()) ||
      !gm_.StoneExists(config_.monStoneIdBOX[i]))
    return;
  if (RefuseShortPieces(shop::kFixedStoneCost)) return;
  BuyStone(config_.monStoneIdBOX[i], shop::kFixedStoneCost);
}

void ShopManager::ShopStoneEdit(int id) {
  // Remembers the stone so that Button_ShopStoneSelect can open its details when the result is
  // pressed.
  gm_.selectedStoneId = id;
  bool isNew = gm_.IsStoneNewBool(0);
  resultTile_->Show(StoneLookWithCount(gm_, id, gm_.GetStoneCount(id), isNew));
  resultName_->SetText(fmt::format("{}  {}", gm_.ReturnRareNameSTR(stone_id::RarityOf(id)),
                                   gm_.ReturnPartsNameSTR(stone_id::PartOf(id))));
  resultName_->EditStyle().color = widgets::RarityColor(stone_id::RarityOf(id));
  resultWindow_->Open();
  resultTile_->Flash();
}

void ShopManager::Button_ShopStoneSelect() {
  int id = gm_.selectedStoneId;
  if (!gm_.StoneExists(id)) return;
  Sound(UiSound::Normal);
  detail_->Show(StoneDetailOf(gm_, id));
  detailWindow_->Open();
}

// ---- Batch decomposition into pieces ----

void ShopManager::Button_BatchDecompositionOpen() {
  Sound(UiSound::Open);
  // Each opening starts with the option off. The member, the game manager's option and the check
  // box hold the same value and must change together.
  batchOptionOn_ = false;
  gm_.op_DecompositionBOX[shop::kBatchOption] = false;
  batchOption_->SetChecked(false);
  BatchDecompositionCheck();
  batchWindow_->Open();
}

void ShopManager::BatchDecompositionCheck() {
  batchCount_->SetText(fmt::format("× {}", gm_.BatchDecompositionCheck(batchOptionOn_)));
}

void ShopManager::Button_BatchDecompositionOpChange() {
  Sound(UiSound::Normal);
  batchOptionOn_ = !batchOptionOn_;
  gm_.op_DecompositionBOX[shop::kBatchOption] = batchOptionOn_;
  batchOption_->SetChecked(batchOptionOn_);
  BatchDecompositionCheck();
}

void ShopManager::Button_BatchDecompositionPlay() {
  // -1 means the decomposition failed; the window then stays open so the player can change the
  // option and try again.
  if (gm_.BatchDecomposition(batchOptionOn_) == -1) {
    Sound(UiSound::Bad);
    links_.PopUp(T(CollectionText::BatchFailed));
    return;
  }
  Sound(UiSound::Good);
  links_.PopUp(T(CollectionText::BatchDone));
  LegendPieceMyCountEdit();
  batchWindow_->SetActive(false);
}

void ShopManager::Button_LegendPieceMonOpen() {
  Sound(UiSound::Open);
  LegendPieceWindowEdit();
  monStoneWindow_->Open();
}

}  // namespace cardfort
