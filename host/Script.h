// A scripted session: timed taps, drags, keys, trips to the background and screenshots, one
// command a line, played against the game clock.
//
//   wait 2.5                      play 2.5 s of game time (rounded to whole 1/60 s frames)
//   tap 320 100                   a touch down and up at a design point (origin bottom-left)
//   drag 320 600 320 300 0.4      a touch moved from the first point to the second over 0.4 s
//   key back                      the back key (while a box is being edited it only ends the editing)
//   background / foreground       the app leaves the screen / comes back
//   shot NAME.png                 a screenshot, to a path relative to the current folder
//   type TEXT                     types the rest of the line (UTF-8) into the edit box being edited
//   key backspace                 deletes the last character of the edit box being edited
//   enter                         the confirm key: ends the editing
//   tap picture NAME              taps the topmost thing on screen that shows the picture
//   tap text TEXT                 taps the topmost text on screen that reads exactly TEXT
//   expect picture NAME           fails unless the picture is on screen
//   expect text TEXT              fails unless the text is on screen
//   expect text-contains TEXT     fails unless a text on screen holds TEXT
//   expect no picture NAME        fails while the picture is on screen
//   expect no text TEXT           fails while the text is on screen
//   expect no text-contains TEXT  fails while any text on screen holds TEXT
//   away SECONDS                  the app leaves the screen, the wall clock moves on, it comes back
//   dump FILE                     writes the running scene as an indented text tree
//   save KEY                      prints the saved value of KEY ("GOLD = 1000")
//   preset KEY NUMBER             before the game loads: stores a whole number under KEY
//   preset-text KEY TEXT          before the game loads: stores the rest of the line under KEY
//                                 (presets come before every other command of the script)
//   # comment                     blank lines and lines starting with "#" are skipped
// Texts and names are the rest of the line, without the spaces around it. In a TEXT (tap text,
// type, the text expectations, preset-text) "\n" is a line break and "\\" a backslash; any other
// backslash is a bad line. 'type' takes no line break: the return key is 'enter'.
#pragma once

#include <string>
#include <vector>

namespace host {

class Script {
  public:
    enum class Kind {
        Wait,
        Tap,
        Drag,
        KeyBack,
        Background,
        Foreground,
        Shot,
        Type,
        KeyBackspace,
        Enter,
        TapPicture,
        TapText,
        ExpectPicture,
        ExpectText,
        ExpectTextContains,
        ExpectNoPicture,
        ExpectNoText,
        ExpectNoTextContains,
        Away,
        Dump,
        SaveValue,
        Preset,
    };

    struct Command {
        Kind kind = Kind::Wait;
        int line = 0;              // 1-based, for messages
        double seconds = 0.0;      // wait, drag, away
        float x = 0.0f, y = 0.0f;  // tap; drag's start
        float toX = 0.0f, toY = 0.0f;
        std::string path;  // shot, dump
        std::string text;  // type; the picture, text or key looked for; a preset's key
        std::string value;    // a preset's value
        bool valueIsText = false;
    };

    struct ParseResult {
        bool ok = true;
        int errorLine = 0;
        std::string error;  // "line N: ..." for the first bad line
    };

    // Reads the whole text into `script` (replacing what it held); on the first bad line it stops
    // and says which line and why, and `script` is left empty.
    static ParseResult parse(const std::string& text, Script* script);
    // Reads a script file; a file that cannot be read is an error on line 0.
    static ParseResult load(const std::string& path, Script* script);

    const std::vector<Command>& commands() const { return commands_; }
    // The script's presets, in order: stored before the game loads its save.
    std::vector<Command> presets() const;

  private:
    std::vector<Command> commands_;
};

}  // namespace host
