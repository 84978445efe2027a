/*
 * Lists the stone ids that exist for each rarity and answers questions about a single id. An id
 * combines part, rarity and kind through stone_id, and the part and kind find the stone's entry in
 * the stone table. StoneListInit fills the lists from that table, and StoneExists applies the same
 * rarity rules to one id, so the two must change together. Names are Japanese for language 0 and
 * English for any other.
 */
#include "core/stone_catalogue.h"

#include <charconv>

#include "engine/log.h"

namespace cardfort {
namespace {

struct TwoNames {
  const char* japanese;
  const char* english;
};
constexpr TwoNames kRarityNames[Rarity::Count] = {
    {"ノーマル", "Normal"},   {"グッド", "Good"},        {"レア", "Rare"}, {"エピック", "Epic"},
    {"レジェンド", "Legend"}, {"オーパーツ", "O-parts"}, {"神", "God"}};
constexpr TwoNames kPartNames[Part::Count] = {{"ロッド", "Rod"},  {"ハンド", "Hand"},   {"リング", "Ring"},
                                              {"フード", "Hood"}, {"マント", "Mantle"}, {"ブーツ", "Boots"}};

// Monster stones: the part and the offset from the kind to the monster it names.
struct MonsterStonePart {
  int part;
  int kindOffset;
};
// The offset is subtracted from the stone's kind: a hand stone of kind 23 belongs to monster 3.
constexpr MonsterStonePart kMonsterStoneParts[] = {{Part::Hand, 20}, {Part::Hood, 17}, {Part::Mantle, 13}};

}  // namespace

std::string StoneValueText(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Clears first because StoneListSet only appends; calling that alone a second time would list each
// stone twice.
void StoneCatalogue::StoneListInit() {
  for (auto& list : stoneListBOX) list.clear();
  StoneListSet();
}

void StoneCatalogue::StoneListSet() {
  const auto& box = state_.stoneDB.box;
  for (int part = 0; part < Part::Count; ++part) {
    for (int kind = 0; kind < static_cast<int>(box[part].size()); ++kind) {
      const StoneData& data = box[part][kind];
      for (int rarity = Rarity::Normal; rarity <= Rarity::Legend; ++rarity) {
        // A stone exists in its lowest rarity and each one above it up to Legend: with a minimum
        // of Rare it enters the Rare, Epic and Legend lists. The two rarities beyond have their
        // own flags and ignore the minimum.
        if (rarity >= data.minRare) stoneListBOX[rarity].push_back(stone_id::Make(part, rarity, kind));
      }
      if (data.bool_Oparts)
        stoneListBOX[Rarity::Oparts].push_back(stone_id::Make(part, Rarity::Oparts, kind));
      if (data.bool_God) stoneListBOX[Rarity::God].push_back(stone_id::Make(part, Rarity::God, kind));
    }
  }
}

bool StoneCatalogue::StoneExists(int stoneId) const {
  int part = stone_id::PartOf(stoneId), rarity = stone_id::RarityOf(stoneId),
      kind = stone_id::KindOf(stoneId);
  // The sign and the part are tested before the table is indexed with the part, so this order has
  // to stay.
  if (stoneId < 0 || part >= Part::Count || kind >= static_cast<int>(state_.stoneDB.box[part].size()))
    return false;
  const StoneData& data = state_.stoneDB.box[part][kind];
  if (rarity <= Rarity::Legend) return rarity >= data.minRare;
  if (rarity == Rarity::Oparts) return data.bool_Oparts;
  // The rarity digit can read 7 to 9, which names no rarity at all.
  return rarity == Rarity::God && data.bool_God;
}

// Throws std::out_of_range for a part or kind outside the table. The rarity is not checked, so an
// id can give data although StoneExists denies it.
const StoneData& StoneCatalogue::ReturnStoneData(int stoneId) const {
  return state_.stoneDB.box.at(stone_id::PartOf(stoneId)).at(stone_id::KindOf(stoneId));
}

std::string StoneCatalogue::ReturnRareNameSTR(int rarity) const {
  if (rarity < 0 || rarity >= Rarity::Count) return "No Find";
  return state_.language == 0 ? kRarityNames[rarity].japanese : kRarityNames[rarity].english;
}

std::string StoneCatalogue::ReturnPartsNameSTR(int part) const {
  if (part < 0 || part >= Part::Count) return "No Find";
  return state_.language == 0 ? kPartNames[part].japanese : kPartNames[part].english;
}

std::string StoneCatalogue::ReturnStoneDescriptionSTR(int stoneId) const {
  const StoneData& data = ReturnStoneData(stoneId);
  std::size_t rarity = static_cast<std::size_t>(stone_id::RarityOf(stoneId));
  // A rarity without an entry counts as 0, which the text below leaves out.
  float value = rarity < data.value.size() ? data.value[rarity] : 0.0f;
  float value2 = rarity < data.value2.size() ? data.value2[rarity] : 0.0f;
  bool startKind = data.statType == StatType::Start01 || data.statType == StatType::Start02;
  // A zero is dropped so that the sentences join without a number; the two Start types show "0"
  // instead. The second value is dropped at zero for every type.
  std::string first = value != 0 ? StoneValueText(value) : (startKind ? "0" : "");
  std::string second = value2 != 0 ? StoneValueText(value2) : "";
  return state_.ReturnTextArea(data.frontSentence) + first + state_.ReturnTextArea(data.centralSentence) +
         second + state_.ReturnTextArea(data.backSentence);
}

std::string StoneCatalogue::ReturnMonNameSTR_fromID(int stoneId) const {
  for (const auto& stones : kMonsterStoneParts) {
    // Each part owns a block of 1000 ids, so the range test finds the part.
    if (stoneId < stones.part * 1000 || stoneId >= (stones.part + 1) * 1000) continue;
    int kind = stone_id::KindOf(stoneId) - stones.kindOffset;
    // Kinds below the offset name no monster: hand kind 19 gives -1 and an empty text.
    if (kind < 0 || kind >= static_cast<int>(state_.db.MD.size())) return "";
    return state_.ReturnText(state_.db.MD[kind].monName);
  }
  return "";
}

}  // namespace cardfort
