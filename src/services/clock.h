#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cardfort {

using UtcTime = std::chrono::sys_seconds;

// The services' notion of now. Tests and the playtest driver set it by hand; it is read from the
// services' worker thread, so an implementation must be safe to read from any thread.
class ServiceClock {
 public:
  virtual ~ServiceClock() = default;
  virtual UtcTime Now() const = 0;
};

class SystemClock final : public ServiceClock {
 public:
  UtcTime Now() const override;
};

class ManualClock final : public ServiceClock {
 public:
  explicit ManualClock(UtcTime start) : seconds_(start.time_since_epoch().count()) {}
  UtcTime Now() const override { return UtcTime(std::chrono::seconds(seconds_.load())); }
  void Set(UtcTime now) { seconds_ = now.time_since_epoch().count(); }
  void Advance(std::chrono::seconds by) { seconds_ += by.count(); }

 private:
  std::atomic<std::int64_t> seconds_;
};

// UTC time as the services write it: "2026-01-05T09:03:07Z".
std::string FormatUtc(UtcTime time);
// Reads exactly the form that FormatUtc writes; nothing else.
std::optional<UtcTime> ParseUtc(std::string_view text);

// The Monday 00:00 UTC that begins the week holding `time`, as days since 1970-01-01.
std::int64_t WeekStartDay(UtcTime time);

}  // namespace cardfort
