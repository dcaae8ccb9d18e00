// The hub's small dialogs: the early-recall question, the OK notice, the knight-returned notice,
// and the direct way into the picture diary.
#include "application/RecallPopup.h"
#include "application/SoundManager.h"
#include "hub/UIManager.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"
#include "story/DiaryManager.h"

namespace {
constexpr const char* kButtonSound = "sound/button1.wav";
constexpr int kNotEnoughGoldRow = 222;
constexpr int kNotEnoughMaterialsRow = 224;
constexpr int kOkRow = 223;
constexpr int kOkPanelZ = 1;
constexpr float kOkBelow = 85.0f;
}  // namespace

recall_popup::Style UIManager::dialogStyle() const {
    recall_popup::Style style;
    style.makeLabel = [this](const std::string& text, int slot) { return makeLabel(text, slot); };
    style.labelText = [this](int row) { return labelText(row); };
    style.centre = rt::Vec2(w / 2.0f, h / 2.0f);
    return style;
}

void UIManager::createYESNO(rt::Layer* layer) {
    questionLayer = layer;
    if (!questionLayer) return;
    // A tap beside the question does nothing here: only its answers close it.
    recall_popup::buildQuestion(dialogStyle(), questionLayer, recall_popup::kCallBackRow, recall_popup::kQuestionRow,
                                [this] { doYES(); }, [this] { doNO(); }, [this] { Empty(); });
}

void UIManager::doYES() {
    SoundManager::PlaySound(kButtonSound);
    questionLayer->removeAllChildren();
    activityLayer->removeAllChildren();
    recallRoot = nullptr;
    recallLabel = nullptr;
    data->setHuntTime(0);
    data->huntingNow = 0;
    moveKnight();
    startTalk(1);
}

void UIManager::doNO() {
    SoundManager::PlaySound(kButtonSound);
    questionLayer->removeAllChildren();
}

void UIManager::createOK(rt::Layer* layer) {
    noticeLayer = layer;
    if (!noticeLayer) return;
    SoundManager::PlaySound(kButtonSound);
    int row = 0;
    if (okKind == 1) {
        row = kNotEnoughGoldRow;
    } else if (okKind == 2) {
        row = kNotEnoughMaterialsRow;
    } else {
        rt::warn("UIManager: OK dialog kind %d has no message", okKind);
    }
    recall_popup::buildMessage(dialogStyle(), noticeLayer, kOkPanelZ, row ? labelText(row) : std::string(), kOkRow,
                               kOkBelow, [this] { doOK(); }, [this] { Empty(); });
}

void UIManager::doOK() {
    if (noticeLayer) noticeLayer->removeAllChildren();
}

void UIManager::DiaryPopup() {
    returnNotice = 1;
    if (questionLayer) questionLayer->removeAllChildren();
    const std::string name = data->knight ? data->knight->name : std::string();
    if (!diaryLayer) return;
    returnNoticeFrame = recall_popup::buildReturnNotice(dialogStyle(), diaryLayer, name, [this] { createSubDiary(); },
                                                        [this] { Empty(); });
    keepTutorialUnderDiary();
}

void UIManager::createSubDiary() {
    SoundManager::PlaySound(kButtonSound);
    returnNoticeFrame.reset();
    recall_popup::readyHuntResult(*data);
    openPictureDiary();
}

void UIManager::openPictureDiary() {
    if (!diary) return;
    diary->InitDiary(diaryLayer, 0);
    // The tutorial layer stands above the pages: its pointer waits under them.
    keepTutorialUnderDiary();
}

void UIManager::createDiary() {
    if (!data->hunt || data->hunt->ground < 1 || data->diaryEntries.empty()) return;
    if (data->diaryMode == 3) data->diaryBrowse = 1;
    // A diary that closed since the entries were rolled (the map's result diary) leaves the event
    // list's mode behind; read as that list, the reading mode's taps only flip its cover. An event
    // list still open is left as it is.
    if (data->diaryMode == 4 && (!diary || diary->closed == 1)) {
        rt::log("createDiary: the new hunt diary opens in place of the event list left behind");
        data->diaryMode = 1;
    }
    data->diaryPage = 0;
    openPictureDiary();
}
