#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace cardfort::engine {

class MissingAsset : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game's built pictures and data, read from one folder (share/cardfort).
class Assets {
 public:
  Assets(Renderer& renderer, std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Path(const std::string& relative) const { return root_ / relative; }
  // A picture by its name under art/, without extension ("ui/button-gold"). Throws MissingAsset.
  std::shared_ptr<Texture> Picture(const std::string& name);
  // Only the part of a picture that falls in whole pixels of `part`, kept on its own: a screen that shows a
  // band of a large picture holds the band alone. The same as drawing the picture with `part` as source.
  std::shared_ptr<Texture> PicturePart(const std::string& name, const Rect& part);
  bool HasPicture(const std::string& name) const;
  std::string ReadText(const std::string& relative) const;

  // The folder holding the assets beside a program in bin/: ../share/cardfort.
  static std::filesystem::path FindRoot(const std::filesystem::path& program);
  // Throws MissingAsset naming the first file of the build's list (assets.txt) that the folder lacks, or
  // the list itself. The scenes draw stand-ins for some missing pictures, so a broken installation is
  // caught here, before anything runs.
  static void CheckComplete(const std::filesystem::path& root);

 private:
  Renderer& renderer_;
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> pictures_;
};

// The fonts the game draws with: the primary face first, then the fallbacks for what it lacks.
std::vector<std::filesystem::path> FindFonts();

}  // namespace cardfort::engine
