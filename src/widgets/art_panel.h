#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace cardfort::widgets {

// The borders of the interface pictures that stretch as nine-slice panels, in pixels of the picture;
// a picture without borders here is drawn whole.
engine::Insets SliceOf(std::string_view picture);

// A nine-slice panel of an interface picture ("ui/window", "ui/amount-pill", ...).
engine::Panel& AddArtPanel(engine::Engine& engine, engine::Node& parent, const std::string& picture,
                           engine::Vec2 size, std::string name = "Panel");

}  // namespace cardfort::widgets
