// Every sound the game's code names is made from a text source, and a sound the code repeats is
// written as a loop.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>

#include "SoundCatalogue.h"

namespace {

using sound_test::NamedSound;

TEST(SoundSources, EveryNamedSoundHasOne) {
    const std::vector<NamedSound> sounds = sound_test::namedSounds();
    // Without this floor a scan that found nothing would pass, since the loop below would have
    // nothing to check.
    ASSERT_GE(sounds.size(), 30u) << "the scan of the game's code found too few sound names";
    size_t withSource = 0;
    for (const NamedSound& sound : sounds) {
        // A missing source is recorded without stopping the test, so one run lists them all.
        if (!sound_test::readSource(sound).empty())
            ++withSource;
        else
            ADD_FAILURE() << sound.asset << " has no source (" << sound_test::sourceOf(sound) << ")";
    }
    std::cout << withSource << " of " << sounds.size() << " sounds the code names have a source" << std::endl;
    RecordProperty("named", static_cast<int>(sounds.size()));
    RecordProperty("with_source", static_cast<int>(withSource));
}

TEST(SoundSources, AnEffectPlayedLoopingIsWrittenAsALoop) {
    for (const NamedSound& sound : sound_test::namedSounds()) {
        if (!sound.looped || sound.music) continue;
        const std::string source = sound_test::readSource(sound);
        // The word must stand alone on its line, with blanks or a comment allowed: "  loop # hum"
        // matches, "loop 2" does not. A missing source reads as empty and therefore fails here
        // too.
        static const std::regex kLoopLine("(^|\n)[ \t]*loop[ \t]*(#[^\n]*)?(\r?\n|$)");
        EXPECT_TRUE(std::regex_search(source, kLoopLine))
            << sound.asset << " is played looping, but its patch has no \"loop\" line";
    }
}

}  // namespace
