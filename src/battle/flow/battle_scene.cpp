/*
 * Builds the battle as a node tree with owned services beside it, and takes it apart again. The
 * camera node holds the world, the world holds the controller, and the lord hangs under the
 * controller; the view is added to the scene after them. Data files are read first, then each part
 * is made after the ones it is handed. The physics and the board are also published through static
 * pointers, which the destructor withdraws.
 */
#include "battle/flow/battle_scene.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_tables.h"
#include "battle/flow/battle_view.h"
#include "battle/flow/player.h"
#include "battle/flow/sound_player.h"
#include "battle/units/battle_physics.h"
#include "battle/units/field_units.h"
#include "battle/units/manager_board.h"
#include "battle/units/unit_board.h"
#include "battle/units/unit_templates.h"
#include "core/gm.h"
#include "core/interface_helpers.h"
#include "core/sound_manager.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace cardfort {
namespace {

// The lord's base takes every blow that reaches the battlements, across the whole field.
constexpr float kBaseWidth = 8.4f, kBaseHeight = 1.2f;

// Keeps the order of the messages, so an index means the same text in both lists. Without a
// "battle" entry the list is empty.
std::vector<LanguageTextArea> BattleTexts(const GM& gm) {
  std::vector<LanguageTextArea> texts;
  auto found = gm.texts.find("battle");
  if (found == gm.texts.end()) return texts;
  for (const LanguageText& t : found->second.messages) texts.push_back({t.JAP, t.ENG});
  return texts;
}

}  // namespace

BattleScene::BattleScene(engine::Engine& engine) : Scene(engine, kName) {
  GM& gm = *GM::ins;
  const auto& root = engine.GetAssets().Root();
  std::vector<std::string> problems;
  LoadUnitTemplates(root / "data" / "templates.json", problems);
  // Problems in the data are only logged; the scene is still built with what could be read.
  for (const auto& p : problems) engine::LogWarning("[Battle] {}", p);
  BattleTables tables = LoadBattleTables(root / "data");
  if (!tables.problem.empty()) engine::LogWarning("[Battle] {}", tables.problem);

  physics_ = std::make_unique<BattlePhysics>();
  BattlePhysics::ins = physics_.get();
  // The step holds a bare pointer to the physics, so it must not run once the scene is gone.
  engine.SetPhysicsStep([physics = physics_.get()](double scaledDt) { physics->Step(scaledDt); });

  auto& camera = Add<ShakeByPerlinNoise>("Camera");
  auto& world = camera.Add<engine::Node>("World");
  world.yUpView = true;
  // One world unit is 67.5 view units, and the minus sign turns y upward. The lord's base of 8.4
  // by 1.2 thus covers 567 by 81.
  world.scale = {67.5f, -67.5f};

  sounds_ = std::make_unique<SoundPlayer>(SoundManager::ins);
  units_ = std::make_unique<FieldUnits>(engine.GetAssets(), world, *this);
  battle_ = &world.Add<BattleManager>(gm, *units_, *sounds_, tables.setup, BattleTexts(gm));
  battle_->WCPer = tables.WCPer;
  board_ = std::make_unique<ManagerBoard>(*battle_, SoundManager::ins);
  UnitBoard::ins = board_.get();

  auto& lord = battle_->Add<Player>(*battle_);
  lord.layer = BattleLayer::Player;
  lordCollider_ = std::make_unique<Collider>(lord, engine::Box{{kBaseWidth, kBaseHeight}, {0, 0}});

  view_ = &Add<BattleView>(engine, world, camera);
  view_->Bind(*battle_);
  battle_->BackGroundSet();
  view_->SetField(battle_->backGround);
}

// The children are released here by hand because the base class would do it only after this
// class's members, physics and board among them, were already destroyed.
BattleScene::~BattleScene() {
  // The units and the lord go first, while the physics and the board they report to still stand.
  lordCollider_.reset();
  while (!Children().empty()) Release(*Children().back());
  // Cleared only while it still points to this scene's board, so a board published since then
  // stays in place.
  if (UnitBoard::ins == board_.get()) UnitBoard::ins = nullptr;
  if (BattlePhysics::ins == physics_.get()) BattlePhysics::ins = nullptr;
  if (GetEngine() != nullptr) GetEngine()->SetPhysicsStep({});
}

}  // namespace cardfort
