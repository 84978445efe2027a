#include "services/logic/body_fields.h"

#include <nlohmann/json.hpp>

namespace cardfort {

using nlohmann::json;

std::string CheckedText(const json& value, const char* name, TextLimits limits) {
  if (!value.is_string()) throw BadRequest(std::string(name) + " must be a text");
  const auto& text = value.get_ref<const std::string&>();
  if (text.size() < limits.minBytes || text.size() > limits.maxBytes) {
    throw BadRequest(std::string(name) + " has the wrong length");
  }
  return text;
}

std::string TextField(const json& body, const char* name, TextLimits limits) {
  if (!body.is_object() || !body.contains(name)) throw BadRequest(std::string(name) + " is missing");
  return CheckedText(body[name], name, limits);
}

std::optional<std::string> OptionalTextField(const json& body, const char* name, TextLimits limits) {
  if (!body.is_object() || !body.contains(name) || body[name].is_null()) return std::nullopt;
  return CheckedText(body[name], name, limits);
}

std::optional<std::int64_t> OptionalIntField(const json& body, const char* name, std::int64_t min,
                                             std::int64_t max) {
  if (!body.is_object() || !body.contains(name) || body[name].is_null()) return std::nullopt;
  const json& value = body[name];
  std::int64_t number = 0;
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    number = value.get<std::int64_t>();
  } else if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::uint64_t(INT64_MAX)) {
    number = static_cast<std::int64_t>(value.get<std::uint64_t>());
  } else {
    throw BadRequest(std::string(name) + " must be a whole number");
  }
  if (number < min || number > max) throw BadRequest(std::string(name) + " is out of range");
  return number;
}

std::int64_t IntField(const json& body, const char* name, std::int64_t min, std::int64_t max) {
  auto number = OptionalIntField(body, name, min, max);
  if (!number) throw BadRequest(std::string(name) + " is missing");
  return *number;
}

bool BoolField(const json& body, const char* name, bool fallback) {
  if (!body.is_object() || !body.contains(name) || body[name].is_null()) return fallback;
  if (!body[name].is_boolean()) throw BadRequest(std::string(name) + " must be true or false");
  return body[name].get<bool>();
}

const json& ObjectField(const json& body, const char* name) {
  if (!body.is_object() || !body.contains(name) || !body[name].is_object()) {
    throw BadRequest(std::string(name) + " must be an object");
  }
  return body[name];
}

std::optional<std::vector<std::string>> OptionalTextList(const json& body, const char* name,
                                                         std::size_t maxItems, TextLimits limits) {
  if (!body.is_object() || !body.contains(name) || body[name].is_null()) return std::nullopt;
  const json& list = body[name];
  if (!list.is_array() || list.size() > maxItems)
    throw BadRequest(std::string(name) + " must be a short list");
  std::vector<std::string> texts;
  for (const json& item : list) texts.push_back(CheckedText(item, name, limits));
  return texts;
}

std::size_t CountCharacters(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace cardfort
