#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/content_report.h"
#include "content/db.h"
#include "content/scene_texts.h"
#include "content/sound_db.h"
#include "content/stone_db.h"

namespace cardfort {

// Everything the designers make, as the game holds it in memory.
struct Content {
  DB db;
  StoneDB stoneDB;
  SoundDB soundDB;
  SceneTextTables texts;
};

// Reads the content under root (the game's share folder):
//   data/DB.json                 the scalar fields and number tables of DB
//   data/<field>.json            each array of records of DB (stageData, tutorialData, ...)
//   data/MD/NN.json, data/subMD/NN.json, data/ED/NNN.json   one file a kind, numbered from 0
//   data/stoneDB.json, data/soundDB.json                    the stone and sound catalogues
//   text/<scene>.json            the scenes' numbered texts
// Every problem is added to the report with its file and entry; what could be read is kept, so the
// game runs on partial content and the content check lists all problems at once. StoneDB::Init has run.
Content LoadContent(const std::filesystem::path& root, ContentReport& report);

// The JSON of one content file, or null when the file does not exist or does not parse. A file that does
// not parse is added to the report under `shown`.
nlohmann::json ParseContentFile(const std::filesystem::path& path, const std::string& shown,
                                ContentReport& report);

// The content checks beyond reading: short tables, numbers that point nowhere, pictures and clips
// that are missing under root.
void CheckContent(const Content& content, const std::filesystem::path& root, ContentReport& report);

}  // namespace cardfort
