// The hub's busiest screen, the room with the knight, her status bar and the tab bar, played and
// drawn by the software renderer at 640 x 1136 frame after frame; beside it a bare SDL program
// that draws the same number of textured quads, of the same sizes, and the same text labels.
// The ratio of the two is the cost of the game's scene graph, actions and labels over plain SDL.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "host/GameSession.h"
#include "hub/UIManager.h"
#include "jni/PlatformEntry.h"
#include "runtime/app/Application.h"
#include "runtime/app/Director.h"
#include "runtime/app/FrameLoop.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/render/SdlRenderer.h"
#include "runtime/render/SoftwareTarget.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 640;
constexpr int kHeight = 1136;

host::GameSession::Settings settings() {
    host::GameSession::Settings s;
    s.assetRoot = TARNWICK_ASSETS;
    s.language = "en";
    s.gameClock = true;
    s.clockStart = 1798675200;
    s.frameWidth = kWidth;
    s.frameHeight = kHeight;
    return s;
}

rt::Application* makeGame() {
    tarnwickPlatformEntry();
    return rt::Application::getInstance();
}

void tap(host::GameSession& session, float x, float y) {
    rt::Director* director = rt::Director::getInstance();
    director->queueTouchBegan(1, rt::Vec2(x, y));
    session.stepFrame(kFrame);
    director->queueTouchEnded(1, rt::Vec2(x, y));
    session.stepFrame(kFrame);
}

// From the launch through the title into the hub's room, on a game past its opening and tutorial
// whose first love talk was had, so the room greets with the status bar.
bool enterRoom(host::GameSession& session) {
    rt::LogSink::getInstance().setEcho(false);
    if (!session.start(settings(), makeGame)) return false;
    rt::KeyValueStore& store = rt::KeyValueStore::getInstance();
    store.setIntegerForKey("OPENING", 1);
    store.setIntegerForKey("Tutorial", 22);
    store.setIntegerForKey("LoveTalk", 1);
    if (!session.play(2.0, kFrame)) return false;
    tap(session, 320.0f, 568.0f);
    if (!session.play(1.0, kFrame)) return false;
    UIManager* ui = UIManager::getInstance();
    if (!ui->tabButtons[kTabRoom]) {
        rt::log("hub_bench: no hub after the title");
        return false;
    }
    const rt::Rect box = ui->tabButtons[kTabRoom]->getBoundingBox();
    tap(session, box.getMidX(), box.getMidY());
    const bool played = session.play(1.0, kFrame);
    if (ui->mainTab != kTabRoom) rt::log("hub_bench: tab %d after the room tab's tap", ui->mainTab);
    return played && ui->mainTab == kTabRoom;
}

struct Quad {
    SDL_Rect rect;
};
struct Text {
    std::string text;
    std::string font;
    int size;
    SDL_Rect rect;
};

void collect(rt::Node* node, std::vector<Quad>& quads, std::vector<Text>& texts) {
    if (!node->isVisible()) return;
    // What is fully transparent is not drawn by either.
    const bool drawn = node->getDisplayedOpacity() > 0;
    const rt::Rect world = node->getNodeToWorldTransform().applyToRect(
        rt::Rect(0.0f, 0.0f, node->getContentSize().width, node->getContentSize().height));
    const SDL_Rect rect{static_cast<int>(world.origin.x), kHeight - static_cast<int>(world.origin.y + world.size.height),
                        static_cast<int>(world.size.width), static_cast<int>(world.size.height)};
    if (auto* label = dynamic_cast<rt::Label*>(node)) {
        if (drawn && !label->getString().empty())
            texts.push_back({label->getString(), label->getFontFile(), static_cast<int>(label->getFontSize()), rect});
    } else if (drawn && dynamic_cast<rt::Sprite*>(node) && rect.w > 0 && rect.h > 0) {
        quads.push_back({rect});
    }
    for (rt::Node* child : node->getChildren()) collect(child, quads, texts);
}

// The room is entered once per process: the hub's managers live for the whole process, as in the
// game, and both benchmarks read the same screen.
int countNodes(const rt::Node* node) {
    int count = 1;
    for (const rt::Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

struct Room {
    host::GameSession session;
    bool ready = false;
    int nodes = 0;
    std::vector<Quad> quads;
    std::vector<Text> texts;
};

Room& room() {
    static Room* shared = [] {
        auto* r = new Room();
        r->ready = enterRoom(r->session);
        if (r->ready) {
            rt::Scene* scene = rt::Director::getInstance()->getRunningScene();
            collect(scene, r->quads, r->texts);
            r->nodes = countNodes(scene);
        }
        return r;
    }();
    return *shared;
}

void BM_HubRoomFrame(benchmark::State& state) {
    Room& r = room();
    if (!r.ready) {
        state.SkipWithError("the game did not reach the room");
        return;
    }
    rt::Director* director = rt::Director::getInstance();
    rt::SoftwareTarget target(kWidth, kHeight);
    rt::SdlRenderer renderer(target.getSdlRenderer(), kWidth, kHeight, director->getOpenGLView());
    for (auto _ : state) {
        director->mainLoop(static_cast<float>(kFrame));
        target.clear(rt::Color4B(0, 0, 0, 255));
        director->drawScene(renderer);
        target.finish();
    }
    state.counters["quads"] = static_cast<double>(r.quads.size());
    state.counters["labels"] = static_cast<double>(r.texts.size());
    state.counters["nodes"] = static_cast<double>(r.nodes);
}
BENCHMARK(BM_HubRoomFrame)->Unit(benchmark::kMillisecond);

// The update alone (actions, timers, the hub's tick), without drawing.
void BM_HubRoomUpdateOnly(benchmark::State& state) {
    Room& r = room();
    if (!r.ready) {
        state.SkipWithError("the game did not reach the room");
        return;
    }
    rt::Director* director = rt::Director::getInstance();
    for (auto _ : state) director->mainLoop(static_cast<float>(kFrame));
}
BENCHMARK(BM_HubRoomUpdateOnly)->Unit(benchmark::kMicrosecond);

void BM_BareSdlQuadsAndLabels(benchmark::State& state) {
    Room& r = room();
    if (!r.ready) {
        state.SkipWithError("the game did not reach the room");
        return;
    }
    const std::vector<Quad>& quads = r.quads;
    const std::vector<Text>& texts = r.texts;
    rt::SoftwareTarget target(kWidth, kHeight);
    SDL_Renderer* sdl = target.getSdlRenderer();
    // Each picture and each text made into a texture once, as any program would keep them.
    std::vector<SDL_Texture*> quadTextures;
    for (size_t i = 0; i < quads.size(); ++i) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, quads[i].rect.w, quads[i].rect.h, 32,
                                                              SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 80, 90, 120 + static_cast<int>(i % 100), 255));
        quadTextures.push_back(SDL_CreateTextureFromSurface(sdl, surface));
        SDL_FreeSurface(surface);
    }
    std::vector<SDL_Texture*> textTextures;
    std::vector<SDL_Rect> textRects;
    for (const Text& text : texts) {
        TTF_Font* font = rt::FontRegistry::getInstance().getFont(text.font, text.size);
        SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, text.text.c_str(), SDL_Color{255, 255, 255, 255})
                                    : nullptr;
        if (!surface) continue;
        textTextures.push_back(SDL_CreateTextureFromSurface(sdl, surface));
        textRects.push_back(SDL_Rect{text.rect.x, text.rect.y, surface->w, surface->h});
        SDL_FreeSurface(surface);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (size_t i = 0; i < quads.size(); ++i) SDL_RenderCopy(sdl, quadTextures[i], nullptr, &quads[i].rect);
        for (size_t i = 0; i < textTextures.size(); ++i) SDL_RenderCopy(sdl, textTextures[i], nullptr, &textRects[i]);
        target.finish();
    }
    for (SDL_Texture* texture : quadTextures) SDL_DestroyTexture(texture);
    for (SDL_Texture* texture : textTextures) SDL_DestroyTexture(texture);
    state.counters["quads"] = static_cast<double>(quads.size());
    state.counters["labels"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_BareSdlQuadsAndLabels)->Unit(benchmark::kMillisecond);

}  // namespace
