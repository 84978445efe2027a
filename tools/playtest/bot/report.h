#pragma once

#include <ostream>

#include "playtest/bot/campaign.h"

namespace cardfort::bot {

// One line per battle, after one header line.
void WriteCsvHeader(std::ostream& out);
void WriteCsv(const CampaignResult& result, std::uint64_t seed, std::ostream& out);
// The figures a reader checks first, as a Markdown table.
void WriteSummary(const CampaignResult& result, std::uint64_t seed, bool upgrade, std::ostream& out);
// Each event difficulty played: the day of its first win (or none) and the tries it took.
void WriteEventSummary(const CampaignResult& result, std::uint64_t seed, std::ostream& out);
// Each event stage by difficulty, won or lost and in how many minutes of battle: the finished team's
// rows, and each event's easiest difficulty played by the team of the day its panel opened.
void WriteEventTable(const std::vector<EventTrial>& finished, const std::vector<EventTrial>& opening,
                     std::uint64_t seed, std::ostream& out);
// Highest stage won and three-star stages by day, as a line chart.
void WriteSvg(const std::vector<std::pair<std::uint64_t, CampaignResult>>& runs, int days, std::ostream& out);

}  // namespace cardfort::bot
