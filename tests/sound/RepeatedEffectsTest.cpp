// The smithy repeats an activity's effect at a fixed period while it runs: each effect must end
// before its next repeat starts, or the repeats pile up into a blur.
#include <gtest/gtest.h>

#include "SoundCatalogue.h"
#include "hub/ActivityScreen.h"

namespace {

TEST(RepeatedEffects, EachEndsBeforeItsNextRepeat) {
    int checked = 0;
    for (int kind = 1;; ++kind) {
        const activity_screen::LoopSound& loop = activity_screen::loopSound(kind);
        if (!loop.file) break;
        sound_test::NamedSound sound;
        sound.asset = loop.file;
        const sound_test::Decoded decoded = sound_test::decode(sound_test::builtOf(sound));
        ASSERT_TRUE(decoded.ok) << loop.file << ": " << decoded.error;
        EXPECT_LT(decoded.seconds(), loop.period) << loop.file << " outlasts its repeat";
        ++checked;
    }
    EXPECT_EQ(checked, 13);
}

}  // namespace
