/*
 * Opens the service database and either makes one administrative change and exits, or serves over
 * HTTP or HTTPS until SIGINT or SIGTERM arrives. Both ways work through the same ServiceHost, so
 * the database option is required for the subcommands too. Failures after parsing are thrown and
 * end in the one handler, which prints the message and returns 1.
 */
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include <CLI/CLI.hpp>

#include "services/clock.h"
#include "services/http/http_server.h"
#include "services/service_host.h"

int main(int argc, char** argv) {
  using namespace cardfort;
  CLI::App cli{"Serves Cardfort's online services to several devices, over HTTP or HTTPS."};
  std::string db, listen = "127.0.0.1:8765", certificate, key;
  cli.add_option("--db", db, "The database file (made if missing)")->required();
  cli.add_option("--listen", listen, "HOST:PORT to listen on (loopback unless told otherwise)");
  cli.add_option("--cert", certificate, "Certificate (PEM) for HTTPS");
  cli.add_option("--key", key, "Private key (PEM) for HTTPS");
  std::string version, player, name;
  auto* latest = cli.add_subcommand("set-latest-version", "Sets the game's latest version (e.g. 1.036)");
  latest->add_option("version", version)->required();
  auto* ban = cli.add_subcommand("ban", "Bars a player (by player id) from logging in");
  ban->add_option("player", player)->required();
  auto* unban = cli.add_subcommand("unban", "Lets a barred player in again");
  unban->add_option("player", player)->required();
  auto* flag = cli.add_subcommand("flag-name", "Marks a player's leaderboard name as not to be shown");
  flag->add_option("player", player)->required();
  // On a parse error or a help request this macro returns from main with the parser's own exit
  // code.
  CLI11_PARSE(cli, argc, argv);

  try {
    auto clock = std::make_shared<SystemClock>();
    ServiceSettings settings;
    settings.weeklyStatistics = {"weekKillEnemy"};
    ServiceHost host(db, clock, settings);
    if (*latest) {
      host.SetTitleData("LatestVersion", version);
      return 0;
    }
    if (*ban || *unban) {
      // The cast is true for ban and false for unban, so one call serves both.
      if (!host.SetBanned(player, static_cast<bool>(*ban))) throw std::runtime_error("no player " + player);
      return 0;
    }
    if (*flag) {
      if (!host.SetUserData(player, "rankingNameNG", "1")) throw std::runtime_error("no player " + player);
      return 0;
    }

    HttpServerOptions options;
    auto colon = listen.rfind(':');
    if (colon == std::string::npos) throw std::runtime_error("--listen takes HOST:PORT");
    options.host = listen.substr(0, colon);
    options.port = std::stoi(listen.substr(colon + 1));
    // The comparison is true when exactly one of the two was given; with neither, the server
    // speaks plain HTTP.
    if (certificate.empty() != key.empty()) throw std::runtime_error("--cert and --key go together");
    if (!certificate.empty()) options.certificate = certificate, options.key = key;
    // SIGINT and SIGTERM are taken by one thread of ours, so the server stops outside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so it must be set before any server thread starts; otherwise
    // a signal could reach one of them and end the process at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    HttpServer server(host, options);
    std::string error;
    if (!server.Bind(error)) throw std::runtime_error(error);
    std::thread waiter([&] {
      int received = 0;
      sigwait(&stopSignals, &received);
      server.Stop();
    });
    // Joining would hang if Serve returned without a signal, and destroying a joinable thread
    // would terminate the program.
    waiter.detach();
    std::printf("cardfort-server: serving %s on %s:%d\n", certificate.empty() ? "http" : "https",
                options.host.c_str(), server.Port());
    // Output to a pipe is buffered, so without the flush a waiting script might not see the line
    // while Serve runs.
    std::fflush(stdout);
    server.Serve();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cardfort-server: %s\n", e.what());
    return 1;
  }
}
