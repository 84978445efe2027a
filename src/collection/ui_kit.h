#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "widgets/game_button.h"
#include "widgets/palette.h"
#include "widgets/window.h"

namespace cardfort::ui {

using engine::Vec2;

// Small builders for the collection screens' views: each adds one piece to a parent, placed by its
// anchor in the parent's box and an offset from there.
engine::Label& AddLabel(engine::Node& parent, std::string text, engine::TextStyle style, Vec2 size,
                        Vec2 position, Vec2 anchor = {0.5f, 0.5f}, std::string name = {});
widgets::GameButton& AddButton(engine::Engine& engine, engine::Node& parent, std::string name,
                               std::string text, widgets::ButtonKind kind, Vec2 size, Vec2 position,
                               Vec2 anchor = {0.5f, 0.5f}, float textSize = 20);
engine::Panel& AddPanel(engine::Engine& engine, engine::Node& parent, engine::Color fill, Vec2 size,
                        Vec2 position, Vec2 anchor = {0.5f, 0.5f}, float radius = 14);
// A window over the whole screen, closed by its "Close" button.
widgets::Window& AddWindow(engine::Engine& engine, engine::Node& parent, std::string name, std::string title,
                           Vec2 size);
engine::ScrollView& AddScroll(engine::Node& parent, Vec2 size, Vec2 position, Vec2 anchor = {0.5f, 0.5f});

// The icons beside amounts, drawn in code where the art folder lacks them.
enum class Icon { Coin, Gem, Piece, Paper, Ticket };
engine::Node& AddIcon(engine::Engine& engine, engine::Node& parent, Icon icon, float height, Vec2 position,
                      Vec2 anchor = {0.5f, 0.5f});

// Texts left-aligned, for bodies of text.
engine::TextStyle BodyText(float size, engine::Color colour = widgets::palette::kCream);

}  // namespace cardfort::ui
