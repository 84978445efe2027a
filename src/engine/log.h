#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/format.h>

namespace cardfort::engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The game's log: a bounded file in the data folder, and standard error for warnings and worse.
// Until OpenLog is called, lines go to standard error only.
void OpenLog(const std::filesystem::path& file, std::size_t maxBytes = 2 * 1024 * 1024);
void CloseLog();
void SetLogLevel(LogLevel lowest);
void WriteLog(LogLevel level, std::string_view line);

template <typename... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace cardfort::engine
