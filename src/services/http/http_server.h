#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/service_host.h"

namespace cardfort {

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 8765;
  // Both set: HTTPS with this certificate and key (PEM files).
  std::optional<std::filesystem::path> certificate, key;
};

// Serves a ServiceHost over HTTP, one call at a time against its database. Refuses what it cannot
// read safely (no length, a compressed or oversized body, malformed JSON, an unknown path) with a 4xx.
class HttpServer {
 public:
  HttpServer(ServiceHost& host, HttpServerOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds; false with the reason in `error` when the address cannot be had.
  bool Bind(std::string& error);
  // The port bound (useful with port 0).
  int Port() const;
  // Serves until Stop is called from another thread or a signal handler's thread.
  void Serve();
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The client side: a handler for the worker transport that makes each call a round trip to the server
// at `address` (https://host[:port], or http:// to this machine only). Certificates are checked against
// the system's authorities, or against `caFile` when given.
std::function<Response(const Request&)> MakeHttpHandler(const std::string& address,
                                                        std::optional<std::filesystem::path> caFile = {});

}  // namespace cardfort
