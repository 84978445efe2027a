/*
 * Animates the chest that pops out of a fallen boss, and the larger reveal in which a chest
 * shakes, opens and deals its cards. The reveal is driven by events: Open triggers the clip for a
 * rank, and the clip's timed events play the sounds, swap the closed picture for the open one and
 * start the coroutine that deals. That coroutine switches on the rank's own range of card slots
 * and ends by telling the board that the chest is finished.
 */
#include "battle/units/boss_chest.h"

#include <cmath>

#include "battle/units/unit_board.h"
#include "battle/units/unit_templates.h"
#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/ui/image.h"

namespace cardfort {

namespace {
constexpr float kTau = 6.2831853f;
constexpr int kChestStartSound = 15, kGetItemSound = 19, kCardSound = 6;
}  // namespace

BossChest::BossChest(engine::Assets& assets, int rank) : Node("BossChest") {
  order = 700;
  auto& picture = Add<engine::Image>();
  picture.preserveAspect = true;
  picture.size = {0.9f, 0.9f};
  picture_ = &picture;
  // Needs picture_ to be set already, since SetRank writes through it.
  SetRank(assets, rank);
  animator_ = &Add<engine::Animator>();
  engine::Image* image = picture_;
  animator_->AddState("wait", {1, true, [image](float t) {
                                 // One full sine period fits the clip's length of 1, so the loop
                                 // restarts without a jump.
                                 image->position = {0, 0.1f * std::sin(t * kTau)};
                               }});
  // Three ways of popping out of the fallen boss: straight up, to the left, to the right, each with a bounce.
  for (int way = 0; way < 3; ++way) {
    float side = way == 0 ? 0.0f : way == 1 ? -1.0f : 1.0f;
    animator_->AddState("pop" + std::to_string(way),
                        {1.2f, false, [image, side](float t) {
                           // The flight ends at t = 0.8 and u stays at 1 for the rest of the clip,
                           // so the chest rests where it landed. The arc peaks at u = 0.5: for way
                           // 2 the chest is then at (0.4, 1.8), tilted by -20 degrees, and it
                           // lands upright at (0.8, 0.4).
                           float u = std::fmin(t / 0.8f, 1.0f);
                           float arc = 4 * u * (1 - u);
                           image->position = {side * 0.8f * u, 1.4f * arc + 0.4f};
                           float pop = 0.6f + 0.4f * std::fmin(t / 0.3f, 1.0f);
                           image->scale = {pop, pop};
                           image->rotation = side * -20 * arc;
                         }});
    animator_->WhileBool("pop_" + std::to_string(way), "pop" + std::to_string(way));
  }
  animator_->SetDefault("wait");
}

// Keeps the picture it had when the rank's own is missing.
void BossChest::SetRank(engine::Assets& assets, int rank) {
  std::string name = ChestPictureFor(rank, false);
  if (assets.HasPicture(name)) picture_->SetPicture(assets, name);
}

BossChestSound::BossChestSound(engine::Assets& assets) : Node("BossChestSound") {
  auto& closed = Add<engine::Image>();
  auto& open = Add<engine::Image>();
  for (auto* chest : {&closed, &open}) {
    chest->preserveAspect = true;
    chest->size = {180, 180};
    chest->position = {0, -160};
  }
  if (assets.HasPicture(ChestPictureFor(4, false))) closed.SetPicture(assets, ChestPictureFor(4, false));
  if (assets.HasPicture(ChestPictureFor(4, true))) open.SetPicture(assets, ChestPictureFor(4, true));
  bossChest_close = &closed;
  bossChest_open = &open;
  animator_ = &Add<engine::Animator>();
  // The waits in CardOnCoroutine count real seconds too, so clip and dealing keep the same pace
  // whatever the battle's time scale.
  animator_->realTime = true;
  animator_->AddState("idle", {1, true, {}});
  // Each rank's clip: the closed chest shakes, opens and then deals its cards.
  struct Reveal {
    int rank;
    void (BossChestSound::*start)();
    void (BossChestSound::*cards)();
  };
  const Reveal reveals[] = {{0, &BossChestSound::Chest_0_Start, &BossChestSound::Chest_0_Card},
                            {2, &BossChestSound::Chest_2_Start, &BossChestSound::Chest_2_Card},
                            {3, &BossChestSound::Chest_3_Start, &BossChestSound::Chest_3_Card},
                            {4, &BossChestSound::Chest_4_Start, &BossChestSound::Chest_4_Card}};
  for (const Reveal& reveal : reveals) {
    std::string clip = "open" + std::to_string(reveal.rank);
    engine::Node* chest = bossChest_close;
    engine::Clip c{1.6f,
                   false,
                   [chest](float t) {
                     // The swing widens with t, up to 4.8 degrees just before 0.8, when "get0"
                     // swaps in the open picture.
                     float shake = t < 0.8f ? 6 * std::sin(t * 40) * t : 0;
                     chest->rotation = shake;
                     // Grows from half size to full size at t = 0.2, where 0.5 + 2.5 * 0.2 = 1
                     // meets the constant without a jump.
                     float pop = t < 0.2f ? 0.5f + 2.5f * t : 1;
                     chest->scale = {pop, pop};
                   },
                   {{0.0f, "start"}, {0.8f, "get0"}, {1.0f, "get1"}, {1.2f, "card"}}};
    animator_->AddState(clip, c);
    animator_->OnTrigger("open_" + std::to_string(reveal.rank), clip);
  }
  animator_->SetDefault("idle");
  animator_->onEvent = [this](const std::string& event) {
    // The rank is read back from the clip's name: "open3" without its first four letters gives 3.
    // Renaming the clips breaks this.
    int rank = std::atoi(animator_->State().c_str() + 4);
    if (event == "start") {
      if (rank == 0) Chest_0_Start();
      if (rank == 2) Chest_2_Start();
      if (rank == 3) Chest_3_Start();
      if (rank == 4) Chest_4_Start();
    } else if (event == "get0") {
      Chest_GetItem_0();
    } else if (event == "get1") {
      Chest_GetItem_1();
    } else if (event == "card") {
      if (rank == 0) Chest_0_Card();
      if (rank == 2) Chest_2_Card();
      if (rank == 3) Chest_3_Card();
      if (rank == 4) Chest_4_Card();
    }
  };
}

// Expects rank 0, 2, 3 or 4, the ones with a clip.
void BossChestSound::Open(int rank) {
  SetActive(true);
  animator_->SetTrigger("open_" + std::to_string(rank));
}

// Clears the cards that an earlier reveal left showing. Slots may be null.
void BossChestSound::OnEnable() {
  for (engine::Node* card : chestCardBOX) {
    if (card != nullptr) card->SetActive(false);
  }
}

void BossChestSound::ShowClosed(bool closed) {
  bossChest_close->SetActive(closed);
  bossChest_open->SetActive(!closed);
}

// The start sounds run on without a gap although rank 1 is absent: ranks 0, 2, 3 and 4 play 15,
// 16, 17 and 18. Closing the chest here undoes the open picture left by an earlier reveal.
void BossChestSound::Chest_0_Start() { Board().PlaySE2_Action_Super(kChestStartSound), ShowClosed(true); }
void BossChestSound::Chest_2_Start() { Board().PlaySE2_Action_Super(kChestStartSound + 1), ShowClosed(true); }
void BossChestSound::Chest_3_Start() { Board().PlaySE2_Action_Super(kChestStartSound + 2), ShowClosed(true); }
void BossChestSound::Chest_4_Start() { Board().PlaySE2_Action_Super(kChestStartSound + 3), ShowClosed(true); }
void BossChestSound::Chest_GetItem_0() { Board().PlaySE2_Action_Super(kGetItemSound), ShowClosed(false); }
void BossChestSound::Chest_GetItem_1() { Board().PlaySE2_Action_Super(kGetItemSound + 1), ShowClosed(false); }

// Each rank deals from its own slots, which must not overlap: 0, then 1 to 2, 3 to 5 and 6 to 10.
void BossChestSound::Chest_0_Card() { Run(CardOnCoroutine(0, 1)); }
void BossChestSound::Chest_2_Card() { Run(CardOnCoroutine(1, 2)); }
void BossChestSound::Chest_3_Card() { Run(CardOnCoroutine(3, 3)); }
void BossChestSound::Chest_4_Card() { Run(CardOnCoroutine(6, 5)); }

engine::Step BossChestSound::CardOnCoroutine(int start, int times) {
  for (int slot = start; slot < start + times && slot < kCardSlots; ++slot) {
    engine::Node* card = chestCardBOX[static_cast<std::size_t>(slot)];
    if (card != nullptr) {
      card->SetActive(true);
      // Runs beside this coroutine, so the next card follows after 0.1 seconds even if this one is
      // still popping in.
      engine::Step pop = engine::PopIn(card);
      Run(std::move(pop));
    }
    // An empty slot still takes its sound and its delay.
    Board().PlaySE2_Action_Super(kCardSound);
    co_await engine::RealSeconds(0.1);
  }
  // Leaves the full hand in view before finishing: rank 4 ends about 5 * 0.1 + 2 = 2.5 seconds
  // after its "card" event.
  co_await engine::RealSeconds(2);
  CardFinish();
}

void BossChestSound::CardFinish() { Board().BossChestFinish(); }

}  // namespace cardfort
