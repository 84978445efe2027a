#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/units/battle_physics.h"
#include "engine/node.h"

namespace cardfort {
namespace {

// Searches sync only the colliders on their own layers; a node that moves, or moves onto the searched
// layer, since the last step must still be seen at once.
TEST(BattlePhysicsSearch, SeesNodesMovedOrRelayeredSinceTheLastStep) {
  BattlePhysics physics;
  engine::Node monster, enemy, shot;
  monster.layer = BattleLayer::Down;
  enemy.layer = BattleLayer::Enemy;
  shot.layer = BattleLayer::Shot;
  Collider monsterBody(monster, engine::Circle{0.5f}), enemyBody(enemy, engine::Circle{0.5f});
  Collider shotBody(shot, engine::Box{{0.25f, 0.25f}});
  enemy.position = {0, 3};
  shot.position = {0, -5};
  physics.Step(1.0 / 30);
  const auto up = BattleLayer::Mask(BattleLayer::MonsterUp);

  EXPECT_TRUE(physics.OverlapCircle({0, 0}, 1, up).empty());
  monster.layer = BattleLayer::MonsterUp;
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 1, up), std::vector<Collider*>{&monsterBody});
  monster.position = {2, 0};
  EXPECT_TRUE(physics.OverlapCircle({0, 0}, 1, up).empty());
  enemy.position = {0, 0};
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 1, BattleLayer::Mask(BattleLayer::Enemy)),
            std::vector<Collider*>{&enemyBody});
  monster.SetActive(false);
  EXPECT_TRUE(physics.OverlapCircle({2, 0}, 1, up).empty());

  // Contacts: a shot meets both enemies, each side hearing of it; the two enemies on each other do not,
  // nor two shots.
  std::vector<engine::Node*> hits;
  shotBody.onEnter = [&](Collider& other) { hits.push_back(&other.Owner()); };
  enemyBody.onEnter = [&](Collider& other) { hits.push_back(&other.Owner()); };
  engine::Node other;
  other.layer = BattleLayer::Enemy;
  Collider otherBody(other, engine::Circle{0.5f});
  engine::Node otherShot;
  otherShot.layer = BattleLayer::Shot;
  otherShot.position = {0, 5};
  Collider otherShotBody(otherShot, engine::Box{{0.25f, 0.25f}});
  otherShotBody.onEnter = [&](Collider& with) { hits.push_back(&with.Owner()); };
  shot.position = {0, 5};
  physics.Step(1.0 / 30);
  EXPECT_TRUE(hits.empty());
  shot.position = {0, 0};
  physics.Step(1.0 / 30);
  EXPECT_EQ(hits, (std::vector<engine::Node*>{&shot, &enemy, &other}));
}

// A handler may destroy a collider that the same step still has a contact with: that contact is dropped,
// and never handed to whichever collider holds the first slot.
TEST(BattlePhysicsContacts, AColliderDestroyedDuringTheStepHearsAndIsHeardNoMore) {
  BattlePhysics physics;
  engine::Node bystander, first, second, shot;
  for (engine::Node* enemy : {&bystander, &first, &second}) enemy->layer = BattleLayer::Enemy;
  shot.layer = BattleLayer::Shot;
  bystander.position = {0, 50};
  Collider bystanderBody(bystander, engine::Circle{0.5f}), firstBody(first, engine::Circle{0.5f});
  auto secondBody = std::make_unique<Collider>(second, engine::Circle{0.5f});
  Collider shotBody(shot, engine::Box{{0.25f, 0.25f}});
  std::vector<engine::Node*> hits;
  shotBody.onEnter = [&](Collider& other) {
    hits.push_back(&other.Owner());
    secondBody.reset();
  };
  physics.Step(1.0 / 30);
  EXPECT_EQ(hits, std::vector<engine::Node*>{&first});
}

}  // namespace
}  // namespace cardfort
