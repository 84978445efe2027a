/*
 * Turns the JSON files under a content root into one Content value, noting problems in a
 * ContentReport instead of stopping. LoadContent sets the order: scalars, record tables, numbered
 * kind folders, the two catalogues, then scene texts. Each step gets its document from
 * ParseContentFile, skips it when null so the defaults stay, and otherwise hands it to a Reader
 * that carries the path shown in messages.
 */
#include "content/content_loader.h"

#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "content/json_reader.h"

namespace cardfort {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The field name picks the file, so "stageData" reads data/stageData.json. Entries start from an
// empty path, which makes a problem in the fourth record show as "[3].title".
template <typename T>
void ReadTableFile(const fs::path& dataDir, const std::string& field, std::vector<T>& table,
                   ContentReport& report) {
  std::string shown = "data/" + field + ".json";
  json document = ParseContentFile(dataDir / (field + ".json"), shown, report);
  if (document.is_null()) return;
  content_json::Reader reader(shown, report);
  if (!document.is_array()) {
    reader.Problem("", "expected an array of records");
    return;
  }
  reader.Read(document, table, "");
}

// Reads folder/NN.json (width digits) from 0 up; a stray file name is reported, and so is a gap unless
// the table may be sparse (the kinds in a gap then stay default records that nothing may name).
template <typename T>
void ReadKindFolder(const fs::path& dataDir, const std::string& folder, int width, std::vector<T>& kinds,
                    ContentReport& report, bool sparse = false) {
  // Directory order is unspecified; the map sorts by number, which the gap check and the growing
  // resize below depend on.
  std::map<int, fs::path> files;
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and kinds stays empty.
  std::error_code error;
  for (const auto& item : fs::directory_iterator(dataDir / folder, error)) {
    std::string stem = item.path().stem().string();
    // Exactly width digits means stoi below cannot fail and no two files share a number: with
    // width 2, "07.json" is kind 7 and "7.json" is reported.
    bool numbered = item.path().extension() == ".json" && static_cast<int>(stem.size()) == width &&
                    stem.find_first_not_of("0123456789") == std::string::npos;
    if (!numbered) {
      report.Add("data/" + folder + "/" + item.path().filename().string(), "",
                 fmt::format("not a kind file (expected {} digits and .json)", width));
      continue;
    }
    files[std::stoi(stem)] = item.path();
  }
  int expected = 0;
  for (const auto& [number, path] : files) {
    std::string shown = fmt::format("data/{}/{}", folder, path.filename().string());
    // With files 00, 01 and 04, expected is 2 on reaching 04, so "kinds 2 to 3 are missing" is
    // reported under 04.json.
    if (number != expected && !sparse)
      report.Add(shown, "", fmt::format("kinds {} to {} are missing", expected, number - 1));
    // Grows before parsing, so a file that does not parse still leaves a default record in its
    // place and the index stays equal to the file number.
    kinds.resize(number + 1);
    expected = number + 1;
    json document = ParseContentFile(path, shown, report);
    if (document.is_null()) continue;
    content_json::Reader reader(shown, report);
    reader.ReadRecord(document, kinds[number], "");
  }
}

void ReadSceneTexts(const fs::path& root, Content& content, ContentReport& report) {
  for (const char* scene : kSceneTextNames) {
    std::string shown = fmt::format("text/{}.json", scene);
    json document = ParseContentFile(root / "text" / (std::string(scene) + ".json"), shown, report);
    if (document.is_null()) continue;
    content_json::Reader reader(shown, report);
    // Creates the scene's key only once its file has parsed; a scene without a readable file has
    // no key in the map.
    SceneTexts& texts = content.texts[scene];
    if (document.is_array()) {
      reader.Read(document, texts.messages, "");
    } else if (document.is_object()) {
      content_json::FieldReader fields(reader, document, "");
      fields("messages", texts.messages);
      fields("lines", texts.lines);
      fields("areas", texts.areas);
      fields.ReportUnknownKeys();
    } else {
      reader.Problem("", "expected an array of texts");
    }
  }
}

}  // namespace

// Binary mode keeps the bytes unchanged, so the position in a parse error fits the file.
json ParseContentFile(const fs::path& path, const std::string& shown, ContentReport& report) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  try {
    return json::parse(text.str());
  } catch (const json::parse_error& error) {
    report.Add(shown, "", fmt::format("not valid JSON: {}", error.what()));
    return nullptr;
  }
}

Content LoadContent(const fs::path& root, ContentReport& report) {
  Content content;
  const fs::path dataDir = root / "data";
  if (!fs::is_directory(dataDir)) report.Add("data", "", "the content folder is missing");

  json scalars = ParseContentFile(dataDir / "DB.json", "data/DB.json", report);
  if (!scalars.is_null()) {
    content_json::Reader reader("data/DB.json", report);
    // DB is spread over several files, so its scalars are visited by hand instead of through
    // ReadRecord. A record table such as "stageData" placed in DB.json is therefore reported as an
    // unknown key.
    if (scalars.is_object()) {
      content_json::FieldReader fields(reader, scalars, "");
      VisitScalarFields(fields, content.db);
      fields.ReportUnknownKeys();
    } else {
      reader.Problem("", "expected an object");
    }
  }
  // Plays the visitor's part that FieldReader has elsewhere, but turns each field name into a file
  // of its own.
  auto tables = [&](const char* field, auto& table) { ReadTableFile(dataDir, field, table, report); };
  VisitRecordTables(tables, content.db);
  ReadKindFolder(dataDir, "MD", 2, content.db.MD, report);
  ReadKindFolder(dataDir, "subMD", 2, content.db.subMD, report);
  ReadKindFolder(dataDir, "ED", 3, content.db.ED, report, /*sparse=*/true);

  // The number selects the target, since the two catalogues have different types.
  for (auto [file, read] : {std::pair<const char*, int>{"stoneDB", 0}, {"soundDB", 1}}) {
    std::string shown = fmt::format("data/{}.json", file);
    json document = ParseContentFile(dataDir / (std::string(file) + ".json"), shown, report);
    if (document.is_null()) continue;
    content_json::Reader reader(shown, report);
    if (read == 0)
      reader.ReadRecord(document, content.stoneDB, "");
    else
      reader.ReadRecord(document, content.soundDB, "");
  }
  // Must follow the loop that fills stoneDB; it runs even when stoneDB.json could not be read.
  content.stoneDB.Init();
  ReadSceneTexts(root, content, report);
  return content;
}

}  // namespace cardfort
