/*
 * Plays through the shop by tapping its buttons and compares the saved coins, gems, pieces and
 * stones before and after. The fixture stands in for the home: it records each reward request and
 * grants it immediately by calling back into the shop, so a request and its gift both finish
 * within one tap. Refused purchases are recognised by an unchanged balance together with the
 * pop-up shown. ShopLook rebuilds the shop with the game's content in each language and takes
 * pictures.
 */
#include "collection/shop/shop_manager.h"
#include "collection_fixture.h"

namespace cardfort::testing {
namespace {

class ShopScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A dispatch that counts the request and grants it at once, as the home's does.
    context->links.requestReward = [this](int kind) {
      requests.push_back(kind);
      // The lambda reads the shop member when it is called, so after a rebuild the grant reaches
      // the new shop and not the destroyed one.
      if (kind == RewardKind::FreeCoin) shop->Ad_FreeCoin();
      if (kind == RewardKind::FreeGem) shop->Ad_FreeJem();
      if (kind == RewardKind::FreePiece) shop->Ad_FreePiece();
    };
    Build();
  }
  // Also called after Destroy: it adds a new shop to the scene and moves the pointer over to it.
  void Build() {
    shop = &scene().Add<ShopManager>(context, shop::LoadShopConfig(Asset("ShopManager.json")),
                                     LoadGachaConfig(Asset("GachaManager.json")));
    shop->HomeInit_Shop();
    Frames(2);
  }
  const std::string& Text(int n) const { return context->texts.Get(n, gm->language); }
  ShopManager* shop = nullptr;
  std::vector<int> requests;
};

// Each free item: one free claim, two through the bonus request, then the limit; the counter follows.
TEST_F(ShopScreen, FreeItemsGiveOnceFreeThenTwiceByRequestThenStop) {
  struct Item {
    const char* button;
    int label;
    int kind;
    int limitText;
    // Reads the balance anew at each call; a stored number would miss the gifts made between
    // presses.
    std::function<int64_t()> held;
    int64_t gift;
  };
  const Item items[] = {
      {"Button_FreeCoin", ShopManager::Label::Shop, RewardKind::FreeCoin, CollectionText::DailyLimit,
       [this] { return gm->SD.myMoney_Long; }, 100},
      {"Button_FreeJem", ShopManager::Label::Shop, RewardKind::FreeGem, CollectionText::DailyLimit,
       [this] { return static_cast<int64_t>(gm->SD.myJem); }, 50},
      {"Button_FreePiece", ShopManager::Label::Gacha, RewardKind::FreePiece, CollectionText::WeeklyLimit,
       [this] { return static_cast<int64_t>(gm->SD.legendPiece); }, 1},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.button);
    // The buttons lie on different pages, so the item's page has to be open before its button can
    // be tapped.
    shop->ShopLabelChange(item.label);
    requests.clear();
    home.popUps.clear();
    // Takes the first label with text among the children of the node that bears the button's name.
    // The pointer is kept across the presses, which relies on the button changing the text of this
    // label and not replacing the label.
    auto* counter = [&]() -> engine::Label* {
      for (engine::Node* n : engine->DrawOrder())
        if (n->Name() == item.button)
          for (const auto& child : n->Children())
            if (auto* l = dynamic_cast<engine::Label*>(child.get()); l != nullptr && !l->Text().empty())
              return l;
      return nullptr;
    }();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Text(), "Free");
    int64_t start = item.held();
    // The counter shows the requests still open. The first press is free and uses none, so "Free"
    // turns into 2/2, and the two requests then bring it to 0/2.
    const char* afterEach[] = {"      2/2", "      1/2", "      0/2"};
    for (int press = 0; press < 3; ++press) {
      ASSERT_TRUE(Tap(item.button));
      EXPECT_EQ(item.held(), start + item.gift * (press + 1));
      EXPECT_EQ(counter->Text(), afterEach[press]);
    }
    // Three gifts but two requests, because the first press grants its gift without going through
    // the link.
    EXPECT_EQ(requests, (std::vector<int>{item.kind, item.kind}));
    ASSERT_TRUE(Tap(item.button));
    EXPECT_EQ(item.held(), start + 3 * item.gift);
    // The whole list is compared, and it was cleared at the start, so this also proves that the
    // three successful presses raised no pop-up.
    EXPECT_EQ(home.popUps, std::vector<std::string>{Text(item.limitText)});
    EXPECT_EQ(sounds.Last(), UiSound::Bad);
  }
}

TEST_F(ShopScreen, GemsBuyCoinsOnlyWhenTheGemsAreThere) {
  shop->ShopLabelChange(ShopManager::Label::Shop);
  // Exactly the price of offer 4: the purchase goes through and leaves 0 gems. With 5799, one
  // short, neither balance moves.
  gm->SD.myJem = 5800;
  gm->SD.myMoney_Long = 0;
  ASSERT_TRUE(Tap("Button_BuyCoin:4"));
  EXPECT_EQ(gm->SD.myJem, 0);
  EXPECT_EQ(gm->SD.myMoney_Long, 20000);
  EXPECT_EQ(sounds.Last(), UiSound::Buy);
  gm->SD.myJem = 5799;
  ASSERT_TRUE(Tap("Button_BuyCoin:4"));
  EXPECT_EQ(gm->SD.myJem, 5799);
  EXPECT_EQ(gm->SD.myMoney_Long, 20000);
  EXPECT_EQ(home.popUps.back(), Text(CollectionText::NotEnoughGems));
  // An index past either end yields an offer of zeros.
  EXPECT_EQ(shop::CoinOfferOf(5).gems, 0);
  EXPECT_EQ(shop::CoinOfferOf(-1).coins, 0);
}

TEST_F(ShopScreen, PiecesBuyAHighStoneShownWithItsNewMark) {
  // The price is 8 pieces, so 7 are refused and kept, while 8 are spent to the last.
  gm->SD.legendPiece = 7;
  ASSERT_TRUE(Tap("BuyButton_Rare:6"));
  EXPECT_EQ(gm->SD.legendPiece, 7);
  EXPECT_EQ(home.popUps.back(), Text(CollectionText::NotEnoughPieces));
  gm->SD.legendPiece = 8;
  ASSERT_TRUE(Tap("BuyButton_Rare:6"));
  EXPECT_EQ(gm->SD.legendPiece, 0);
  int id = gm->selectedStoneId;
  EXPECT_EQ(stone_id::RarityOf(id), Rarity::God);
  EXPECT_EQ(gm->GetStoneCount(id), 1);
  EXPECT_TRUE(gm->IsStoneNewBool(0));
  Frames(8);
  Shot("shop-exchange-result");
  // The lock toggle works on the stone picked here, which is the one just bought.
  ASSERT_TRUE(Tap("Button_ShopStoneSelect"));
  ASSERT_TRUE(Tap("Button_StoneLockToggle"));
  EXPECT_TRUE(gm->IsStoneLocked(id));
}

TEST_F(ShopScreen, TheBatchWindowAlwaysOpensWithItsOptionOff) {
  for (int id : {400, 400, 400, 500})  // spare Legend and O-parts copies
    gm->AddStone(id);
  ASSERT_TRUE(Tap("Button_BatchDecompositionOpen"));
  ASSERT_TRUE(Tap("Button_BatchDecompositionOpChange"));
  EXPECT_TRUE(gm->op_DecompositionBOX[shop::kBatchOption]);
  ASSERT_TRUE(Tap("Close"));
  ASSERT_TRUE(Tap("Button_BatchDecompositionOpen"));
  // The option was switched on before closing, so this fails if the window merely keeps its last
  // state.
  EXPECT_FALSE(gm->op_DecompositionBOX[shop::kBatchOption]);
  // Asked before the button is pressed, because the press removes the very stones this number is
  // worked out from.
  int pieces = gm->BatchDecompositionCheck(false);
  ASSERT_TRUE(Tap("Button_BatchDecompositionPlay"));
  EXPECT_EQ(gm->SD.legendPiece, pieces);
  // Of the three copies of 400, two are broken down.
  EXPECT_EQ(gm->GetStoneCount(400), 1);  // one copy of each is kept with the option off
}

class ShopLook : public ShopScreen {
 protected:
  Content MakeContent() override { return GameContent(); }
};

TEST_F(ShopLook, BothLabelsAndTheExchangeInBothLanguages) {
  for (int language : {0, 1}) {
    gm->language = language;
    shop->Destroy();
    context = MakeCollectionContext(*engine, *gm, context->links);
    Build();
    std::string suffix = language == 0 ? "-ja" : "-en";
    gm->SD.legendPiece = 12;
    gm->SD.myJem = 4000;
    // Build has already run this with the old amounts; it runs again so that the page shows the 12
    // pieces and 4000 gems.
    shop->HomeInit_Shop();
    Frames(6);
    Shot("shop-gacha" + suffix);
    ASSERT_TRUE(Tap("Button_LegendPieceMonOpen"));
    Frames(10);
    Shot("shop-fixed-stones" + suffix);
    ASSERT_TRUE(Tap("BuyButton_Mon:1"));
    Frames(10);
    Shot("shop-fixed-result" + suffix);
    // The result window lies over the list of fixed stones, so it takes one tap for each.
    ASSERT_TRUE(Tap("Close"));
    ASSERT_TRUE(Tap("Close"));
    ASSERT_TRUE(Tap("Button_BatchDecompositionOpen"));
    Frames(10);
    Shot("shop-batch" + suffix);
    ASSERT_TRUE(Tap("Close"));
    ASSERT_TRUE(Tap("Button_ShopLabelChange:1"));
    ASSERT_TRUE(Tap("Button_FreeCoin"));
    Frames(6);
    Shot("shop-page" + suffix);
  }
}

}  // namespace
}  // namespace cardfort::testing
