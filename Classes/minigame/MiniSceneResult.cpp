// The end of a game: the score becomes the piece's grade, the piece goes into the inventory (and
// the pending craft with it is settled), and the result popup offers the way back to the hub.
#include <cstdio>

#include "application/SoundManager.h"
#include "content/ItemTables.h"
#include "content/LabelTable.h"
#include "content/TextFormatter.h"
#include "minigame/MiniScene.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/StoreBatch.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/PendingCraft.h"

// The upper bounds are inclusive: 30 gives 0, 31 gives 1, 90 gives 3 and 91 gives 4. A score above
// 100 also gives 4, so it makes no difference that SettingItem caps the score only afterwards.
int MiniScene::itemGradeFromScore(int score) {
    if (score <= 30) return 0;
    if (score <= 55) return 1;
    if (score <= 75) return 2;
    if (score <= 90) return 3;
    return 4;
}

void MiniScene::SettingItem() {
    // Up to three endings can ask for the result (score, last mark, time out); only the first counts.
    if (!resultPending_) return;
    // Cleared before anything else, so a delayed endGameAfter call that arrives later finds it
    // false and cannot give the piece a second time.
    resultPending_ = false;

    unschedule(kTickKey);
    SoundManager::StopSound();
    gameState_ = kOver;
    rt::log("Perpect : %d\nGood : %d\nMiss : %d", perfectCount_, goodCount_, missCount_);
    const int grade = itemGradeFromScore(score_);
    rt::log("Score : %d", score_);
    // The grade is already taken; the cap is for the number that buildResultPopup prints, so it
    // must come before that call.
    if (score_ > 100) score_ = 100;

    // The piece, the pending craft forgotten and the quests it counts for land together.
    rt::StoreBatch batch;
    PendingCraft::give(*dataManager_, itemIndex_, grade);

    buildResultPopup(grade);
    // Runs after the popup is built, since it only reaches children already on the layer. They
    // start invisible and fade in together over half a second.
    for (rt::Node* child : resultLayer_->getChildren()) {
        child->setOpacity(0);
        child->runAction(rt::FadeIn::create(0.5f));
    }

    // Both checks belong inside this function, while batch is still alive. The second one counts
    // grades from 1, like the tier picture, so grade 0 is passed as 1.
    dataManager_->CheckQuest(6, itemIndex_);
    dataManager_->CheckQuest(7, grade + 1);
}

namespace {

// The index runs through four groups, and each file number starts again at 1: 0 to 22 are swords 1
// to 23, 23 to 45 armor 1 to 23, 46 to 68 helmets 1 to 23, and 69 is etc 1.
std::string itemIconPicture(int index) {
    char picture[64];
    if (index <= 22)
        std::snprintf(picture, sizeof picture, "item/sword/itemsword%d.png", index + 1);
    else if (index <= 45)
        std::snprintf(picture, sizeof picture, "item/armor/itemarmor%d.png", index - 22);
    else if (index <= 68)
        std::snprintf(picture, sizeof picture, "item/helmet/itemhelmet%d.png", index - 45);
    else
        std::snprintf(picture, sizeof picture, "item/etc/itemetc%d.png", index - 68);
    // The return type turns the local buffer into a std::string, so the caller gets its own copy
    // and not a pointer into a dead array.
    return picture;
}

// The pattern must hold exactly one %d, as n is the only argument. A result longer than 63
// characters is cut off by snprintf.
std::string numbered(const char* pattern, int n) {
    char picture[64];
    std::snprintf(picture, sizeof picture, pattern, n);
    return picture;
}

}  // namespace

// Only builds and places the nodes; it reads score_ and itemIndex_ as they stand, so both must be
// final. The numbers passed to addChild set the layering: the dimmer and frame lie at 0, the tier
// picture at 5.
void MiniScene::buildResultPopup(int grade) {
    const float centreX = visibleSize_.width / 2.0f;
    const rt::Vec2 bottomCentre(0.5f, 0.0f);
    const std::string& font = dataManager_->fontPath;
    const float size1 = static_cast<float>(dataManager_->fontSize[0]);
    const int lang = dataManager_->language;

    rt::Sprite* dimmer = rt::Sprite::create("main/talk/talk_bg_black.png");
    dimmer->setPosition(centreX, visibleSize_.height / 2.0f);
    resultLayer_->addChild(dimmer, 0);

    rt::Sprite* frame = rt::Sprite::create("merchant/popup/merchant_popup_material.png");
    frame->setAnchorPoint(bottomCentre);
    frame->setPosition(centreX, 212.0f);
    resultLayer_->addChild(frame, 0);

    // The button leaves the scene through ChangeScene. Its callback holds a bare this, so the
    // button must not outlive the scene.
    auto* close =
        rt::MenuItemImage::create("hunting/button_hunting_close.png", "hunting/button_hunting_close.png",
                                  [this](rt::Ref*) { ChangeScene(); });
    close->setAnchorPoint(bottomCentre);
    close->setPosition(centreX, 244.0f);
    rt::Menu* menu = rt::Menu::create(close);
    // With the menu at the origin, the button's own position can be read as a position on the
    // layer, like those of the other nodes.
    menu->setPosition(0.0f, 0.0f);
    resultLayer_->addChild(menu, 1);

    rt::Label* caption = rt::Label::createWithTTF(g_LabelData.text(21, 0, lang), font, size1);
    caption->setPosition(centreX, 278.0f);
    resultLayer_->addChild(caption, 2);

    rt::Label* name = rt::Label::createWithTTF(formatText("%s", {itemName()}), font,
                                               static_cast<float>(dataManager_->fontSize[8]));
    name->setTextColor(rt::Color4B(0, 0, 0, 255));
    name->setPosition(centreX, 814.0f);
    resultLayer_->addChild(name, 1);

    // The frame's number comes from the item table, where this game's items start at row 39:
    // itemIndex_ 0 reads row 39, itemIndex_ 5 row 44.
    rt::Sprite* nameFrame =
        rt::Sprite::create(numbered("info/item_line%d.png", g_ItemData.number(itemIndex_ + 39, 7)));
    nameFrame->setAnchorPoint(bottomCentre);
    nameFrame->setPosition(centreX, 577.0f);
    resultLayer_->addChild(nameFrame, 4);

    rt::Sprite* icon = rt::Sprite::create(itemIconPicture(itemIndex_));
    icon->setAnchorPoint(bottomCentre);
    icon->setPosition(centreX, 600.0f);
    resultLayer_->addChild(icon, 3);

    rt::Sprite* tier = rt::Sprite::create(numbered("info/tier%d.png", grade + 1));
    // Depends on the icon's real height, so the icon must be created first. The icon stands on
    // 600; one 200 high puts the tier picture at 775, which is 75 above its middle.
    tier->setPosition(centreX - 38.0f, 600.0f + icon->getContentSize().height / 2.0f + 75.0f);
    resultLayer_->addChild(tier, 5);

    rt::Label* scoreLabel = rt::Label::createWithTTF(
        formatText("%s : %d", {g_LabelData.text(249, 0, lang), score_}), font, size1);
    scoreLabel->setTextColor(rt::Color4B(255, 207, 175, 255));
    scoreLabel->setPosition(centreX, 500.0f);
    resultLayer_->addChild(scoreLabel, 3);

    rt::Label* done = rt::Label::createWithTTF(g_LabelData.text(108, 0, lang), font, size1);
    done->setTextColor(rt::Color4B(255, 140, 130, 255));
    // Anchored at its right edge, so a longer word in another language grows to the left and still
    // ends at the same place.
    done->setAnchorPoint(rt::Vec2(1.0f, 0.0f));
    done->setPosition(centreX + 92.0f, 390.0f);
    resultLayer_->addChild(done, 3);
}
