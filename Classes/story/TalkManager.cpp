/*
 * Runs one conversation at a time as a queue of lines shown in a single box. TalkSetting fills the
 * queue, CreateUI builds the box on a host layer and shows the first line, and each Next takes one
 * more until the queue is empty. Then the box closes, or after conversation 8 the quest choice
 * opens, whose answer queues conversation 9 into the same box. Nodes are held only by weak
 * pointers, since the host's scene owns them and may drop them at any time.
 */
#include "story/TalkManager.h"

#include "content/LabelTable.h"
#include "content/TalkTables.h"
#include "content/TextFormatter.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/RepeatForever.h"
#include "runtime/actions/Sequence.h"
#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/TalkLines.h"

TalkManager* TalkManager::instance = nullptr;

// Made on first use. The constructor reads the visible size once, so the Director must know its
// size by then.
TalkManager* TalkManager::getInstance() {
    if (!instance) instance = new TalkManager();
    return instance;
}

// Pointers kept from getInstance dangle after this; the next getInstance makes a fresh manager
// with an empty queue.
void TalkManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

TalkManager::TalkManager() {
    visible_ = rt::Director::getInstance()->getVisibleSize();
}

DataManager* TalkManager::data() { return DataManager::get_instance(); }

namespace {

constexpr float kBottomY = -440.0f;  // bubble centre below the screen's middle
constexpr float kTopY = 437.0f;      // above it

// Where a speaker's bubble goes and how its labels sit on it.
struct Placement {
    const char* picture;
    bool mirrored;
    float bubbleY;  // from the middle of the screen
    float nameDx, nameDy, textDx, textDy;
};

// Null for speakers without a place of their own, such as 6 and 10; showLine then leaves the
// bubble where the previous line put it.
const Placement* placementOf(int speaker) {
    // On a 720 by 1280 screen the knight's bubble is centred at (360, 200), with the name at (83,
    // 252) and the text starting at (73, 220).
    static const Placement knight{"talk/talk_bg.png", false, kBottomY, -277, 52, -287, 20};
    static const Placement smith{"talk/talk_bg2.png", false, kBottomY, -277, 78, -287, 46};
    static const Placement visitor{"talk/talk_bg.png", true, kBottomY, -277, 52, -277, 12};
    static const Placement smithTop{"talk/talknpc_bg2.png", false, kTopY, -277, 52, -287, 21};
    static const Placement visitorTop{"talk/talknpc_bg.png", false, kTopY, -277, 78, -287, 46};
    switch (speaker) {
        case 1: case 8: return &knight;
        case 2: case 9: case 11: return &smith;
        case 3: return &visitor;
        case 4: return &smithTop;
        case 5: return &visitorTop;
        default: return nullptr;
    }
}

const rt::Color4B kBlack(0, 0, 0, 255);

int languageOf(const DataManager* data) {
    return (data && data->language >= 0 && data->language <= 5) ? data->language : 3;
}

}  // namespace

// Speakers 1 to 5 use names held in the manager, so those must be set before the lines are queued.
// Speakers 8 and 9 use the table's names, the same rows the opening offers as defaults. Unlisted
// speakers get an empty name.
std::string TalkManager::SettingName(int speaker) {
    const int lang = languageOf(data());
    switch (speaker) {
        case 1: return knightName;
        case 2: case 4: return smithName;
        case 3: case 5: return visitorName;
        case 6: return "<SYSTEM>";
        case 8: return g_LabelData.text(208, 0, lang);
        case 9: return g_LabelData.text(209, 0, lang);
        case 11: return g_LabelData.text(245, 0, lang);
        default: return std::string();
    }
}

// Call TalkSetting first: the closing Next would find an empty queue and close the new box again.
// The pointers to an earlier box are overwritten without removing its nodes, so that box must be
// closed before. Without a layer nothing changes, and queue and TalkState stay as they were.
void TalkManager::CreateUI(rt::Layer* layer, int z) {
    rt::log("TalkStart");
    if (!layer) {
        rt::warn("TalkManager: no layer to build the dialogue box on");
        return;
    }
    layer_.reset(layer);
    rt::Sprite* bar = rt::Sprite::create("option/button_mainmenu_bg.png");
    bar->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    bar->setPosition(rt::Vec2(visible_.width / 2.0f, 0.0f));
    layer->addChild(bar, z);
    bar_.reset(bar);

    rt::Sprite* bubble = rt::Sprite::create();
    bubble->setPosition(rt::Vec2(visible_.width / 2.0f, visible_.height / 2.0f + kBottomY));
    layer->addChild(bubble, z);
    bubble_.reset(bubble);

    const float size = static_cast<float>(data()->fontSize[3]);
    rt::Label* name = rt::Label::createWithTTF("", data()->fontPath, size);
    name->setTextColor(kBlack);
    name->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
    // The labels stand on the layer rather than on the bubble, so mirroring the bubble does not
    // mirror the text. The price is that showLine has to move and hide them separately.
    layer->addChild(name, z + 1);
    nameLabel_.reset(name);

    rt::Label* text = rt::Label::createWithTTF("", data()->fontPath, size);
    text->setTextColor(kBlack);
    text->setHorizontalAlignment(rt::TextHAlignment::LEFT);
    // Anchored at the top left, so longer text grows downwards from a fixed first line.
    text->setAnchorPoint(rt::Vec2(0.0f, 1.0f));
    layer->addChild(text, z + 1);
    textLabel_.reset(text);

    Next();
}

// Next has already taken the line off the queue, so a line that finds no box is lost.
void TalkManager::showLine(const TalkInfo& line) {
    rt::Sprite* bubble = bubble_.get();
    rt::Label* name = nameLabel_.get();
    rt::Label* text = textLabel_.get();
    if (!bubble || !name || !text) {
        rt::warn("TalkManager: a line was skipped, no dialogue box is open");
        return;
    }
    // Shown again each time, because a line by speaker 10 hides all three parts.
    bubble->setVisible(true);
    name->setVisible(true);
    text->setVisible(true);
    text->setLineHeight(static_cast<float>(data()->lineHeight));
    if (line.speaker == 10) {
        bubble->setVisible(false);
        name->setVisible(false);
        text->setVisible(false);
    } else if (const Placement* place = placementOf(line.speaker)) {
        bubble->setTexture(place->picture);
        bubble->setFlippedX(place->mirrored);
        bubble->setPosition(rt::Vec2(visible_.width / 2.0f, visible_.height / 2.0f + place->bubbleY));
        const rt::Vec2 at = bubble->getPosition();
        name->setPosition(rt::Vec2(at.x + place->nameDx, at.y + place->nameDy));
        text->setPosition(rt::Vec2(at.x + place->textDx, at.y + place->textDy));
    }
    name->setString(line.name);
    text->setString(line.text);
}

void TalkManager::Next() {
    if (!talkQueue.empty()) {
        // Copied, because pop_front destroys the element that front refers to.
        const TalkInfo line = talkQueue.front();
        talkQueue.pop_front();
        showLine(line);
        return;
    }
    if (TalkState == 8) {
        // Moving to 9 keeps a further Next from opening a second choice. The box stays open behind
        // the choice and later shows the reply.
        TalkState = 9;
        openChoice();
        return;
    }
    TalkState = 0;
    closeBox();
}

// Any node may already be gone with its scene, hence the null checks. layer_ is kept, so
// endWithHost still recognises the host after the box has closed.
void TalkManager::closeBox() {
    for (rt::Node* node : {static_cast<rt::Node*>(bubble_.get()), static_cast<rt::Node*>(nameLabel_.get()),
                           static_cast<rt::Node*>(textLabel_.get()), static_cast<rt::Node*>(bar_.get())})
        if (node) node->removeFromParent();
    bubble_.reset();
    nameLabel_.reset();
    textLabel_.reset();
    bar_.reset();
}

void TalkManager::openChoice() {
    rt::Layer* layer = layer_.get();
    if (!layer) {
        rt::warn("TalkManager: the quest choice has no layer to stand on");
        return;
    }
    const float w = visible_.width;
    const float h = visible_.height;
    rt::Menu* menu = rt::Menu::create();
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    layer->addChild(menu, 2);
    choiceMenu_.reset(menu);

    // The dimmer is a menu item too, with a callback that does nothing, so a tap on it gives no
    // answer.
    rt::MenuItemImage* dimmer = rt::MenuItemImage::create("main/talk/talk_bg_black.png", "main/talk/talk_bg_black.png",
                                                          [](rt::Ref*) { TalkManager::getInstance()->doEmpty(); });
    dimmer->setPosition(rt::Vec2(w / 2.0f, h / 2.0f));
    menu->addChild(dimmer);
    choiceDimmer_.reset(dimmer);

    const std::string font = data()->fontPath;
    const int lang = languageOf(data());
    // Builds one answer bar and hands its nodes back through the two slots. The button callback
    // copies answerFn and looks the manager up when tapped, as it outlives this function.
    auto makeBar = [&](float y, int number, void (TalkManager::*answerFn)(), rt::WeakPtr<rt::Node>& barSlot,
                       rt::WeakPtr<rt::Label>& labelSlot) {
        rt::MenuItemImage* bar = rt::MenuItemImage::create("talk/main_talkbar.png", "talk/main_talkbar.png",
                                                           [answerFn](rt::Ref*) { (TalkManager::getInstance()->*answerFn)(); });
        bar->setPosition(rt::Vec2(w / 2.0f, h / 2.0f + y));
        menu->addChild(bar);
        const rt::Size bs = bar->getContentSize();

        rt::Label* caption = rt::Label::createWithTTF("", font, static_cast<float>(data()->fontSize[3]));
        caption->setTextColor(kBlack);
        caption->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
        caption->setPosition(rt::Vec2(bs.width / 2.0f - 260.0f, bs.height / 2.0f + 12.0f));
        bar->addChild(caption);

        rt::Label* numberLabel = rt::Label::createWithTTF(formatText(g_LabelData.text(139, 0, lang), {number}), font,
                                                          static_cast<float>(data()->fontSize[5]));
        numberLabel->setTextColor(rt::Color4B(255, 170, 170, 255));
        numberLabel->enableOutline(kBlack, 1);
        numberLabel->setAnchorPoint(rt::Vec2(0.0f, 0.5f));
        // 54 above the middle, not 62: the tag stays on its 130-high bar, above a line of two.
        numberLabel->setPosition(rt::Vec2(bs.width / 2.0f - 280.0f, bs.height / 2.0f + 54.0f));
        bar->addChild(numberLabel);

        rt::Sprite* arrow = rt::Sprite::create("talk/button_talk_next.png");
        arrow->setPosition(rt::Vec2(bs.width / 2.0f + 230.0f, bs.height / 2.0f - 10.0f));
        bar->addChild(arrow);
        // Ten right and ten back in 0.4 seconds, so the arrow never drifts.
        arrow->runAction(rt::RepeatForever::create(rt::Sequence::create(rt::MoveBy::create(0.2f, rt::Vec2(10.0f, 0.0f)),
                                                                        rt::MoveBy::create(0.2f, rt::Vec2(-10.0f, 0.0f)))));
        barSlot.reset(bar);
        labelSlot.reset(caption);
    };
    // The offsets differ by 130, the height of a bar, so the two meet edge to edge. On a screen
    // 1280 high they are centred at 890 and 760.
    makeBar(250.0f, 1, &TalkManager::QuestOK, acceptBar_, acceptLabel_);
    makeBar(120.0f, 2, &TalkManager::QuestNO, declineBar_, declineLabel_);
    // Comes last, because it writes into the labels that makeBar has just stored.
    fillChoiceCaptions();
}

// Picks both captions by quest kind and by the variant that conversation 8 drew. Kind 4 with
// variant 1 declines with row 63, filled with knight and target in languages 0 to 2 and with the
// target alone in 3 to 5. Without a quest, or with a kind or variant out of range, both captions
// are empty but the bars still stand.
void TalkManager::fillChoiceCaptions() {
    // [kind - 1][variant - 1][accept, decline]: row and format (see TalkLines.h).
    static const RowFormat captions[8][2][2] = {
        {{{4, "T"}, {5, ""}}, {{10, "K;K;K;-"}, {11, ""}}},
        {{{22, "K"}, {23, ""}}, {{30, ""}, {31, ""}}},
        {{{42, ""}, {43, ""}}, {{50, "T"}, {51, ""}}},
        {{{62, ""}, {63, "KT;KT;T"}}, {{70, ""}, {71, ""}}},
        {{{82, ""}, {83, "K"}}, {{90, ""}, {91, "K"}}},
        {{{102, "K"}, {103, ""}}, {{110, ""}, {111, "K;K;-"}}},
        {{{122, ""}, {123, ""}}, {{130, "T"}, {131, ""}}},
        {{{142, ""}, {143, ""}}, {{150, ""}, {151, ""}}},
    };
    const int kind = data()->quest ? data()->quest->kind : 0;
    acceptCaption.clear();
    declineCaption.clear();
    if (kind >= 1 && kind <= 8 && questVariant >= 1 && questVariant <= 2) {
        const int lang = languageOf(data());
        // Filled by position, so the order must follow the members of TalkValues; two swapped
        // strings would still compile.
        const TalkValues values{knightName, smithName, questTarget, questText, shopItemName, shopCount, shopGold};
        const RowFormat& yes = captions[kind - 1][questVariant - 1][0];
        const RowFormat& no = captions[kind - 1][questVariant - 1][1];
        acceptCaption = formatTalkCell(g_QuestTalkData.text(yes.row, 1, lang), yes.spec, lang, values);
        declineCaption = formatTalkCell(g_QuestTalkData.text(no.row, 1, lang), no.spec, lang, values);
    }
    if (rt::Label* label = acceptLabel_.get()) label->setString(acceptCaption);
    if (rt::Label* label = declineLabel_.get()) label->setString(declineCaption);
}

// Removing the menu takes the dimmer, bars and captions along as its children, so the other
// pointers only need resetting.
void TalkManager::removeChoice() {
    if (rt::Menu* menu = choiceMenu_.get()) menu->removeFromParent();
    choiceMenu_.reset();
    choiceDimmer_.reset();
    acceptBar_.reset();
    declineBar_.reset();
    acceptLabel_.reset();
    declineLabel_.reset();
}

// The answer is recorded before TalkSetting(9), so it is in place when the reply is queued. Next
// then shows the first line of that reply.
void TalkManager::answer(int value) {
    removeChoice();
    questAnswer = value;
    TalkSetting(9);
    Next();
}

void TalkManager::QuestOK() { answer(2); }
void TalkManager::QuestNO() { answer(3); }
void TalkManager::doEmpty() {}

void TalkManager::releaseNodes() {
    // Only forgotten: the host's scene removes them itself, perhaps while it is going through them.
    layer_.reset();
    for (rt::WeakPtr<rt::Node>* node : {&choiceDimmer_, &acceptBar_, &declineBar_}) node->reset();
    choiceMenu_.reset();
    acceptLabel_.reset();
    declineLabel_.reset();
    bubble_.reset();
    bar_.reset();
    nameLabel_.reset();
    textLabel_.reset();
}

// Ends the talk only if it stands on this host, so a scene that leaves late cannot cut off a box
// the next scene has built. TalkState is read before it is cleared, and the result is also 0 when
// the talk on this host was already over.
int TalkManager::endWithHost(rt::Layer* host) {
    if (!host || layer_.get() != host) return 0;
    const int ended = TalkState;
    releaseNodes();
    TalkState = 0;
    talkQueue.clear();
    return ended;
}

// These accessors return null when the node is not open or has gone with its scene.
rt::Sprite* TalkManager::bubbleNode() const { return bubble_.get(); }
rt::Label* TalkManager::nameLabelNode() const { return nameLabel_.get(); }
rt::Label* TalkManager::textLabelNode() const { return textLabel_.get(); }
rt::Menu* TalkManager::choiceMenuNode() const { return choiceMenu_.get(); }
