// The two entry points the host activity calls back, as plain C functions. The host may call them
// from its own thread, so they only touch atomic state; the game picks the news up on its own thread.
#include "state/CloudKeyManager.h"
#include "state/GameSharing.h"

extern "C" {

// A requested leaderboard score is ready. `env` and `caller` stand for the platform's environment and
// the calling activity; nothing here uses them.
void Java_com_velmora_tarnwick_AppActivity_callCppCallback(void* env, void* caller) {
    GameSharing::NoteScoreReady();
}

// A cloud restore has replaced the stored values.
void Java_com_velmora_tarnwick_AppActivity_CloudLoadEnd(void* env, void* caller) {
    CloudKeyManager::getInstance()->LoadEnd();
}

}  // extern "C"
