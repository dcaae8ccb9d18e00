// The opening of a new game: thirteen pages of narration, then the first meeting of the smith and
// the knight in three conversations, during which the player names each in a small popup.
#pragma once

#include <string>

#include "runtime/base/Types.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/EditBoxDelegate.h"

namespace rt {
class Scene;
class Sprite;
class Label;
class EditBox;
class ColorLayer;
class Touch;
class Event;
}  // namespace rt
class DataManager;
class TalkManager;

class OpeningScene : public rt::Layer, public rt::EditBoxDelegate {
  public:
    static constexpr int kNameLength = 8;  // characters, not bytes

    static rt::Scene* createScene();
    static OpeningScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void CreateTalk();       // the next narration page
    void CreateInputName();  // the naming popup
    void doInputName();      // its confirm button
    void doChangeScene();    // on to the hub
    bool onTouchBegan(rt::Touch* touch, rt::Event* event);

    int pageCounter() const { return page_; }
    bool waitingForName() const { return naming_; }
    rt::EditBox* nameField() const { return field_; }
    rt::Label* narrationLabel() const { return narration_; }
    rt::Sprite* backgroundPicture() const { return background_; }

  protected:
    template <class T, class... Args>
    friend T* rt::createAutoreleased(Args&&... args);
    OpeningScene();

  private:
    void endOpening();

    rt::Size visible_;
    rt::ColorLayer* black_ = nullptr;
    rt::Layer* narrationLayer_ = nullptr;
    rt::Layer* interface_ = nullptr;
    rt::Layer* dialogue_ = nullptr;
    rt::Layer* popup_ = nullptr;
    bool naming_ = false;
    int page_ = 0;
    int language_ = 3;
    std::string font_;
    int fontSize_[10] = {};
    std::string talk_;
    std::string name_;
    std::string knightDefault_;
    std::string smithDefault_;
    rt::Sprite* background_ = nullptr;
    rt::Label* narration_ = nullptr;
    rt::EditBox* field_ = nullptr;
    DataManager* data_ = nullptr;
    TalkManager* talkManager_ = nullptr;
};
