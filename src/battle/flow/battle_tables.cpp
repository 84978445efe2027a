/*
 * Reads the battle's number tables from two JSON files and collects complaints in one text instead
 * of throwing on a missing or malformed file. Each file is handled on its own, so a failure in one
 * does not stop the other from loading.
 */
#include "battle/flow/battle_tables.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace cardfort {
namespace {

// Parsing runs with exceptions off; broken text comes back as a discarded value, which is tested
// below.
bool ReadJson(const std::filesystem::path& file, nlohmann::json& out, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem += file.filename().string() + ": missing; ";
    return false;
  }
  out = nlohmann::json::parse(in, nullptr, false);
  if (out.is_discarded()) {
    problem += file.filename().string() + ": not JSON; ";
    return false;
  }
  return true;
}

// All or nothing: one entry that is not an integer empties the result, so [10, 12.5, 14] gives no
// values, not two.
std::vector<int> IntArray(const nlohmann::json& root, const char* key, std::string& problem) {
  std::vector<int> values;
  auto found = root.find(key);
  if (found == root.end() || !found->is_array()) {
    problem += std::string(key) + ": missing; ";
    return values;
  }
  for (const auto& v : *found) {
    if (!v.is_number_integer()) {
      problem += std::string(key) + ": not whole numbers; ";
      return {};
    }
    values.push_back(v.get<int>());
  }
  return values;
}

}  // namespace

BattleTables LoadBattleTables(const std::filesystem::path& dataFolder) {
  BattleTables tables;
  nlohmann::json root;
  if (ReadJson(dataFolder / "BattleManager.json", root, tables.problem)) {
    auto found = root.find("WCPer");
    // The count must match exactly; with three rows none is read and all four bands stay at zero.
    if (found == root.end() || !found->is_array() || found->size() != tables.WCPer.size()) {
      tables.problem += "WCPer: needs 4 bands; ";
    } else {
      for (std::size_t band = 0; band < tables.WCPer.size(); ++band) {
        const auto& row = (*found)[band];
        WaveCardPerData& per = tables.WCPer[band];
        // An absent chance counts as 0 and adds nothing to the problem text.
        per.chance_B = row.value("chance_B", 0);
        per.chance_C = row.value("chance_C", 0);
        per.chance_D = row.value("chance_D", 0);
        per.chance_E = row.value("chance_E", 0);
        per.chance_F = row.value("chance_F", 0);
        per.chance_G = row.value("chance_G", 0);
      }
    }
  }
  if (ReadJson(dataFolder / "equipPrm.json", root, tables.problem)) {
    tables.setup.equipPrm_Attack = IntArray(root, "equipPrm_Attack", tables.problem);
    tables.setup.equipPrm_HP = IntArray(root, "equipPrm_HP", tables.problem);
  }
  return tables;
}

}  // namespace cardfort
