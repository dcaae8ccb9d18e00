// The one road to the game's music and sound effects: preloads every tune and effect, plays them,
// and obeys the player's music and sound switches, which it reads from the game state at every call.
#pragma once

#include <string>

class SoundManager {
  public:
    // The six tunes and the 26 effects, in preload order.
    static constexpr int kTuneCount = 6;
    static constexpr int kEffectCount = 26;
    static const char* const kTunes[kTuneCount];
    static const char* const kEffects[kEffectCount];  // full asset names, "sound/button1.wav" ...

    static SoundManager* getInstance();
    // Destroys the manager; the next getInstance makes a new one.
    static void releaseInstance();

    // Preloads the tunes as music and the effects as effects.
    void PreLoading();

    // The playing operations are static, so callers may use them with or without the instance;
    // they need no state of their own beyond the game state's switches.
    // Starts the tune from its beginning, looping, at full volume; with music off only stops the music.
    static void PlayBGM(const std::string& path);
    // Plays the effect once, unless sound is off.
    static void PlaySound(const std::string& path);
    // Plays the effect looping until StopSound, unless sound is off.
    static void PlayRepeatSound(const std::string& path);
    // Stops every playing effect.
    static void StopSound();
    // Mutes the music (volume 0); the tune keeps running.
    static void StopBGM();
    // Full volume again; with music off it stops the music instead. A stopped tune is not restarted.
    static void ResumeBGM();

  private:
    SoundManager() = default;
    static bool musicIsOff();
    static bool soundIsOff();

    static SoundManager* instance;
};
