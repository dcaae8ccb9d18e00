// The recall popup and the small dialogs that the hub and the hunting map both show: the popup
// with the hunting ground, "Hunting Now", the time left and Call Back (the earlier hub interface
// builds its own here too); the early-recall question; the knight-returned notice; and the frame
// every such dialog stands in (a backdrop that catches the taps around it, a panel, captioned
// buttons). These only build and fade nodes: the sounds, the layers cleared first and what each
// button does stay with the screen that shows them.
#pragma once

#include <functional>
#include <string>

#include "runtime/base/Types.h"

class DataManager;
namespace rt {
class Label;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace rt

namespace recall_popup {

constexpr float kFadeSeconds = 0.5f;

// Label rows of the early-recall question.
constexpr int kCallBackRow = 19;  // also the popup's button caption
constexpr int kQuestionRow = 218;
constexpr int kReturnRow = 250;

// The size slots a screen's labels are asked for: the status line under the stage name, and every
// other text.
constexpr int kStatusSlot = 1;
constexpr int kTextSlot = 0;

// How a screen writes its texts: its own labels (font and sizes by slot), its label rows in the
// current language, and the middle of its visible area, where every dialog is centred.
struct Style {
    std::function<rt::Label*(const std::string& text, int sizeSlot)> makeLabel;
    std::function<std::string(int row)> labelText;
    rt::Vec2 centre;
};

struct RecallNodes {
    rt::Sprite* panel = nullptr;
    rt::Label* countdown = nullptr;
    rt::MenuItemImage* callBack = nullptr;
};

// The recall popup: its panel on `parent` at z 0, everything else the panel's child. A line break
// follows the stage name, which lifts the name within its label. The countdown stands at the
// panel's middle, or `countdownRight` to the right of it.
RecallNodes buildRecall(const Style& style, rt::Node* parent, const std::string& stageName,
                        const std::string& countdownText, const std::function<void()>& onCallBack,
                        float countdownRight = 0.0f);

// The panel and each of its children fade out together, and each then removes itself.
void fadeAway(rt::Node* panel);

// A dialog's frame on `layer`: the full-screen backdrop button in its own menu at z 0 (it takes
// every tap that misses the dialog's buttons) and the panel at `panelZ`; the backdrop's menu.
rt::Node* addFrame(const Style& style, rt::Node* layer, int panelZ, const std::function<void()>& onBackdrop);

// A dialog button at `at` with the caption of label row `captionRow` on its middle.
rt::MenuItemImage* captionedButton(const Style& style, int captionRow, const rt::Vec2& at,
                                   const std::function<void()>& pressed);

// A question over Yes and No: the frame, the title of `titleRow` above it in black (none for 0),
// the question's lines centred, the answers side by side below it.
void buildQuestion(const Style& style, rt::Node* layer, int titleRow, int questionRow,
                   const std::function<void()>& onYes, const std::function<void()>& onNo,
                   const std::function<void()>& onBackdrop);

// A message with one button under it: the frame with its panel at `panelZ`, the message's lines
// centred one z above the panel, the button `buttonBelow` under the middle; the backdrop's menu.
rt::Node* buildMessage(const Style& style, rt::Node* layer, int panelZ, const std::string& message, int captionRow,
                  float buttonBelow, const std::function<void()>& onButton, const std::function<void()>& onBackdrop);

// The knight-returned sentence: each "%s" of the pattern takes her name; no other "%" reads.
std::string returnSentence(const std::string& pattern, const std::string& knightName);

// The knight-returned notice: the sentence of kReturnRow with her name, over Confirm; the
// backdrop's menu, which stands while the notice does.
rt::Node* buildReturnNotice(const Style& style, rt::Node* layer, const std::string& knightName,
                            const std::function<void()>& onConfirm, const std::function<void()>& onBackdrop);

// A hunt's countdown has run out: the knight record is rebuilt and the hunt's one result rolled,
// and the diary the notice opens reads it as the single result, without a close button.
void rollHuntResult(DataManager& state);

// A hunt's result rolled and not paid yet: its notice or its diary is still owed to the player.
bool huntResultWaits(const DataManager& state);

// What the notice's Confirm opens: the waiting result, on its first page. A return from the
// background re-reads the away diary and leaves its mode behind, which would open that in its place.
void readyHuntResult(DataManager& state);

// Whether the node still stands in a scene's tree (a handle to a notice that a diary swept away
// reads false, even before the node is freed).
bool isStanding(const rt::Node* node);

}  // namespace recall_popup
