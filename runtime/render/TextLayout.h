// Lays TrueType text out in lines (breaks at "\n", word wrap at a width) with real font metrics,
// and renders it into an RGBA surface. Labels and the stand-in panels draw text through it.
#pragma once

#include <string>
#include <vector>

#include "runtime/base/Types.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace rt {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextStyle {
    std::string fontFile;
    float fontSize = 12.0f;
    Color4B color = Color4B::WHITE;
    int outlineSize = 0;  // pixels around every glyph; 0 for none
    Color4B outlineColor = Color4B::BLACK;
    float lineHeight = 0.0f;  // distance between line tops; 0 or less: the font's own
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    Size dimensions;  // a width above 0 wraps words at it; a height above 0 fixes the box height
};

class TextLayout {
  public:
    // Surfaces are never made larger than this on either side (longer text is cut off).
    static constexpr int kMaxSurfaceSide = 4096;

    TextLayout() = default;
    TextLayout(const std::string& text, const TextStyle& style);

    // The extent of the text in pixels (design units): the widest line and every line's height,
    // outline included; the dimensions where they are set. Zero for empty text without dimensions.
    Size size() const { return size_; }
    const std::vector<std::string>& lines() const { return lines_; }
    float lineHeight() const { return lineHeight_; }
    bool hasFont() const { return font_ != nullptr; }

    // A new RGBA surface of size() holding the text, or nullptr when there is nothing to draw.
    SDL_Surface* render() const;

  private:
    // The line's width, outline included; raises `tallest` to the line's height when given.
    int measure(const std::string& line, int* tallest = nullptr) const;
    // Every line's step plus the last line's height, outline included.
    float textHeight() const;
    void wrapParagraph(const std::string& paragraph, int maxWidth);
    void breakLongWord(const std::string& word, int maxWidth, std::string* rest);

    TextStyle style_;
    TTF_Font* font_ = nullptr;
    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;
    float lineHeight_ = 0.0f;
    int inkHeight_ = 0;  // the font's height, or the tallest line's when a glyph reaches beyond it
    Size size_;
};

}  // namespace rt
