// The ALSA sound library prints its errors straight to standard error ("ALSA lib pcm.c:...: Unknown
// PCM default" on a machine without a sound card, nine lines a window run). Its own error hook
// sends them to the log as diagnostics instead; the one warning that matters, that the sound stays
// silent, is the audio backend's.
#pragma once

namespace rt {

// Installs the hook in the ALSA library SDL opens, if there is one; later calls do nothing.
void routeAlsaErrorsToTheLog();

}  // namespace rt
