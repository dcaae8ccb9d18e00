// Facts about the desktop host shared by the executable, its runners and the tests: where things
// live by default and what the window looks like.
#pragma once

#include <cstdint>

namespace host {

// The asset folder of the source tree, used when no --assets option is given.
const char* defaultAssetRoot();
// The build's folder of pictures rasterised from the art sources, searched after the asset folder.
const char* defaultPictureRoot();
// The build's folder of sounds rendered from the sound sources, searched after the pictures'.
const char* defaultSoundRoot();

// The window's title, also the name of the view the game draws on.
constexpr const char* kWindowTitle = "Tarnwick";
// The window opens portrait at this size (points); the player may resize it.
constexpr int kDefaultWindowWidth = 360;
constexpr int kDefaultWindowHeight = 640;

// Files kept in the save folder.
constexpr const char* kStoreFileName = "save.db";
constexpr const char* kBackupFileName = "cloud-backup.db";
constexpr const char* kScoreFileName = "scores.txt";

// A scripted run starts its game clock here (2026-12-31 00:00:00 UTC) so that it is reproducible;
// the test harness starts at the same instant.
constexpr int64_t kScriptClockStart = 1798675200;
constexpr uint64_t kScriptSeed = 1;
// A headless run without a script plays this much game time and ends.
constexpr double kHeadlessSmokeSeconds = 10.0;

}  // namespace host
