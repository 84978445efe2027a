#pragma once

#include <functional>
#include <map>
#include <string>

namespace cardfort {

class PlayfabManager;
class FirestoreManager;
class LocalNotificationManager;

// What the app hands the title scene: the online parts (also reachable through the game manager), the
// music, the toast and the cloud-save window, the outside pages, the editor switches and the device.
struct TitleContext {
  PlayfabManager* PF = nullptr;
  FirestoreManager* FB = nullptr;
  LocalNotificationManager* notifications = nullptr;

  std::function<void(int clip)> playBgm;
  std::function<void()> stopBgm;
  std::function<void(const std::string& text)> toast;
  std::function<void()> openCloudSave;  // GM.CS_Open; absent until the cloud-save window exists

  // Outside pages by name (the settings' "pages": "privacyPolicy", "termsOfUse", "storePage", ...); an empty
  // or missing address opens nothing and says so.
  std::map<std::string, std::string> pages;
  std::function<bool(const std::string& address)> openPage;
  std::function<void(const std::string& text)> copyToClipboard;

  bool adRewardNG = false;     // editor switch: every online step after the first fails
  std::string systemLanguage;  // "ja" or "en"
};

}  // namespace cardfort
