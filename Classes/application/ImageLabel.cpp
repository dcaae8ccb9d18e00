/*
 * Draws one text as a stack of five labels and passes each change on to those that still stand.
 * The constructor makes the labels, places them on the parent and keeps weak pointers, which the
 * other methods test before use, so a label the parent has let go is skipped. It is the five
 * labels that join the parent there, not this object, which serves as a handle to them.
 */
#include "application/ImageLabel.h"

#include "runtime/actions/Action.h"
#include "runtime/scene/Node.h"

namespace {

ImageLabel::LabelMaker& labelMaker() {
    static ImageLabel::LabelMaker maker;
    return maker;
}

rt::Label* makeLabel(const std::string& text, const std::string& fontPath, int fontSize) {
    const float size = static_cast<float>(fontSize);
    if (labelMaker()) return labelMaker()(text, fontPath, size);
    return rt::Label::createWithTTF(text, fontPath, size);
}

const rt::Color4B kRim(0, 0, 0, 255);

// Clamps before narrowing, since a plain cast would wrap: 300 would become 44 and -1 would become
// 255.
uint8_t toOpacity(int value) {
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

}  // namespace

void ImageLabel::setLabelMaker(LabelMaker maker) {
    labelMaker() = std::move(maker);
}

// The remainder picks left or right and the quotient picks up or down: 0 gives (-1, 1), 1 gives
// (1, 1), 2 gives (-1, -1) and 3 gives (1, -1).
rt::Vec2 ImageLabel::copyOffset(int index) {
    return rt::Vec2(-1.0f + 2.0f * static_cast<float>(index % 2),
                    1.0f - 2.0f * static_cast<float>(index / 2));
}

ImageLabel::ImageLabel(rt::Node* parent, const std::string& text, const std::string& fontPath, int fontSize,
                       const rt::Vec2& anchor, int opacity, const rt::Vec2& position, int z) {
    rt::Label* main = makeLabel(text, fontPath, fontSize);
    rt::Label* copies[kCopies] = {};
    for (int i = 0; i < kCopies; ++i) copies[i] = makeLabel(text, fontPath, fontSize);
    // Without its main label the outline means nothing: the copies made are left to the deferred
    // release and none is kept, so no later call can reach them.
    if (!main || !parent) return;

    for (int i = 0; i < kCopies; ++i) {
        rt::Label* copy = copies[i];
        // A copy that could not be made leaves its slot empty; the other labels are still placed.
        if (!copy) continue;
        copy->setAnchorPoint(anchor);
        copy->setPosition(position + copyOffset(i));
        copy->setOpacity(toOpacity(opacity));
        copy->setColor(rt::Color3B(0, 0, 0));
        copy->setHorizontalAlignment(rt::TextHAlignment::CENTER);
        copy->enableOutline(kRim, 1);
        parent->addChild(copy, z);
        copies_[i].reset(copy);
    }
    main->setAnchorPoint(anchor);
    main->setPosition(position);
    main->setOpacity(toOpacity(opacity));
    main->enableOutline(kRim, 1);
    main->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    parent->addChild(main, z);
    main_.reset(main);
    // Reached only once the main label has been added to the parent, so a null parent leaves this
    // false too.
    built_ = true;
}

ImageLabel::~ImageLabel() = default;

rt::Label* ImageLabel::getCopy(int index) const {
    // The range test comes first, so a bad index does not reach the array.
    return index >= 0 && index < kCopies ? copies_[index].get() : nullptr;
}

// The main label first, then the copies that still stand.
template <class Apply>
void ImageLabel::forEachLabel(Apply apply) const {
    if (rt::Label* main = main_.get()) apply(main);
    for (const rt::WeakPtr<rt::Label>& copy : copies_)
        if (rt::Label* label = copy.get()) apply(label);
}

void ImageLabel::String(const std::string& text) {
    forEachLabel([&](rt::Label* label) { label->setString(text); });
}

void ImageLabel::Color(const rt::Color3B& color) {
    if (rt::Label* main = main_.get()) main->setColor(color);
}

void ImageLabel::Anchor(const rt::Vec2& anchor) {
    forEachLabel([&](rt::Label* label) { label->setAnchorPoint(anchor); });
}

void ImageLabel::Scale(float factor) {
    forEachLabel([&](rt::Label* label) { label->setScale(factor); });
}

void ImageLabel::Opacity(int opacity) {
    forEachLabel([&](rt::Label* label) { label->setOpacity(toOpacity(opacity)); });
}

void ImageLabel::Visible(bool visible) {
    forEachLabel([&](rt::Label* label) { label->setVisible(visible); });
}

void ImageLabel::Alignment(rt::TextHAlignment alignment) {
    forEachLabel([&](rt::Label* label) { label->setHorizontalAlignment(alignment); });
}

void ImageLabel::Action(rt::Action* action) {
    if (!action) return;
    forEachLabel([&](rt::Label* label) { label->runAction(action->clone()); });
}

void ImageLabel::Position(const rt::Vec2& offset) {
    // Adding the same offset to each label's own position keeps the copies one unit off the main
    // label; giving all five one position would stack them exactly.
    forEachLabel([&](rt::Label* label) { label->setPosition(label->getPosition() + offset); });
}

void ImageLabel::Remove(rt::Node* parent) {
    if (!parent) return;
    for (const rt::WeakPtr<rt::Label>& copy : copies_)
        if (rt::Label* label = copy.get()) parent->removeChild(label, true);
    if (rt::Label* main = main_.get()) parent->removeChild(main, true);
}
