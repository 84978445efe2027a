/*
 * Fills a GMConfig from data/GM.json. The VisitFields overloads pair each JSON key with its field,
 * and LoadGMConfig sends problems to the report, so a missing or malformed file does not throw a
 * parse error at the caller.
 */
#include "core/gm_config.h"

#include <fstream>
#include <sstream>

#include "content/json_reader.h"

namespace cardfort {
template <typename V>
void VisitFields(V& v, SettingsDefaults& r) {
  v("op_autoOptionBOX", r.op_autoOptionBOX);
  v("op_DecompositionBOX", r.op_DecompositionBOX);
  v("op_VolumeBOX", r.op_VolumeBOX);
  v("op_GetMonRankBOX", r.op_GetMonRankBOX);
}

// The data folder, the password, the preference file's name, the pause-save switch and the editor
// flags are not listed, so the JSON cannot set them.
template <typename V>
void VisitFields(V& v, GMConfig& r) {
  v("UseEncryption", r.UseEncryption);
  v("UseCompression", r.UseCompression);
  v("CreateBackup", r.CreateBackup);
  v("saveFileName", r.saveFileName);
  v("presentSTR", r.presentSTR);
  v("optionSTR", r.optionSTR);
  v("settings", r.settings);
  v("lockSprite", r.lockSprite);
  v("stoneSprite", r.stoneSprite);
  v("equipmentSprite", r.equipmentSprite);
  v("settingStageMax", r.settingStageMax);
}

void LoadGMConfig(const std::filesystem::path& root, GMConfig& config, ContentReport& report) {
  const std::string shown = "data/GM.json";
  std::ifstream in(root / "data" / "GM.json", std::ios::binary);
  if (!in) {
    report.Add(shown, "", "the game manager's settings are missing");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  content_json::Reader reader(shown, report);
  try {
    // Parsing finishes before ReadRecord starts, so malformed JSON leaves config as it was.
    reader.ReadRecord(nlohmann::json::parse(text.str()), config, "");
  } catch (const nlohmann::json::parse_error& error) {
    reader.Problem("", std::string("not valid JSON: ") + error.what());
    return;
  }
  // GM joins this name to its save folder, so one like "a/b.es3" is reported; the value itself
  // stays in config.
  if (config.saveFileName.empty() || config.saveFileName.find('/') != std::string::npos ||
      config.saveFileName.find("..") != std::string::npos) {
    reader.Problem("saveFileName", "must be a plain file name");
  }
}

}  // namespace cardfort
