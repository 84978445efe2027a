#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "collection/collection_screen.h"
#include "collection/gacha/gacha_result_item.h"
#include "collection/gacha/gacha_rules.h"
#include "engine/step.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "widgets/game_button.h"
#include "widgets/stone_detail.h"
#include "widgets/stone_tile.h"
#include "widgets/window.h"

namespace cardfort {

// The designers' values of the gacha (data/GachaManager.json).
struct GachaConfig {
  std::vector<GachaData> GData;
  std::vector<engine::Color> g_MonColorBOX;  // at least 7
  std::vector<engine::Color> waterColorBOX;  // by lake colour 0..4
};
GachaConfig LoadGachaConfig(const std::string& fileText);

// The stone gacha on the shop's first label: grades and odds, the 1, 10, 30 and 100 pulls for gems and
// the day's free pulls, the reveal at the magic lake, and the results. Topics: the tab and the draw
// (gacha_manager.cpp), its view (gacha_view.cpp), the reveal (gacha_reveal.cpp) and the results
// (gacha_results.cpp).
class GachaManager : public CollectionScreen {
 public:
  GachaManager(std::shared_ptr<CollectionContext> context, GachaConfig config);
  ~GachaManager() override;

  // The scene's gacha while it lives (the bonus-reward grant of free pulls reaches it here).
  static GachaManager* ins;
  // Told when the reveal window comes to cover the screen (true) and when it goes (false), so that what
  // stands beneath it is not drawn in vain.
  std::function<void(bool)> onCovering;

  void HomeStartInit_Gacha();
  void HomeInit_Gacha();

  // Tab buttons.
  void G_OnePullButton() { OpenPullCheck(PullMode::One); }
  void G_TenPullButton();
  void G_ThirtyPullButton() { OpenPullCheck(PullMode::Thirty); }
  void G_HundredPullButton() { OpenPullCheck(PullMode::Hundred); }
  void OpenPullCheck(int mode);
  void G_PullYesButton();
  void G_CloseButton();
  void G_FreePullButton();
  void Ad_FreeGacha();
  void GachaStart();
  void GachaCalculation();
  int gachaLevelCalculationINT() const;
  void gachaLevelUpdate();
  void FreeEdit();
  void G_I_InfoOpenButton();
  void G_I_UpButton();
  void G_I_DownButton();
  void GradeInfoUpdate(int grade);

  // The reveal.
  void GachaInit();
  void GachaStartSet();
  void G_StartButton();
  void G_SkipButton();

  // The results.
  void ResultInit();
  void StoneDetailOpenButton(int pull);
  void Button_Lock_GachaResult();

  void Update(float dt) override;

  // State.
  int g_Mode = PullMode::One;
  bool FreeGacha = false;
  int pullPrice_Ten = gacha::kTenPrice;
  int pullPrice = 0;
  int chanceInfoNum = 1;
  GachaResults results;
  gacha::RevealPlan plan;
  std::array<bool, 2> balletHitBoolBOX{};
  std::array<int, 2> balletStartFrameBOX{};
  int debugFrame = 0;
  bool gachaFinishBool = false;
  int lightSoundNum = ActionSound::GachaLight;
  // A confirmation waits to be paid; it is paid at most once.
  bool pullCheckOpen = false;

  const GachaConfig& Config() const { return config_; }

 private:
  friend class GachaResultItem;
  void BuildView();
  void BuildReveal();
  void BuildResults();
  void UpdateReveal(float dt);
  void PullPriceTextUpdate(engine::Color colour);
  engine::Color Water(int lakeColor) const;
  void GachaMonsterOn(int k);

  // Timed steps of the reveal, counted in frames.
  engine::Step GachaRoot();
  engine::Step GachaAnim();
  engine::Step WaterChangeColor();
  engine::Step StoneAnim(int slot, int rarity);
  engine::Step GachaMonStart(int k, int frame);
  engine::Step MonsterAttack(int k);
  engine::Step BalletFlight(int k, bool hit);
  engine::Step Ripple(int which, int frames);
  engine::Step SoundPlayAfterFrame(int number, int frames);
  engine::Step LakeUp();
  engine::Step GachaFinish();
  engine::Step PrepareScrollResultPool(int required);
  engine::Step PutStageAway();
  void ShowWindow(bool shown);
  void LightsOff(bool all);
  // The white burst of a colour change, which then fades by itself; a shake and sparks go with it.
  void FlashOn();
  void SparkBurst(engine::Vec2 at, engine::Color colour, int count, float reach);
  void GearStoneInit();
  void LegacyResultItemSet(int tile, int pull);
  void ShowScrollTile(int tile, int pull);
  void SetResultItem(GachaResultItem& item, int pull);

  GachaConfig config_;

  // Tab.
  engine::Label* gradeText_ = nullptr;
  engine::Label* nextGradeText_ = nullptr;
  engine::Node* gradeGauge_ = nullptr;
  std::array<engine::Label*, 7> chanceTexts_{};
  std::array<engine::Label*, 4> priceTexts_{};
  widgets::GameButton* freeButton_ = nullptr;
  engine::Node* freeMark_ = nullptr;
  std::array<engine::Node*, 3> crystals_{};
  float time_ = 0;

  // Windows of the tab.
  widgets::Window* chanceInfoWindow_ = nullptr;
  engine::Label* chanceInfoGradeText_ = nullptr;
  std::array<engine::Label*, 7> chanceInfoTexts_{};
  widgets::Window* pullCheckWindow_ = nullptr;
  engine::Label* pullCheckText_ = nullptr;

  // The reveal window.
  engine::Node* gachaWindow_ = nullptr;
  engine::Node* stage_ = nullptr;  // the lake's show, under the results
  engine::Node* lake_ = nullptr;
  engine::Image* water_ = nullptr;
  engine::Image* waterShine_ = nullptr;
  engine::Image* target_ = nullptr;
  std::array<engine::Image*, 3> ripples_{};
  std::array<engine::Image*, 3> lights_{};
  std::array<engine::Node*, 2> monsters_{};
  std::array<engine::Image*, 2> monsterImages_{};
  std::array<engine::Image*, 2> ballets_{};
  std::array<engine::Color, 2> monsterColours_{};
  std::vector<engine::Image*> gearStones_;
  std::vector<engine::Image*> sparks_;
  int nextSpark_ = 0;
  float shake_ = 0;
  std::vector<engine::Image*> gearGlows_;
  widgets::GameButton* startButton_ = nullptr;
  widgets::GameButton* skipButton_ = nullptr;
  std::vector<engine::Image*> stars_;
  engine::StepRef gachaCoroutine_;
  std::array<engine::StepRef, 2> monCoroutines_{};
  float lakeLift_ = 0;
  engine::Image* flash_ = nullptr;

  // The results.
  engine::Blocker* resultWindow_ = nullptr;
  engine::Node* legacyResultRoot_ = nullptr;
  std::array<GachaResultItem*, 11> resultStones_{};
  engine::ScrollView* scrollResultWindow_ = nullptr;
  std::vector<GachaResultItem*> scrollResultItems_;
  bool scrollResultPoolPreparing_ = false;
  std::array<widgets::GameButton*, 5> gachaButtonBOX_{};
  widgets::Window* stoneDetailWindow_ = nullptr;
  widgets::StoneDetail* stoneDetail_ = nullptr;
  int detailPull_ = -1;
};

}  // namespace cardfort
