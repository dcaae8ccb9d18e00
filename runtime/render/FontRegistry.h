// Finds and opens the fonts the game names. A font file in the asset folder is used as it is;
// otherwise the CJK font, and the earlier screens' Korean font, map to the installed Noto Sans Mono
// CJK JP face and the Latin font to
// Liberation Serif (DejaVu Serif where it is missing). Any other name falls back to the Latin
// mapping, with one log line.
#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace rt {

class FontRegistry {
  public:
    static constexpr const char* kCjkFont = "fonts/NotoSansMonoCJKjp-Regular.otf";
    static constexpr const char* kLatinFont = "fonts/Average-Regular.ttf";
    // The earlier hub screens draw their Korean texts in this face; it is not shipped.
    static constexpr const char* kKoreanFont = "fonts/Namsan.ttf";

    // Where a font name was found: a file and the face within it (collections hold several).
    struct Source {
        std::string path;
        long faceIndex = 0;
        bool found = false;
    };

    static FontRegistry& getInstance();

    // The font for a game font name at a pixel size (clamped to 1..512), shared and owned by the
    // registry; nullptr when no font at all can be opened.
    TTF_Font* getFont(const std::string& fontFile, int pixelSize);
    Source resolve(const std::string& fontFile);
    // Closes every open font (fonts are opened again on demand).
    void closeAll();

  private:
    FontRegistry() = default;
    ~FontRegistry();
    Source resolveUncached(const std::string& fontFile);
    Source systemCjk();
    Source systemLatin();

    std::map<std::string, Source> sources_;
    std::map<std::tuple<std::string, long, int>, TTF_Font*> fonts_;
};

}  // namespace rt
