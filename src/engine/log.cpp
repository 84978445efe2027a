/*
 * Sends every line through one shared spdlog logger, which starts with standard error alone and is
 * replaced as a whole when a log file is opened or closed. The sinks are spdlog's unlocked kind,
 * so logging calls must not overlap between threads.
 */
#include "engine/log.h"

#include <memory>
#include <vector>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace cardfort::engine {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

std::shared_ptr<spdlog::logger> MakeConsoleOnly() {
  auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
  // The sink has its own threshold, so Info lines pass the logger yet never reach standard error.
  console->set_level(spdlog::level::warn);
  auto logger = std::make_shared<spdlog::logger>("cardfort", console);
  logger->set_pattern("%v");
  logger->set_level(spdlog::level::info);
  return logger;
}

// Returns a reference to the pointer itself so that OpenLog and CloseLog can swap the logger.
std::shared_ptr<spdlog::logger>& Logger() {
  static std::shared_ptr<spdlog::logger> logger = MakeConsoleOnly();
  return logger;
}

}  // namespace

void OpenLog(const std::filesystem::path& file, std::size_t maxBytes) {
  auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
  console->set_level(spdlog::level::warn);
  console->set_pattern("%v");
  // One old file is kept beside the current one, so 2 MiB allows about 4 MiB on disk.
  auto rotating = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), maxBytes, 1);
  rotating->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
  auto logger = std::make_shared<spdlog::logger>("cardfort", spdlog::sinks_init_list{console, rotating});
  // Carries over a level set before the file was opened.
  logger->set_level(Logger()->level());
  logger->flush_on(spdlog::level::info);
  Logger() = logger;
}

void CloseLog() {
  Logger()->flush();
  // The new logger starts at Info again, whatever SetLogLevel chose.
  Logger() = MakeConsoleOnly();
}

void SetLogLevel(LogLevel lowest) { Logger()->set_level(ToSpd(lowest)); }

void WriteLog(LogLevel level, std::string_view line) { Logger()->log(ToSpd(level), line); }

}  // namespace cardfort::engine
