#pragma once

#include <array>
#include <memory>
#include <vector>

#include "collection/collection_screen.h"
#include "collection/gacha/gacha_manager.h"
#include "collection/shop/shop_rules.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "widgets/controls.h"
#include "widgets/game_button.h"
#include "widgets/stone_detail.h"
#include "widgets/stone_tile.h"
#include "widgets/window.h"

namespace cardfort {

// The shop on the home's first tab. Label 0 hosts the stone gacha with the legend-piece exchange under
// it (random high stones, a few fixed stones, the weekly free piece and the batch decomposition into
// pieces); label 1 is the shop page (free daily coins and gems, gems for coins). Topics: the labels,
// free items and exchanges (shop_manager.cpp) and the view (shop_view.cpp).
class ShopManager : public CollectionScreen {
 public:
  ShopManager(std::shared_ptr<CollectionContext> context, shop::ShopConfig config, GachaConfig gacha);

  struct Label {
    enum : int { Gacha = 0, Shop = 1 };
  };

  // The tab was opened: always on the gacha label.
  void HomeInit_Shop() { ShopLabelChange(Label::Gacha); }
  GachaManager& gachaManager() { return *gachaManager_; }

  // Grants of the bonus-reward kinds 3, 4 and 11, called by the dispatch.
  void Ad_FreeCoin();
  void Ad_FreeJem();
  void Ad_FreePiece();

  // Buttons.
  void Button_ShopLabelChange(int label);
  void Button_FreeCoin();
  void Button_FreeJem();
  void Button_FreePiece();
  void Button_BuyCoin(int n);
  void BuyButton_Rare(int rarity);
  void BuyButton_Mon(int i);
  void Button_ShopStoneSelect();
  void Button_BatchDecompositionOpen();
  void Button_BatchDecompositionOpChange();
  void Button_BatchDecompositionPlay();
  void Button_LegendPieceMonOpen();

  void ShopLabelChange(int label);
  void LabelInitShop();
  void LabelInitStone();
  void ShopTabEdit();
  void JemPanelEdit();
  void CoinPanelEdit();
  void FreePieceEdit();
  void LegendPieceWindowEdit();
  void LegendPieceMyCountEdit();
  void ShopStoneEdit(int id);
  void BatchDecompositionCheck();

  int nowLabel = Label::Gacha;
  const shop::ShopConfig& Config() const { return config_; }

 private:
  void BuildView();
  void BuildShopPage(engine::Node& page);
  void BuildLegendStrip(engine::Node& page);
  void BuildWindows();
  // A free item's press: the gift, or the bonus request, or the limit.
  void FreeButton(int& counter, int kind, int limitText, void (ShopManager::*gift)(),
                  void (ShopManager::*panel)());
  void GiveCoins();
  void GiveGems();
  void GivePiece();
  bool RefuseShortPieces(int cost);
  void BuyStone(int id, int cost);
  void Request(int kind, void (ShopManager::*grant)());
  void RefreshMoney();

  shop::ShopConfig config_;
  GachaManager* gachaManager_ = nullptr;
  engine::Node* legendStrip_ = nullptr;
  std::array<engine::Node*, 2> labelPanel{};
  std::array<widgets::GameButton*, 2> labelButtons_{};

  // Shop page.
  engine::ScrollView* shopScroll = nullptr;
  engine::Label* freeCoinText_ = nullptr;
  engine::Label* freeGemText_ = nullptr;
  std::array<engine::Node*, 2> FreeObjBOX{};  // bonus marks: 0 gems, 1 coins
  std::array<engine::Label*, 2> shopTitles_{};

  // Legend-piece side.
  engine::Label* pieceCount_ = nullptr;
  engine::Label* freePieceText_ = nullptr;
  engine::Node* freePieceMark_ = nullptr;
  widgets::Window* monStoneWindow_ = nullptr;
  std::vector<engine::Label*> legendPieceMonTextBOX;
  std::vector<widgets::StoneTile*> monStoneTiles_;
  widgets::Window* batchWindow_ = nullptr;
  widgets::CheckBox* batchOption_ = nullptr;
  engine::Label* batchCount_ = nullptr;
  bool batchOptionOn_ = false;
  widgets::Window* resultWindow_ = nullptr;
  widgets::StoneTile* resultTile_ = nullptr;
  engine::Label* resultName_ = nullptr;
  widgets::Window* detailWindow_ = nullptr;
  widgets::StoneDetail* detail_ = nullptr;
  float time_ = 0;

 public:
  void Update(float dt) override;
};

}  // namespace cardfort
