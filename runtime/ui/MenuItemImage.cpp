/*
 * Loads the pictures of a menu item by file name and passes them as nodes to the base class, which
 * does the switching between them. Both ways of creating an item end in the same init.
 */
#include "runtime/ui/MenuItemImage.h"

#include "runtime/ui/Sprite.h"

namespace rt {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const Callback& callback) {
    return create(normalFile, selectedFile, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const Callback& callback) {
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, disabledFile, callback);
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, const Callback& callback) {
    // An empty name becomes a null node, so that state has no picture of its own.
    Node* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Node* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    return MenuItemSprite::init(Sprite::create(normalFile), selected, disabled, callback);
}

}  // namespace rt
