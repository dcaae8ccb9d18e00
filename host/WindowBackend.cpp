/*
 * Runs the game in an SDL window, either played by hand or driven by a script. open() sets up
 * video, window, renderer and mixer in that order, and close() takes down in reverse whatever was
 * set up. Both ways of running repeat the same round: pumpEvents() feeds the input, the session
 * steps, present() draws, and the pacer says how long to sleep. The layout is worked out afresh
 * from the window's size and the save warning's strip, so drawing and input go by the same
 * gameArea().
 */
#include "host/WindowBackend.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>

#include "host/GameSession.h"
#include "host/HostInfo.h"
#include "host/Script.h"
#include "host/StopSignals.h"
#include "host/VideoDrivers.h"
#include "host/WindowInput.h"
#include "host/WindowMapping.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Audio.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/SdlMixerAudioBackend.h"
#include "runtime/render/SdlRenderer.h"
#include "runtime/render/SdlSystem.h"
#include "runtime/render/Texture.h"

namespace host {

namespace {

// How long the loop sleeps between looks at the window while the game is in the background.
constexpr int kBackgroundPollMs = 100;

}  // namespace

WindowBackend::~WindowBackend() {
    close();
}

bool WindowBackend::open(int width, int height) {
    if (window_) return true;
    rt::SdlSystem::ensureCore();
    // Video that is already running is used as it is; ownsVideo_ then stays false and close()
    // leaves it running.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        const VideoDrivers video = videoDriversFor([](const std::string& name) {
            const char* value = std::getenv(name.c_str());
            return value ? std::string(value) : std::string();
        });
        if (video.drivers.empty()) {
            rt::warn("tarnwick: %s", kNoDisplayMessage);
            return false;
        }
        // SDL reads the hint when video starts, so it has to be set before the call below. A
        // driver the player chose needs no hint, since SDL reads SDL_VIDEODRIVER itself.
        if (!video.chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, video.drivers.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            rt::warn("tarnwick: cannot open a window on %s (%s); use --headless to play without a window",
                     video.display.c_str(), SDL_GetError());
            return false;
        }
        ownsVideo_ = true;
    }
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        rt::warn("window: cannot open the window (%s)", SDL_GetError());
        // Gives back the video started above; close() checks each piece on its own, so it also
        // suits a half-finished open().
        close();
        return false;
    }
    // Pacing is ours (deadline-based), so the renderer does not wait for the display's refresh.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Without a working accelerated driver the frames are drawn by the processor instead.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        rt::warn("window: cannot draw into the window (%s)", SDL_GetError());
        close();
        return false;
    }
    // Text input stays off until an edit box is being edited.
    SDL_StopTextInput();
    rt::AudioEngine::getInstance().setBackend(std::make_unique<rt::SdlMixerAudioBackend>());
    mixerInstalled_ = true;
    return true;
}

rt::Size WindowBackend::windowSize() const {
    // The defaults stand in while no window is open, so the layout can be asked for at any time.
    int width = kDefaultWindowWidth, height = kDefaultWindowHeight;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
    return rt::Size(static_cast<float>(width), static_cast<float>(height));
}

// In a window of 400 by 800 points with a strip of 40, the game gets top 40 and a size of 400 by
// 760.
GameArea WindowBackend::gameArea() const {
    const rt::Size window = windowSize();
    const float top = saveWarning_.stripPoints(window.height);
    return GameArea{top, rt::Size(window.width, window.height - top)};
}

// The order matters: what hangs on the renderer is let go while the renderer still exists, the
// renderer goes before its window, and SDL's video goes last. Each step clears its pointer or
// flag, so a second call, such as the destructor's after an explicit close(), repeats none of
// them.
void WindowBackend::close() {
    saveWarning_.release();
    if (mixerInstalled_) {
        rt::AudioEngine::getInstance().setBackend(nullptr);
        mixerInstalled_ = false;
    }
    if (renderer_) {
        // Destroying a renderer frees its SDL textures too, so the game's textures must drop their
        // hold on it first.
        rt::Texture::forgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ownsVideo_ = false;
    }
}

// Seconds on a clock that never goes back, so a change of the system's time cannot disturb the
// pacing. Only differences between two readings mean anything.
double WindowBackend::now() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void WindowBackend::sleepFor(double seconds) {
    // Sleeping may wake late; the pacer's absolute deadlines absorb that.
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void WindowBackend::present() {
    if (!renderer_) return;
    // Comes before the layout is asked for, so that a strip appearing now already counts in this
    // frame. Outside a run there is no session yet, and so no warning.
    saveWarning_.update(session_ && !session_->notKeptReason().empty());
    rt::Director* director = rt::Director::getInstance();
    rt::View* view = director->getOpenGLView();
    // The frame keeps the design's aspect in the game's part of the window; once the save
    // warning stands, its strip takes the top of the window.
    const rt::Size frameSize = frameInWindow(gameArea().size).size;
    // Set only on a real change, which also catches a strip that appears without the window being
    // resized.
    if (view && view->getFrameSize() != frameSize) view->setFrameSize(frameSize.width, frameSize.height);
    // The bars are the cleared window; the frame is drawn into its part of it.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // With this viewport set, the scene draws from the frame's own corner and is clipped to it, so
    // the bars stay black.
    const SDL_Rect frame = framePixels();
    SDL_RenderSetViewport(renderer_, &frame);
    {
        rt::SdlRenderer target(renderer_, frame.w, frame.h, view);
        director->drawScene(target);
    }
    // The strip is placed from the window's top left corner, not the frame's.
    SDL_RenderSetViewport(renderer_, nullptr);
    saveWarning_.draw(renderer_, stripPixels());
    SDL_RenderPresent(renderer_);
}

// A window 400 points wide with an output of 800 pixels gives 2. Window sizes and mouse positions
// are in points, while viewports are in pixels.
rt::Vec2 WindowBackend::pixelsPerPoint() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const rt::Size points = windowSize();
    // More than one on a high-density screen.
    return rt::Vec2(points.width > 0.0f ? static_cast<float>(width) / points.width : 1.0f,
                    points.height > 0.0f ? static_cast<float>(height) / points.height : 1.0f);
}

// The frame is found within the game's area, so the strip's height is added before scaling: with
// top 40, a frame starting 10 points down and a scale of 2, y is (40 + 10) * 2 = 100.
SDL_Rect WindowBackend::framePixels() const {
    const rt::Vec2 scale = pixelsPerPoint();
    const GameArea area = gameArea();
    const rt::Rect frame = frameInWindow(area.size);
    return SDL_Rect{static_cast<int>(std::lround(frame.getMinX() * scale.x)),
                    static_cast<int>(std::lround((area.top + frame.getMinY()) * scale.y)),
                    static_cast<int>(std::lround(frame.size.width * scale.x)),
                    static_cast<int>(std::lround(frame.size.height * scale.y))};
}

int WindowBackend::stripPixels() const {
    return static_cast<int>(std::lround(gameArea().top * pixelsPerPoint().y));
}

SDL_Surface* WindowBackend::capture() const {
    if (!renderer_) return nullptr;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!pixels) return nullptr;
    // The whole window is wanted, strip and bars included, not just the part last drawn into.
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    return pixels;
}

bool WindowBackend::pumpEvents(WindowInput& input) {
    // Taken once, so that the events of one call are all placed by the same layout.
    const GameArea area = gameArea();
    SDL_Event event;
    bool open = true;
    // A close request does not cut the loop short: the events behind it are still handled, and the
    // caller hears of it once the queue is empty.
    while (SDL_PollEvent(&event))
        if (input.handle(event, area) == WindowInput::Result::Close) open = false;
    typing_.sync(window_, area.top);
    return open;
}

void WindowBackend::runInteractive(GameSession& session) {
    // The session is borrowed, not owned; present() reads it at each frame for the save warning.
    session_ = &session;
    rt::FrameLoop& loop = session.loop();
    WindowInput input(loop);
    pacer_.start(now());
    bool wasInBackground = false;
    // A caught stop signal is looked at here, between frames, so a frame that has begun is
    // finished first.
    while (!loop.hasQuit() && !stopSignal()) {
        if (!pumpEvents(input)) {
            loop.enterBackground();
            break;
        }
        if (loop.isInBackground()) {
            // Nothing moves while the app is away; look at the window now and then, keep it drawn.
            wasInBackground = true;
            // A step of zero seconds keeps the session turning over without moving the game's time
            // on.
            session.stepFrame(0.0);
            present();
            // An event ends the wait early, so coming back does not have to sit out the full
            // pause.
            SDL_WaitEventTimeout(nullptr, kBackgroundPollMs);  // leaves the event for pumpEvents
            continue;
        }
        if (wasInBackground) {
            // Coming back starts a fresh grid: no burst of frames for the time away.
            pacer_.start(now());
            wasInBackground = false;
        }
        // Read anew at each frame, so a new interval set by the game holds from the next one.
        const double interval = rt::Director::getInstance()->getAnimationInterval();
        session.stepFrame(interval);
        present();
        sleepFor(pacer_.afterFrame(now(), interval));
    }
}

ScriptRunner::Outcome WindowBackend::runScript(GameSession& session, const Script& script,
                                               std::string* error) {
    session_ = &session;
    WindowInput input(session.loop());
    // Closing and resizing the window still work; touches, keys and focus changes are dropped, so
    // switching to another window does not send a scripted game to the background.
    input.setPlayerInputEnabled(false);
    pacer_.start(now());
    // The runner calls this to show a frame, and false tells it that the window was closed. The
    // pace is the script's fixed frame time, not the director's interval.
    ScriptRunner runner(session, [this, &input] {
        if (!pumpEvents(input)) return false;
        present();
        sleepFor(pacer_.afterFrame(now(), ScriptRunner::kFrameSeconds));
        return true;
    });
    return runner.run(script, error);
}

}  // namespace host
