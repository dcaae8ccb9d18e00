// An outlined text that stays readable on busy pictures: a main label over four black copies of
// itself, each one unit off diagonally, all with a one-pixel black outline. One call changes all
// five together (the colour changes the main label only). The parent node owns the five labels.
#pragma once

#include <functional>
#include <string>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"
#include "runtime/render/TextLayout.h"
#include "runtime/ui/Label.h"

namespace rt {
class Action;
class Node;
}  // namespace rt

class ImageLabel : public rt::Label {
  public:
    // Builds the five labels of `text` in the font on `parent` at z-order `z`: the copies first, so
    // that they lie beneath the main label. When the main label cannot be made nothing is placed
    // and every operation below does nothing.
    ImageLabel(rt::Node* parent, const std::string& text, const std::string& fontPath, int fontSize,
               const rt::Vec2& anchor, int opacity, const rt::Vec2& position, int z);
    ~ImageLabel() override;

    void String(const std::string& text);
    // The main label only; the copies stay black.
    void Color(const rt::Color3B& color);
    void Anchor(const rt::Vec2& anchor);
    void Scale(float factor);
    void Opacity(int opacity);
    void Visible(bool visible);
    void Alignment(rt::TextHAlignment alignment);
    // Runs a fresh clone of `action` on each of the five; `action` itself runs on none.
    void Action(rt::Action* action);
    // Moves each label by `offset` (there is no absolute setter).
    void Position(const rt::Vec2& offset);
    // Removes the copies, then the main label, from `parent` with clean-up; labels that `parent`
    // does not hold stay where they are.
    void Remove(rt::Node* parent);

    // The main label while it stands (callers recolour it directly), else nullptr.
    rt::Label* getMainLabel() const { return main_.get(); }
    // Copy 0..3 while it stands, else nullptr.
    rt::Label* getCopy(int index) const;
    // False when the main label could not be made.
    bool isBuilt() const { return built_; }

    // How the five labels are made; replaceable so that a font that cannot be opened can be
    // simulated. An empty maker restores the runtime's TrueType label.
    using LabelMaker =
        std::function<rt::Label*(const std::string& text, const std::string& fontPath, float size)>;
    static void setLabelMaker(LabelMaker maker);

    static constexpr int kCopies = 4;
    // Copy i stands at (x - 1 + 2 (i mod 2), y + 1 - 2 (i div 2)) from the main label.
    static rt::Vec2 copyOffset(int index);

  private:
    template <class Apply>
    void forEachLabel(Apply apply) const;

    // Held weakly: the parent owns the labels and may let them go (a removing action, its scene).
    rt::WeakPtr<rt::Label> main_;
    rt::WeakPtr<rt::Label> copies_[kCopies];
    bool built_ = false;
};
