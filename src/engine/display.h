#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/renderer.h"

struct SDL_Window;
struct SDL_Surface;

namespace cardfort::engine {

class Engine;

class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the device told the game between two frames.
struct DeviceEvents {
  bool quit = false;
  bool paused = false;   // the app went to the background
  bool resumed = false;  // and came back
};

// The place the game draws into: a real window, or a picture in memory for tests and the test driver.
class Display {
 public:
  ~Display();
  // A resizable portrait window. Throws NoDisplay when there is no real display to open it on.
  static std::unique_ptr<Display> OpenWindow(const std::string& title, int width, int height);
  // An off-screen picture of this many pixels, drawn by the software renderer: the same bytes every run.
  static std::unique_ptr<Display> OpenHeadless(int width, int height);

  Renderer& GetRenderer() { return *renderer_; }
  int PixelWidth() const;
  int PixelHeight() const;
  void Resize(int width, int height);  // headless only
  bool Headless() const { return window_ == nullptr; }

  // Reads the device's events into the engine's input. Only for a window.
  DeviceEvents Pump(Engine& engine);
  // Writes what was last drawn as a PNG.
  bool SaveScreenshot(const std::filesystem::path& file) const;

 private:
  Display() = default;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  struct SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool minimised_ = false;
};

// The device's clipboard, outside pages and language.
void SetClipboardText(const std::string& text);
std::string ClipboardText();
// Opens an http or https address in the browser; refuses anything else. Returns whether it was opened.
bool OpenWebPage(const std::string& address);
bool IsWebAddress(const std::string& address);
// "ja" when the device's preferred language is Japanese, otherwise "en".
std::string SystemLanguage();

}  // namespace cardfort::engine
