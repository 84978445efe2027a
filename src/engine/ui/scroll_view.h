#pragma once

#include "engine/node.h"

namespace cardfort::engine {

// A clipped view that scrolls its content up and down by drag and wheel, with a little glide.
// Put the rows into Content(); set its height with SetContentHeight (or a layout).
class ScrollView : public Node {
 public:
  explicit ScrollView(std::string name = {});

  Node& Content() { return *content_; }
  void SetContentHeight(float height);
  float Offset() const { return offset_; }
  void SetOffset(float offset);
  float MaxOffset() const;
  // Scrolls so that the node (inside the content) is wholly in view.
  void Reveal(const Node& node);

  bool Interactive() const override { return true; }
  bool Draggable() const override { return true; }
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;
  void OnWheel(float lines) override;
  void Update(float dt) override;

 private:
  void Place();
  Node* content_;
  float offset_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace cardfort::engine
