/*
 * Breaks a text into lines once, in the constructor, and keeps the lines, their widths and the
 * overall size for `render`, which only places and draws them. Splitting at newlines comes first,
 * then wrapping at the width if one is set, then measuring the final lines, so `lines_` and
 * `lineWidths_` match index by index. Wrapping and alignment both go through `measure`, so the
 * outline counts the same in each. Without a font there are no lines, and the size comes from the
 * dimensions alone.
 */
#include "runtime/render/TextLayout.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/platform/Log.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/render/SurfaceOps.h"
#include "runtime/render/Utf8.h"
#include "runtime/render/TtfLibrary.h"

namespace rt {

namespace {

// Keeps empty lines: "a\n\nb" gives "a", "", "b", a trailing newline gives an empty last line, and
// empty text gives one empty entry. Dropping '\r' makes CRLF text break like LF text.
std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(current);
            current.clear();
        } else if (c != '\r') {
            current.push_back(c);
        }
    }
    out.push_back(current);
    return out;
}

// Halves go up for negative values too: -2.5 becomes -2, where std::round would give -3.
int roundToInt(float v) {
    return static_cast<int>(std::floor(v + 0.5f));
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style) : style_(style) {
    style_.outlineSize = std::max(0, style_.outlineSize);
    font_ = FontRegistry::getInstance().getFont(style_.fontFile, roundToInt(style_.fontSize));
    if (font_) inkHeight_ = ttf::FontHeight(font_);
    lineHeight_ = style_.lineHeight > 0.0f ? style_.lineHeight
                                           : static_cast<float>(font_ ? ttf::FontLineSkip(font_) : 0);

    if (!text.empty() && font_) {
        // 0 stands for no wrapping. A set width below 0.5 also rounds to 0 and so does not wrap.
        const int maxWidth = style_.dimensions.width > 0.0f ? roundToInt(style_.dimensions.width) : 0;
        for (const std::string& paragraph : splitParagraphs(text)) {
            if (maxWidth > 0)
                wrapParagraph(paragraph, maxWidth);
            else
                lines_.push_back(paragraph);
        }
        // Runs after all wrapping, so there is one width per final line, and the tallest line
        // raises `inkHeight_` before `textHeight` reads it.
        for (const std::string& line : lines_) lineWidths_.push_back(measure(line, &inkHeight_));
    }

    float width = 0.0f, height = 0.0f;
    if (!lines_.empty()) {
        width = static_cast<float>(*std::max_element(lineWidths_.begin(), lineWidths_.end()));
        height = textHeight();
    }
    // A set dimension wins even when the text is larger; `render` then clips what sticks out.
    if (style_.dimensions.width > 0.0f) width = style_.dimensions.width;
    if (style_.dimensions.height > 0.0f) height = style_.dimensions.height;
    size_ = Size(std::ceil(width), std::ceil(height));
}

int TextLayout::measure(const std::string& line, int* tallest) const {
    int w = 0, h = 0;
    // `w` and `h` stay 0 for an empty line, which is therefore as wide as its outline alone.
    if (!line.empty() && font_) ttf::SizeUTF8(font_, line.c_str(), &w, &h);
    // Some glyphs (a low underscore) reach below the font's own height; the line grows to hold them.
    if (tallest) *tallest = std::max(*tallest, h);
    return w + 2 * style_.outlineSize;
}

float TextLayout::textHeight() const {
    // Needs at least one line, since size() - 1 is unsigned and would wrap round. Three lines with
    // a step of 20, an ink height of 18 and an outline of 1 give 40 + 18 + 2 = 60.
    return lineHeight_ * static_cast<float>(lines_.size() - 1) + static_cast<float>(inkHeight_) +
           2.0f * static_cast<float>(style_.outlineSize);
}

// Fills each line greedily. Words are cut at single spaces, so a double space yields an empty word
// and comes back when the words are joined; an empty paragraph still yields one empty line.
void TextLayout::wrapParagraph(const std::string& paragraph, int maxWidth) {
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t space; (space = paragraph.find(' ', start)) != std::string::npos; start = space + 1)
        words.push_back(paragraph.substr(start, space - start));
    words.push_back(paragraph.substr(start));

    std::string line;
    // Testing `line` for emptiness would not do: a paragraph with a leading space starts with an
    // empty word, and its space would be lost.
    bool lineStarted = false;
    for (const std::string& word : words) {
        if (lineStarted) {
            std::string candidate = line + " " + word;
            if (measure(candidate) <= maxWidth) {
                line = candidate;
                continue;
            }
            lines_.push_back(line);
        }
        line = word;
        lineStarted = true;
        // A word wider than the box is broken between characters (text without spaces, as in
        // Japanese or Chinese, is one long word).
        while (measure(line) > maxWidth && utf8Length(line) > 1) {
            std::string rest;
            // Each pass stores at least one character, so the loop ends. The remainder stays open
            // as the current line, and the next word may still join it.
            breakLongWord(line, maxWidth, &rest);
            line = rest;
        }
    }
    lines_.push_back(line);
}

void TextLayout::breakLongWord(const std::string& word, int maxWidth, std::string* rest) {
    size_t fitted = utf8PrefixBytes(word, 1);  // at least one character per line
    for (size_t next = fitted; next < word.size();) {
        // A malformed byte has length 0; counting it as 1 keeps the loop moving. With three
        // characters of 3 bytes and room for two, `fitted` goes 3, 6, then 9 is too wide: 6 bytes
        // are stored and 3 are left over.
        const size_t n = std::max<size_t>(1, utf8SequenceLength(word, next));
        if (measure(word.substr(0, next + n)) > maxWidth) break;
        next += n;
        fitted = next;
    }
    lines_.push_back(word.substr(0, fitted));
    *rest = word.substr(fitted);
}

SDL_Surface* TextLayout::render() const {
    if (!font_ || lines_.empty() || size_.width < 1.0f || size_.height < 1.0f) return nullptr;
    const int width = std::min(kMaxSurfaceSide, static_cast<int>(size_.width));
    const int height = std::min(kMaxSurfaceSide, static_cast<int>(size_.height));
    if (width < static_cast<int>(size_.width) || height < static_cast<int>(size_.height))
        warnOnce("text-too-large", "a text is larger than 4096 pixels: the rest is cut off");
    SDL_Surface* target = createRgbaSurface(width, height);
    if (!target) return nullptr;

    const int outline = style_.outlineSize;
    // Turns negative when the box is shorter than the text: a box of 30 and a text of 50 give -10
    // when centred, cutting both ends equally.
    float top = 0.0f;
    if (style_.vAlignment == TextVAlignment::CENTER) top = (size_.height - textHeight()) / 2.0f;
    if (style_.vAlignment == TextVAlignment::BOTTOM) top = size_.height - textHeight();

    const auto drawRun = [&](const std::string& line, const Color4B& c, int x, int y) {
        SDL_Color color{c.r, c.g, c.b, c.a};
        SDL_Surface* glyphs = ttf::RenderUTF8_Blended(font_, line.c_str(), color);
        if (!glyphs) return;
        // The blend takes RGBA surfaces on both sides, and SDL_ttf's blended glyphs come in
        // another byte order.
        SDL_Surface* rgba = convertToRgba(glyphs);
        SDL_FreeSurface(glyphs);
        blendRgbaOver(target, rgba, x, y);
        SDL_FreeSurface(rgba);
    };

    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        const float slack = size_.width - static_cast<float>(lineWidths_[i]);
        float left = 0.0f;
        if (style_.hAlignment == TextHAlignment::CENTER) left = slack / 2.0f;
        if (style_.hAlignment == TextHAlignment::RIGHT) left = slack;
        const int x = roundToInt(left);
        const int y = roundToInt(top + lineHeight_ * static_cast<float>(i));
        if (outline > 0) {
            // The outline goes down first so that the fill covers its middle. Resetting to 0
            // matters because the fill and `measure` both expect the font without an outline.
            ttf::SetFontOutline(font_, outline);
            drawRun(lines_[i], style_.outlineColor, x, y);
            ttf::SetFontOutline(font_, 0);
        }
        // Outlined glyphs grow by `outline` on each side, so the fill moves in by the same amount
        // to sit centred on them.
        drawRun(lines_[i], style_.color, x + outline, y + outline);
    }
    return target;
}

}  // namespace rt
