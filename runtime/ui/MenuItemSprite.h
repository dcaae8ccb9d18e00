// A menu item drawn by pictures: the normal one, the one shown while pressed and, optionally,
// one for the disabled state (the normal one stands in for a missing one). Its content size is
// the normal picture's.
#pragma once

#include "runtime/ui/MenuItem.h"

namespace rt {

class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    bool init(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    // Each picture becomes a child drawn at the item's origin; the previous one is removed.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* kindName() const override { return "MenuItemSprite"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    MenuItemSprite() = default;

  private:
    void replaceImage(Node** slot, Node* image);
    // Shows exactly the picture that matches the enabled and selected state.
    void updateImagesVisibility();

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

}  // namespace rt
