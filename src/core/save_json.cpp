/*
 * Converts SaveData to and from JSON by letting VisitSaveFields call a visitor with each field's
 * name and value. Writer builds a document, TextWriter appends text directly, Reader fills a
 * record, and SingleField changes one named field. ToJson and FromJson choose the conversion at
 * compile time from the field's type. A new field type therefore needs a matching branch in both
 * and a Value overload in TextWriter, or the two output forms drift apart.
 */
#include "core/save_json.h"

#include <charconv>
#include <type_traits>

#include <fmt/format.h>

namespace cardfort {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
// Recognises InsertionMap fields, which need their own branches because JSON object keys must be
// strings.
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V>
struct IsMap<InsertionMap<K, V>> : std::true_type {};

template <typename T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, PendingPresent>) {
    return Json{{"itemId", value.itemId}, {"message", value.message}};
  } else if constexpr (IsMap<T>::value) {
    Json object = Json::object();
    // The integer key becomes text, so 12 is stored as "12"; FromJson parses it back.
    value.ForEach([&](const auto& key, const auto& item) { object[std::to_string(key)] = item; });
    return object;
  } else if constexpr (std::is_same_v<T, std::vector<PendingPresent>>) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(ToJson(item));
    return array;
  } else {
    return Json(value);
  }
}

// Reads value into field when the types fit; false otherwise (field unchanged).
template <typename T>
bool FromJson(const Json& value, T& field, std::vector<std::string>& problems, const std::string& name) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return false;
    field = value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!value.is_number_integer()) return false;
    auto number = value.get<int64_t>();
    // An unsigned value above INT64_MAX would have wrapped in the signed read above, so it is
    // refused before the range test.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
    // Prevents a narrowing cast from changing the value: 3000000000 does not fit a 32-bit int and
    // is refused.
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) return false;
    field = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return false;
    field = value.get<std::string>();
  } else if constexpr (std::is_same_v<T, PendingPresent>) {
    if (!value.is_object()) return false;
    PendingPresent present;
    if (auto id = value.find("itemId"); id != value.end()) FromJson(*id, present.itemId, problems, name);
    if (auto message = value.find("message"); message != value.end()) {
      FromJson(*message, present.message, problems, name);
    }
    field = present;
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) return false;
    T items(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      typename T::value_type item{};
      // A bad element keeps its slot with a default value, so later indexes do not shift:
      // [1,"x",3] read as integers becomes 1, 0, 3, with name[1] reported.
      if (!FromJson(value[i], item, problems, name)) problems.push_back(name + "[" + std::to_string(i) + "]");
      items[i] = item;
    }
    field = std::move(items);
  } else if constexpr (IsMap<T>::value) {
    if (!value.is_object()) return false;
    T map;
    for (const auto& [key, item] : value.items()) {
      int id = 0;
      auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
      typename T::mapped_type parsed{};
      // The whole key must be a number: "12x" parses as 12 but stops early, so the entry is
      // reported as name.12x and left out.
      if (error != std::errc() || end != key.data() + key.size() || !FromJson(item, parsed, problems, name)) {
        problems.push_back(name);
        problems.back().append(".").append(key);
        continue;
      }
      map[id] = parsed;
    }
    field = std::move(map);
  }
  return true;
}

class Writer {
 public:
  Json document = Json::object();
  template <typename T>
  void operator()(const char* name, const T& field) {
    document[name] = ToJson(field);
  }
};

// Writes the record as text without building a document first; the maps alone would cost a
// quadratic number of key comparisons in an ordered document.
class TextWriter {
 public:
  // The opening brace is already present, so a length above 1 means a field has been written and a
  // comma is due. SaveDataToJsonText adds the closing brace.
  std::string text = "{";

  template <typename T>
  void operator()(const char* name, const T& field) {
    if (text.size() > 1) text += ',';
    text += '"';
    // Names are copied without escaping, so they must not contain quotes, backslashes or control
    // characters.
    text += name;
    text += "\":";
    Value(field);
  }

 private:
  void Value(bool value) { text += value ? "true" : "false"; }
  void Value(int value) { fmt::format_to(std::back_inserter(text), "{}", value); }
  void Value(int64_t value) { fmt::format_to(std::back_inserter(text), "{}", value); }
  void Value(const std::string& value) {
    // The library does the quoting and escaping. The replace handler substitutes invalid UTF-8,
    // where the default would throw and abort the save.
    text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  void Value(const PendingPresent& value) {
    text += "{\"itemId\":";
    Value(value.itemId);
    text += ",\"message\":";
    Value(value.message);
    text += '}';
  }
  template <typename T>
  void Value(const std::vector<T>& values) {
    text += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) text += ',';
      // The cast gives overload resolution a plain T, even if std::vector<bool> hands back a proxy
      // object.
      Value(static_cast<T>(values[i]));
    }
    text += ']';
  }
  template <typename V>
  void Value(const InsertionMap<int, V>& map) {
    text += '{';
    // A separate flag is needed here because text already holds everything written before this
    // map.
    bool first = true;
    map.ForEach([&](int key, const V& item) {
      if (!first) text += ',';
      first = false;
      fmt::format_to(std::back_inserter(text), "\"{}\":", key);
      Value(item);
    });
    text += '}';
  }
};

class Reader {
 public:
  Reader(const Json& document, std::vector<std::string>& problems)
      : document_(document), problems_(problems) {}
  template <typename T>
  void operator()(const char* name, T& field) {
    auto found = document_.find(name);
    // Returning without a report is what lets older files omit newer fields.
    if (found == document_.end()) return;
    if (!FromJson(*found, field, problems_, name)) problems_.push_back(name);
  }

 private:
  const Json& document_;
  std::vector<std::string>& problems_;
};

// Stricter than Reader: one bad element rejects the whole value. It keeps references to the name
// and value, so both must outlive the visit.
class SingleField {
 public:
  SingleField(const std::string& name, const Json& value) : name_(name), value_(value) {}
  bool found = false, fits = false;
  template <typename T>
  void operator()(const char* name, T& field) {
    if (found || name_ != name) return;
    found = true;
    std::vector<std::string> problems;
    // Parsing into a copy keeps the record unchanged when only part of the value fits.
    T parsed = field;
    fits = FromJson(value_, parsed, problems, name) && problems.empty();
    if (fits) field = std::move(parsed);
  }

 private:
  const std::string& name_;
  const Json& value_;
};

}  // namespace

Json SaveDataToJson(const SaveData& record) {
  Writer writer;
  VisitSaveFields(writer, record);
  // The document is a member, not a local variable, so without std::move it would be copied.
  return std::move(writer.document);
}

std::string SaveDataToJsonText(const SaveData& record) {
  TextWriter writer;
  VisitSaveFields(writer, record);
  writer.text += '}';
  return std::move(writer.text);
}

SaveData SaveDataFromJson(const Json& document, std::vector<std::string>& problems) {
  SaveData record;
  if (!document.is_object()) {
    // Reports the record as a whole; the caller still gets one with its defaults.
    problems.push_back("SD");
    return record;
  }
  Reader reader(document, problems);
  VisitSaveFields(reader, record);
  return record;
}

bool SetSaveDataField(SaveData& record, const std::string& field, const Json& value) {
  SingleField setter(field, value);
  VisitSaveFields(setter, record);
  return setter.found && setter.fits;
}

}  // namespace cardfort
