// The picture manifest (asset "pictures.txt"): the size of every picture the game names and the
// panel colour of each folder, so that a missing picture can stand in as placeholder art that
// fits its layout. The file format is described at the top of assets/pictures.txt.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/base/Types.h"

namespace rt {

class PictureManifest {
  public:
    static constexpr int kMaxSide = 4096;

    // The process-wide manifest, read from the asset "pictures.txt" on first use.
    static PictureManifest& getInstance();

    // Replaces the entries with those parsed from `text`; a bad line is skipped with a log line
    // naming `sourceName` and the line number.
    void loadFromText(const std::string& text, const std::string& sourceName);
    // Reads "pictures.txt" from the asset folder again (an absent file leaves the manifest empty).
    void reload();

    // The listed size of a picture, in pixels; false when the manifest does not list it.
    bool findSize(const std::string& picture, int* width, int* height) const;
    // A picture listed as a shade ("<path> <w> <h> shade <alpha>"): a dim that lets the screen
    // beneath show through; its opacity 0..255. False for an ordinary picture.
    bool findShade(const std::string& picture, int* alpha) const;
    // The colour of the longest folder prefix that the path starts with, or a neutral grey.
    Color3B folderColor(const std::string& picture) const;
    size_t pictureCount() const { return sizes_.size(); }

  private:
    PictureManifest() = default;
    void ensureLoaded();

    bool loaded_ = false;
    std::map<std::string, std::pair<int, int>> sizes_;
    std::map<std::string, int> shades_;
    std::vector<std::pair<std::string, Color3B>> folders_;
};

}  // namespace rt
