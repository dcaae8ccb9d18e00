// A TrueType text label. Its content size is the real extent of the rendered text (lines broken
// at "\n" and, with a box width, wrapped at words), so layouts and hit tests that depend on it
// work headless too. The text picture is redrawn only after a change.
#pragma once

#include <string>

#include "runtime/render/TextLayout.h"
#include "runtime/scene/Node.h"

namespace rt {

class Texture;

class Label : public Node {
  public:
    // `dimensions` 0 x 0: the label takes the size of its text; a width wraps words at it, a height
    // fixes the box height (the text is placed in it by the vertical alignment).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(0.0f, 0.0f),
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    bool init() override;
    bool init(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
              TextHAlignment hAlignment, TextVAlignment vAlignment);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFont(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return style_.fontFile; }
    float getFontSize() const { return style_.fontSize; }
    // The colour of the glyphs (white by default); the node colour tints on top of it.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return style_.color; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return style_.hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return style_.vAlignment; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    // Distance between the tops of consecutive lines; 0 or less restores the font's own.
    void setLineHeight(float height);
    float getLineHeight() const { return layout_.lineHeight(); }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return style_.dimensions; }
    // An outline of `outlineSize` pixels (1 when 0 or less) around every glyph; it adds twice its
    // size to the label's width and height.
    void enableOutline(const Color4B& outlineColor, int outlineSize = 1);
    void disableOutline();
    int getOutlineSize() const { return style_.outlineSize; }
    const Color4B& getOutlineColor() const { return style_.outlineColor; }
    int getStringNumLines() const { return static_cast<int>(layout_.lines().size()); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* kindName() const override { return "Label"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    Label() = default;

  private:
    // Lays the text out again (content size now); the picture is redrawn at the next draw.
    void relayout();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    Texture* texture_ = nullptr;
    bool textureDirty_ = true;
};

}  // namespace rt
