/*
 * Text and keys go to whichever edit box reports that it is being edited; the box is looked up
 * again on each call, so none is kept between calls. sync follows that same state to switch SDL's
 * text input on and off and to tell SDL where the box lies in the window. It remembers the last
 * box placed only as an address to compare.
 */
#include "host/EditBoxTyping.h"

#include <SDL.h>

#include <cmath>

#include "host/WindowMapping.h"
#include "runtime/app/Director.h"
#include "runtime/ui/EditBox.h"

namespace host {

bool EditBoxTyping::isTyping() {
    return rt::EditBox::getEditingBox() != nullptr;
}

bool EditBoxTyping::typeText(const char* utf8) {
    rt::EditBox* box = rt::EditBox::getEditingBox();
    if (!box || !utf8) return false;
    box->insertText(utf8);
    return true;
}

bool EditBoxTyping::pressKey(SDL_Keycode key) {
    rt::EditBox* box = rt::EditBox::getEditingBox();
    if (!box) return false;
    switch (key) {
        case SDLK_BACKSPACE:
            box->deleteBackward();
            return true;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            box->returnPressed();
            return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            box->endEditing();
            return true;
        default:
            return false;
    }
}

void EditBoxTyping::sync(SDL_Window* window, float gameTop) {
    rt::EditBox* box = rt::EditBox::getEditingBox();
    if (!box) {
        if (textInputOn_) SDL_StopTextInput();
        textInputOn_ = false;
        // Forgetting the box here makes sync place it again when the same box is edited a second
        // time.
        placedFor_ = nullptr;
        return;
    }
    if (!textInputOn_) SDL_StartTextInput();
    textInputOn_ = true;
    // The rectangle is set once per box, not every frame. Without a window placedFor_ stays as it
    // was, so a later call that has one still places the box.
    if (placedFor_ == box || !window) return;
    placedFor_ = box;
    const rt::View* view = rt::Director::getInstance()->getOpenGLView();
    if (!view) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // The strip above the game is taken off the height: a window 640 points high with gameTop 22
    // leaves an area of 618.
    const GameArea area{gameTop, rt::Size(static_cast<float>(width), static_cast<float>(height) - gameTop)};
    const rt::Size size = box->getContentSize();
    // In the box's own space y grows upwards, so its top left corner is (0, height). In the window
    // y grows downwards, which is why the height below is bottom minus top.
    const rt::Vec2 topLeft =
        designToWindow(*view, box->convertToWorldSpace(rt::Vec2(0.0f, size.height)), area);
    const rt::Vec2 bottomRight =
        designToWindow(*view, box->convertToWorldSpace(rt::Vec2(size.width, 0.0f)), area);
    SDL_Rect rect;
    rect.x = static_cast<int>(std::lround(topLeft.x));
    rect.y = static_cast<int>(std::lround(topLeft.y));
    rect.w = static_cast<int>(std::lround(bottomRight.x - topLeft.x));
    rect.h = static_cast<int>(std::lround(bottomRight.y - topLeft.y));
    SDL_SetTextInputRect(&rect);
}

}  // namespace host
