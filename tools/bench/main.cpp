// cardfort-bench: measures the game's costly operations, one "name: value" a line.
//
// save_vs_floor: one save of a late-game record, over the least a save can cost: the same document
// compressed, sealed, written, synced and renamed, with one backup copy, measured in the same run.
//
// battle_logic_ms: the median frame of a heavy battle without its drawing; battle_logic_10x_ratio: the
// same with ten times the enemies, over it. battle_logic_cpu_ms and battle_logic_10x_cpu_ratio: the same
// in processor time: on a busy machine a long frame is cut into turns on the clock, a short one seldom.
// battle_frame_p99_ms: the 99th percentile of whole frames drawn by the software renderer at 540 × 960.
// physics_vs_box2d: the yardstick library's time for the battle's bodies, sensors and searches over our
// physics world's, or 0 when the two found different contacts. server_writes_per_s and
// leaderboard_own_rank_ms: the server's, through HTTP on loopback (server_bench.cpp). peak_rss_mb: the
// peak memory up to the end of the heavy battles (the start, the saves and the battles);
// peak_rss_whole_run_mb: the peak of the whole run, the long lists, the yardstick and the server included.
//
// `cardfort-bench battle [ENEMIES [FRAMES]]` runs only the heavy battle's logic (150 enemies and 300 frames
// unless told) and prints its median frame and the run's peak memory: a profiler's run of one battle size.
//
// stone_list_* and pull100_*: the frames of the equipment tab's full stone list and of a 100-pull's result
// list, standing and dragged, as medians and worst frames in milliseconds of processor time and, under
// *_clock_*, of time on the clock (list_frames.cpp). `cardfort-bench lists` prints these alone.

#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/battle_bench.h"
#include "bench/list_frames.h"
#include "bench/offline_backend.h"
#include "bench/physics_yardstick.h"
#include "bench/server_bench.h"
#include "core/gm.h"
#include "core/save_file_format.h"
#include "core/save_json.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/storage/atomic_file.h"

namespace cardfort {
double StartToTitleMs(const std::filesystem::path& assetRoot, const std::filesystem::path& scratch);
}

namespace {

using namespace cardfort;
using Clock = std::chrono::steady_clock;

StoneDB LateGameCatalogue() {
  StoneDB catalogue;
  for (auto* part : {&catalogue.stoneData_Rod, &catalogue.stoneData_Hand, &catalogue.stoneData_Ring,
                     &catalogue.stoneData_Hood, &catalogue.stoneData_Mantle, &catalogue.stoneData_Boots}) {
    for (int kind = 0; kind < 30; ++kind) {
      StoneData data;
      data.value = data.value2 = std::vector<float>(7, 1.0f);
      data.bool_Oparts = data.bool_God = kind % 3 == 0;
      part->push_back(data);
    }
  }
  return catalogue;
}

// A player far into the game: every kind levelled, a full inventory, presents and history.
void FillLateGame(SaveData& sd) {
  sd.playerNameSD = "魔王さま";
  sd.playerLevelSD = 80;
  sd.myMoney_Long = 987'654'321'000;
  std::fill(sd.monLevelBOX_SD.begin(), sd.monLevelBOX_SD.end(), 60);
  std::fill(sd.subMonLevelBOX_SD.begin(), sd.subMonLevelBOX_SD.end(), 40);
  for (int part = 0; part < 6; ++part) {
    for (int rarity = 0; rarity < 7; ++rarity) {
      for (int kind = 0; kind < 30; ++kind) {
        if (rarity >= 5 && kind % 3 != 0) continue;
        int id = part * 1000 + rarity * 100 + kind;
        sd.stoneInventory[id] = (id * 7) % 40 + 1;
        sd.stoneObtainedHistory[id] = true;
      }
      sd.stoneLockInventory[part * 1000 + rarity] = true;
    }
  }
  for (int preset = 1; preset <= 8; ++preset) {
    auto& slots = *sd.PresetArray(preset);
    for (int i = 0; i < 60; ++i) slots[i] = i % 10 < 5 ? (i / 10) * 1000 + 400 + (i + preset) % 30 : kNoStone;
  }
  for (int i = 0; i < 40; ++i) {
    sd.presentItemID.push_back(2000000 + i * 100);
    sd.presentMsg.push_back(fmt::format("ログインボーナス {}日目\nLogin bonus day {}", i, i));
    sd.presentDeleteTime.push_back(20260926);
    sd.queuedPresentKeys.push_back(fmt::format("event-reward:{}", i));
  }
}

double MedianMs(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

template <typename F>
double Measure(int rounds, F work) {
  std::vector<double> samples;
  for (int i = 0; i < rounds; ++i) {
    auto start = Clock::now();
    work();
    samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return MedianMs(samples);
}

void PrintFrames(const std::string& name, const bench::FrameFigures& f) {
  const std::pair<const char*, const bench::FrameTimes*> rows[] = {{"standing", &f.standing},
                                                                   {"scrolling", &f.scrolling},
                                                                   {"standing_clock", &f.standingClock},
                                                                   {"scrolling_clock", &f.scrollingClock}};
  for (const auto& [what, times] : rows) {
    fmt::print("{}_{}_median_ms: {:.2f}\n{}_{}_worst_ms: {:.2f}\n", name, what, times->medianMs, name, what,
               times->worstMs);
  }
}

void PrintLongLists(const std::filesystem::path& root, const std::filesystem::path& folder) {
  const bench::ListFigures lists = bench::MeasureLongLists(root, folder);
  PrintFrames("stone_list", lists.stoneList);
  PrintFrames("pull100", lists.hundredPull);
}

}  // namespace

int main(int argc, char** argv) {
  engine::SetLogLevel(engine::LogLevel::Warning);
  auto folder = std::filesystem::temp_directory_path() / fmt::format("cardfort-bench-{}", ::getpid());
  std::filesystem::create_directories(folder);
  if (argc > 1 && std::string_view(argv[1]) == "battle") {
    const int enemies = argc > 2 ? std::atoi(argv[2]) : 150;
    const int frames = argc > 3 ? std::atoi(argv[3]) : 300;
    const bench::BattleFigures figures = bench::RunHeavyBattle(
        engine::Assets::FindRoot(argv[0]), std::max(enemies, 1), std::max(frames, 1), false);
    fmt::print("battle_enemies: {}\nbattle_logic_ms: {:.3f}\nbattle_logic_cpu_ms: {:.3f}\n", enemies,
               figures.logicMedianMs, figures.logicCpuMedianMs);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak_rss_mb: {:.1f}\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::filesystem::remove_all(folder);
    return 0;
  }
  if (argc > 1 && std::string_view(argv[1]) == "lists") {
    PrintLongLists(engine::Assets::FindRoot(argv[0]), folder);
    std::filesystem::remove_all(folder);
    return 0;
  }

  bench::OfflineBackend backend;
  GMConfig config;
  config.dataFolder = folder;
  config.EncryptionPassword = "bench password";
  Content content;
  content.stoneDB = LateGameCatalogue();
  double saveMs = 0, floorMs = 0;
  {
    GM gm(config, std::move(content));
    gm.hooks.PF = &backend;
    gm.GMInit();
    gm.InitSaveDataIfNeeded();
    gm.TitleInitFinish(InitStep::VersionChecked);
    FillLateGame(gm.SD);
    gm.DataSave();  // warms the key and the files

    constexpr int kRounds = 41;
    saveMs = Measure(kRounds, [&] { gm.DataSave(); });

    nlohmann::ordered_json document;
    document["SD"] = SaveDataToJson(gm.SD);
    document["AppVersion"] = "1.035";
    const std::string text = document.dump();
    if (std::getenv("CARDFORT_BENCH_DETAIL") != nullptr) {
      fmt::print("document_bytes: {}\n", text.size());
      fmt::print("json_ms: {:.3f}\n", Measure(kRounds, [&] { (void)SaveDataToJsonText(gm.SD); }));
      fmt::print("gzip_ms: {:.3f}\n", Measure(kRounds, [&] { (void)GzipCompress(text); }));
    }
    const std::string header = std::string("CFSAVE") + char(1) + char(3);
    floorMs = Measure(kRounds, [&] {
      std::string bytes = header + Seal(GzipCompress(text), header, config.EncryptionPassword);
      engine::WriteFileAtomically(folder / "floor.es3", bytes);
      engine::WriteFileAtomically(folder / "floor.es3.bk", bytes);
    });
  }
  const double startMs = StartToTitleMs(engine::Assets::FindRoot(argv[0]), folder);
  fmt::print("start_to_title_ms: {:.1f}\n", startMs);
  fmt::print("save_ms: {:.3f}\n", saveMs);
  fmt::print("save_floor_ms: {:.3f}\n", floorMs);
  fmt::print("save_vs_floor: {:.2f}\n", saveMs / floorMs);

  const auto root = engine::Assets::FindRoot(argv[0]);
  constexpr int kEnemies = 150, kFrames = 300;
  // The logic is timed on battles that are not drawn, so that both sizes are timed alike; the whole frames
  // are timed on a drawn one.
  const bench::BattleFigures drawn = bench::RunHeavyBattle(root, kEnemies, kFrames, true);
  const bench::BattleFigures heavy = bench::RunHeavyBattle(root, kEnemies, kFrames, false);
  // Both over the same frames: the crowd takes a while to gather around the monsters, and its frames grow
  // dearer as it does.
  const bench::BattleFigures crowded = bench::RunHeavyBattle(root, 10 * kEnemies, kFrames, false);
  fmt::print("battle_live_enemies: {}\nbattle_live_shots: {}\n", heavy.liveEnemies, heavy.liveShots);
  fmt::print("battle_logic_ms: {:.3f}\n", heavy.logicMedianMs);
  fmt::print("battle_logic_10x_ratio: {:.2f}\n", crowded.logicMedianMs / heavy.logicMedianMs);
  fmt::print("battle_logic_cpu_ms: {:.3f}\n", heavy.logicCpuMedianMs);
  fmt::print("battle_logic_10x_cpu_ratio: {:.2f}\n", crowded.logicCpuMedianMs / heavy.logicCpuMedianMs);
  fmt::print("battle_frame_p99_ms: {:.3f}\n", drawn.frameP99Ms);
  {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak_rss_mb: {:.1f}\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  }
  PrintLongLists(root, folder);

  const bench::PhysicsComparison physics = bench::ComparePhysics();
  if (std::getenv("CARDFORT_BENCH_DETAIL") != nullptr) {
    fmt::print("physics_ms: {:.3f}\nbox2d_ms: {:.3f}\n", physics.oursMs, physics.libraryMs);
    fmt::print("physics_pairs: {} box2d_pairs: {} common: {}\n", physics.oursPairs, physics.libraryPairs,
               physics.commonPairs);
    fmt::print("physics_found: {} box2d_found: {}\n", physics.oursFound, physics.libraryFound);
  }
  // The times compare only when both worlds found the same contacts.
  const bool samePairs =
      physics.oursPairs == physics.commonPairs && physics.libraryPairs == physics.commonPairs;
  fmt::print("physics_vs_box2d: {:.1f}\n", samePairs ? physics.libraryMs / physics.oursMs : 0.0);

  fmt::print("server_writes_per_s: {:.0f}\n", bench::ServerWritesPerSecond(folder));
  constexpr int kWeekPlayers = 1'000'000;
  const bench::LeaderboardFigures board = bench::LeaderboardOwnRank(folder, kWeekPlayers);
  if (std::getenv("CARDFORT_BENCH_DETAIL") != nullptr) {
    fmt::print("leaderboard_players: {}\nleaderboard_load_s: {:.1f}\n", kWeekPlayers, board.loadSeconds);
  }
  fmt::print("leaderboard_own_rank_ms: {:.3f}\n", board.ownRankMs);
  std::filesystem::remove_all(folder);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("peak_rss_whole_run_mb: {:.1f}\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
