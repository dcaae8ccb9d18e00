/*
 * Builds the recall popup and its companion dialogs out of sprites, labels and menus, and sets the
 * diary fields in DataManager that decide what a finished hunt shows. The screen's Style supplies
 * fonts, translated rows and the centre point, so the builders look up no language or screen size
 * themselves. The question and the message both start from addFrame and take their buttons from
 * captionedButton; the return notice is a message with a filled-in sentence. Nothing built here is
 * remembered between calls: the caller gets raw pointers into the node tree, which hold only while
 * the nodes stand there.
 */
#include "application/RecallPopup.h"

#include <vector>

#include "content/TextFormatter.h"

#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"

namespace recall_popup {

namespace {

constexpr const char* kPanelPicture = "main/main_popup/mainpopup_recall_bg.png";
constexpr const char* kCallBackPicture = "main/main_popup/button_mainpopup_recall.png";
constexpr const char* kBackdropPicture = "main/talk/talk_bg_black.png";
constexpr const char* kDialogPanelPicture = "main/main_popup/mainpopup_name_bg.png";
constexpr const char* kDialogButtonPicture = "main/main_popup/button_mainpopup_cancel.png";
// Rows of the interface-text file, resolved through style.labelText when a dialog is built. A
// dialog already on screen therefore keeps its wording if the language changes.
constexpr int kYesRow = 219;
constexpr int kNoRow = 220;
constexpr int kConfirmRow = 211;
constexpr int kStatusRow = 17;   // "Hunting Now"
constexpr int kCaptionRow = 18;  // beside the countdown; empty unless the text file gives one
const rt::Color3B kStageNameColour(0, 0, 0);
const rt::Color3B kStatusColour(50, 30, 20);
const rt::Color3B kCountdownColour(238, 11, 73);
const rt::Color3B kTitleColour(0, 0, 0);
// Heights inside the recall panel, measured from its bottom edge, because the texts and the button
// are placed in the panel's own coordinates.
constexpr float kStageNameY = 251.0f;
constexpr float kStatusY = 221.0f;
constexpr float kCountdownY = 140.0f;
constexpr float kCaptionLeftOfMiddle = 70.0f;
constexpr float kCallBackY = 55.0f;
constexpr float kCallBackCaptionX = 220.0f;  // from the panel's left edge, not its middle
// Distances from style.centre in the layer's coordinates, since the question and message dialogs
// put their texts and buttons on the layer and not on the panel.
constexpr float kTitleAbove = 90.0f;
constexpr float kAnswersBelow = 85.0f;
constexpr float kAnswersApart = 120.0f;  // each answer from the middle
constexpr float kConfirmBelow = 80.0f;
// The text must stay above the panel's z. Buttons share z 1 with the question's panel and show
// over it only because they are added later.
constexpr int kNoticePanelZ = 0;
constexpr int kQuestionPanelZ = 1;
constexpr int kTextZ = 2;
constexpr int kButtonsZ = 1;
constexpr int kSingleResultMode = 2;

// Puts the menu's origin on its parent's, so that item positions can be given in the parent's
// coordinates. Without it every button would be shifted by the menu's own position.
rt::Menu* menuAtOrigin(rt::Menu* menu) {
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    return menu;
}

}  // namespace

// Everything but the panel is placed relative to the panel's width. With a panel 400 wide the
// middle is 200, so the caption stands at x 130 and the countdown at 200 plus countdownRight, both
// at height 140.
RecallNodes buildRecall(const Style& style, rt::Node* parent, const std::string& stageName,
                        const std::string& countdownText, const std::function<void()>& onCallBack,
                        float countdownRight) {
    rt::Sprite* panel = rt::Sprite::create(kPanelPicture);
    panel->setPosition(style.centre);
    parent->addChild(panel, 0);
    const float middle = panel->getContentSize().width / 2.0f;
    auto addText = [&](const std::string& text, int slot, const rt::Vec2& at) {
        rt::Label* label = style.makeLabel(text, slot);
        label->setAlignment(rt::TextHAlignment::CENTER, rt::TextVAlignment::CENTER);
        label->setPosition(at);
        panel->addChild(label);
        return label;
    };
    addText(stageName + "\n", kTextSlot, rt::Vec2(middle, kStageNameY))->setColor(kStageNameColour);
    addText(style.labelText(kStatusRow), kStatusSlot, rt::Vec2(middle, kStatusY))->setColor(kStatusColour);
    addText(style.labelText(kCaptionRow), kTextSlot, rt::Vec2(middle - kCaptionLeftOfMiddle, kCountdownY));

    // The callback is copied into the lambda because the reference ends with this call while the
    // button lives on. The check inside matters too: calling an empty std::function throws.
    auto* button = rt::MenuItemImage::create(kCallBackPicture, kCallBackPicture, [onCallBack](rt::Ref*) {
        if (onCallBack) onCallBack();
    });
    button->setPosition(rt::Vec2(middle, kCallBackY));
    panel->addChild(menuAtOrigin(rt::Menu::create(button)));
    // Added after the menu, so the caption draws over the button.
    addText(style.labelText(kCallBackRow), kTextSlot, rt::Vec2(kCallBackCaptionX, kCallBackY));

    RecallNodes nodes;
    nodes.panel = panel;
    nodes.callBack = button;
    // The countdown label is handed back so that the screen can rewrite its text as time passes;
    // the other labels are fixed once built.
    nodes.countdown = addText(countdownText, kTextSlot, rt::Vec2(middle + countdownRight, kCountdownY));
    nodes.countdown->setColor(kCountdownColour);
    return nodes;
}

// A null panel is ignored. Once the fade has run, the pointers in RecallNodes may refer to freed
// nodes, so the screen must stop using them when it calls this.
void fadeAway(rt::Node* panel) {
    if (!panel) return;
    // Sprites and labels do not pass their opacity on, so each child fades by itself.
    for (rt::Node* child : panel->getChildren())
        child->runAction(rt::Sequence::create(rt::FadeOut::create(kFadeSeconds), rt::RemoveSelf::create()));
    panel->runAction(rt::Sequence::create(rt::FadeOut::create(kFadeSeconds), rt::RemoveSelf::create()));
}

// Both button states use the same picture, so pressing the backdrop shows no change. The
// backdrop's menu is added before the panel, which keeps the panel in front even when panelZ is 0
// as well.
rt::Node* addFrame(const Style& style, rt::Node* layer, int panelZ, const std::function<void()>& onBackdrop) {
    auto* backdrop = rt::MenuItemImage::create(kBackdropPicture, kBackdropPicture, [onBackdrop](rt::Ref*) {
        if (onBackdrop) onBackdrop();
    });
    backdrop->setPosition(style.centre);
    rt::Menu* menu = menuAtOrigin(rt::Menu::create(backdrop));
    layer->addChild(menu, 0);
    rt::Sprite* panel = rt::Sprite::create(kDialogPanelPicture);
    panel->setPosition(style.centre);
    layer->addChild(panel, panelZ);
    return menu;
}

// The position is read in the coordinates of the menu that receives the button, which the callers
// here place at the origin. The caption is the button's child and so moves with it; on a button of
// 160 by 60 it stands at (80, 30).
rt::MenuItemImage* captionedButton(const Style& style, int captionRow, const rt::Vec2& at,
                                   const std::function<void()>& pressed) {
    auto* button = rt::MenuItemImage::create(kDialogButtonPicture, kDialogButtonPicture, [pressed](rt::Ref*) {
        if (pressed) pressed();
    });
    button->setPosition(at);
    rt::Label* caption = style.makeLabel(style.labelText(captionRow), kTextSlot);
    caption->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    const rt::Size size = button->getContentSize();
    caption->setPosition(rt::Vec2(size.width / 2.0f, size.height / 2.0f));
    button->addChild(caption);
    return button;
}

// With the centre at (320, 480) the title stands at (320, 570), Yes at (200, 395) and No at (440,
// 395). No handle is returned, so the screen takes the question down through the layer.
void buildQuestion(const Style& style, rt::Node* layer, int titleRow, int questionRow,
                   const std::function<void()>& onYes, const std::function<void()>& onNo,
                   const std::function<void()>& onBackdrop) {
    const rt::Vec2 centre = style.centre;
    addFrame(style, layer, kQuestionPanelZ, onBackdrop);
    if (titleRow > 0) {
        rt::Label* title = style.makeLabel(style.labelText(titleRow), kTextSlot);
        title->setPosition(rt::Vec2(centre.x, centre.y + kTitleAbove));
        title->setColor(kTitleColour);
        layer->addChild(title, kTextZ);
    }
    rt::Label* question = style.makeLabel(style.labelText(questionRow), kTextSlot);
    question->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    question->setPosition(centre);
    layer->addChild(question, kTextZ);
    const float y = centre.y - kAnswersBelow;
    rt::Menu* answers = rt::Menu::create(captionedButton(style, kYesRow, rt::Vec2(centre.x - kAnswersApart, y), onYes),
                                         captionedButton(style, kNoRow, rt::Vec2(centre.x + kAnswersApart, y), onNo));
    layer->addChild(menuAtOrigin(answers), kButtonsZ);
}

// The text's z follows panelZ while the button's is fixed at 1, so a panelZ above 1 would cover
// the button. The notice passes 0, which gives panel 0, text 1 and button 1.
rt::Node* buildMessage(const Style& style, rt::Node* layer, int panelZ, const std::string& message, int captionRow,
                       float buttonBelow, const std::function<void()>& onButton,
                       const std::function<void()>& onBackdrop) {
    const rt::Vec2 centre = style.centre;
    rt::Node* frame = addFrame(style, layer, panelZ, onBackdrop);
    rt::Label* text = style.makeLabel(message, kTextSlot);
    text->setHorizontalAlignment(rt::TextHAlignment::CENTER);
    text->setPosition(centre);
    layer->addChild(text, panelZ + 1);
    rt::MenuItemImage* button = captionedButton(style, captionRow, rt::Vec2(centre.x, centre.y - buttonBelow), onButton);
    layer->addChild(menuAtOrigin(rt::Menu::create(button)), kButtonsZ);
    return frame;
}

std::string returnSentence(const std::string& pattern, const std::string& knightName) {
    // The pattern comes from the interface-text file: a translation may name her twice, and
    // nothing in it is read as a format of its own.
    const int slots = countTextSlots(pattern);
    // One copy of the name is supplied per slot: a pattern with two slots gets two arguments, one
    // without slots gets none. A negative count is taken as 0, because as a vector size it would
    // turn into a huge number.
    return formatText(pattern, std::vector<TextArg>(slots > 0 ? slots : 0, TextArg(knightName)));
}

rt::Node* buildReturnNotice(const Style& style, rt::Node* layer, const std::string& knightName,
                            const std::function<void()>& onConfirm, const std::function<void()>& onBackdrop) {
    return buildMessage(style, layer, kNoticePanelZ, returnSentence(style.labelText(kReturnRow), knightName),
                        kConfirmRow, kConfirmBelow, onConfirm, onBackdrop);
}

// The mode is set before the two Setting calls and diaryBrowse is cleared after them, so it ends
// at 0 whatever they leave in it.
void rollHuntResult(DataManager& state) {
    state.diaryMode = kSingleResultMode;
    state.SettingKnight();
    state.SettingDiary();
    state.diaryBrowse = 0;
}

// A missing result counts as nothing waiting, so this can be asked before any hunt has been
// rolled.
bool huntResultWaits(const DataManager& state) {
    return state.singleResult && state.singleResult->rewardPending;
}

// With nothing waiting the state stays untouched, so a diary being read in another mode keeps its
// mode and page. Nothing is rolled here; the existing result is only selected.
void readyHuntResult(DataManager& state) {
    if (!huntResultWaits(state)) return;
    state.diaryMode = kSingleResultMode;
    state.diaryPage = 0;
    state.diaryBrowse = 0;
}

// Null reads false, but any other pointer is dereferenced, so the caller must keep the node alive
// or clear its handle before the node is freed.
bool isStanding(const rt::Node* node) {
    return node && node->getScene() != nullptr;
}

}  // namespace recall_popup
