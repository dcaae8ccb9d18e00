// A menu item made from picture files: normal, pressed and optionally disabled.
#pragma once

#include <string>

#include "runtime/ui/MenuItemSprite.h"

namespace rt {

class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const Callback& callback = nullptr);
    // An empty `disabledFile` means no disabled picture.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, const Callback& callback);
    bool init(const std::string& normalFile, const std::string& selectedFile, const std::string& disabledFile,
              const Callback& callback);

    const char* kindName() const override { return "MenuItemImage"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    MenuItemImage() = default;
};

}  // namespace rt
