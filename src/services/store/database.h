#pragma once

#include <filesystem>

#include <SQLiteCpp/Database.h>

namespace cardfort {

// Opens (creating when missing) the services' database and brings its tables up to date. Writes go
// through the write-ahead log, so an answered write survives the process being killed.
SQLite::Database OpenServiceDatabase(const std::filesystem::path& file);

}  // namespace cardfort
