#pragma once

#include <memory>
#include <string>

#include "collection/collection_links.h"
#include "collection/collection_texts.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace cardfort {

class GM;

// What every collection screen shares: the engine, the game manager, the calls out and the texts.
struct CollectionContext {
  CollectionContext(engine::Engine& engine, GM& gm, CollectionLinks links, CollectionTexts texts)
      : engine(engine), gm(gm), links(std::move(links)), texts(std::move(texts)) {}
  engine::Engine& engine;
  GM& gm;
  CollectionLinks links;
  CollectionTexts texts;
};

// Reads the collection's text table from the engine's assets.
std::shared_ptr<CollectionContext> MakeCollectionContext(engine::Engine& engine, GM& gm,
                                                         CollectionLinks links);

// A screen that a home tab shows. It fills its parent's box, leaving `top` and `bottom` to the home's header
// and tab bar.
class CollectionScreen : public engine::Node {
 public:
  CollectionScreen(std::string name, std::shared_ptr<CollectionContext> context, float top = 116,
                   float bottom = 92);

  void Update(float dt) override;
  // The area between the header and the tab bar.
  engine::Node& Area() { return *area_; }

 protected:
  const std::string& T(int n) const;
  void Sound(int n) const;
  int Language() const;

  std::shared_ptr<CollectionContext> context_;
  engine::Engine& engine_;
  GM& gm_;
  const CollectionLinks& links_;
  float top_, bottom_;
  engine::Node* area_;
};

}  // namespace cardfort
