/*
 * Takes the player from a tap on a pull button to a stored draw and an open reveal window, and
 * keeps prices, grade and odds on the tab in step with the saved counts. A paid pull passes
 * through OpenPullCheck, which fixes mode and price, and G_PullYesButton, which charges them; a
 * free pull enters at Ad_FreeGacha, and both meet in GachaStart. g_Mode, FreeGacha and results
 * then carry the draw over to the results view. LoadGachaConfig pads its tables so that later
 * lookups by grade and colour find a record.
 */
#include "collection/gacha/gacha_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/counters.h"
#include "core/gm.h"
#include "engine/log.h"
#include "widgets/palette.h"

namespace cardfort {
namespace {

constexpr engine::Color kPriceColour{0, 0, 0, 1};
constexpr engine::Color kEventPriceColour{0.5f, 0, 0.5f, 1};

// Only seven characters starting with '#' are read, so "#3a6bc8" becomes 0x3a6bc8; other shapes
// give the default colour. If no hex digit follows the '#', stoul throws, and the catch in
// LoadGachaConfig ends the reading there.
engine::Color ParseColour(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') return {};
  return engine::Color::Hex(static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

}  // namespace

// Does not fail on bad text: what was read before an exception stays, and the loops at the end
// fill up the rest.
GachaConfig LoadGachaConfig(const std::string& fileText) {
  GachaConfig config;
  try {
    auto json = nlohmann::json::parse(fileText);
    for (const auto& g : json.at("GData")) {
      GachaData grade;
      grade.level = g.value("level", 0);
      grade.requiredSuu = g.value("requiredSuu", 0);
      grade.chanceBOX = g.value("chanceBOX", std::vector<float>(10));
      // Short odds lists are filled with zeros and long ones cut, so the loops over the seven odds
      // labels can index any record.
      grade.chanceBOX.resize(10);
      config.GData.push_back(grade);
    }
    for (const auto& c : json.value("g_MonColorBOX", std::vector<std::string>()))
      config.g_MonColorBOX.push_back(ParseColour(c));
    for (const auto& c : json.value("waterColorBOX", std::vector<std::string>()))
      config.waterColorBOX.push_back(ParseColour(c));
  } catch (const std::exception& e) {
    engine::LogWarning("[Gacha] The gacha data does not read: {}", e.what());
  }
  // The grades need record 0 (never a grade) and at least two more.
  while (config.GData.size() < 3)
    config.GData.push_back(config.GData.empty() ? GachaData{} : config.GData.back());
  while (config.g_MonColorBOX.size() < 7) config.g_MonColorBOX.push_back({});
  while (config.waterColorBOX.size() < 5) config.waterColorBOX.push_back(engine::Color::Hex(0x3a6bc8));
  return config;
}

GachaManager* GachaManager::ins = nullptr;

GachaManager::GachaManager(std::shared_ptr<CollectionContext> context, GachaConfig config)
    : CollectionScreen("GachaManager", std::move(context), 172), config_(std::move(config)) {
  ins = this;
  BuildView();
  GachaInit();
}

GachaManager::~GachaManager() {
  // If a newer manager has already taken over the pointer, destroying the older one must not clear
  // it.
  if (ins == this) ins = nullptr;
}

void GachaManager::HomeStartInit_Gacha() {
  HomeInit_Gacha();
  links_.InitFinish("GachaManager");
}

void GachaManager::HomeInit_Gacha() {
  engine::LogInfo("HomeInit_Gacha起動");
  ShowWindow(false);
  pullCheckWindow_->SetActive(false);
  pullCheckOpen = false;
  bool event = gm_.eventBool[DateEvent::HappyNewMonth];
  // Set before PullPriceTextUpdate, which works out the label prices from it.
  pullPrice_Ten = event ? gacha::kTenPriceEvent : gacha::kTenPrice;
  PullPriceTextUpdate(event ? kEventPriceColour : kPriceColour);
  FreeEdit();
  gachaLevelUpdate();
}

void GachaManager::PullPriceTextUpdate(engine::Color colour) {
  // The labels sit on gold buttons: the event's purple stands out, the plain price keeps the ink.
  for (int i = 0; i < static_cast<int>(priceTexts_.size()); ++i) {
    int mode = gacha::PriceLabelMode(i, static_cast<int>(priceTexts_.size()));
    priceTexts_[i]->SetText(fmt::format("x{}", gacha::PullPrice(mode, pullPrice_Ten)));
    priceTexts_[i]->EditStyle().color = colour == kPriceColour ? widgets::palette::kInk : colour;
  }
}

int GachaManager::gachaLevelCalculationINT() const {
  return gacha::GradeOf(config_.GData, gm_.SD.stoneGachaSuu);
}

// Progress counts from the current grade's threshold, not from zero. With thresholds 100 and 300
// and 150 pulls made, a is 50, b is 200 and the gauge stands at 0.25. The last grade has no next
// record to read, so it shows "Max" and a full gauge.
void GachaManager::gachaLevelUpdate() {
  int g = gachaLevelCalculationINT();
  const auto& grades = config_.GData;
  gradeText_->SetText(fmt::format("Grade {}", g));
  for (int i = 0; i < static_cast<int>(chanceTexts_.size()); ++i)
    chanceTexts_[i]->SetText(gacha::PercentText(grades[g].chanceBOX[i]));
  auto* gauge = static_cast<widgets::Gauge*>(gradeGauge_);
  if (g + 1 >= static_cast<int>(grades.size())) {
    nextGradeText_->SetText("Max");
    gauge->SetValue(1);
    gauge->SetText("Max");
  } else {
    int a = gm_.SD.stoneGachaSuu - grades[g].requiredSuu;
    int b = grades[g + 1].requiredSuu - grades[g].requiredSuu;
    nextGradeText_->SetText(fmt::format("{} / {}", a, b));
    // Two records can share a threshold, for instance when the loader repeats the last one as
    // padding; the gauge is then full instead of dividing by zero.
    gauge->SetValue(b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 1);
    gauge->SetText(fmt::format("{} / {}", a, b));
  }
}

void GachaManager::FreeEdit() {
  int c = gm_.SD.dailySuuBOX[DailyCount::FreeGacha];
  freeMark_->SetActive(c != 0);
  freeButton_->SetText(c == 0 ? "Free" : fmt::format(" {}/2", gacha::kFreePullsPerDay - c));
  freeButton_->SetDimmed(c >= gacha::kFreePullsPerDay);
}

void GachaManager::G_TenPullButton() {
  engine::LogInfo("G_TenPullButton起動 pullPrice_Ten = {} myJem = {}", pullPrice_Ten, gm_.SD.myJem);
  OpenPullCheck(PullMode::Ten);
}

// The price and mode shown in the question are stored here, and G_PullYesButton charges those
// stored values. With too few gems it returns before changing any state.
void GachaManager::OpenPullCheck(int mode) {
  int price = gacha::PullPrice(mode, pullPrice_Ten);
  int count = gacha::PullCount(mode);
  if (!gm_.CheckJem(price)) {
    Sound(UiSound::Bad);
    links_.PopUp(T(CollectionText::NotEnoughGems));
    return;
  }
  Sound(UiSound::Open);
  g_Mode = mode;
  // Clears the mark of an earlier free pull, otherwise GachaFinish would offer the free button
  // after a paid draw.
  FreeGacha = false;
  pullPrice = price;
  pullCheckText_->SetText(Language() == 0
                              ? fmt::format("ジェム{}個を消費して\nガチャを{}回引きます", price, count)
                              : fmt::format("Consume {} gems to\nperform {} gacha pulls.", price, count));
  pullCheckOpen = true;
  pullCheckWindow_->Open();
}

void GachaManager::G_PullYesButton() {
  // A confirmation is paid once, and only from gems that are there now: a second tap, or a balance that
  // fell behind the window, draws nothing.
  if (!pullCheckOpen) return;
  pullCheckOpen = false;
  pullCheckWindow_->SetActive(false);
  if (!gm_.CheckJem(pullPrice)) {
    Sound(UiSound::Bad);
    links_.PopUp(T(CollectionText::NotEnoughGems));
    return;
  }
  Sound(UiSound::Buy);
  gm_.UseJem(pullPrice);
  links_.MoneyUpdate();
  int count = gacha::PullCount(g_Mode);
  // The long list's tiles start being built while the reveal is still to come, so GachaFinish has
  // fewer left to wait for. Ten pulls or fewer use the fixed tiles.
  if (count > 10) Run(PrepareScrollResultPool(count));
  GachaStart();
}

void GachaManager::G_CloseButton() {
  Sound(UiSound::Close);
  ShowWindow(false);
  pullCheckWindow_->SetActive(false);
  pullCheckOpen = false;
  gachaCoroutine_.Stop();
  // GachaFinish refreshes the grade only as its last step, so closing earlier needs a refresh of
  // its own.
  gachaLevelUpdate();
}

// The day's first free pull starts at once; later ones go through requestReward when it is set.
// The daily count does not rise here but in Ad_FreeGacha, so a request alone uses up nothing.
void GachaManager::G_FreePullButton() {
  int c = gm_.SD.dailySuuBOX[DailyCount::FreeGacha];
  if (c == 0) {
    Ad_FreeGacha();
  } else if (c < gacha::kFreePullsPerDay) {
    if (links_.requestReward)
      links_.requestReward(RewardKind::FreeGacha);
    else
      Ad_FreeGacha();
  } else {
    links_.PopUp(T(CollectionText::DailyLimit));
    Sound(UiSound::Bad);
  }
}

// Starts a single pull without confirmation or gems. The count goes up first, because FreeEdit
// redraws the button from it. The daily limit is tested in G_FreePullButton, not here.
void GachaManager::Ad_FreeGacha() {
  Sound(UiSound::Open);
  gm_.SD.dailySuuBOX[DailyCount::FreeGacha] += 1;
  links_.Badges();
  g_Mode = PullMode::One;
  FreeGacha = true;
  FreeEdit();
  GachaStart();
}

// The draw is settled in results before the window appears, so stopping the reveal does not change
// what was drawn.
void GachaManager::GachaStart() {
  GachaInit();
  GachaCalculation();
  GachaStartSet();
  ShowWindow(true);
}

// The tab area and the reveal window are opposites: showing one hides the other. The listener is
// optional.
void GachaManager::ShowWindow(bool shown) {
  gachaWindow_->SetActive(shown);
  Area().SetActive(!shown);
  if (onCovering) onCovering(shown);
}

void GachaManager::GachaCalculation() {
  int count = gacha::PullCount(g_Mode);
  // The namespace is needed: inside the class the bare name finds this method, which takes no
  // arguments, and not the free function that makes the draw.
  std::string trace = cardfort::GachaCalculation(gm_, config_.GData, count, results);
  engine::LogInfo("{}", trace);
  if (links_.uploadAfterGacha) links_.uploadAfterGacha();
}

void GachaManager::G_I_InfoOpenButton() {
  Sound(UiSound::Open);
  GradeInfoUpdate(chanceInfoNum);
  chanceInfoWindow_->Open();
}

// Steps through the grades in a ring that leaves out record 0. With five records, going up from 4
// leads to 1, and G_I_DownButton leads from 1 back to 4.
void GachaManager::G_I_UpButton() {
  Sound(UiSound::Open);
  int last = static_cast<int>(config_.GData.size()) - 1;
  chanceInfoNum = chanceInfoNum >= last ? 1 : chanceInfoNum + 1;
  GradeInfoUpdate(chanceInfoNum);
}

void GachaManager::G_I_DownButton() {
  Sound(UiSound::Close);
  int last = static_cast<int>(config_.GData.size()) - 1;
  chanceInfoNum = chanceInfoNum <= 1 ? last : chanceInfoNum - 1;
  GradeInfoUpdate(chanceInfoNum);
}

void GachaManager::GradeInfoUpdate(int grade) {
  // The loader's minimum of three records keeps this range from being empty. Only the local copy
  // is clamped; chanceInfoNum stays as it was.
  grade = std::clamp(grade, 1, static_cast<int>(config_.GData.size()) - 1);
  chanceInfoGradeText_->SetText(fmt::format("Grade {}", grade));
  for (int i = 0; i < static_cast<int>(chanceInfoTexts_.size()); ++i)
    chanceInfoTexts_[i]->SetText(gacha::PercentText(config_.GData[grade].chanceBOX[i]));
}

// Colours outside the table take the nearest end: with five entries, 7 gives entry 4 and -1 gives
// entry 0.
engine::Color GachaManager::Water(int lakeColor) const {
  return config_.waterColorBOX[std::clamp(lakeColor, 0, static_cast<int>(config_.waterColorBOX.size()) - 1)];
}

}  // namespace cardfort
