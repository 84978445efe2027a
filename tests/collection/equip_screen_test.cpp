#include "collection/equip/equip_manager.h"
#include "collection_fixture.h"

namespace cardfort::testing {
namespace {

EquipTables Tables() {
  EquipTables t;
  t.equip_requiredPaper = {5, 8, 11, 14};
  t.equip_requiredCoin = {100, 250, 420, 600};
  t.equipPrm_Attack = {0, 2, 4, 6};
  t.equipPrm_HP = {0, 3, 6, 9};
  return t;
}

class EquipScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    screen = &scene().Add<EquipManager>(context, Tables());
    screen->HomeStartInit_Equip();
    Frames(2);
  }
  EquipManager* screen = nullptr;
};

TEST_F(EquipScreen, ShowsThePartsAndTheSelectedPartsStones) {
  for (int id : {0, 0, 0, 101, 201, 301, 401, 501, 601, 2}) gm->AddStone(id);
  gm->SD.equipStoneBOX_SD[0] = 401;
  screen->HomeInit_Equip();
  Frames(10);
  Shot("equip-main");
  EXPECT_EQ(home.ready, std::vector<std::string>{"EquipManager"});
}

}  // namespace
}  // namespace cardfort::testing
