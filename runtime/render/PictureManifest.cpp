/*
 * Parses the manifest text into lookup tables: picture sizes and shade opacities by path, and
 * folder colours as a list of prefixes. Getting the instance loads the asset once; after that the
 * lookups only read the tables. Each line stands alone, so a refused line costs its own entry and
 * nothing else.
 */
#include "runtime/render/PictureManifest.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"

namespace rt {

namespace {

const Color3B kNeutralGrey{128, 128, 128};

// A whole decimal number within [low, high]; anything else (signs, fractions, junk) is refused.
bool parseBounded(const std::string& token, long low, long high, long* out) {
    // Nine digits at most keep the value below 1,000,000,000, which fits a 32-bit long; a
    // ten-digit token is refused even when it is only zeros in front of 64.
    if (token.empty() || token.size() > 9) return false;
    for (char c : token)
        if (c < '0' || c > '9') return false;
    errno = 0;
    long v = std::strtol(token.c_str(), nullptr, 10);
    if (errno != 0 || v < low || v > high) return false;
    *out = v;
    return true;
}

}  // namespace

PictureManifest& PictureManifest::getInstance() {
    static PictureManifest manifest;
    manifest.ensureLoaded();
    return manifest;
}

void PictureManifest::ensureLoaded() {
    if (loaded_) return;
    reload();
}

void PictureManifest::reload() {
    // Set before the file is looked for, so that a missing file is not searched for again on each
    // getInstance call.
    loaded_ = true;
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist("pictures.txt")) {
        warnOnce("manifest-missing", "picture manifest pictures.txt not found: placeholders use 64x64");
        sizes_.clear();
        folders_.clear();
        return;
    }
    loadFromText(files.getStringFromFile("pictures.txt"), "pictures.txt");
}

void PictureManifest::loadFromText(const std::string& text, const std::string& sourceName) {
    loaded_ = true;
    sizes_.clear();
    shades_.clear();
    folders_.clear();
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number logged matches the one in a text
        // editor.
        ++lineNumber;
        // Fields split at white space, so a path cannot contain a space; a '#' inside a token, as
        // in a#1.png, stays part of it.
        std::istringstream fields(line);
        std::vector<std::string> tokens;
        // A token starting with '#' begins a comment that runs to the end of the line.
        for (std::string t; fields >> t && t[0] != '#';) tokens.push_back(t);
        if (tokens.empty()) continue;

        bool ok = false;
        if (tokens[0] == "folder") {
            long r = 0, g = 0, b = 0;
            ok = tokens.size() == 5 && parseBounded(tokens[2], 0, 255, &r) &&
                 parseBounded(tokens[3], 0, 255, &g) && parseBounded(tokens[4], 0, 255, &b);
            if (ok)
                folders_.emplace_back(tokens[1], Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                                         static_cast<uint8_t>(b)));
        } else {
            long w = 0, h = 0, alpha = 0;
            // A line such as "ui/dim.png 640 1136 shade 160" fills both tables: 640 x 1136 as the
            // size and 160 as the opacity.
            const bool shade =
                tokens.size() == 5 && tokens[3] == "shade" && parseBounded(tokens[4], 0, 255, &alpha);
            ok = (tokens.size() == 3 || shade) && parseBounded(tokens[1], 1, kMaxSide, &w) &&
                 parseBounded(tokens[2], 1, kMaxSide, &h);
            if (ok) sizes_[tokens[0]] = {static_cast<int>(w), static_cast<int>(h)};
            if (ok && shade) shades_[tokens[0]] = static_cast<int>(alpha);
        }
        if (!ok)
            rt::warn(
                "%s:%d: line skipped (want \"<path> <w> <h> [shade <alpha>]\" or \"folder <prefix> <r> <g> "
                "<b>\")",
                sourceName.c_str(), lineNumber);
    }
}

bool PictureManifest::findSize(const std::string& picture, int* width, int* height) const {
    auto it = sizes_.find(picture);
    if (it == sizes_.end()) return false;
    *width = it->second.first;
    *height = it->second.second;
    return true;
}

bool PictureManifest::findShade(const std::string& picture, int* alpha) const {
    auto it = shades_.find(picture);
    if (it == shades_.end()) return false;
    *alpha = it->second;
    return true;
}

Color3B PictureManifest::folderColor(const std::string& picture) const {
    size_t best = 0;
    Color3B color = kNeutralGrey;
    for (const auto& [prefix, c] : folders_) {
        // Prefixes are compared as plain text. For "ui/buttons/ok.png" both "ui/" (3 characters)
        // and "ui/buttons/" (11) match, and the longer wins in whichever order they were listed;
        // of two equal prefixes the first listed stays.
        if (prefix.size() > best && picture.compare(0, prefix.size(), prefix) == 0) {
            best = prefix.size();
            color = c;
        }
    }
    return color;
}

}  // namespace rt
