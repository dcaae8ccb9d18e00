// One league bout played headless frame by frame, as a player sees it: the title card, FIGHT, the
// arena and countdown, the blows until one fighter falls, and 2.5 s of the slow end after the
// deciding blow (the bout scene is left 3.2 s after it, so the hub's frames are not counted). Items processed
// are frames, so items/s is the frame rate the bout could run at. A second figure draws frame after
// frame with the software renderer at 640 x 1136, each paired with a bare replay of its draws.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "ScreenFrames.h"
#include "host/GameSession.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Scene.h"
#include "state/DataManager.h"
#include "tournament/TourManager.h"
#include "tournament/TournamentScene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 60 * 120;  // a bout that has not ended after two minutes stops here

TournamentScene* runningBout() {
    rt::Scene* scene = rt::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (rt::Node* child : scene->getChildren())
        if (auto* bout = dynamic_cast<TournamentScene*>(child)) return bout;
    return nullptr;
}

// Opens a Rookie League quarter-final and starts the fight.
void startBout(host::GameSession& session) {
    DataManager* data = DataManager::get_instance();
    TourManager* tour = TourManager::get_instance();
    tour->reset();
    tour->setLeague(1);
    const stKnightInfo& k = *data->knight;
    tour->setChara(0, 0, k.level, k.name, k.sword, k.armor, k.helmet);
    rt::Director::getInstance()->replaceScene(TournamentScene::createScene());
    session.stepFrame(kFrame);
    if (TournamentScene* bout = runningBout()) bout->doFight();
}

// Plays one quarter-final from the bout scene's entry to 2.5 s after the deciding blow. Returns
// the frames played.
int playBout(host::GameSession& session) {
    startBout(session);
    int frames = 1;
    int afterEnd = -1;
    while (frames < kMaxFrames) {
        session.stepFrame(kFrame);
        ++frames;
        TournamentScene* bout = runningBout();
        if (!bout) break;
        if (bout->getPhase() == TournamentScene::kEnded && afterEnd < 0) afterEnd = frames;
        if (afterEnd >= 0 && frames - afterEnd >= 150) break;
    }
    return frames;
}

void BM_BoutFrameByFrame(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    host::GameSession session;
    if (!session.start(bench::gameSettings(), bench::makeGame) || !session.play(2.0, kFrame)) {
        state.SkipWithError("the game did not reach the title");
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) frames += playBout(session);
    state.SetItemsProcessed(frames);
    state.counters["frames_per_bout"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    session.finish();
    bench::tidyGame();
}
BENCHMARK(BM_BoutFrameByFrame)->Unit(benchmark::kMillisecond);

// Bout frames drawn, each paired with a bare replay of its draws (bench/ScreenFrames.h): one
// iteration is one frame; a bout 2.5 s past its deciding blow gives way to the next one.
void BM_BoutFrameVsBare(benchmark::State& state) {
    host::GameSession session;
    if (!bench::reachScreen(session, "wait 2\n")) {
        state.SkipWithError("the game did not reach the title");
    } else {
        int afterEnd = -1;
        bench::pairFrames(state, session, [&] {
            TournamentScene* bout = runningBout();
            if (bout && bout->getPhase() == TournamentScene::kEnded && ++afterEnd >= 150) bout = nullptr;
            if (bout) return true;
            afterEnd = -1;
            startBout(session);
            return runningBout() != nullptr;
        });
    }
    session.finish();
    bench::tidyGame();
}
BENCHMARK(BM_BoutFrameVsBare)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
