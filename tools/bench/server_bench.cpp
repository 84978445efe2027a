// The server's figures, measured through the real HTTP server on loopback.
//
// server_writes_per_s: answered user-data writes a second, from several devices at once, each call a
// committed transaction. leaderboard_own_rank_ms: the median time of the leaderboard window's own-row
// read (the list around the player) in a week that a million players have entered.

#include "bench/server_bench.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "services/clock.h"
#include "services/http/http_server.h"
#include "services/service_host.h"

namespace cardfort::bench {
namespace {

using Clock = std::chrono::steady_clock;

// A server on a port of its own, serving from a thread until it goes out of scope.
class LoopbackServer {
 public:
  explicit LoopbackServer(ServiceHost& host) : server_(host, Options()) {
    std::string error;
    if (!server_.Bind(error)) throw std::runtime_error(error);
    thread_ = std::thread([this] { server_.Serve(); });
  }
  ~LoopbackServer() {
    server_.Stop();
    thread_.join();
  }
  std::string Address() const { return fmt::format("http://127.0.0.1:{}", server_.Port()); }

 private:
  static HttpServerOptions Options() {
    HttpServerOptions options;
    options.port = 0;
    return options;
  }
  HttpServer server_;
  std::thread thread_;
};

ServiceSettings Settings() {
  ServiceSettings settings;
  settings.weeklyStatistics = {"weekKillEnemy"};
  return settings;
}

std::string LogIn(const std::function<Response(const Request&)>& call, const std::string& customId) {
  Response answer = call({"backend", "Login", "", {{"customId", customId}, {"createAccount", true}}});
  if (!answer.ok()) throw std::runtime_error("the bench's login failed: " + answer.error);
  return answer.body.at("ticket").get<std::string>();
}

}  // namespace

double ServerWritesPerSecond(const std::filesystem::path& folder) {
  ServiceHost host(folder / "writes.db", std::make_shared<SystemClock>(), Settings());
  LoopbackServer server(host);
  constexpr int kDevices = 4;
  constexpr auto kRun = std::chrono::seconds(2);
  std::atomic<long> answered{0}, refused{0};
  std::vector<std::thread> devices;
  devices.reserve(kDevices);
  const auto start = Clock::now();
  for (int device = 0; device < kDevices; ++device) {
    devices.emplace_back([&, device] {
      auto call = MakeHttpHandler(server.Address());
      const std::string ticket = LogIn(call, fmt::format("bench-device-{}", device));
      for (long n = 0; Clock::now() - start < kRun; ++n) {
        Request write{
            "backend", "UpdateUserData", ticket, {{"data", {{"saveUploadCount", std::to_string(n)}}}}};
        (call(write).ok() ? answered : refused)++;
      }
    });
  }
  for (auto& device : devices) device.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (refused > 0) throw std::runtime_error(fmt::format("{} writes were refused", refused.load()));
  return static_cast<double>(answered) / seconds;
}

LeaderboardFigures LeaderboardOwnRank(const std::filesystem::path& folder, int players) {
  LeaderboardFigures figures;
  ServiceHost host(folder / "leaderboard.db", std::make_shared<SystemClock>(), Settings());
  // Kill counts spread as a week's are: most players a few hundred, a few far beyond.
  std::mt19937_64 random(20260105);
  std::lognormal_distribution<double> kills(6.0, 1.5);
  std::vector<ServiceHost::StatisticRow> rows;
  rows.reserve(players);
  for (int i = 0; i < players; ++i) {
    rows.push_back({fmt::format("bench-player-{}", i), fmt::format("魔王{}", i),
                    std::min<std::int64_t>(static_cast<std::int64_t>(kills(random)), 2'000'000'000)});
  }
  auto loadStart = Clock::now();
  host.LoadStatistic("weekKillEnemy", rows);
  figures.loadSeconds = std::chrono::duration<double>(Clock::now() - loadStart).count();

  LoopbackServer server(host);
  auto call = MakeHttpHandler(server.Address());
  std::vector<double> samples;
  std::uniform_int_distribution<int> anyone(0, players - 1);
  for (int round = 0; round < 41; ++round) {
    const std::string ticket = LogIn(call, fmt::format("bench-player-{}", anyone(random)));
    Request own{"backend",
                "GetListAroundPlayer",
                ticket,
                {{"statisticName", "weekKillEnemy"}, {"maxResultsCount", 1}}};
    const auto start = Clock::now();
    Response answer = call(own);
    samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!answer.ok() || answer.body.at("entries").size() != 1) {
      throw std::runtime_error("the own row was not found");
    }
  }
  std::sort(samples.begin(), samples.end());
  figures.ownRankMs = samples[samples.size() / 2];
  return figures;
}

}  // namespace cardfort::bench
