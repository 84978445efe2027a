#pragma once

#include <functional>
#include <string>

#include "core/hooks.h"

namespace cardfort::bench {

// A backend that is always ready at a fixed server time and reports nothing anywhere, so that a
// measurement never waits on the network.
class OfflineBackend : public Backend {
 public:
  std::string GetServerTimeSTR() override { return "2026-09-20T08:15:00Z"; }
  bool ServerTimeReady() override { return true; }
  void SendEvent_FinishChapter(int) override {}
  void DeletePlayFabData(std::function<void()>, std::function<void(std::string)>) override {}
};

}  // namespace cardfort::bench
