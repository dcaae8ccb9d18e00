// Types into the edit box being edited, the way the phone's keyboard would: the window's text
// input goes in as UTF-8 (the box counts its maximum length in characters), Backspace deletes a
// character, Return finishes. Text input is switched on only while a box is being edited, so that
// an input method pops up exactly then.
#pragma once

#include <SDL_keycode.h>

struct SDL_Window;

namespace host {

class EditBoxTyping {
  public:
    // Whether a box is being edited now.
    static bool isTyping();
    // Text from the window's input (one or more UTF-8 characters). False when no box is being edited.
    static bool typeText(const char* utf8);
    // A key pressed while a box is being edited: Backspace deletes the last character, Return ends
    // editing and tells the delegate of the return; Escape puts the keyboard away (ends editing), as
    // the back key does on a phone with the keyboard up. False (not used) for other keys or when no
    // box is being edited.
    static bool pressKey(SDL_Keycode key);

    // Switches the window's text input on while a box is being edited and off otherwise, and
    // places the input method's window under the box; the game is drawn `gameTop` points below the
    // window's top.
    void sync(SDL_Window* window, float gameTop = 0.0f);

  private:
    bool textInputOn_ = false;
    const void* placedFor_ = nullptr;
};

}  // namespace host
