#include "runtime/ui/EditBox.h"

#include <SDL.h>

#include "runtime/app/Director.h"
#include "runtime/input/EventDispatcher.h"
#include "runtime/input/Touch.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/render/QuadDraw.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"
#include "runtime/render/TextureCache.h"
#include "runtime/render/Utf8.h"
#include "runtime/ui/EditBoxDelegate.h"

namespace rt {

namespace {

WeakPtr<EditBox>& editingBox() {
    static WeakPtr<EditBox> box;
    return box;
}

// Well-formed text without control characters (line breaks, tabs, escapes): one line of letters.
std::string cleanLine(const std::string& text) {
    std::string clean = utf8Sanitize(text);
    std::string out;
    out.reserve(clean.size());
    for (char c : clean) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) out.push_back(c);
    }
    return out;
}

constexpr float kTextPadding = 8.0f;
const Color3B kPanelFill{60, 60, 70};

}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& backgroundFile) {
    return createAutoreleased<EditBox>(size, backgroundFile);
}

bool EditBox::init(const Size& size, const std::string& backgroundFile) {
    if (!Node::init()) return false;
    setContentSize(size);
    fontFile_ = FontRegistry::kLatinFont;
    if (!backgroundFile.empty()) {
        background_ = TextureCache::getInstance().addImage(backgroundFile);
        if (background_) background_->retain();
    }
    return true;
}

EditBox::~EditBox() {
    if (background_) background_->release();
    if (textPicture_) textPicture_->release();
}

EditBox* EditBox::getEditingBox() {
    return editingBox().get();
}

void EditBox::setFont(const std::string& fontFile, float fontSize) {
    fontFile_ = fontFile;
    fontSize_ = fontSize;
}

void EditBox::setText(const std::string& text) {
    text_ = cleanLine(text);
}

bool EditBox::isEditing() const {
    return editingBox().get() == this;
}

void EditBox::beginEditing() {
    if (isEditing()) return;
    if (EditBox* other = editingBox().get()) other->endEditing();
    editingBox().reset(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    editingBox().reset();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::changeText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::insertText(const std::string& text) {
    std::string typed = cleanLine(text);
    if (maxLength_ > 0) {
        const size_t used = utf8Length(text_);
        const size_t room =
            used >= static_cast<size_t>(maxLength_) ? 0 : static_cast<size_t>(maxLength_) - used;
        typed.resize(utf8PrefixBytes(typed, room));
    }
    if (!typed.empty()) changeText(text_ + typed);
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    changeText(text_.substr(0, utf8LastCodePointStart(text_)));
}

void EditBox::returnPressed() {
    endEditing();
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::onEnter() {
    Node::onEnter();
    EventListenerTouchOneByOne* current = touchListener_.get();
    if (current && current->isRegistered()) return;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    const auto inside = [this](const Touch* touch) {
        const Size size = Node::getContentSize();
        return Rect(0.0f, 0.0f, size.width, size.height)
            .containsPoint(convertToNodeSpace(touch->getLocation()));
    };
    listener->onTouchBegan = [this, inside](Touch* touch, Event*) {
        if (!isReallyVisible()) return false;
        if (inside(touch)) return true;
        endEditing();  // a tap elsewhere puts the keyboard away
        return false;
    };
    listener->onTouchEnded = [this, inside](Touch* touch, Event*) {
        if (inside(touch)) beginEditing();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    touchListener_.reset(listener);
}

void EditBox::onExit() {
    endEditing();
    Node::onExit();
}

std::string EditBox::shownText(bool* isPlaceholder) const {
    *isPlaceholder = text_.empty();
    if (text_.empty()) return placeholder_;
    if (inputFlag_ != InputFlag::PASSWORD) return text_;
    std::string bullets;
    for (size_t i = 0, n = utf8Length(text_); i < n; ++i) bullets += "\xE2\x80\xA2";
    return bullets;
}

void EditBox::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size size = Node::getContentSize();
    const Rect box(0.0f, 0.0f, size.width, size.height);
    const Color4B tint(displayedColor_, displayedOpacity_);
    if (background_)
        drawTexturedQuad(renderer, background_, Rect(Vec2(), background_->getContentSize()), box, nodeToWorld,
                         tint);
    else
        panel_.draw(renderer, nodeToWorld, box, kPanelFill, std::string(), tint);

    bool isPlaceholder = false;
    const std::string shown = shownText(&isPlaceholder);
    TextStyle style;
    style.fontFile = fontFile_;
    style.fontSize = fontSize_;
    style.color = isPlaceholder ? placeholderColor_ : fontColor_;
    const std::string key = shown + '\x1F' + fontFile_ + '\x1F' + std::to_string(fontSize_) + '\x1F' +
                            std::to_string(style.color.r) + ',' + std::to_string(style.color.g) + ',' +
                            std::to_string(style.color.b) + ',' + std::to_string(style.color.a);
    if (key != textPictureKey_) {
        if (textPicture_) textPicture_->release();
        textPicture_ = nullptr;
        if (SDL_Surface* pixels = TextLayout(shown, style).render()) {
            textPicture_ = Texture::createWithSurface(pixels, std::string());
            textPicture_->retain();
        }
        textPictureKey_ = key;
    }

    renderer.pushClipRect(nodeToWorld.applyToRect(box));
    float textRight = kTextPadding;
    if (textPicture_) {
        const Size t = textPicture_->getContentSize();
        const Rect where(kTextPadding, (size.height - t.height) / 2.0f, t.width, t.height);
        drawTexturedQuad(renderer, textPicture_, Rect(Vec2(), t), where, nodeToWorld, tint);
        if (!isPlaceholder) textRight += t.width;
    }
    if (isEditing()) {
        const float caretHeight = fontSize_ * 1.2f;
        drawFlatQuad(renderer, Rect(textRight + 1.0f, (size.height - caretHeight) / 2.0f, 2.0f, caretHeight),
                     nodeToWorld, Color4B(fontColor_.r, fontColor_.g, fontColor_.b, tint.a));
    }
    renderer.popClipRect();
}

}  // namespace rt
