// The screen check: what a shot's texts look like on the drawn frame (written beside each shot as
// NAME.texts), and the rules every visible text must keep to be read at a glance:
//
//   screen    its ink lies inside the screen
//   panel     its ink lies inside the panel it belongs to: the topmost picture drawn before it
//             whose box holds the middle of its ink (the plate, button or box it is printed on)
//   overlap   its ink overlaps no other visible text's ink
//   contrast  its ink against the pixels behind it reaches 4.5:1, or 3:1 for large text (WCAG
//             contrast; large is 24 px or more on a 360-point-wide phone, 43 design units)
//   cut       no line of it is cut by its own label's box or by the window of a list or a clip
//   covered   most of its ink shows: no picture or cover is drawn over part of it
//
// A text none of whose glyphs show (under a popup) is not judged, and neither is one under a veil
// over the whole screen (the screen behind a dialog): neither is there to be read.
// Boxes are design units, origin bottom left, as scripts and dumps give them.
#pragma once

#include <string>
#include <vector>

#include "runtime/base/Types.h"

namespace host {

struct ShotText {
    std::string text;
    float fontSize = 0.0f;         // on screen, design units
    rt::Color3B ink;               // the glyphs' colour as drawn
    rt::Color3B behind;            // the most common colour behind the glyphs (the outline's, for outlined text)
    rt::Rect box;                  // the visible ink, all lines
    std::vector<rt::Rect> lines;   // the visible ink of each line
    std::string panel;             // the picture it stands on; empty: the screen
    rt::Rect panelBox;
    bool cutByBox = false;         // its label's box is smaller than its text
    bool cutByEdge = false;        // a list's window or a clip cuts its ink
    bool offScreen = false;        // some of its ink lies outside the screen
    float seen = 1.0f;             // the share of its glyph pixels that show on the frame
    bool veiled = false;           // a veil over the whole screen is drawn after it
};

struct ShotTexts {
    rt::Rect screen;
    std::vector<ShotText> texts;
};

// The sidecar's text form: one line for the screen, one per text; the same shot gives the same text.
std::string writeShotTexts(const ShotTexts& shot);
// False, with `error` naming the line, on a malformed file.
bool readShotTexts(const std::string& written, ShotTexts* shot, std::string* error);

// WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(const rt::Color3B& a, const rt::Color3B& b);
bool isLargeText(float fontSize);

struct ScreenFinding {
    std::string kind;   // screen, panel, overlap, contrast, cut or covered
    std::string text;   // the text as shown
    std::string other;  // overlap: the other text
    std::string detail; // what was measured, for the reader
};

// Whether the check judges the text: some of it shows and no veil lies over it.
bool isJudged(const ShotText& text);
// Every rule the shot's judged texts break, in the order of its texts.
std::vector<ScreenFinding> judgeShot(const ShotTexts& shot);

// A text as the check writes it: in double quotes, a line break as \n, a backslash and a double
// quote escaped.
std::string quotedText(const std::string& text);
// Reads a quoted text at `pos` (on its opening quote) and moves `pos` past it; false when malformed.
bool readQuotedText(const std::string& line, size_t* pos, std::string* text);

}  // namespace host
