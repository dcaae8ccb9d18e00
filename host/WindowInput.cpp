/*
 * Translates SDL events into the director's touches and keys and into the frame loop's trips to
 * the background and back. A press enters active_ under a touch id with its place in design
 * coordinates; moves and releases count only while that id is there. The left mouse button has one
 * fixed id, while fingers get theirs through fingers_. With player input off, only closing and
 * resizing get through.
 */
#include "host/WindowInput.h"

#include "host/EditBoxTyping.h"
#include "host/WindowMapping.h"
#include "runtime/app/Director.h"
#include "runtime/app/FrameLoop.h"

namespace host {

rt::Vec2 WindowInput::toDesign(const rt::Vec2& windowPoint, const GameArea& area) const {
    const rt::View* view = rt::Director::getInstance()->getOpenGLView();
    // Without a view there is no design size to map to, so the point goes on unchanged.
    if (!view) return windowPoint;
    return windowToDesign(*view, windowPoint, area);
}

void WindowInput::begin(int id, const rt::Vec2& windowPoint, const GameArea& area) {
    const rt::Vec2 location = toDesign(windowPoint, area);
    active_[id] = location;
    rt::Director::getInstance()->queueTouchBegan(id, location);
}

void WindowInput::move(int id, const rt::Vec2& windowPoint, const GameArea& area) {
    auto found = active_.find(id);
    // No press is known for this id, either because none began or because cancelAll() ended it, so
    // the director gets no move without a beginning.
    if (found == active_.end()) return;
    found->second = toDesign(windowPoint, area);
    rt::Director::getInstance()->queueTouchMoved(id, found->second);
}

void WindowInput::end(int id, const rt::Vec2& windowPoint, const GameArea& area) {
    auto found = active_.find(id);
    if (found == active_.end()) return;
    // Erased on release, so that the id is free for the next finger.
    active_.erase(found);
    rt::Director::getInstance()->queueTouchEnded(id, toDesign(windowPoint, area));
}

void WindowInput::cancelAll() {
    // A cancel has no point of its own, so each touch ends at the last place kept for it.
    for (const auto& [id, location] : active_) rt::Director::getInstance()->queueTouchCancelled(id, location);
    active_.clear();
    fingers_.clear();
}

WindowInput::Result WindowInput::handleWindowEvent(const SDL_WindowEvent& event, const GameArea& area) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return Result::Close;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The frame keeps the design's aspect in the game's part of the window (below the save
            // warning's strip); the rest of it is bars.
            if (rt::View* view = rt::Director::getInstance()->getOpenGLView()) {
                // Uses the size the event carries, since area was measured before the event was
                // read. A new size of 400 by 800 under a strip of 40 leaves 400 by 760 to fit the
                // frame into.
                const rt::Rect frame = frameInWindow(
                    rt::Size(static_cast<float>(event.data1), static_cast<float>(event.data2) - area.top));
                view->setFrameSize(frame.size.width, frame.size.height);
            }
            return Result::Handled;
        // Not "hidden": some window systems hide and show a new window once while mapping it,
        // which would be a trip to the background before the first frame.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!playerInput_) return Result::Ignored;
            // The release may go to another window and never arrive here, so held touches are
            // ended before the game goes away. If it does arrive later, end() finds no such id and
            // drops it.
            cancelAll();
            loop_.enterBackground();
            return Result::Handled;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            if (!playerInput_) return Result::Ignored;
            loop_.enterForeground();
            return Result::Handled;
        default:
            return Result::Ignored;
    }
}

WindowInput::Result WindowInput::handle(const SDL_Event& event, const GameArea& area) {
    if (event.type == SDL_QUIT) return Result::Close;
    if (event.type == SDL_WINDOWEVENT) return handleWindowEvent(event.window, area);
    // Quit and window events are dealt with above, so they work even when the player's input is
    // left out.
    if (!playerInput_) return Result::Ignored;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes up from fingers would touch twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return Result::Ignored;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                begin(kMouseTouch,
                      rt::Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), area);
            else
                end(kMouseTouch,
                    rt::Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), area);
            return Result::Handled;
        case SDL_MOUSEMOTION:
            // Only a drag counts: the mouse moving with no button held is no touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !active_.count(kMouseTouch))
                return Result::Ignored;
            move(kMouseTouch,
                 rt::Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), area);
            return Result::Handled;
        // With a game area 760 high under a strip of 40, a finger at y 0.5 is at 0.5 * 800 = 400
        // points from the window's top, measured like a mouse position.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are shares of the whole window.
            const rt::Vec2 point(event.tfinger.x * area.size.width,
                                 event.tfinger.y * (area.size.height + area.top));
            if (event.type == SDL_FINGERDOWN) {
                // Takes the lowest free id above the mouse's: while the first finger holds
                // kMouseTouch + 1, a second gets kMouseTouch + 2. SDL's own finger ids are 64 bits
                // wide and need not be small, hence the map.
                int id = kMouseTouch + 1;
                while (active_.count(id)) ++id;
                fingers_[event.tfinger.fingerId] = id;
                begin(id, point, area);
                return Result::Handled;
            }
            auto finger = fingers_.find(event.tfinger.fingerId);
            // A finger still down after cancelAll() is unknown here, and stays ignored until it is
            // lifted and pressed again.
            if (finger == fingers_.end()) return Result::Ignored;
            if (event.type == SDL_FINGERMOTION) {
                move(finger->second, point, area);
            } else {
                end(finger->second, point, area);
                fingers_.erase(finger);
            }
            return Result::Handled;
        }
        case SDL_TEXTINPUT:
            return EditBoxTyping::typeText(event.text.text) ? Result::Handled : Result::Ignored;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // The edit box has first call on a key, so Escape becomes BACK only when it is not
            // used there.
            if (EditBoxTyping::pressKey(key)) return Result::Handled;
            // A key held down repeats; only its first press counts, so one long press does not go
            // back several times.
            if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) {
                rt::Director::getInstance()->queueKey(rt::KeyCode::BACK);
                return Result::Handled;
            }
            return Result::Ignored;
        }
        default:
            return Result::Ignored;
    }
}

}  // namespace host
