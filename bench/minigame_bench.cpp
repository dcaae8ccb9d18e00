// A whole hammering game played headless frame by frame, as the game runs it: the countdown, every
// node's slide, a stroke on each node as it meets the bar, and the result. The frame figure is the
// mean cost of one frame of that game (update only, no drawing); a second figure draws its frames
// against a bare replay of the same draws.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "ScreenFrames.h"
#include "minigame/MiniScene.h"
#include "runtime/app/Director.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/PendingCraft.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

MiniScene* runningMiniScene() {
    rt::Scene* scene = rt::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (rt::Node* child : scene->getChildren())
        if (auto* mini = dynamic_cast<MiniScene*>(child)) return mini;
    return nullptr;
}

// Opens a hammering game (no tutorial prompts); the game, or nullptr.
MiniScene* startHammeringGame(host::GameSession& session) {
    DataManager* dm = DataManager::get_instance();
    dm->miniTuto3 = 4;
    PendingCraft::begin(*dm, MiniScene::kHammering, 1, 1);
    rt::Director::getInstance()->replaceScene(MiniScene::createScene());
    session.stepFrame(kFrame);
    return runningMiniScene();
}

// A stroke on the oldest node as it meets the bar.
void strikeOnTheBar(MiniScene* mini) {
    if (!mini->liveNodes().empty() &&
        mini->CheckRect(mini->cursor()).intersectsRect(mini->NodeRect(mini->liveNodes().front())))
        mini->onTouchBegan(nullptr, nullptr);
}

// Plays one game to its result; the frames it took, or 0 when it did not end.
long playHammeringGame(host::GameSession& session) {
    MiniScene* mini = startHammeringGame(session);
    if (!mini) return 0;
    long frames = 1;
    while (mini->isResultPending() && frames < 20000) {
        strikeOnTheBar(mini);
        session.stepFrame(kFrame);
        ++frames;
    }
    return mini->isResultPending() ? 0 : frames;
}

void BM_HammeringGameFrameByFrame(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    host::GameSession session;
    if (!session.start(bench::gameSettings(), bench::makeGame)) {
        state.SkipWithError("the game did not launch");
        return;
    }
    long frames = 0;
    for (auto _ : state) {
        long played = playHammeringGame(session);
        if (played == 0) {
            state.SkipWithError("the game did not end");
            break;
        }
        frames += played;
        rt::LogSink::getInstance().clear();
    }
    state.counters["frames/game"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["per frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    session.finish();
    bench::tidyGame();
}
BENCHMARK(BM_HammeringGameFrameByFrame)->Unit(benchmark::kMillisecond);

// The game's frames drawn, each paired with a bare replay of its draws (bench/ScreenFrames.h); a
// game that reached its result gives way to a new one.
void BM_HammeringFrameVsBare(benchmark::State& state) {
    host::GameSession session;
    if (!bench::reachScreen(session, "wait 2\n")) {
        state.SkipWithError("the game did not launch");
    } else {
        bench::pairFrames(state, session, [&] {
            MiniScene* mini = runningMiniScene();
            if (!mini || !mini->isResultPending()) mini = startHammeringGame(session);
            if (!mini) return false;
            strikeOnTheBar(mini);
            return true;
        });
    }
    session.finish();
    bench::tidyGame();
}
BENCHMARK(BM_HammeringFrameVsBare)->Unit(benchmark::kMillisecond)->Iterations(900);

}  // namespace
