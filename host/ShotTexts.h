// Measures the running scene's visible texts for the screen check (see ScreenCheck.h): their ink
// boxes and panels from the scene, their colours from the frame drawn at the design size, once as
// it is and once with every label left out (what lies behind the texts).
#pragma once

#include <string>

#include "host/ScreenCheck.h"

namespace host {

ShotTexts measureShotTexts();

// Writes measureShotTexts() beside a shot: "NAME.png" gets "NAME.texts". False when it cannot.
bool writeShotTextsBeside(const std::string& shotPath);

}  // namespace host
