// The end of a bout: slow motion, the bracket booked, then the hub for the next round or the
// result panel, which pays the prize of the round reached, unlocks and closes the bracket.
#include "content/LabelTable.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/app/Director.h"
#include "runtime/app/Scheduler.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/ui/ClippingNode.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "tournament/TourPayout.h"
#include "tournament/TourText.h"
#include "tournament/TournamentScene.h"

namespace {

constexpr int kCloseRow = 21;
constexpr int kRewardRow = 39;
constexpr int kChampionRow = 40;

}  // namespace

// round is currentRound after the bout is booked, so a win has already been counted. Three or more
// reads the same row as kChampionRow; zero or less falls through to 43.
int TournamentScene::resultLabelRow(int round) {
    if (round >= 3) return 40;
    if (round == 2) return 41;
    if (round == 1) return 42;
    return 43;
}

// lost is 0 when the rival has fallen and 1 when the player has. The tick is stopped first, so no
// new blow starts during the slow motion; createChampion and ExitScene both set the time scale
// back to 1.
void TournamentScene::doEndAttack(int lost) {
    unschedule(kTickKey);
    rt::Director::getInstance()->getScheduler()->setTimeScale(0.2f);
    if (lost == 0) {
        // Read before the round and league are touched, so opponent() is the rival just beaten.
        // The id less one is the rival number that partPicture uses too.
        dataManager_->CheckQuest(4, opponent().id - 1);
        // Raised before the test below: a win in round 2 makes 3 and opens the panel, an earlier
        // one leads out through ExitScene.
        tourManager_->currentRound += 1;
        tourManager_->setLeague(tourManager_->currentLeague);
        if (tourManager_->currentRound == 3)
            after(0.5f, [this] { createChampion(14); });
        else
            after(0.5f, [this] { ExitScene(); });
    } else {
        // After a loss a slot from 1 to 7 is shown as champion, so never the player's slot 0 nor
        // 14, which would count as winning the bracket.
        const int champion = rt::random(1, 7);
        after(0.5f, [this, champion] { createChampion(champion); });
    }
    // The last blow left the cover white or red. Its fade takes the same 0.5 as the delay above,
    // so the panel is built behind black.
    cover_->setColor(rt::Color3B(0, 0, 0));
    cover_->runAction(rt::FadeIn::create(0.5f));
}

// Replaces the arena with the result panel. slot picks the champion to draw, and 14 also tells
// payBracket that the player won, so a loss must not pass it.
void TournamentScene::createChampion(int slot) {
    phase_ = kEnded;
    for (rt::Node* layer : {static_cast<rt::Node*>(bgLayer_), static_cast<rt::Node*>(playerLayer_),
                            static_cast<rt::Node*>(enemyLayer_), static_cast<rt::Node*>(uiLayer_)})
        layer->removeAllChildren();
    // The nodes behind these pointers have just been removed, so the pointers are cleared too.
    // cover_ hangs on the scene's own layer, not on the four emptied ones, and stays.
    for (int i = 0; i < kFigureParts; ++i) {
        playerClip_[i] = enemyClip_[i] = nullptr;
        playerFlash_[i] = enemyFlash_[i] = nullptr;
    }
    arena_ = flag_ = fence_ = nullptr;
    playerBar_ = enemyBar_ = nullptr;
    cover_->runAction(rt::FadeOut::create(0.5f));
    createChampionImage(slot);
    rt::Director::getInstance()->getScheduler()->setTimeScale(1.0f);

    const float cx = visibleSize_.width / 2.0f;
    const int lang = dataManager_->language;
    const std::string font = fontPath();
    const float size = static_cast<float>(fontSize(1));
    const TourManager::s_Chara& champion = tourManager_->chara[slot];
    const int league = tourManager_->currentLeague;
    const int round = tourManager_->currentRound;

    auto picture = [&](const std::string& name, const rt::Vec2& anchor, const rt::Vec2& at, int z) {
        rt::Sprite* s = rt::Sprite::create(name);
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        bgLayer_->addChild(s, z);
    };
    auto text = [&](const std::string& value, const rt::Vec2& anchor, const rt::Vec2& at, int z,
                    const rt::Color3B& color) {
        rt::Label* label = rt::Label::createWithTTF(value, font, size);
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        label->setColor(color);
        bgLayer_->addChild(label, z);
    };
    const auto format = tour_text::numbered;
    const rt::Vec2 centre(0.5f, 0.5f), bottom(0.5f, 0.0f), bottomRight(1.0f, 0.0f);
    const rt::Color3B white(255, 255, 255), black(0, 0, 0);

    // The figure's parts lie at z 1 to 5, between this picture at 0 and the next at 6; the texts
    // go above both.
    picture("tournament/fight/champion2.png", centre, rt::Vec2(cx, 660.0f), 0);
    picture("tournament/fight/fight2_bg.png", centre, rt::Vec2(cx, visibleSize_.height / 2.0f), 6);

    rt::MenuItemImage* close = rt::MenuItemImage::create(
        "tournament/button_fall.png", "tournament/button_fall.png", [this](rt::Ref*) { ExitScene(); });
    close->setAnchorPoint(bottom);
    close->setPosition(rt::Vec2(cx, 14.0f));
    const rt::Size button = close->getContentSize();
    rt::Label* caption = rt::Label::createWithTTF(g_LabelData.text(kCloseRow, 0, lang), font, size);
    caption->setPosition(rt::Vec2(button.width / 2.0f, button.height / 2.0f));
    close->addChild(caption);
    rt::Menu* menu = rt::Menu::create(close);
    menu->setPosition(rt::Vec2(0.0f, 0.0f));
    bgLayer_->addChild(menu, 6);

    picture(format("tournament/fight/logo_tournament%d.png", league), bottom, rt::Vec2(cx, 895.0f), 8);
    // Leagues count from 1 and the names from 0, so league 6 reads entry 5; a league outside 1 to
    // 6 gives an empty title.
    text(league >= 1 && league <= 6 ? tourManager_->leagueName[league - 1] : "", centre, rt::Vec2(cx, 970.0f),
         9, white);
    text(g_LabelData.text(kChampionRow, 0, lang), centre, rt::Vec2(cx, 920.0f), 9, rt::Color3B(255, 156, 82));
    picture("tournament/fight/champion1.png", bottom, rt::Vec2(cx, 405.0f), 8);
    text(champion.name, centre, rt::Vec2(cx, 495.0f), 9, black);
    text(format("Lv.%d", champion.level), centre, rt::Vec2(cx, 470.0f), 9, rt::Color3B(178, 31, 18));
    text(tourManager_->chara[0].name, centre, rt::Vec2(cx, 370.0f), 8, black);
    text(g_LabelData.text(resultLabelRow(round), 0, lang), centre, rt::Vec2(cx, 312.0f), 8,
         rt::Color3B(85, 135, 0));
    text(g_LabelData.text(kRewardRow, 0, lang), centre, rt::Vec2(cx, 235.0f), 8, black);
    text(format("%d", tourManager_->goldPrize), bottomRight, rt::Vec2(cx + 125.0f, 159.0f), 8,
         rt::Color3B(255, 183, 58));
    text(format("%dXP", tourManager_->expPrize), bottomRight, rt::Vec2(cx + 165.0f, 116.0f), 8,
         rt::Color3B(107, 120, 150));

    // Comes last because the labels above read the names and prizes from tourManager_, which this
    // call may change.
    tour_payout::payBracket(*dataManager_, *tourManager_, slot == 14);
}

// Uses the rival's offsets unmirrored, whoever won: hair at (-13, 313) from the body lands at cx +
// 7, 293. It has to run after the layers are emptied, or the parts would go with the rest.
void TournamentScene::createChampionImage(int slot) {
    const TourManager::s_Chara& c = tourManager_->chara[slot];
    rt::log("ChampionType : %d", c.id);
    const float cx = visibleSize_.width / 2.0f;
    const rt::Vec2 body(cx + 20.0f, -20.0f);
    for (int b = 0; b < kFigureParts; ++b) {
        rt::Sprite* part = rt::Sprite::create(partPicture(c, b));
        part->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
        part->setPosition(body + partOffset(b));
        bgLayer_->addChild(part, partZ(b));
    }
}
