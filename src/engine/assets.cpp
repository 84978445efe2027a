/*
 * Loads pictures from art/ into textures, finds the installed data folder and checks it against
 * its list, and picks the fonts. Whole pictures and cut parts share one cache, which holds each
 * texture for the life of the Assets object. A picture that fails to load throws MissingAsset and
 * is not cached, so a later request reads the file again. FindRoot, CheckComplete and FindFonts
 * use no object state and can run before there is a renderer.
 */
#include "engine/assets.h"

#include <fstream>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>

namespace cardfort::engine {

Assets::Assets(Renderer& renderer, std::filesystem::path root)
    : renderer_(renderer), root_(std::move(root)) {}

std::shared_ptr<Texture> Assets::Picture(const std::string& name) {
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return it->second;
  std::filesystem::path file = root_ / "art" / (name + ".png");
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (surface == nullptr) throw MissingAsset("missing picture " + file.string());
  auto texture = renderer_.MakeTexture(surface);
  // The surface is freed before the texture is checked, so the throw below does not leak it.
  SDL_FreeSurface(surface);
  if (!texture) throw MissingAsset("cannot use picture " + file.string());
  pictures_[name] = texture;
  return texture;
}

std::shared_ptr<Texture> Assets::PicturePart(const std::string& name, const Rect& part) {
  // Whole pixels, cut as the renderer cuts a source rectangle.
  const SDL_Rect cut{static_cast<int>(part.x), static_cast<int>(part.y), static_cast<int>(part.w),
                     static_cast<int>(part.h)};
  // The truncated numbers form the key, so rectangles that differ only in fractions share a
  // texture: x 10.7 and x 10.2 both give "@10,".
  const std::string key = name + "@" + std::to_string(cut.x) + "," + std::to_string(cut.y) + "," +
                          std::to_string(cut.w) + "," + std::to_string(cut.h);
  auto it = pictures_.find(key);
  if (it != pictures_.end()) return it->second;
  std::filesystem::path file = root_ / "art" / (name + ".png");
  SDL_Surface* whole = IMG_Load(file.c_str());
  if (whole == nullptr) throw MissingAsset("missing picture " + file.string());
  SDL_Rect inside{};
  const SDL_Rect bounds{0, 0, whole->w, whole->h};
  // The part must lie wholly inside the picture; a partial overlap, such as x 90 with w 20 in a
  // picture 100 wide, is refused rather than cut short.
  if (SDL_IntersectRect(&cut, &bounds, &inside) == SDL_FALSE || inside.w != cut.w || inside.h != cut.h) {
    SDL_FreeSurface(whole);
    throw MissingAsset("picture " + file.string() + " is smaller than the part asked of it");
  }
  SDL_Surface* band =
      SDL_CreateRGBSurfaceWithFormat(0, cut.w, cut.h, whole->format->BitsPerPixel, whole->format->format);
  std::shared_ptr<Texture> texture;
  if (band != nullptr) {
    // A plain copy of the pixels, alpha and all.
    SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
    SDL_Rect from = cut;
    if (SDL_BlitSurface(whole, &from, band, nullptr) == 0) texture = renderer_.MakeTexture(band);
    SDL_FreeSurface(band);
  }
  SDL_FreeSurface(whole);
  if (!texture) throw MissingAsset("cannot use picture " + file.string());
  pictures_[key] = texture;
  return texture;
}

// A cached picture counts without a look at the disk; a file on disk counts without being decoded,
// so Picture can still throw after a true here.
bool Assets::HasPicture(const std::string& name) const {
  return pictures_.count(name) != 0 || std::filesystem::exists(root_ / "art" / (name + ".png"));
}

std::string Assets::ReadText(const std::string& relative) const {
  std::ifstream in(root_ / relative, std::ios::binary);
  if (!in) throw MissingAsset("missing file " + (root_ / relative).string());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path Assets::FindRoot(const std::filesystem::path& program) {
  std::error_code error;
  // The running program's own file, wherever it was started from; the name it was started by otherwise.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::weakly_canonical(program, error);
  // Up from the program's folder and across: /opt/game/bin/cardfort gives
  // /opt/game/share/cardfort.
  std::filesystem::path bin = self.parent_path();
  return bin.parent_path() / "share" / "cardfort";
}

void Assets::CheckComplete(const std::filesystem::path& root) {
  const std::filesystem::path list = root / "assets.txt";
  std::ifstream in(list);
  if (!in) throw MissingAsset("missing " + list.string() + ": the game's files are not installed there");
  std::string relative;
  while (std::getline(in, relative)) {
    if (relative.empty()) continue;
    std::error_code error;
    // With the error code, a path that cannot be examined counts as missing instead of throwing a
    // filesystem error.
    if (!std::filesystem::is_regular_file(root / relative, error)) {
      throw MissingAsset("missing asset " + (root / relative).string());
    }
  }
}

std::vector<std::filesystem::path> FindFonts() {
  const char* kCandidates[] = {
      "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf",
      "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
  };
  std::vector<std::filesystem::path> fonts;
  bool havePrimary = false;
  for (const char* candidate : kCandidates) {
    if (!std::filesystem::exists(candidate)) continue;
    bool isMplus = std::string_view(candidate).find("Mplus2") != std::string_view::npos;
    // Only the first Mplus2 file found is taken, while DejaVu is added whenever it exists and
    // comes first when there is no Mplus2.
    if (isMplus && havePrimary) continue;
    havePrimary = havePrimary || isMplus;
    fonts.emplace_back(candidate);
  }
  return fonts;
}

}  // namespace cardfort::engine
