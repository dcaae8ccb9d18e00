// The earlier recall popup with its own one-second countdown, the diary's page turn and close with
// its payment, the level-up with the earlier status bar, and the item popup of a list row.
#include "superseded/SupersededHub.h"

#include <cstdio>

#include "application/ItemInfoManager.h"
#include "application/RecallPopup.h"
#include "content/LabelTable.h"
#include "content/StageTables.h"
#include "runtime/actions/EaseExponentialOut.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/ProgressActions.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"
#include "story/DiaryManager.h"

namespace {

// The earlier popup's own sizes, and its countdown right of the panel's middle.
constexpr float kTextSize = 30.0f;
constexpr float kStatusSize = 26.0f;
constexpr float kCountdownRight = 60.0f;

std::string clockText(int64_t s) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 - 60 * (s / 3600)), static_cast<long long>(s % 60));
    return buffer;
}

}  // namespace

void SupersededHub::createRecall() {
    rt::Layer* main = m_MainLayer.get();
    if (!main || !m_DataManager) return;
    const int L = m_DataManager->getLang();
    const std::string font = m_DataManager->getFont();
    recall_popup::Style style;
    style.makeLabel = [font](const std::string& text, int slot) {
        return rt::Label::createWithTTF(text, font, slot == recall_popup::kStatusSlot ? kStatusSize : kTextSize);
    };
    style.labelText = [L](int row) { return g_LabelData.text(row, 0, L); };
    style.centre = rt::Vec2(m_VisibleSize.width / 2, m_VisibleSize.height / 2);
    const int ground = m_HuntType;
    const std::string stage = ground >= 1 && ground <= 10 ? g_StageData.text(ground - 1, 1, L) : "";
    m_HuntEndTime = m_DataManager->getHuntTime();
    const int64_t s = m_HuntEndTime - rt::Clock::getInstance().now();
    const recall_popup::RecallNodes popup = recall_popup::buildRecall(
        style, main, stage, clockText(s), [this] { doCloseCall(); }, kCountdownRight);
    m_RecallPopup = popup.panel;
    m_RecallButton = popup.callBack;
    m_RecallTimeLabel = popup.countdown;
    recallEnded_ = false;
    schedule([this](float dt) { ReCallTick(dt); }, 1.0f, kRecallTickKey);
}

void SupersededHub::ReCallTick(float) {
    if (!m_DataManager) return;
    m_HuntEndTime = m_DataManager->getHuntTime();
    const int64_t s = m_HuntEndTime - rt::Clock::getInstance().now();
    if (s < 1) {
        if (rt::Label* time = m_RecallTimeLabel.get()) time->setString(clockText(0));
        endRecall();
    } else if (rt::Label* time = m_RecallTimeLabel.get()) {
        time->setString(clockText(s));
    }
}

// The countdown's end runs once: the tick stops itself here, whether or not the knight was out,
// so the one-off diary is rolled and opened a single time.
void SupersededHub::endRecall() {
    unschedule(kRecallTickKey);
    if (recallEnded_) return;
    recallEnded_ = true;
    doCloseCall();
    DataManager* d = m_DataManager;
    recall_popup::rollHuntResult(*d);
    d->diaryPage = 0;
    if (m_DiaryManager && m_DiaryLayer) m_DiaryManager->InitDiary(m_DiaryLayer.get(), 0);
}

void SupersededHub::doCloseCall() {
    if (m_KnightAway != 1) return;
    m_KnightAway = 0;
    unschedule(kRecallTickKey);
    if (m_DataManager) m_DataManager->setHuntTime(0);
    setStat();
    const float W = m_VisibleSize.width;
    m_KnightRect = rt::Rect(W / 2 - 475, 150, 950, 750);
    if (rt::Layer* knight = m_KnightLayer.get())
        for (rt::Node* part : knight->getChildren())
            part->runAction(rt::EaseExponentialOut::create(rt::MoveBy::create(1.0f, rt::Vec2(W, 0))));
    recall_popup::fadeAway(m_RecallPopup.get());
}

void SupersededHub::doDiaryOpen(int kind) {
    DataManager* d = m_DataManager;
    if (!d) return;
    if (kind == 1) {
        d->setDiaryIndex(2);
        return;
    }
    if (kind == 2) {
        d->setDiaryIndex(1);
        return;
    }
    if (kind != 0) return;
    if (rt::Node* cover = m_DiaryCover.get())
        cover->runAction(rt::Sequence::create(rt::FadeOut::create(0.25f), rt::RemoveSelf::create()));
    if (d->diaryBrowse == 1) {
        if (rt::Node* page = m_DiaryPage.get()) page->removeFromParent();
        if (rt::Node* hidden = m_DiaryHidden.get()) hidden->setVisible(true);
    }
    // Experience comes with the payment: an entry already paid adds none, and the page read is
    // always one of the entries (the page can stand one past the last).
    if (d->diaryMode == 1) {
        const int count = static_cast<int>(d->diaryEntries.size());
        if (count == 0) return;
        int page = d->diaryPage;
        if (page >= count) page = count - 1;
        if (page < 0) page = 0;
        stDiaryInfo& entry = *d->diaryEntries[page];
        const bool pays = entry.rewardPending;
        d->GetDiaryReward(page);
        if (pays) doLevelUP(entry.exp);
    } else if (d->diaryMode == 2) {
        const bool pays = d->singleResult && d->singleResult->rewardPending;
        const int exp = d->singleResult ? d->singleResult->exp : 0;
        d->GetDiaryReward(0);
        if (pays) doLevelUP(exp);
    }
}

void SupersededHub::showStatusTexts(int exp, int need) {
    DataManager* d = m_DataManager;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "Lv.%d", d->getLv());
    m_Text[4] = buffer;
    std::snprintf(buffer, sizeof buffer, "%d/%d", exp, need);
    m_Text[3] = buffer;
    std::snprintf(buffer, sizeof buffer, "%d", d->getGold());
    m_Text[1] = buffer;
    if (rt::Label* l = m_LevelLabel.get()) l->setString(m_Text[4]);
    if (rt::Label* l = m_ExpLabel.get()) l->setString(m_Text[3]);
    if (rt::Label* l = m_GoldLabel.get()) l->setString(m_Text[1]);
    if (rt::ProgressBar* bar = m_ExpBar.get())
        bar->runAction(rt::ProgressTo::create(1.0f, need > 0 ? static_cast<float>(static_cast<int64_t>(exp) * 100 / need) : 0.0f));
}

void SupersededHub::doLevelUP(int experience) {
    DataManager* d = m_DataManager;
    if (!d) return;
    int x = d->getEXP() + experience;
    d->setEXP(x);
    int level = d->getLv();
    int need = GameData::getEXP(level);
    // The last level has a need in the table but no level after it: there the experience only
    // gathers. A need of 0 or less (a damaged table row) never levels either.
    const bool canRise = level < kLevelCap && need > 0;
    if (canRise && x >= need) {
        x -= need;
        ++level;
        d->setLv(level);
        d->setEXP(x);
        m_LevelUp = 1;
        need = GameData::getEXP(level);
        if (d->knight) {
            d->knight->level = level;
            d->knight->exp = x;
            d->knight->maxExp = need;
        }
    }
    showStatusTexts(x, need);
    if (level < kLevelCap && need > 0 && x >= need) doLevelUP(0);
}

void SupersededHub::doItemInfo(int itemId) {
    if (m_ItemInfoManager && m_SmithInfoLayer) m_ItemInfoManager->CreateItmeInfoPop(m_SmithInfoLayer.get(), 3, itemId);
}
