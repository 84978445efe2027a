/*
 * Loads the cutscene records and the stage description from JSON and checks what the field reader
 * cannot know, such as matching list lengths, valid indices and known motion names. Each loader
 * parses its file, reads the fields through VisitFields and then validates the result. Problems go
 * to the ContentReport and do not remove entries, so callers can receive records that failed a
 * check.
 */
#include "story/event_detail.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/content_loader.h"
#include "content/json_reader.h"

namespace cardfort {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct MotionName {
  const char* name;
  EffectMotion motion;
};
// The one list of motion names: KnownMotion and EffectMotionFromName both search it, so a new
// EffectMotion needs a row here to be usable from the data.
constexpr MotionName kMotionNames[] = {{"twinkle", EffectMotion::Twinkle},
                                       {"drip", EffectMotion::Drip},
                                       {"pulse", EffectMotion::Pulse},
                                       {"tremble", EffectMotion::Tremble},
                                       {"throb", EffectMotion::Throb}};

bool KnownMotion(const std::string& name) {
  for (const MotionName& m : kMotionNames) {
    if (name == m.name) return true;
  }
  return false;
}

// The file's JSON, or null when it is missing or broken (both reported).
json ParseFile(const fs::path& root, const std::string& shown, ContentReport& report) {
  if (!fs::exists(root / shown)) {
    report.Add(shown, "", "missing");
    // Converts to a JSON null, which both loaders take as the sign to return their empty defaults.
    return nullptr;
  }
  return ParseContentFile(root / shown, shown, report);
}

}  // namespace

// An unknown name falls back to Pulse without a report; LoadEventSceneData is where such a name is
// reported.
EffectMotion EffectMotionFromName(const std::string& name) {
  for (const MotionName& m : kMotionNames) {
    if (name == m.name) return m.motion;
  }
  return EffectMotion::Pulse;
}

std::vector<EventDetail> LoadEventDetails(const fs::path& root, ContentReport& report) {
  const std::string shown = "data/eventDetailBOX.json";
  std::vector<EventDetail> records;
  json document = ParseFile(root, shown, report);
  if (document.is_null()) return records;
  content_json::Reader reader(shown, report);
  if (!document.is_array()) {
    reader.Problem("", "expected an array of records");
    return records;
  }
  reader.Read(document, records, "");
  for (std::size_t i = 0; i < records.size(); ++i) {
    // A record with 3 voice times for 4 lines is reported but stays in the list;
    // EventManager::VoiceTime then gives 0 seconds for the fourth line.
    const EventDetail& r = records[i];
    // A line without its voice time would read past the table.
    if (r.waitTime.size() != r.set.size()) {
      reader.Problem(fmt::format("[{}].waitTime", i),
                     fmt::format("{} voice times for {} lines", r.waitTime.size(), r.set.size()));
    }
    for (std::size_t k = 0; k < r.waitTime.size(); ++k) {
      if (r.waitTime[k] < 0) reader.Problem(fmt::format("[{}].waitTime[{}]", i, k), "negative");
    }
  }
  return records;
}

EventSceneData LoadEventSceneData(const fs::path& root, ContentReport& report) {
  const std::string shown = "data/eventScene.json";
  EventSceneData data;
  json document = ParseFile(root, shown, report);
  if (document.is_null()) return data;
  content_json::Reader reader(shown, report);
  reader.ReadRecord(document, data, "");
  for (std::size_t i = 0; i < data.eventObjBOX.size(); ++i) {
    const EventObjData& e = data.eventObjBOX[i];
    if (!KnownMotion(e.motion)) reader.Problem(fmt::format("eventObjBOX[{}].motion", i), "unknown motion");
    // The third coordinate is optional, so two or three numbers pass and any other count is
    // reported.
    if (e.position.size() < 2 || e.position.size() > 3) {
      reader.Problem(fmt::format("eventObjBOX[{}].position", i), "expected [x, y] or [x, y, z]");
    }
  }
  for (std::size_t i = 0; i < data.bystanderBOX.size(); ++i) {
    const BystanderData& b = data.bystanderBOX[i];
    // Checked against the backgrounds read from the same file: with three of them 0 to 2 are
    // valid, while -1 and 3 are reported.
    if (b.backGround < 0 || b.backGround >= static_cast<int>(data.backGroundBOX.size())) {
      reader.Problem(fmt::format("bystanderBOX[{}].backGround", i), "no such background");
    }
    if (b.position.size() < 2 || b.position.size() > 3) {
      reader.Problem(fmt::format("bystanderBOX[{}].position", i), "expected [x, y] or [x, y, z]");
    }
    if (b.scale <= 0) reader.Problem(fmt::format("bystanderBOX[{}].scale", i), "not positive");
  }
  return data;
}

}  // namespace cardfort
