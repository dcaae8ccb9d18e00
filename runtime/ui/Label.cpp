#include "runtime/ui/Label.h"

#include "runtime/render/FontRegistry.h"
#include "runtime/render/QuadDraw.h"
#include "runtime/render/Texture.h"

namespace rt {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createAutoreleased<Label>(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::init() {
    if (!Node::init()) return false;
    style_.fontFile = FontRegistry::kLatinFont;
    relayout();
    return true;
}

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                 TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init()) return false;
    text_ = text;
    style_.fontFile = fontFile;
    style_.fontSize = fontSize;
    style_.dimensions = dimensions;
    style_.hAlignment = hAlignment;
    style_.vAlignment = vAlignment;
    relayout();
    return true;
}

Label::~Label() {
    if (texture_) texture_->release();
}

void Label::relayout() {
    layout_ = TextLayout(text_, style_);
    setContentSize(layout_.size());
    textureDirty_ = true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFont(const std::string& fontFile, float fontSize) {
    style_.fontFile = fontFile;
    style_.fontSize = fontSize;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == style_.color) return;
    style_.color = color;
    textureDirty_ = true;
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    style_.hAlignment = alignment;
    textureDirty_ = true;
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    style_.vAlignment = alignment;
    textureDirty_ = true;
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setHorizontalAlignment(hAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
}

void Label::setLineHeight(float height) {
    style_.lineHeight = height;
    relayout();
}

void Label::setDimensions(float width, float height) {
    style_.dimensions = Size(width, height);
    relayout();
}

void Label::enableOutline(const Color4B& outlineColor, int outlineSize) {
    style_.outlineColor = outlineColor;
    style_.outlineSize = outlineSize > 0 ? outlineSize : 1;
    relayout();
}

void Label::disableOutline() {
    if (style_.outlineSize == 0) return;
    style_.outlineSize = 0;
    relayout();
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (textureDirty_) {
        // The layout is kept in step with every setter, so only the pixels are made here.
        layout_ = TextLayout(text_, style_);
        if (texture_) texture_->release();
        texture_ = nullptr;
        if (SDL_Surface* pixels = layout_.render()) {
            texture_ = Texture::createWithSurface(pixels, std::string());
            texture_->retain();
        }
        textureDirty_ = false;
    }
    if (!texture_) return;
    // The picture hangs from the top of the box (it is only smaller when cut at the size limit).
    const Size size = texture_->getContentSize();
    drawTexturedQuad(renderer, texture_, Rect(Vec2(), size),
                     Rect(0.0f, contentSize_.height - size.height, size.width, size.height), nodeToWorld,
                     Color4B(displayedColor_, displayedOpacity_));
}

}  // namespace rt
