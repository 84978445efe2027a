/*
 * Draws into either a real SDL window or an in-memory surface, and turns SDL events into Engine
 * calls. Both kinds of display end up with an SDL renderer wrapped in a Renderer, so callers draw
 * the same way into each. Pump scales mouse positions from window units to pixels and lets the
 * engine map them to the canvas; the engine queues these for its next frame, while typed text
 * reaches the focused field at once. The free functions at the end wrap SDL's clipboard, link and
 * language calls.
 */
#include "engine/display.h"

#include <cstdlib>
#include <regex>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace cardfort::engine {
namespace {

void InitVideo() {
  // The first display decides the video driver: a later call leaves it running and sets no hints.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  // Touches arrive as mouse events, so Pump needs no finger cases; the second hint stops the mouse
  // from producing touches in turn.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw NoDisplay(std::string("cannot start video: ") + SDL_GetError());
  }
  int formats = IMG_INIT_PNG;
  if ((IMG_Init(formats) & formats) != formats) throw std::runtime_error("cannot read PNG pictures");
}

}  // namespace

Display::~Display() {
  // Teardown runs from user to used: the Renderer was built on sdlRenderer_, which in turn draws
  // to the window or surface. The null checks also cover a display dropped halfway through
  // OpenWindow.
  renderer_.reset();
  if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, int width, int height) {
  // A variable that is set but empty counts as unset.
  auto set = [](const char* name) { return std::getenv(name) != nullptr && std::getenv(name)[0] != '\0'; };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    throw NoDisplay("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  InitVideo();
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL can start with a driver that shows nothing. This also catches a call after OpenHeadless:
  // video is already running on "dummy", InitVideo returns early, and NoDisplay is thrown.
  if (driver == "offscreen" || driver == "dummy" || driver.empty()) {
    throw NoDisplay("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  std::unique_ptr<Display> display(new Display());
  display->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (display->window_ == nullptr) throw NoDisplay(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(display->window_, 270, 360);
  display->sdlRenderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED);
  // Without an accelerated renderer, flags of 0 accept whichever one SDL can offer.
  if (display->sdlRenderer_ == nullptr) display->sdlRenderer_ = SDL_CreateRenderer(display->window_, -1, 0);
  if (display->sdlRenderer_ == nullptr) throw NoDisplay(std::string("cannot draw: ") + SDL_GetError());
  // SDL reads this hint when a texture is created, so it is set before the Renderer exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  display->renderer_ = std::make_unique<Renderer>(display->sdlRenderer_);
  return display;
}

std::unique_ptr<Display> Display::OpenHeadless(int width, int height) {
  // Nothing is shown, so no real video driver is asked for.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  InitVideo();
  std::unique_ptr<Display> display(new Display());
  // All members are still null here, so Resize only creates and has nothing to free.
  display->Resize(width, height);
  return display;
}

void Display::Resize(int width, int height) {
  if (window_ != nullptr) return;
  // The Renderer is replaced, not resized, so a reference taken earlier from GetRenderer ends
  // here.
  renderer_.reset();
  if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  // A failed surface is caught here too, because SDL makes no software renderer for a null
  // surface.
  if (sdlRenderer_ == nullptr) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
}

int Display::PixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  return w;
}

int Display::PixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  return h;
}

DeviceEvents Display::Pump(Engine& engine) {
  DeviceEvents out;
  int windowW = 1, windowH = 1;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &windowW, &windowH);
  // On a high-density screen a 540 wide window may have 1080 pixels: the factor is 2, a click at x
  // 100 becomes pixel 200, and PixelToCanvas brings it back to canvas x 100. The lower bound of 1
  // prevents a division by zero.
  Vec2 toPixels{static_cast<float>(PixelWidth()) / static_cast<float>(std::max(1, windowW)),
                static_cast<float>(PixelHeight()) / static_cast<float>(std::max(1, windowH))};
  auto canvasAt = [&](int x, int y) {
    return engine.PixelToCanvas({static_cast<float>(x) * toPixels.x, static_cast<float>(y) * toPixels.y});
  };
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        out.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        out.paused = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        out.resumed = true;
        break;
      case SDL_WINDOWEVENT:
        // The flag pairs each resume with an earlier minimise, so the SHOWN event of a newly
        // opened window reports nothing.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
          minimised_ = true;
          out.paused = true;
        } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                   minimised_) {
          minimised_ = false;
          out.resumed = true;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) engine.Press(canvasAt(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) engine.Release(canvasAt(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        engine.Move(canvasAt(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        engine.Wheel(canvasAt(x, y), event.wheel.preciseY);
        break;
      }
      case SDL_TEXTINPUT:
        engine.TypeText(event.text.text);
        break;
      case SDL_TEXTEDITING:
        engine.Compose(event.edit.text);
        break;
      case SDL_KEYDOWN: {
        SDL_Keycode key = event.key.keysym.sym;
        bool command = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
        // Key repeats are not filtered out, so holding Backspace goes on deleting.
        if (key == SDLK_BACKSPACE) engine.Backspace();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) engine.Submit();
        if (command && key == SDLK_v) engine.TypeText(ClipboardText());
        break;
      }
      default:
        break;
    }
  }
  // SDL's text input follows the focus and is switched only on a change. A click that focuses a
  // field is handled in the next RunFrame, so input starts in the Pump after that.
  bool wantText = engine.Focused() != nullptr;
  if (wantText != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (wantText) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  return out;
}

bool Display::SaveScreenshot(const std::filesystem::path& file) const {
  int w = PixelWidth(), h = PixelHeight();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (shot == nullptr) return false;
  bool ok =
      SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // The canvas is opaque; drop any alpha the software renderer left behind.
    auto* pixels = static_cast<std::uint8_t*>(shot->pixels);
    for (int y = 0; y < h; ++y) {
      // RGBA32 stores alpha as the fourth byte, and rows are pitch bytes apart, which may exceed w
      // * 4. With a pitch of 40, the alpha of x 1, y 2 is byte 2 * 40 + 4 + 3 = 87.
      for (int x = 0; x < w; ++x) pixels[y * shot->pitch + x * 4 + 3] = 255;
    }
    ok = IMG_SavePNG(shot, file.c_str()) == 0;
  }
  SDL_FreeSurface(shot);
  return ok;
}

void SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string ClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string out = text != nullptr ? text : "";
  // SDL hands over an allocated copy, which must go back through SDL_free once the string is
  // built.
  SDL_free(text);
  return out;
}

bool IsWebAddress(const std::string& address) {
  // The whole address must match. An upper-case scheme, a user name before the host, a query with
  // no slash before it, and any space, quote or angle bracket are all refused.
  static const std::regex kWeb(R"(^https?://[A-Za-z0-9.-]+(:[0-9]{1,5})?(/[^\s"'<>]*)?$)");
  return std::regex_match(address, kWeb);
}

bool OpenWebPage(const std::string& address) {
  if (!IsWebAddress(address)) {
    LogWarning("[Link] Refused to open an address that is not a web page.");
    return false;
  }
  return SDL_OpenURL(address.c_str()) == 0;
}

std::string SystemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = "en";
  // Only the first preference counts: French followed by Japanese gives "en". SDL ends the list
  // with a null language, so an empty list also falls back to "en".
  if (locales != nullptr && locales[0].language != nullptr && std::string(locales[0].language) == "ja") {
    language = "ja";
  }
  SDL_free(locales);
  return language;
}

}  // namespace cardfort::engine
