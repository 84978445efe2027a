#pragma once

#include <filesystem>

namespace cardfort::bench {

// Answered writes a second through the real server on loopback; the database is made in `folder`.
double ServerWritesPerSecond(const std::filesystem::path& folder);

struct LeaderboardFigures {
  double ownRankMs = 0;    // the median own-row read
  double loadSeconds = 0;  // filling the week
};
// The own-row read of a week with `players` entries, through the real server on loopback.
LeaderboardFigures LeaderboardOwnRank(const std::filesystem::path& folder, int players);

}  // namespace cardfort::bench
