/*
 * Fills the roster's detail window for the selected monster or sub-monster at its current level.
 * MinionDetailEdit writes the head, status and costs, then resets the status scroll and lets
 * DetailListEdit rebuild the level list and bring the current level into view. Both read mode and
 * selectedNum afresh, so they have to be set before the call. Scrolling happens at once and, where
 * text sizes matter, again a frame later through ScrollLater.
 */
#include <fmt/format.h>
#include <algorithm>

#include "collection/roster/minion_detail_text.h"
#include "collection/roster/minion_manager.h"
#include "core/gm.h"
#include "engine/assets.h"

namespace cardfort {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kTicketMissing{1, 0, 0, 1};
constexpr engine::Color kSilhouette{0, 0, 0, 1};
using engine::Vec2;
constexpr float kRowGap = 6;

}  // namespace

// The mode decides which table selectedNum indexes, subMD or MD, so the two must be changed
// together before this runs. Nothing is carried over from the last call, which makes it the way to
// refresh after an upgrade too.
void MinionManager::MinionDetailEdit() {
  const int lang = Language();
  const bool sub = mode == Mode::SubMonsters;
  const int n = selectedNum;
  const int L = LevelOf(n);
  const std::vector<int>& rankUps = sub ? gm_.db.subMD[n].monRankUpLevel : gm_.db.MD[n].monRankUpLevel;
  const std::vector<int>& requiredExp = sub ? gm_.db.subMD[n].requiredExp : gm_.db.MD[n].requiredExp;
  const int R = RankAt(rankUps, L);
  // The size of requiredExp is the highest level, and entry L is the cost of leaving level L. With
  // 30 entries, level 29 reads the last one and level 30 has no next step.
  const bool notMax = L < static_cast<int>(requiredExp.size());

  // Head.
  const auto& names = sub ? gm_.db.subMD[n].monNameBOX : gm_.db.MD[n].monNameBOX;
  const LanguageText name = R < static_cast<int>(names.size()) ? names[R] : LanguageText{};
  detailNameText->SetText(roster::NameLine(L, PickLanguage(lang, name.JAP, name.ENG), sub));
  detailNameText->EditStyle().color = roster::NameColour(L, sub);
  detailIcon_->SetPicture(engine_.GetAssets(), IconOf(n).name);
  int race = sub ? gm_.db.subMD[n].race : gm_.db.MD[n].race;
  detailRaceText->SetText(roster::MinionLabels::Of(labels_.raceLangBOX, race, lang));
  detailTypeText->SetText(
      roster::TypeLine(sub ? gm_.db.subMD[n].typeBOX : gm_.db.MD[n].typeBOX, labels_, lang));
  detailFormationObj->SetActive(!sub);
  detailPartyObj->SetActive(sub);
  if (!sub)
    detailFormationText->SetText(
        roster::MinionLabels::Of(labels_.formaitionLangBOX, gm_.db.MD[n].formation, lang));
  minionDetailWindow->SetTitle(T(sub ? CollectionText::SubMonstersTitle : CollectionText::MonstersTitle));

  // Status.
  detailStatusText->SetText(sub ? roster::SubMonsterStatusText(gm_.db.subMD[n], L, labels_, lang)
                                : roster::MonsterStatusText(gm_.db.MD[n], L, labels_, lang));

  // Costs.
  upgradePaperImage->tint = labels_.paperColorBOX[sub ? 1 : 0];
  // The ticket is cleared first because just one branch below turns it on. Otherwise the ticket of
  // the minion shown before would stay visible.
  upgradeTicketObj->SetActive(false);
  upgradeTicketText->SetText("");
  if (notMax) {
    int papers = sub ? gm_.SD.subMonPaperBOX_SD[n] : gm_.SD.monPaperBOX_SD[n];
    // Reading requiredExp[L] is in range only under the notMax test above.
    upgradePaperText->SetText(roster::PaperCostText(papers, requiredExp[L]));
    int64_t cost = sub ? roster::SubMonsterCost(L, gm_.db.subMD[n].baseCoin)
                       : roster::MonsterCost(gm_.db.mon_requiredCoin, L, gm_.db.MD[n].baseLevel);
    upgradeCoinText->SetText(roster::CoinCostText(cost, gm_.SD.myMoney_Long));
    // Monsters need no ticket, which -1 stands for. A ticket number beyond the end of the saved
    // list counts as not owned.
    int ticket = sub ? roster::TicketNeeded(gm_, n, L) : -1;
    if (ticket >= 0) {
      bool owned =
          ticket < static_cast<int>(gm_.SD.subMonEVBoolBOX_SD.size()) && gm_.SD.subMonEVBoolBOX_SD[ticket];
      upgradeTicketText->SetText(T(owned ? CollectionText::TicketOwned : CollectionText::TicketMissing));
      upgradeTicketText->EditStyle().color = owned ? kWhite : kTicketMissing;
      const auto& icons = gm_.db.subMD[n].iconSprite;
      if (R + 1 < static_cast<int>(icons.size()))
        upgradeTicketImage->SetPicture(engine_.GetAssets(), icons[R + 1].name);
      upgradeTicketObj->SetActive(true);
    }
  } else {
    upgradePaperText->SetText("-");
    upgradeCoinText->SetText("-");
  }
  // The button dims at the highest level only. Missing papers or coins show in the cost texts
  // instead.
  upgradeButton_->SetDimmed(!notMax);

  comingSoonObj->SetActive(sub ? gm_.db.subMD[n].comingSoon : gm_.db.MD[n].comingSoon);
  // The scroll measures the status text, so this has to come after the text is set.
  DetailStatusScrollToTop();
  DetailListEdit();
}

void MinionManager::DetailListEdit() {
  const int lang = Language();
  const bool sub = mode == Mode::SubMonsters;
  const int n = selectedNum;
  const int L = LevelOf(n);
  const auto& requiredExp = sub ? gm_.db.subMD[n].requiredExp : gm_.db.MD[n].requiredExp;
  const auto& rankUps = sub ? gm_.db.subMD[n].monRankUpLevel : gm_.db.MD[n].monRankUpLevel;
  const auto& icons = sub ? gm_.db.subMD[n].iconSprite : gm_.db.MD[n].iconSprite;
  const int maxLevel = static_cast<int>(requiredExp.size());
  const int R = RankAt(rankUps, L);
  // One row more than the levels lets level v use row v directly. Rows 0 and 1 stay hidden, since
  // the list tells what each level from 2 on brings.
  EnsureLevelRows(maxLevel + 1);
  // Rows are reused between minions, so one with fewer levels would otherwise still show the last
  // rows of a longer list.
  for (LevelRow& row : levelRows_) row.root->SetActive(false);

  float y = 6;
  for (int v = 2; v <= maxLevel; ++v) {
    LevelRow& row = levelRows_[v];
    row.frameLight->SetActive(v == L);
    row.levelText->SetText(fmt::format("Lv {}", v));
    int rank = RankAt(rankUps, v);
    if (rank < static_cast<int>(icons.size())) row.image->SetPicture(engine_.GetAssets(), icons[rank].name);
    // Pictures of ranks not reached yet are tinted black, so the player sees just their outline.
    row.image->tint = R >= rank ? kWhite : kSilhouette;
    std::string description =
        sub ? roster::SubMonsterLevelDescription(gm_.db.subMD[n], v, context_->texts, lang)
            : roster::MonsterLevelDescription(gm_.db.MD[n], v, labels_, lang);
    row.description->SetText(description);
    // The row's parts follow its text. With one line break the row is 72 high, its description 56
    // and its highlight frame 102.
    float height = roster::LevelRowHeight(description);
    row.root->size.y = height;
    row.description->size.y = height - 16;
    row.frameLight->size.y = height + 30;
    row.root->position.y = y;
    // Rows are stacked by their real heights: the first starts at 6, and if it is 48 high the
    // second starts at 60.
    y += height + kRowGap;
    row.root->SetActive(true);
  }
  detailList_Scroll->SetContentHeight(y + 6);
  // Level 1 has no row, so -1 sends the list to its top.
  DetailListScrollToTarget(L > 1 ? L : -1);
}

void MinionManager::DetailStatusScrollToTop() {
  // Stops a scroll still waiting from an earlier call, so that just the newest request acts on the
  // next frame.
  statusScroll_.Stop();
  // The content is never shorter than the view. In a view 400 high, a text of 300 gives content of
  // 400, and a text of 500 gives 512.
  auto place = [this] {
    Vec2 text = detailStatusText->TextSize();
    detailStatusText->size.y = std::max(text.y, 20.0f);
    detailStsText_Scroll->SetContentHeight(
        std::max(detailStatusText->size.y + 12, detailStsText_Scroll->size.y));
    detailStsText_Scroll->SetOffset(0);
  };
  place();
  statusScroll_ = engine_.Steps().Start(*this, ScrollLater(-2));
}

// Puts the middle of the row in the middle of the view. A row at 600 with height 48 in a view of
// 400 gives offset 424, kept between 0 and MaxOffset. An invalid row goes to the top and starts no
// second scroll, since the top does not depend on sizes.
void MinionManager::DetailListScrollToTarget(int row) {
  listScroll_.Stop();
  if (row < 0 || row >= static_cast<int>(levelRows_.size())) {
    detailList_Scroll->SetOffset(0);
    return;
  }
  const LevelRow& target = levelRows_[row];
  float centre = target.root->position.y + target.root->size.y / 2;
  detailList_Scroll->SetOffset(
      std::clamp(centre - detailList_Scroll->size.y / 2, 0.0f, detailList_Scroll->MaxOffset()));
  listScroll_ = engine_.Steps().Start(*this, ScrollLater(row));
}

// The scroll again at the end of the frame, once the texts have their sizes. Row -2 is the status text.
engine::Step MinionManager::ScrollLater(int row) {
  co_await engine::NextFrame();
  if (row == -2) {
    Vec2 text = detailStatusText->TextSize();
    detailStatusText->size.y = std::max(text.y, 20.0f);
    detailStsText_Scroll->SetContentHeight(
        std::max(detailStatusText->size.y + 12, detailStsText_Scroll->size.y));
    detailStsText_Scroll->SetOffset(0);
    co_return;
  }
  // A frame has passed since the caller's check, so the index is tested again and the row looked
  // up anew instead of being held by reference.
  if (row < 0 || row >= static_cast<int>(levelRows_.size())) co_return;
  const LevelRow& target = levelRows_[row];
  float centre = target.root->position.y + target.root->size.y / 2;
  detailList_Scroll->SetOffset(
      std::clamp(centre - detailList_Scroll->size.y / 2, 0.0f, detailList_Scroll->MaxOffset()));
}

}  // namespace cardfort
