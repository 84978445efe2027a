#pragma once

#include <filesystem>
#include <string>

#include "app/game.h"

namespace cardfort::monkey {

// How far the player of a data folder has come.
enum class RecordAge { New, Mid, Late };

// "new", "mid" or "late"; throws on any other name.
RecordAge RecordAgeNamed(const std::string& name);
const char* NameOf(RecordAge age);

// Makes `options.dataDir` hold a player of that age, through the game's own start-up and save: the
// first start registers the player with the services, the record is filled in and saved as the game
// saves it. A new player is an empty folder.
void MakeRecord(GameOptions options, RecordAge age);

}  // namespace cardfort::monkey
