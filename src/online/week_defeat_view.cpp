// The weekly-kills window's widgets: three tab buttons over three pages (the kill reward, last week's
// leaderboard result, this week's top ten with the own row, the participation switch and the name).
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "online/week_defeat_window.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"
#include "widgets/window.h"

namespace cardfort {
namespace {

using engine::Vec2;
using widgets::ButtonKind;
using widgets::GameButton;
using widgets::TextOf;
namespace palette = widgets::palette;

constexpr Vec2 kWindowSize{500, 760};
constexpr float kWidth = 450;
constexpr float kPageTop = 72;
// The distance from one row's top to the next. BuildRow makes the panel 4 shorter, so rows are 36
// high with a gap of 4.
constexpr float kRowHeight = 40;

// The pictures the window shows.
struct Pictures {
  const char* gem = "icon/gem";
};
constexpr Pictures kPictures;

// Adds an empty label hung from the parent's top centre: the x of `at` shifts the label's middle
// from the parent's middle, and its y is the distance down from the top edge. The text itself is
// set later, through `labels` or a pointer that the caller keeps.
engine::Label& Text(engine::Node& parent, const std::string& name, float size, engine::Color colour, Vec2 at,
                    Vec2 box, engine::Align align = engine::Align::Centre) {
  auto& label = parent.Add<engine::Label>("", TextOf(size, colour, align), name);
  label.anchor = {0.5f, 0};
  label.pivot = {0.5f, 0};
  label.position = at;
  label.size = box;
  return label;
}

}  // namespace

// Builds the whole widget tree and keeps pointers into it for later updates. Call it once per
// window: a second call would add a second set of widgets and append to labels and
// rankingDataObjBOX again.
void WeekDefeatWindow::BuildView() {
  window = &Add<widgets::Window>(engine_, "WeekDefeatWindow", "", kWindowSize);
  auto& body = window->Body();
  for (int t = 0; t < 3; ++t) {
    auto& tab = body.Add<GameButton>(engine_, "Button_WeekDefeatTabChange:" + std::to_string(t), "",
                                     ButtonKind::Violet, Vec2{144, 50}, 18);
    tab.anchor = {0.5f, 0};
    tab.pivot = {0.5f, 0};
    // The tabs stand at -152, 0 and 152 from the middle; at 144 wide they leave gaps of 8 and span
    // 448, just within the page width of 450.
    tab.position = {(t - 1) * 152.0f, 6};
    // The index is captured by value because the loop variable is gone by the time of a click.
    tab.onClick = [this, t] { Button_WeekDefeatTabChange(t); };
    tabButtons_[t] = &tab;
  }
  // The three pages lie on the same spot with the same size, and no visibility is set here, so
  // showing just one of them is left to the tab change. Node names count from 1 while the array
  // counts from 0: pages[0] is homeObjBOX:1.
  for (int p = 0; p < 3; ++p) {
    auto& page = body.Add<engine::Node>("homeObjBOX:" + std::to_string(p + 1));
    page.anchor = {0.5f, 0};
    page.pivot = {0.5f, 0};
    page.position = {0, kPageTop};
    // 760 - 96 - 72 leaves a page 592 high; the builders place their fixed offsets within that
    // height.
    page.size = {kWidth, kWindowSize.y - 96 - kPageTop};
    pages[p] = &page;
  }
  // The page builders add to existing nodes, so they run after the loop has filled `pages`.
  BuildKillPage(*pages[Tab::KillReward]);
  BuildLastWeekPage(*pages[Tab::LastWeek]);
  BuildThisWeekPage(*pages[Tab::ThisWeek]);
}

// Fills the page from the top: this week's panel at 10 to 150, last week's line at 168, the two
// reward rows at 218 and 300, and a note at 380. The claim button hangs from the bottom edge
// instead, at 516 to 582 of the 592.
void WeekDefeatWindow::BuildKillPage(engine::Node& page) {
  auto plate = widgets::PanelPicture(engine_.GetRenderer(), palette::kInk, 14);
  auto& week = page.Add<engine::Panel>(plate.texture, plate.insets, "ThisWeek");
  week.anchor = {0.5f, 0};
  week.pivot = {0.5f, 0};
  week.position = {0, 10};
  week.size = {kWidth, 140};
  // An entry in `labels` pairs a label with the HomeLine text meant for it. The number labels
  // below are not entered there; they are kept as members, since their content is not a fixed
  // line.
  labels.push_back(
      {&Text(week, "homeTmpBOX:7", 20, palette::kIce, {0, 12}, {kWidth - 30, 30}), HomeLine::ThisWeekKills});
  thisWeekKills = &Text(week, "homeTextBOX:11", 44, palette::kGold, {0, 48}, {kWidth - 30, 56});
  lastWeekKills = &Text(page, "homeTextBOX:10", 20, palette::kCream, {0, 168}, {kWidth, 32});

  struct Reward {
    const char* name;
    int text;
    float y;
    engine::Label** gems;
  };
  // Each entry carries the address of a member pointer, so that the shared loop can store the
  // amount label it makes in the right member.
  const Reward rewards[] = {{"KillReward", HomeLine::KillReward, 218, &killRewardGems},
                            {"PositionReward", HomeLine::PositionReward, 300, &rankingRewardGems}};
  for (const auto& reward : rewards) {
    auto& row = page.Add<engine::Panel>(plate.texture, plate.insets, reward.name);
    row.anchor = {0.5f, 0};
    row.pivot = {0.5f, 0};
    row.position = {0, reward.y};
    row.size = {kWidth, 70};
    auto& title =
        row.Add<engine::Label>("", TextOf(19, palette::kCream, engine::Align::Start),
                               reward.text == HomeLine::KillReward ? "homeTmpBOX:9" : "homeTmpBOX:10");
    title.anchor = {0, 0.5f};
    title.pivot = {0, 0.5f};
    title.position = {18, 0};
    title.size = {220, 40};
    labels.push_back({&title, reward.text});
    // Until the icon is drawn, a gem-blue disc stands in for it.
    auto& gem =
        engine_.GetAssets().HasPicture(kPictures.gem)
            ? row.Add<engine::Image>(engine_.GetAssets(), kPictures.gem, "Gem")
            : row.Add<engine::Image>(
                  engine::MakeDisc(engine_.GetRenderer(), palette::kBlue, palette::kInk, 16, 2.5f), "Gem");
    // Measured from the row's right edge, the gem ends at -150 and the amount box covers -144 to
    // -18, which leaves 6 between them. A change of one offset or width needs the other checked.
    gem.anchor = {1, 0.5f};
    gem.pivot = {1, 0.5f};
    gem.position = {-150, 0};
    gem.size = {34, 34};
    gem.preserveAspect = true;
    auto& amount =
        row.Add<engine::Label>("", TextOf(26, palette::kGold, engine::Align::End),
                               reward.text == HomeLine::KillReward ? "homeTmpBOX:11" : "homeTmpBOX:13");
    amount.anchor = {1, 0.5f};
    amount.pivot = {1, 0.5f};
    amount.position = {-18, 0};
    amount.size = {126, 40};
    *reward.gems = &amount;
  }
  labels.push_back(
      {&Text(page, "homeTmpBOX:12", 16, palette::kIce, {0, 380}, {kWidth, 48}), HomeLine::JoinRanking});
  auto& claim = page.Add<GameButton>(engine_, "Button_WeekDefeatLastWeekReward", "", ButtonKind::Gold,
                                     Vec2{280, 66}, 24);
  claim.anchor = {0.5f, 1};
  claim.pivot = {0.5f, 1};
  claim.position = {0, -10};
  claim.onClick = [this] { Button_WeekDefeatLastWeekReward(); };
  // The button's own label joins the list too, so its caption is set in the same way as the plain
  // texts. The button was made with an empty caption.
  labels.push_back({&claim.TextLabel(), HomeLine::Claim});
  killRewardButton = &claim;
}

// Builds the result panel and its claim button. Nothing here goes into `labels`: the texts are
// reached through the members set below, as they depend on the result.
void WeekDefeatWindow::BuildLastWeekPage(engine::Node& page) {
  RankingStatusTextBOX[Status::LastWeek] =
      &Text(page, "RankingStatusTextBOX:1", 20, palette::kIce, {0, 20}, {kWidth, 60});
  auto plate = widgets::PanelPicture(engine_.GetRenderer(), palette::kInk, 14);
  auto& result = page.Add<engine::Panel>(plate.texture, plate.insets, "Result");
  result.anchor = {0.5f, 0};
  result.pivot = {0.5f, 0};
  result.position = {0, 100};
  result.size = {kWidth, 150};
  yourRankingText = &Text(result, "YourRankingText", 28, palette::kGold, {0, 20}, {kWidth - 30, 48});
  // Caption, gem and amount read as one line: the boxes cover -160 to 40, 45 to 79 and 90 to 210
  // from the panel's middle. The gem starts at 91 instead of 88 because it is 6 lower in height
  // than the labels, so all three share the middle line at 108.
  lastWeekGemsLabel_ = &Text(result, "RewardLabel", 18, palette::kCream, {-60, 88}, {200, 40});
  auto& gem =
      engine_.GetAssets().HasPicture(kPictures.gem)
          ? result.Add<engine::Image>(engine_.GetAssets(), kPictures.gem, "Gem")
          : result.Add<engine::Image>(
                engine::MakeDisc(engine_.GetRenderer(), palette::kBlue, palette::kInk, 16, 2.5f), "Gem");
  gem.anchor = {0.5f, 0};
  gem.pivot = {0.5f, 0};
  gem.position = {62, 91};
  gem.size = {34, 34};
  gem.preserveAspect = true;
  lastWeekGems_ = &Text(result, "RewardGems", 26, palette::kGold, {150, 88}, {120, 40}, engine::Align::Start);

  auto& claim =
      page.Add<GameButton>(engine_, "RankingRewardGetButton", "", ButtonKind::Gold, Vec2{280, 66}, 24);
  claim.anchor = {0.5f, 1};
  claim.pivot = {0.5f, 1};
  claim.position = {0, -10};
  claim.onClick = [this] { Button_RankingRewardGet(); };
  rankingRewardButton = &claim;
  // The badge is a child of the button, so it moves with it and stays at its top right corner.
  auto& badge = claim.Add<engine::Image>(
      engine::MakeDisc(engine_.GetRenderer(), palette::kRed, palette::kInk, 12, 2.5f), "RankingGetBadge");
  badge.size = {24, 24};
  badge.anchor = {1, 0};
  badge.position = {-4, 4};
  rankingRewardBadge = &badge;
}

// Makes one leaderboard row and returns the addresses of its three labels, which stay usable only
// as long as the row exists. The own row differs just in its plate colour, so both kinds can be
// filled in the same way.
RankingRowView WeekDefeatWindow::BuildRow(engine::Node& parent, const std::string& name, float y, bool own) {
  auto plate = widgets::PanelPicture(engine_.GetRenderer(), own ? palette::kViolet : palette::kInk, 10);
  auto& row = parent.Add<engine::Panel>(plate.texture, plate.insets, name);
  row.anchor = {0.5f, 0};
  row.pivot = {0.5f, 0};
  row.position = {0, y};
  row.size = {kWidth, kRowHeight - 4};
  RankingRowView view;
  // The dash is what a row shows until real data is written into it.
  view.rank = &row.Add<engine::Label>("-", TextOf(18, palette::kGold), "Rank");
  view.rank->anchor = {0, 0.5f};
  view.rank->pivot = {0, 0.5f};
  view.rank->position = {8, 0};
  view.rank->size = {60, 32};
  engine::TextStyle plain = TextOf(17, palette::kCream, engine::Align::Start);
  plain.markup = false;  // a player's name is shown as typed
  view.name = &row.Add<engine::Label>("-", plain, "Name");
  view.name->anchor = {0, 0.5f};
  view.name->pivot = {0, 0.5f};
  view.name->position = {76, 0};
  // The columns cover 8 to 68, 76 to 306 and 320 to 440 of the row's 450, so a wider name box
  // would soon run into the value.
  view.name->size = {230, 32};
  view.value = &row.Add<engine::Label>("-", TextOf(17, palette::kIce, engine::Align::End), "Value");
  view.value->anchor = {1, 0.5f};
  view.value->pivot = {1, 0.5f};
  view.value->position = {-10, 0};
  view.value->size = {120, 32};
  return view;
}

// Stacks ten rows, the own row, the status line and the controls, each placed from kRowHeight, so
// a new row height moves everything below along with it.
void WeekDefeatWindow::BuildThisWeekPage(engine::Node& page) {
  for (int i = 0; i < 10; ++i)
    rankingDataObjBOX.push_back(
        BuildRow(page, "rankingDataObjBOX:" + std::to_string(i), i * kRowHeight, false));
  // The last of the ten rows ends at 396, so the own row at 408 stands a little apart from them;
  // it ends at 444, above the status line at 450.
  myRankingObj = BuildRow(page, "myRankingObj", 10 * kRowHeight + 8, true);
  RankingStatusTextBOX[Status::ThisWeek] =
      &Text(page, "RankingStatusTextBOX:0", 17, palette::kIce, {0, 11 * kRowHeight + 10}, {kWidth, 30});

  // The controls start at 488 and are 52 high, so they end at 540 of the page's 592.
  const float bottom = 11 * kRowHeight + 48;
  auto& join = page.Add<GameButton>(engine_, "Button_RankingParticipationChange", "", ButtonKind::Blue,
                                    Vec2{200, 52}, 16);
  join.anchor = {0, 0};
  join.pivot = {0, 0};
  join.position = {0, bottom};
  join.onClick = [this] { Button_RankingParticipationChange(); };
  // This is the same HomeLine entry as the note on the kill page, so both show one text.
  labels.push_back({&join.TextLabel(), HomeLine::JoinRanking});
  auto& mark = join.Add<engine::Image>(
      engine::MakeDisc(engine_.GetRenderer(), palette::kGreen, palette::kInk, 13, 2.5f), "homeObjBOX:6");
  mark.size = {26, 26};
  mark.anchor = {1, 0};
  mark.position = {-4, 4};
  // The tick is a child of the disc, so showing or hiding participationMark covers both.
  mark.Add<engine::Label>("\u2713", TextOf(17), "Tick").size = {26, 26};
  participationMark = &mark;

  auto field = widgets::PanelPicture(engine_.GetRenderer(), palette::kCream, 12);
  auto& back = page.Add<engine::Panel>(field.texture, field.insets, "NameBack");
  back.anchor = {1, 0};
  back.pivot = {1, 0};
  // The three controls share the width: the switch covers 0 to 200, the name field 208 to 358 and
  // the change button 366 to 450.
  back.position = {-92, bottom};
  back.size = {150, 52};
  engine::TextStyle typed = widgets::InkTextOf(18, engine::Align::Start);
  // Typed text is shown as it is, so that markup characters in a name stay visible while it is
  // edited.
  typed.markup = false;
  inputName = &back.Add<engine::InputField>("inputName", typed);
  inputName->size = {136, 44};
  // The field takes more than the 16 units that ProfileSync::ChangeRankingName allows, so the
  // length still has to be checked before a name is passed on.
  inputName->maxUnits = 32;
  auto& change =
      page.Add<GameButton>(engine_, "Button_UserNameChange", "", ButtonKind::Gold, Vec2{84, 52}, 16);
  change.anchor = {1, 0};
  change.pivot = {1, 0};
  change.position = {0, bottom};
  change.onClick = [this] { Button_UserNameChange(); };
  nameButton_ = &change;
}

}  // namespace cardfort
