/*
 * Passes music and effect requests on to the audio engine after checking the player's switches.
 * Starting a tune, resuming it and starting an effect consult a switch; stopping and muting do
 * not. The object itself holds no data, and the playing state lives in the engine.
 */
#include "application/SoundManager.h"

#include "runtime/platform/Audio.h"
#include "runtime/platform/Log.h"
#include "state/DataManager.h"

SoundManager* SoundManager::instance = nullptr;

// The array sizes come from the header's counts, so both must change together. Too many names fail
// to compile; too few leave null entries that PreLoading would pass to the engine.
const char* const SoundManager::kTunes[kTuneCount] = {
    "sound/knight.mp3",   "sound/forge.mp3", "sound/minigame.mp3",
    "sound/worldmap.mp3", "sound/diary.mp3", "sound/battle.mp3",
};

const char* const SoundManager::kEffects[kEffectCount] = {
    "sound/button1.wav", "sound/button2.wav", "sound/page.wav",      "sound/awesome.wav",
    "sound/cool.wav",    "sound/bad.wav",     "sound/good.wav",      "sound/axe.wav",
    "sound/hammer.wav",  "sound/tanning.wav", "sound/zzz.wav",       "sound/speech.wav",
    "sound/note.wav",    "sound/idea.wav",    "sound/pen.wav",       "sound/broom.wav",
    "sound/catch.wav",   "sound/weights.wav", "sound/hit.wav",       "sound/cri.wav",
    "sound/cry1.wav",    "sound/cry2.wav",    "sound/megaphone.wav", "sound/scissors.wav",
    "sound/sewing.wav",  "sound/money.wav",
};

SoundManager* SoundManager::getInstance() {
    if (!instance) instance = new SoundManager();
    return instance;
}

void SoundManager::releaseInstance() {
    // Deleting null does nothing, so this may be called before the first getInstance or twice in a
    // row.
    delete instance;
    instance = nullptr;
}

// The switches live in the game state and change under us (the options popup), so they are read
// at every call; 1 means off.
bool SoundManager::musicIsOff() {
    return DataManager::get_instance()->musicOff != 0;
}

bool SoundManager::soundIsOff() {
    return DataManager::get_instance()->soundOff != 0;
}

void SoundManager::PreLoading() {
    rt::AudioEngine& audio = rt::AudioEngine::getInstance();
    for (const char* tune : kTunes) audio.preloadBackgroundMusic(tune);
    for (const char* effect : kEffects) audio.preloadEffect(effect);
}

void SoundManager::PlayBGM(const std::string& path) {
    rt::AudioEngine& audio = rt::AudioEngine::getInstance();
    if (musicIsOff()) {
        audio.stopBackgroundMusic();
        return;
    }
    audio.stopBackgroundMusic();
    // StopBGM may have left the volume at 0, and a new tune would then start unheard.
    audio.setBackgroundMusicVolume(1.0f);
    audio.playBackgroundMusic(path, true);
    rt::log("BGM : %s", path.c_str());
}

void SoundManager::PlaySound(const std::string& path) {
    // The switch is checked only at the start: an effect already playing when sound is turned off
    // goes on until it ends or StopSound is called.
    if (soundIsOff()) return;
    rt::AudioEngine::getInstance().playEffect(path, false);
    rt::log("SOUND : %s", path.c_str());
}

void SoundManager::PlayRepeatSound(const std::string& path) {
    if (soundIsOff()) return;
    // The handle is not kept: a looping effect ends only with StopSound, which stops them all.
    rt::AudioEngine::getInstance().playEffect(path, true);
    rt::log("REPEAT_SOUND : %s", path.c_str());
}

void SoundManager::StopSound() {
    rt::AudioEngine::getInstance().stopAllEffects();
}

void SoundManager::StopBGM() {
    // Muting instead of stopping is what lets ResumeBGM bring the tune back by volume alone.
    rt::AudioEngine::getInstance().setBackgroundMusicVolume(0.0f);
}

void SoundManager::ResumeBGM() {
    rt::AudioEngine& audio = rt::AudioEngine::getInstance();
    if (musicIsOff()) {
        audio.stopBackgroundMusic();
        return;
    }
    audio.setBackgroundMusicVolume(1.0f);
}
