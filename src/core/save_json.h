#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save_data.h"

namespace cardfort {

// The record as a keyed document under its field names, maps in their enumeration order.
nlohmann::ordered_json SaveDataToJson(const SaveData& record);

// The same document as compact JSON text, written directly (the save path's fast form).
std::string SaveDataToJsonText(const SaveData& record);

// Reads a record back. A missing field keeps its default (older files lack newer fields); a field or
// entry of the wrong type keeps its default too and is listed in `problems`. Unknown keys are ignored.
SaveData SaveDataFromJson(const nlohmann::ordered_json& document, std::vector<std::string>& problems);

// Sets one field from JSON, as the test driver's `set FIELD JSON` does. False when no field has that
// name or the value does not fit it.
bool SetSaveDataField(SaveData& record, const std::string& field, const nlohmann::ordered_json& value);

}  // namespace cardfort
