#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Reading the fields of a request body. Every reader checks the type and the bounds and throws
// BadRequest, which each service answers with its own invalid-argument error.
namespace cardfort {

struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TextLimits {
  std::size_t minBytes = 1;
  std::size_t maxBytes = 256;
};

std::string TextField(const nlohmann::json& body, const char* name, TextLimits limits = {});
std::optional<std::string> OptionalTextField(const nlohmann::json& body, const char* name,
                                             TextLimits limits = {});
std::int64_t IntField(const nlohmann::json& body, const char* name, std::int64_t min, std::int64_t max);
std::optional<std::int64_t> OptionalIntField(const nlohmann::json& body, const char* name, std::int64_t min,
                                             std::int64_t max);
bool BoolField(const nlohmann::json& body, const char* name, bool fallback);
const nlohmann::json& ObjectField(const nlohmann::json& body, const char* name);
// A list of texts; absent gives nothing, which callers read as "all".
std::optional<std::vector<std::string>> OptionalTextList(const nlohmann::json& body, const char* name,
                                                         std::size_t maxItems, TextLimits limits = {});

// Checks a text on its own, as the readers above do.
std::string CheckedText(const nlohmann::json& value, const char* name, TextLimits limits);

// The number of characters (code points) of a UTF-8 text.
std::size_t CountCharacters(const std::string& text);

}  // namespace cardfort
