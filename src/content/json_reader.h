/*
 * Fills typed records from JSON and reports mismatches instead of throwing. Reader::Read chooses
 * its branch from the field's type at compile time; a type with no branch of its own goes to
 * ReadRecord, which passes a FieldReader to that type's VisitFields. FieldReader calls Read again
 * for each key present, so nested records and arrays recurse down to plain values. The entry path
 * grows on the way, giving places such as "CD[3].cardName".
 */
#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/asset_refs.h"
#include "content/content_report.h"
#include "content/language_text.h"
#include "content/stat_type.h"

namespace cardfort::content_json {

// Lets Read recognise a vector of whatever element type and take the array branch.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// Reads one JSON value into a field of a content record, reporting every wrong type, unknown key and
// half-translated text in the report under the file and entry it came from.
class Reader {
 public:
  // The report is held by reference and must outlive the reader.
  Reader(std::string file, ContentReport& report) : file_(std::move(file)), report_(report) {}

  template <typename T>
  void Read(const nlohmann::json& value, T& field, const std::string& entry);

  template <typename T>
  void ReadRecord(const nlohmann::json& object, T& record, const std::string& entry);

  void Problem(const std::string& entry, std::string message) {
    report_.Add(file_, entry, std::move(message));
  }
  const std::string& file() const { return file_; }

 private:
  template <typename Text>
  void ReadText(const nlohmann::json& value, Text& text, const std::string& entry);

  std::string file_;
  ContentReport& report_;
};

// Visits the fields of a record, reading those the object has and remembering the keys it knows.
class FieldReader {
 public:
  // Keeps references to the reader and the JSON object, so it must not outlive either.
  FieldReader(Reader& reader, const nlohmann::json& object, std::string entry)
      : reader_(reader), object_(object), entry_(std::move(entry)) {}

  template <typename T>
  void operator()(const char* key, T& field) {
    known_.insert(key);
    auto found = object_.find(key);
    // An absent key is not a problem: the field keeps its default.
    if (found == object_.end()) return;
    reader_.Read(*found, field, entry_.empty() ? std::string(key) : entry_ + "." + key);
  }

  // Call only after the fields have been visited; known_ fills up during the visit, and a key not
  // yet visited would be reported as unknown.
  void ReportUnknownKeys() {
    for (const auto& [key, value] : object_.items()) {
      if (!known_.contains(key)) reader_.Problem(entry_.empty() ? key : entry_ + "." + key, "unknown key");
    }
  }

 private:
  Reader& reader_;
  const nlohmann::json& object_;
  std::string entry_;
  std::set<std::string> known_;
};

template <typename T>
void Reader::ReadRecord(const nlohmann::json& object, T& record, const std::string& entry) {
  if (!object.is_object()) {
    Problem(entry, "expected an object");
    return;
  }
  FieldReader fields(*this, object, entry);
  // VisitFields is found through the record's namespace, so a new record type needs an overload
  // beside it.
  VisitFields(fields, record);
  fields.ReportUnknownKeys();
}

template <typename Text>
void Reader::ReadText(const nlohmann::json& value, Text& text, const std::string& entry) {
  if (!value.is_object()) {
    Problem(entry, R"(expected a text {"ja": ..., "en": ...})");
    return;
  }
  for (const auto& [key, part] : value.items()) {
    std::string where = entry;
    where.append(".").append(key);
    if (key != "ja" && key != "en") Problem(where, "unknown key");
    if (!part.is_string()) Problem(where, "expected a string");
  }
  // A side that is absent or not a string becomes empty, overwriting what the text held before.
  auto side = [&](const char* key) {
    auto found = value.find(key);
    return found != value.end() && found->is_string() ? found->template get<std::string>() : std::string();
  };
  text.JAP = side("ja");
  text.ENG = side("en");
  // Both sides empty is accepted; one alone is not. {"ja": "x", "en": 5} gives two reports:
  // "expected a string" and "missing English translation".
  if (text.JAP.empty() != text.ENG.empty()) {
    Problem(entry, text.JAP.empty() ? "missing Japanese translation" : "missing English translation");
  }
}

template <typename T>
void Reader::Read(const nlohmann::json& value, T& field, const std::string& entry) {
  // Must come before the integral branch, because bool also counts as an integral type.
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean())
      field = value.get<bool>();
    else
      Problem(entry, "expected true or false");
  } else if constexpr (std::is_integral_v<T>) {
    if (value.is_number_integer()) {
      // Compared in 64 bits before narrowing: 3000000000 for a 32-bit int is reported and the
      // field keeps its value. A number written 1.0 is a float in JSON and fails the whole-number
      // test above.
      auto number = value.get<int64_t>();
      if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
        Problem(entry, "number out of range");
      } else {
        field = static_cast<T>(number);
      }
    } else {
      Problem(entry, "expected a whole number");
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    // Whole numbers are accepted too, so 2 is a valid float.
    if (value.is_number())
      field = value.get<T>();
    else
      Problem(entry, "expected a number");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string())
      field = value.get<std::string>();
    else
      Problem(entry, "expected a string");
  } else if constexpr (std::is_same_v<T, LanguageText> || std::is_same_v<T, LanguageTextArea>) {
    ReadText(value, field, entry);
  } else if constexpr (std::is_same_v<T, Sprite> || std::is_same_v<T, SoundClip> ||
                       std::is_same_v<T, ObjectTemplate>) {
    if (!value.is_string()) {
      Problem(entry, "expected a name");
      return;
    }
    field.name = value.get<std::string>();
    // An empty name is stored without a report and stays out of the asset lists. Sprite and clip
    // names are listed with their place; an ObjectTemplate name is only stored.
    if (field.name.empty()) return;
    if constexpr (std::is_same_v<T, Sprite>) report_.sprites.push_back({file_, entry, field.name});
    if constexpr (std::is_same_v<T, SoundClip>) report_.clips.push_back({file_, entry, field.name});
  } else if constexpr (std::is_same_v<T, StatType>) {
    // An effect kind may be given by name or by number; the number must lie in 0 to kStatTypeCount
    // - 1 before it is cast.
    if (value.is_string()) {
      auto type = StatTypeFromName(value.get<std::string>());
      if (type)
        field = *type;
      else
        Problem(entry, "unknown effect kind " + value.get<std::string>());
    } else if (value.is_number_integer() && value.get<int64_t>() >= 0 &&
               value.get<int64_t>() < kStatTypeCount) {
      field = static_cast<StatType>(value.get<int>());
    } else {
      Problem(entry, "expected an effect kind");
    }
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) {
      Problem(entry, "expected an array");
      return;
    }
    field.clear();
    field.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      // Read into a local first, since the elements of a vector<bool> cannot be bound to a bool
      // reference. A bad element is still pushed with its default, so later indices hold: [5, "x",
      // 7] becomes 5, 0, 7.
      typename T::value_type item{};
      Read(value[i], item, entry + "[" + std::to_string(i) + "]");
      field.push_back(std::move(item));
    }
  } else {
    ReadRecord(value, field, entry);
  }
}

}  // namespace cardfort::content_json
