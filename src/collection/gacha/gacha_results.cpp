/*
 * Presents a finished draw: one or ten stones on fixed tiles, longer draws on a scrolling list
 * whose tiles are built over several frames and reused. GachaFinish leads the sequence: it fills
 * the tiles, fades the window in over the lake, pops the tiles up in turn and then offers the
 * button that repeats the pull. Each tile holds a pull index and a stone id; its taps lead back to
 * the manager's results and to the stone selected in gm_. After a lock change the tiles read their
 * padlocks afresh.
 */
#include <fmt/format.h>

#include "collection/gacha/gacha_manager.h"
#include "collection/stone_looks.h"
#include "collection/ui_kit.h"
#include "core/gm.h"
#include "engine/log.h"
#include "engine/tween.h"

namespace cardfort {
namespace {

using engine::Vec2;
using widgets::ButtonKind;
namespace palette = widgets::palette;

constexpr int kFixedTiles = 11;  // 0 to 9 for ten pulls, 10 for a single pull
constexpr int kSingleTile = 10;
constexpr int kPoolColumns = 5;
constexpr float kPoolCell = 92;
// Limits how many tiles are built in one frame, so that a list of 100 does not stall a single
// frame.
constexpr int kTilesPerFrame = 10;
constexpr float kResultFadeSeconds = 0.25f;
// The night of the show, dimming the lake under the results.
constexpr engine::Color kResultDim = engine::Color::Hex(0x141026, 0.88f);

}  // namespace

// Needs gachaWindow_ to exist, since the results and the detail window are both added to it. The
// tiles made here are the fixed ones; the scroll list starts empty and is filled by
// PrepareScrollResultPool.
void GachaManager::BuildResults() {
  resultWindow_ = &gachaWindow_->Add<engine::Blocker>(kResultDim, "resultWindow");
  resultWindow_->anchor = {0, 0};
  resultWindow_->pivot = {0, 0};
  resultWindow_->size = engine_.CanvasSize();
  resultWindow_->order = 50;
  // The results stand on the show's 540 × 960, centred, while the dim covers the whole screen.
  engine::Node& frame = resultWindow_->Add<engine::Node>("Frame");
  frame.size = {540, 960};
  ui::AddLabel(frame, T(CollectionText::Results), widgets::TextOf(34, palette::kGold), {300, 50}, {270, 150},
               {0, 0});
  legacyResultRoot_ = &frame.Add<engine::Node>("legacyResultRoot");
  legacyResultRoot_->anchor = {0, 0};
  for (int i = 0; i < kFixedTiles; ++i) {
    // The single tile is built for pull 0, the only pull of such a draw, although its own place in
    // the array is 10.
    auto& tile =
        legacyResultRoot_->Add<GachaResultItem>(engine_, *this, i == kSingleTile ? 0 : i, Vec2{88, 88});
    tile.anchor = {0, 0};
    // Ten pulls stand in two rows of five: tile 7 is column 2 of row 1, at x = 78 + 2 * 96 = 270
    // and y = 330 + 110 = 440.
    tile.position = i == kSingleTile ? Vec2{270, 420} : Vec2{78 + (i % 5) * 96.0f, 330 + (i / 5) * 110.0f};
    resultStones_[i] = &tile;
  }
  scrollResultWindow_ = &ui::AddScroll(frame, {480, 560}, {270, 200}, {0, 0});
  scrollResultWindow_->pivot = {0.5f, 0};

  struct Again {
    const char* name;
    int text;
    ButtonKind kind;
  };
  // The order is a contract: the onClick lines below and the index chosen at the end of
  // GachaFinish both count on it, with the free pull at 2.
  const Again kAgain[] = {{"G_OnePullButton", CollectionText::Pull1, ButtonKind::Gold},
                          {"G_TenPullButton", CollectionText::Pull10, ButtonKind::Gold},
                          {"G_FreePullButton", CollectionText::FreePull, ButtonKind::Green},
                          {"G_ThirtyPullButton", CollectionText::Pull30, ButtonKind::Gold},
                          {"G_HundredPullButton", CollectionText::Pull100, ButtonKind::Gold}};
  // All five share one position, as GachaFinish leaves just one of them active.
  for (int i = 0; i < 5; ++i) {
    auto& button =
        ui::AddButton(engine_, frame, kAgain[i].name, T(CollectionText::PullAgain) + " " + T(kAgain[i].text),
                      kAgain[i].kind, {240, 64}, {160, 830}, {0, 0}, 20);
    gachaButtonBOX_[i] = &button;
  }
  gachaButtonBOX_[0]->onClick = [this] { G_OnePullButton(); };
  gachaButtonBOX_[1]->onClick = [this] { G_TenPullButton(); };
  gachaButtonBOX_[2]->onClick = [this] { G_FreePullButton(); };
  gachaButtonBOX_[3]->onClick = [this] { G_ThirtyPullButton(); };
  gachaButtonBOX_[4]->onClick = [this] { G_HundredPullButton(); };
  auto& close = ui::AddButton(engine_, frame, "G_CloseButton", T(CollectionText::Close), ButtonKind::Violet,
                              {160, 64}, {400, 830}, {0, 0}, 20);
  close.onClick = [this] { G_CloseButton(); };

  stoneDetailWindow_ =
      &ui::AddWindow(engine_, *gachaWindow_, "stoneDetailWindow", T(CollectionText::Description), {500, 340});
  stoneDetailWindow_->order = 100;
  stoneDetailWindow_->closeOnOutsideTap = true;
  stoneDetail_ =
      &stoneDetailWindow_->Body().Add<widgets::StoneDetail>(engine_, "stoneDetail", Vec2{460, 230});
  stoneDetail_->anchor = {0.5f, 0};
  stoneDetail_->position = {0, 118};
  stoneDetail_->onLock = [this] {
    // detailPull_ is -1 until a detail is first opened, and a later draw may hold fewer stones
    // than the pull it remembers.
    if (detailPull_ < 0 || detailPull_ >= results.count) return;
    Sound(UiSound::Open);
    // Selected again before the toggle, because a tap on a tile's own padlock changes the
    // selection too.
    gm_.selectedStoneId = results.stone_IdBOX[detailPull_];
    // The sprite handed to the callback is ignored; the padlocks are redrawn from IsStoneLocked
    // instead.
    gm_.StoneToggleLock_ByImage([](const Sprite&) {});
    stoneDetail_->SetLocked(gm_.IsStoneLocked(gm_.selectedStoneId));
    Button_Lock_GachaResult();
  };
  resultWindow_->SetActive(false);
}

// Returns the results to their hidden starting state. Pool tiles are kept for reuse, and only
// their scroll window is hidden.
void GachaManager::ResultInit() {
  for (auto* tile : resultStones_) tile->SetActive(false);
  resultWindow_->SetActive(false);
  // PutStageAway leaves this colour with an alpha of 0, so without the reset the next results
  // would fade in without their dim.
  resultWindow_->colour = kResultDim;
  legacyResultRoot_->SetActive(true);
  scrollResultWindow_->SetActive(false);
  stoneDetailWindow_->SetActive(false);
}

void GachaManager::SetResultItem(GachaResultItem& item, int pull) {
  int id = results.stone_IdBOX[pull];
  // The two lookups take different keys: whether a stone is new is asked by pull, the owned count
  // by stone id.
  item.SetResult(pull, id, results.stone_RareBOX[pull], results.stone_partsBOX[pull],
                 gm_.IsStoneNewBool(pull), gm_.GetStoneCount(id));
}

void GachaManager::LegacyResultItemSet(int tile, int pull) { SetResultItem(*resultStones_[tile], pull); }

void GachaManager::ShowScrollTile(int tile, int pull) { SetResultItem(*scrollResultItems_[tile], pull); }

// Grows the pool to the required size and never shrinks it: after a draw of 30, a draw of 100 adds
// only tiles 30 to 99. Payment and GachaFinish can both start it, so the flag makes one run wait
// for the other and keeps tiles from being built twice.
engine::Step GachaManager::PrepareScrollResultPool(int required) {
  if (required <= 10 || static_cast<int>(scrollResultItems_.size()) >= required) co_return;
  while (scrollResultPoolPreparing_) co_await engine::NextFrame();
  // Checked again because the run that was waited for may have built enough.
  if (static_cast<int>(scrollResultItems_.size()) >= required) co_return;
  scrollResultPoolPreparing_ = true;
  for (int index = static_cast<int>(scrollResultItems_.size()); index < required; ++index) {
    auto& tile = scrollResultWindow_->Content().Add<GachaResultItem>(engine_, *this, index, Vec2{84, 84});
    tile.anchor = {0, 0};
    // Tile 7 falls in column 2 of row 1: x = 46 + 10 + 2 * 92 = 240 and y = 46 + 6 + 92 = 144.
    tile.position = {kPoolCell / 2 + 10 + (index % kPoolColumns) * kPoolCell,
                     kPoolCell / 2 + 6 + (index / kPoolColumns) * kPoolCell};
    tile.SetActive(false);
    scrollResultItems_.push_back(&tile);
    // Pauses after indices 9, 19, 29 and so on. The flag stays set through these pauses, which is
    // when another run could step in.
    if (index % kTilesPerFrame == kTilesPerFrame - 1) co_await engine::NextFrame();
  }
  scrollResultPoolPreparing_ = false;
}

// Every tile is filled before the window shows, so no stone of an earlier draw is seen. The counts
// 1 and 10 go to the fixed tiles, and other counts to the pool.
engine::Step GachaManager::GachaFinish() {
  gachaFinishBool = true;
  engine::LogInfo("終了フレーム数 = {}", debugFrame);
  for (auto& watcher : monCoroutines_) watcher.Stop();
  skipButton_->SetActive(false);
  int count = results.count;
  if (count == 1) {
    LegacyResultItemSet(kSingleTile, 0);
  } else if (count == 10) {
    for (int i = 0; i < 10; ++i) LegacyResultItemSet(i, i);
  } else {
    engine::Step pool = PrepareScrollResultPool(count);
    // Waits for the tiles still missing; filling the list before that could reach past the end of
    // the pool.
    co_await pool;
    int shown = std::min<int>(count, static_cast<int>(scrollResultItems_.size()));
    for (int i = 0; i < shown; ++i) ShowScrollTile(i, i);
    // Hides the whole pool, not just this draw's part: after 100 pulls, a draw of 30 leaves 70
    // tiles that must not show.
    for (auto* tile : scrollResultItems_) tile->SetActive(false);
    // Rows are rounded up: 30 stones make 6 rows and a height of 12 + 6 * 92 = 564.
    scrollResultWindow_->SetContentHeight(12 + ((shown + kPoolColumns - 1) / kPoolColumns) * kPoolCell);
    scrollResultWindow_->SetOffset(0);
  }
  resultWindow_->SetActive(true);
  // Starts fully transparent, so the window does not flash up for a frame before the fade.
  resultWindow_->tint.a = 0;
  Run(engine::FadeTo(resultWindow_, 1, kResultFadeSeconds, engine::Ease::OutCubic));
  // Runs beside the tile animation and is not awaited; it waits out the fade by itself.
  Run(PutStageAway());
  legacyResultRoot_->SetActive(count <= 10);
  scrollResultWindow_->SetActive(count > 10);
  co_await engine::Frames(3);
  if (count == 10) {
    for (int i = 0; i < 10; ++i) {
      resultStones_[i]->SetActive(true);
      resultStones_[i]->scale = {0.3f, 0.3f};
      Run(engine::ScaleTo(resultStones_[i], {1, 1}, 0.25f, engine::Ease::OutBack));
      if (results.stone_RareBOX[i] >= Rarity::Legend) resultStones_[i]->Flash();
      // The tiles start three frames apart, so each pop overlaps the next.
      co_await engine::Frames(3);
    }
    co_await engine::Frames(20);
  } else if (count == 1) {
    resultStones_[kSingleTile]->SetActive(true);
    resultStones_[kSingleTile]->scale = {0.3f, 0.3f};
    Run(engine::ScaleTo(resultStones_[kSingleTile], {1.4f, 1.4f}, 0.35f, engine::Ease::OutBack));
    resultStones_[kSingleTile]->Flash();
    co_await engine::Frames(20);
  } else {
    int shown = std::min<int>(count, static_cast<int>(scrollResultItems_.size()));
    // One tile starts per frame, so 100 stones take 100 frames to appear.
    for (int i = 0; i < shown; ++i) {
      scrollResultItems_[i]->SetActive(true);
      scrollResultItems_[i]->scale = {0.4f, 0.4f};
      Run(engine::ScaleTo(scrollResultItems_[i], {1, 1}, 0.2f, engine::Ease::OutBack));
      co_await engine::NextFrame();
    }
    co_await engine::Frames(20);
  }
  // FreeGacha is tested first because a free pull also runs in mode One and would otherwise get
  // the paid single button.
  int again = FreeGacha                     ? 2
              : g_Mode == PullMode::Ten     ? 1
              : g_Mode == PullMode::Thirty  ? 3
              : g_Mode == PullMode::Hundred ? 4
                                            : 0;
  for (int i = 0; i < 5; ++i) gachaButtonBOX_[i]->SetActive(i == again);
  gachaLevelUpdate();
}

engine::Step GachaManager::PutStageAway() {
  // Once the results' backdrop has faded in, the lake under it is all but hidden, yet drawing its
  // full-screen water and turning glows, and the dim over them, would cost more than the whole list:
  // the lake stops being drawn, and the results stand on the window's own night, of the dim's colour,
  // until the next draw sets the show up again.
  co_await engine::Seconds(kResultFadeSeconds);
  // If the results were hidden during the wait, the lake may be needed again and must stay as it
  // is.
  if (resultWindow_->ActiveSelf()) {
    stage_->SetActive(false);
    resultWindow_->tint.a = 1;
    // Only the backdrop's own colour turns transparent; the tint stays at 1 so that the tiles
    // remain visible.
    resultWindow_->colour.a = 0;
  }
}

void GachaManager::StoneDetailOpenButton(int pull) {
  if (pull < 0 || pull >= results.count) return;
  Sound(UiSound::Open);
  // Remembered for the detail's lock button, which has no pull index of its own.
  detailPull_ = pull;
  gm_.selectedStoneId = results.stone_IdBOX[pull];
  stoneDetail_->Show(StoneDetailOf(gm_, gm_.selectedStoneId));
  stoneDetailWindow_->Open();
}

void GachaManager::Button_Lock_GachaResult() {
  // One lock covers every stone of a part and kind: every tile of that kind follows.
  for (auto* item : resultStones_) item->RefreshLock();
  for (auto* item : scrollResultItems_) item->RefreshLock();
}

// The node names keep the index given here even when SetResult changes resultIndex. They agree
// because tile i is filled with pull i, and the single tile with pull 0.
GachaResultItem::GachaResultItem(engine::Engine& engine, GachaManager& manager, int resultIndex,
                                 engine::Vec2 size)
    : StoneTile(engine, fmt::format("G_StoneDetailOpenButton:{}", resultIndex), size),
      resultIndex(resultIndex),
      gachaManager_(manager) {
  onClick = [this] { Button_DetailOpen(); };
  AddLockToggle(fmt::format("Button_LockToggle:{}", resultIndex));
  onLock = [this] { Button_LockToggle(); };
}

void GachaResultItem::SetResult(int index, int id, int rare, int parts, bool isNew, int stoneCount) {
  resultIndex = index;
  stoneId = id;
  widgets::StoneTileLook look = StoneLookWithCount(gachaManager_.gm_, id, stoneCount, isNew);
  // The draw's own rarity and part replace those in the look that was built from the stone id.
  look.rarity = rare;
  look.part = parts;
  look.showPart = true;
  Show(look);
}

void GachaResultItem::RefreshLock() {
  // A tile that has not been filled yet has stoneId -1 and no lock to look up.
  if (stoneId >= 0) SetLocked(gachaManager_.gm_.IsStoneLocked(stoneId));
}

void GachaResultItem::Button_DetailOpen() { gachaManager_.StoneDetailOpenButton(resultIndex); }

// Works on the kind of stone, not on this one tile, so the manager then refreshes all tiles,
// including others that show the same kind.
void GachaResultItem::Button_LockToggle() {
  if (stoneId < 0 || stoneId == kNoStone) return;
  gachaManager_.Sound(UiSound::Open);
  gachaManager_.gm_.selectedStoneId = stoneId;
  gachaManager_.gm_.StoneToggleLock_ByImage([](const Sprite&) {});
  gachaManager_.Button_Lock_GachaResult();
}

}  // namespace cardfort
