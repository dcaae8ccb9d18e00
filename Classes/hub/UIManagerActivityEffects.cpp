// The activity screen's decorations: the running activity's effect sound repeated at its period,
// and the material icons that fly into the top bar when a material activity ends.
#include "application/SoundManager.h"
#include "hub/ActivityScreen.h"
#include "hub/UIManager.h"
#include "runtime/actions/BezierTo.h"
#include "runtime/actions/CallFunc.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/Hide.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Repeat.h"
#include "runtime/actions/ScaleTo.h"
#include "runtime/actions/Sequence.h"
#include "runtime/actions/Show.h"
#include "runtime/actions/Spawn.h"
#include "runtime/platform/Random.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Sprite.h"
#include "state/SimulManager.h"

namespace {

// The curve and the shrink both last this long, so an icon reaches its end point just as it gets
// to a tenth of its size. Start times are spread by the stagger: with 10 icons the last waits 9 *
// 0.05 = 0.45 s and is gone at about 1.45 s.
constexpr float kFlightSeconds = 1.0f;
constexpr float kFlightStagger = 0.05f;
constexpr float kFlightEndScale = 0.1f;
constexpr int kFlightZ = 11;

struct Flight {
    int activityId;
    const char* picture;
    int target;  // layout point index 0..2
    int tool;    // index of the tool whose repair doubles the yield
};
// One row per activity that sends icons; an activity without a row shows no flight. The target and
// tool indices are independent: activity 2 flies to layout point 0 but takes its factor from tool
// 2.
constexpr Flight kFlights[] = {
    {2, "forge/wood.png", 0, 2},
    {3, "forge/iron.png", 1, 0},
    {4, "forge/leather.png", 2, 1},
};

}  // namespace

void UIManager::RepeatSound(const std::string& file, float period, float duration) {
    const int repeats = activity_screen::repeatCount(duration, period);
    // The name is stored before the first play because PlaySound takes no argument and reads this
    // field each time it runs, including from the repeated callback.
    loopSoundName = file;
    PlaySound();
    if (repeats < 1 || !activityLayer) return;
    // Each round waits first and then plays, on top of the immediate play above. With a period of
    // 2 s and 3 repeats the sound is heard at 0, 2, 4 and 6 s.
    activityLayer->runAction(rt::Repeat::create(
        rt::Sequence::create(rt::DelayTime::create(period), rt::CallFunc::create([this] { PlaySound(); })),
        static_cast<unsigned>(repeats)));
}

void UIManager::PlaySound() {
    SoundManager::PlaySound(loopSoundName);
}

void UIManager::SimulEffect(int activityId, int grade) {
    if (!activityLayer || !simul) return;
    for (const Flight& flight : kFlights) {
        if (flight.activityId != activityId) continue;
        const int count = activity_screen::flyingIconCount(activityId, grade, simul->toolFactor[flight.tool]);
        rt::Random& random = rt::Random::getInstance();
        for (int i = 0; i < count; ++i) {
            const float x = random.nextFloat(0.1f * w, 0.9f * w);
            const float y = random.nextFloat(0.25f * h, 0.5f * h);
            rt::Sprite* icon = rt::Sprite::create(flight.picture);
            icon->setPosition(rt::Vec2(x, y));
            activityLayer->addChild(icon, kFlightZ);
            // Odd icons come in from the left, even ones from the right.
            const float side = (i % 2 == 1) ? 0.2f * w : 0.8f * w;
            rt::BezierConfig curve;
            curve.controlPoint_1 = rt::Vec2(side, 0.5f * h);
            curve.controlPoint_2 = rt::Vec2(side, 0.75f * h);
            curve.endPosition = layoutPoints[flight.target];
            // All icons are added in the same frame, so each is hidden until its own delay has
            // passed; otherwise the whole batch would sit on screen waiting. RemoveSelf comes
            // last, as nothing else here keeps or removes the icon.
            icon->runAction(rt::Sequence::create(
                rt::Hide::create(), rt::DelayTime::create(kFlightStagger * static_cast<float>(i)),
                rt::Show::create(),
                rt::Spawn::create(rt::BezierTo::create(kFlightSeconds, curve),
                                  rt::ScaleTo::create(kFlightSeconds, kFlightEndScale)),
                rt::RemoveSelf::create()));
        }
        return;
    }
}
