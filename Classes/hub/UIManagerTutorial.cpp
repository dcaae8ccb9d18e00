// The tutorial pointer: a dimmed screen with a bobbing pointer at the one control the player is
// meant to use. Showing it moves the tutorial on by one step, whatever step the caller names.
#include "application/RecallPopup.h"
#include "application/TutorialPointer.h"
#include "hub/UIManager.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "story/DiaryManager.h"

namespace {
constexpr float kRecipeHintOffset = -472.0f;
}  // namespace

UIManager::PointerPlace UIManager::pointerPlace(int step, float px, float py, float h) {
    const float half = h / 2.0f;
    switch (step) {
        case 0:
        case 15:
        // The room tab stands on the screen's bottom edge: from there the pointer would sit below
        // the screen, so it points down at the tab as at the other tab steps.
        case 9:
            return {px, half - 378.0f, true};
        case 7:
            return {px, half + 30.0f, false};
        case 10:
            return {px, half + 180.0f, false};
        case 11:
            return {px, half + 342.0f, false};
        case 13:
        case 18:
            return {px, half - 414.0f, true};
        case 14:
            return {px, half - 204.0f, false};
        default:
            return {px, py - 50.0f, false};
    }
}

void UIManager::doTutorial(int, float px, float py) {
    if (!tutorialLayer || !data) return;
    tutorial_pointer::dim(tutorialLayer, rt::Vec2(w / 2.0f, h / 2.0f));
    const int step = data->tutorialStep;
    if (step == 4) {
        addActivityPointers();
    } else {
        const PointerPlace place = pointerPlace(step, px, py, h);
        tutorial_pointer::addPointer(tutorialLayer, rt::Vec2(place.x, place.y), place.flipped);
    }
    data->tutorialStep = step + 1;
    if (data->tutorialStep == 1 || data->tutorialStep == 5) data->SaveTuto();
}

void UIManager::scrollViewDidScroll(rt::ScrollView* view) {
    if (!view || !data || data->tutorialStep != 8) return;
    const float offset = view->getContentOffset().y;
    rt::log("Scroll y : %f", offset);
    if (offset <= kRecipeHintOffset) return;
    doTutorial(8, w / 2.0f, h / 2.0f - 126.0f);
    view->setTouchEnabled(false);
    view->setContentOffset(rt::Vec2(0.0f, kRecipeHintOffset), false);
}

void UIManager::keepTutorialUnderDiary() {
    if (!tutorialLayer) return;
    const bool covered = (diary && diary->closed == 0) || recall_popup::isStanding(returnNoticeFrame);
    tutorialLayer->setVisible(!covered);
}
