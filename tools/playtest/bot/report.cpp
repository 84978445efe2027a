/*
 * Turns campaign results and event trials into CSV lines, Markdown tables and an SVG chart, all
 * written to a stream the caller owns. The functions keep no state between calls, so a report can
 * be written again from a longer result at any time. Days are counted from 0 in the battle and
 * event rows and printed from 1.
 */
#include "playtest/bot/report.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace cardfort::bot {
namespace {

// Highest stage won by the end of each day.
std::vector<int> HighestByDay(const CampaignResult& result, int days) {
  // Each day first gets the best stage won on that day alone, then the second loop carries the
  // maximum forward. Wins at stage 4 on day 0 and stage 3 on day 2 give 4, 4, 4. Battles from day
  // `days` on are left out, which keeps the index in range.
  std::vector<int> out(days, 0);
  for (const auto& b : result.battles)
    if (b.won && b.day < days) out[b.day] = std::max(out[b.day], b.stage);
  for (int d = 1; d < days; ++d) out[d] = std::max(out[d], out[d - 1]);
  return out;
}

}  // namespace

void WriteCsvHeader(std::ostream& out) { out << "seed,day,stage,won,stars,playerLevel,monsterLevels,wave\n"; }

void WriteCsv(const CampaignResult& result, std::uint64_t seed, std::ostream& out) {
  for (const auto& b : result.battles)
    out << fmt::format("{},{},{},{},{},{},{},{}\n", seed, b.day + 1, b.stage, b.won ? 1 : 0, b.stars,
                       b.playerLevel, b.monsterLevels, b.wave);
}

void WriteEventSummary(const CampaignResult& result, std::uint64_t seed, std::ostream& out) {
  static const char* kNames[] = {"Easy", "Normal", "Hard", "Hell", "Hero", "Brave"};
  std::map<std::pair<int, int>, std::pair<int, int>> played;  // (event, difficulty) → (tries, day won)
  for (const auto& e : result.events) {
    // A new key starts at zero tries and day 0. Since the day is stored plus one, 0 can stand for
    // not won yet. Two defeats and then a win on day index 4 give 3 tries and day 5; battles after
    // that first win are not counted.
    auto& [tries, won] = played[{e.event, e.difficulty}];
    if (won > 0) continue;
    ++tries;
    if (e.won) won = e.day + 1;
  }
  if (played.empty()) return;
  out << "| seed | event | difficulty | tries | won on day |\n|---|---|---|---|---|\n";
  for (const auto& [key, value] : played)
    out << fmt::format("| {} | {} | {} | {} | {} |\n", seed, key.first, kNames[key.second], value.first,
                       value.second > 0 ? std::to_string(value.second) : "-");
}

namespace {

// The order of the checks matters: a trial that never started or never ended has no outcome to
// report, so both cases come before won and lost. A win on the second try after 3.46 minutes reads
// "won 3.5 (try 2)".
std::string TrialCell(const EventTrial& t) {
  if (!t.started) return "not started";
  if (!t.ended) return fmt::format("no end ({:.0f} min)", t.minutes);
  if (t.won && t.tries > 1) return fmt::format("won {:.1f} (try {})", t.minutes, t.tries);
  if (t.won) return fmt::format("won {:.1f}", t.minutes);
  return fmt::format("**lost** {:.1f} ({} tries)", t.minutes, t.tries);
}

}  // namespace

void WriteEventTable(const std::vector<EventTrial>& finished, const std::vector<EventTrial>& opening,
                     std::uint64_t seed, std::ostream& out) {
  // Both maps point into the vectors passed in, which must stay unchanged until the table is
  // written. If a cell appears twice, the later trial replaces the earlier one.
  std::map<int, std::map<int, const EventTrial*>> byEvent;
  std::map<int, const EventTrial*> first;
  for (const auto& t : finished) byEvent[t.event][t.difficulty] = &t;
  for (const auto& t : opening) first[t.event] = &t;
  // The bare index creates an empty row for an event that only an opening team played, so it still
  // shows up, with dashes under the six difficulties.
  for (const auto& [event, t] : first) byEvent[event];
  int levels = finished.empty() ? 0 : finished.front().monsterLevels;
  out << fmt::format(
      "Seed {}: won or lost, and minutes of battle time. The finished team has {} monster levels; the last "
      "column is Easy played by the team of the day the panel opened (its monster levels).\n\n",
      seed, levels);
  out << "| event | Easy | Normal | Hard | Hell | Hero | Brave | Easy when it opens |\n"
         "|---|---|---|---|---|---|---|---|\n";
  for (const auto& [event, rows] : byEvent) {
    out << "| " << event;
    for (int d = 0; d < 6; ++d) {
      auto found = rows.find(d);
      out << " | " << (found == rows.end() ? std::string("-") : TrialCell(*found->second));
    }
    auto opened = first.find(event);
    out << " | "
        << (opened == first.end()
                ? std::string("-")
                : fmt::format("{} ({})", TrialCell(*opened->second), opened->second->monsterLevels))
        << " |\n";
  }
}

// Writes one row to fit the header main prints, so the columns of the two must change together.
// The notes after it are HTML comments, which do not show in rendered Markdown.
void WriteSummary(const CampaignResult& result, std::uint64_t seed, bool upgrade, std::ostream& out) {
  std::map<int, int> tries;
  int stuck = 0;
  for (const auto& b : result.battles) {
    // Only stages that ended with a star get a figure, and it counts the battles up to and
    // including the first win. Defeats, defeat, win and a later replay at stage 3 give 3. The
    // `tries` check keeps the count from being made again for each further battle at that stage.
    if (b.stage >= 1 && b.stage <= 5 && result.bestStars[b.stage] > 0 && !tries.count(b.stage)) {
      int n = 0;
      for (const auto& c : result.battles) {
        if (c.stage != b.stage) continue;
        ++n;
        if (c.won) break;
      }
      tries[b.stage] = n;
    }
  }
  // Entry 0 is skipped, as the stages reported here count from 1.
  int threeStars = static_cast<int>(std::count(result.bestStars.begin() + 1, result.bestStars.end(), 3));
  std::string firstTries;
  for (auto [stage, n] : tries) firstTries += fmt::format("{}{}", firstTries.empty() ? "" : " ", n);
  out << fmt::format(
      "| {} | {} | {} | {} | {} | {} | {} | {} |\n", seed, upgrade ? "yes" : "no", result.battles.size(),
      firstTries.empty() ? "-" : firstTries, result.highestOnFirstDay, result.highestWon, threeStars,
      result.dayAllThreeStars < 0 ? std::string("-") : std::to_string(result.dayAllThreeStars));
  (void)stuck;
  out << fmt::format("<!-- longest stretch without progress: {} days -->\n", result.longestStuckDays);
  if (!result.stoppedBy.empty()) out << fmt::format("<!-- stopped early: {} -->\n", result.stoppedBy);
}

void WriteSvg(const std::vector<std::pair<std::uint64_t, CampaignResult>>& runs, int days,
              std::ostream& out) {
  const int w = 640, h = 360, left = 48, bottom = 36, top = 16, right = 120;
  const int plotW = w - left - right, plotH = h - top - bottom;
  // Multiplying before dividing keeps the integer result exact enough to plot: with 60 days, day
  // 59 lands at 48 + 472 × 59 / 59 = 520, the right edge. The maximum avoids a division by zero
  // when the chart covers a single day.
  auto x = [&](int day) { return left + plotW * day / std::max(1, days - 1); };
  // SVG's y axis points down, so higher stages get smaller values: stage 0 is at 324, stage 30 at
  // 170 and stage 60 at 16.
  auto y = [&](int stage) { return top + plotH - plotH * stage / 60; };
  const char* colours[] = {"#6b4fb0", "#f0506e", "#4dabf7", "#6bcf7f", "#ffc94d", "#2a1b3d"};
  out << fmt::format(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="12">)",
             w, h)
      << "\n<rect width=\"100%\" height=\"100%\" fill=\"#fff3d6\"/>\n";
  for (int s = 0; s <= 60; s += 10)
    out << fmt::format(
               R"(<line x1="{}" y1="{}" x2="{}" y2="{}" stroke="#ccc"/><text x="{}" y="{}" text-anchor="end">{}</text>)",
               left, y(s), left + plotW, y(s), left - 6, y(s) + 4, s)
        << "\n";
  // The labels are spaced to give about ten: 60 days step by 6 and show 1, 7, 13 and so on up to
  // 55. Below 10 days the division gives 0, and without the maximum the loop would never end.
  for (int d = 0; d < days; d += std::max(1, days / 10))
    out << fmt::format(R"(<text x="{}" y="{}" text-anchor="middle">{}</text>)", x(d), h - bottom + 16, d + 1)
        << "\n";
  out << fmt::format(R"(<text x="{}" y="{}" text-anchor="middle">day</text>)", left + plotW / 2, h - 4)
      << "\n";
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto& [seed, result] = runs[i];
    // A campaign ends at the last day it played: all stars reached, or stopped early.
    const int played = std::clamp(result.daysPlayed, 1, days);
    // The list has exactly `played` entries, at least one, so the loop below stays in range and
    // each line stops at the campaign's own last day.
    std::vector<int> highest = HighestByDay(result, played);
    std::string points;
    for (int d = 0; d < played; ++d) points += fmt::format("{},{} ", x(d), y(highest[d]));
    // The six colours repeat, so the seventh run is drawn in the first one's colour and only its
    // label tells them apart.
    const char* colour = colours[i % std::size(colours)];
    out << fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="2" points="{}"/>)", colour, points)
        << "\n"
        << fmt::format(R"(<text x="{}" y="{}" fill="{}">seed {}</text>)", left + plotW + 8, top + 16 + 16 * i,
                       colour, seed)
        << "\n";
  }
  out << "</svg>\n";
}

}  // namespace cardfort::bot
