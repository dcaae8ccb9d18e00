// The platform entry: the host calls it once when it starts, before it asks the application for
// its drawing-context attributes. It writes one debug line, links the scenes below the hub to it
// and creates the game's application delegate, which becomes rt::Application::getInstance().
#pragma once

void tarnwickPlatformEntry();

// The two native entry points the host calls back (a requested leaderboard score is ready; a cloud
// restore has finished). They may run on the host's own thread.
extern "C" void Java_com_velmora_tarnwick_AppActivity_callCppCallback(void* env, void* caller);
extern "C" void Java_com_velmora_tarnwick_AppActivity_CloudLoadEnd(void* env, void* caller);
