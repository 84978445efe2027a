/*
 * Builds the context that the collection screens share and keeps a screen's area fitted between
 * the home's header and tab bar, measuring again on each Update.
 */
#include "collection/collection_screen.h"

#include "core/gm.h"
#include "engine/assets.h"
#include "engine/log.h"

namespace cardfort {

std::shared_ptr<CollectionContext> MakeCollectionContext(engine::Engine& engine, GM& gm,
                                                         CollectionLinks links) {
  std::string text;
  try {
    text = engine.GetAssets().ReadText("text/collection.json");
  } catch (const std::exception& e) {
    // The text stays empty here; Load then yields an empty table, so the screens still open, with
    // blank texts.
    engine::LogWarning("[Collection] No text table: {}", e.what());
  }
  return std::make_shared<CollectionContext>(engine, gm, std::move(links), CollectionTexts::Load(text));
}

// The references come from the member context_, as the parameter is already moved from, so
// context_ must stay declared before them.
CollectionScreen::CollectionScreen(std::string name, std::shared_ptr<CollectionContext> context, float top,
                                   float bottom)
    : Node(std::move(name)),
      context_(std::move(context)),
      engine_(context_->engine),
      gm_(context_->gm),
      links_(context_->links),
      top_(top),
      bottom_(bottom) {
  anchor = {0, 0};
  pivot = {0, 0};
  area_ = &Add<engine::Node>("Area");
  area_->anchor = {0.5f, 0};
  area_->pivot = {0.5f, 0};
  Update(0);
}

void CollectionScreen::Update(float) {
  // Without a sized parent the canvas size stands in.
  engine::Vec2 box = Parent() != nullptr && Parent()->size.x > 0 ? Parent()->size : engine_.CanvasSize();
  size = box;
  // With the default margins, a box of 1000 x 960 gives a centred area of 540 x 752.
  area_->size = {std::min(box.x, 540.0f), box.y - top_ - bottom_};
  area_->position = {0, top_};
}

const std::string& CollectionScreen::T(int n) const { return context_->texts.Get(n, gm_.language); }
void CollectionScreen::Sound(int n) const { gm_.hooks.UiSound(n); }
int CollectionScreen::Language() const { return gm_.language; }

}  // namespace cardfort
