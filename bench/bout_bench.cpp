// One league bout played headless frame by frame, as a player sees it: the title card, FIGHT, the
// arena and countdown, the blows until one fighter falls, and 2.5 s of the slow end after the
// deciding blow (the bout scene is left 3.2 s after it, so the hub's frames are not counted). Items processed
// are frames, so items/s is the frame rate the bout could run at. A second figure draws every frame with the
// software renderer at 640 x 1136.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "host/GameSession.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/render/SdlRenderer.h"
#include "runtime/render/SoftwareTarget.h"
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

// Plays one Rookie League quarter-final from the bout scene's entry to 2.5 s after the deciding
// blow; `drawFrame` is called after every frame. Returns the frames played.
template <class Draw>
int playBout(host::GameSession& session, Draw drawFrame) {
    DataManager* data = DataManager::get_instance();
    TourManager* tour = TourManager::get_instance();
    tour->reset();
    tour->setLeague(1);
    const stKnightInfo& k = *data->knight;
    tour->setChara(0, 0, k.level, k.name, k.sword, k.armor, k.helmet);
    rt::Director::getInstance()->replaceScene(TournamentScene::createScene());
    session.stepFrame(kFrame);
    int frames = 1;
    if (TournamentScene* bout = runningBout()) bout->doFight();
    int afterEnd = -1;
    while (frames < kMaxFrames) {
        session.stepFrame(kFrame);
        drawFrame();
        ++frames;
        TournamentScene* bout = runningBout();
        if (!bout) break;
        if (bout->getPhase() == TournamentScene::kEnded && afterEnd < 0) afterEnd = frames;
        if (afterEnd >= 0 && frames - afterEnd >= 150) break;
    }
    return frames;
}

template <class MakeDraw>
void benchBout(benchmark::State& state, MakeDraw makeDraw) {
    rt::LogSink::getInstance().setEcho(false);
    host::GameSession session;
    if (!session.start(bench::gameSettings(), bench::makeGame) || !session.play(2.0, kFrame)) {
        state.SkipWithError("the game did not reach the title");
        return;
    }
    auto draw = makeDraw();
    int64_t frames = 0;
    for (auto _ : state) frames += playBout(session, draw);
    state.SetItemsProcessed(frames);
    state.counters["frames_per_bout"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    session.finish();
    bench::tidyGame();
}

void BM_BoutFrameByFrame(benchmark::State& state) {
    benchBout(state, [] { return [] {}; });
}
BENCHMARK(BM_BoutFrameByFrame)->Unit(benchmark::kMillisecond);

void BM_BoutFrameByFrameDrawn(benchmark::State& state) {
    rt::SoftwareTarget target(640, 1136);
    benchBout(state, [&target] {
        return [&target] {
            rt::SdlRenderer renderer(target.getSdlRenderer(), 640, 1136,
                                     rt::Director::getInstance()->getOpenGLView());
            rt::Director::getInstance()->drawScene(renderer);
        };
    });
}
BENCHMARK(BM_BoutFrameByFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
