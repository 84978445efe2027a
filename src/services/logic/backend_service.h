#pragma once

#include <cstdint>

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/logic/service_context.h"
#include "services/protocol.h"

namespace cardfort {

// The game backend: custom-id login, server time, title data, per-player data, statistics with their
// leaderboards, display names and player events.
class BackendService {
 public:
  explicit BackendService(ServiceContext context) : context_(context) {}

  Response Handle(const Request& request);
  bool SetBanned(const std::string& customId, bool banned);
  void SetTitleData(const std::string& key, const std::string& value);
  bool SetUserData(const std::string& customId, const std::string& key, const std::string& value);
  void LoadStatistic(const std::string& name, const std::vector<ServiceHost::StatisticRow>& rows);

 private:
  Response Login(const nlohmann::json& body);
  Response GetServerTime(std::int64_t player, const nlohmann::json& body);
  Response GetTitleData(std::int64_t player, const nlohmann::json& body);
  Response GetUserData(std::int64_t player, const nlohmann::json& body);
  Response UpdateUserData(std::int64_t player, const nlohmann::json& body);
  Response UpdateStatistics(std::int64_t player, const nlohmann::json& body);
  Response UpdateDisplayName(std::int64_t player, const nlohmann::json& body);
  Response GetTopList(std::int64_t player, const nlohmann::json& body);
  Response GetListAroundPlayer(std::int64_t player, const nlohmann::json& body);
  Response WritePlayerEvent(std::int64_t player, const nlohmann::json& body);
  Response LinkApple(std::int64_t player, const nlohmann::json& body);

  struct Operation {
    const char* name;
    Response (BackendService::*run)(std::int64_t player, const nlohmann::json& body);
  };
  static const Operation kOperations[];

  ServiceContext context_;
};

}  // namespace cardfort
