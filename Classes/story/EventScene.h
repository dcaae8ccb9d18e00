// Replays a recorded story conversation in the knight's room, then returns to the hub.
#pragma once

#include "runtime/base/Types.h"
#include "runtime/scene/Layer.h"

namespace rt {
class Scene;
class Touch;
class Event;
}  // namespace rt
class DataManager;
class TalkManager;

class EventScene : public rt::Layer {
  public:
    static rt::Scene* createScene();
    static EventScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void CreateBG();
    void CreateTALK();
    void ChangeScene();
    bool onTouchBegan(rt::Touch* touch, rt::Event* event);

    // The conversation and the pending field of an EventType; false outside 1..6.
    static bool conversationOf(int type, int& conversation, int*& field, DataManager& data);

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    EventScene();

  private:
    rt::Size visible_;
    rt::Layer* background_ = nullptr;
    rt::Layer* interface_ = nullptr;
    rt::Layer* dialogue_ = nullptr;
    DataManager* data_ = nullptr;
    TalkManager* talk_ = nullptr;
    bool left_ = false;
};
