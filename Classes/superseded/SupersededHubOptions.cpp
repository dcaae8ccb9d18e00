// The earlier options popup at the right edge (fixed English captions, buttons that are plain
// pictures) and the operations named after its buttons.
#include "superseded/SupersededHub.h"

#include "application/SoundManager.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/platform/Log.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "superseded/SupersededFades.h"

using namespace old_fades;

namespace {
// Used in a MoveBy, so it is a distance and not a place: an opening of the popup moves the
// knight's layer 70 units left of wherever it then stands.
constexpr float kKnightShift = -70.0f;
const rt::Color3B kBlack(0, 0, 0);
}  // namespace

// Opens from kOldNone alone. The state changes before anything is built, so a second press while
// the popup is up returns at the first line and does not shift the knight again.
void SupersededHub::doOption() {
    if (m_PopupState != kOldNone) return;
    m_PopupState = kOldOption;
    fadeOut(m_MainLayer.get(), m_KnightAway == 1);
    if (rt::Layer* knight = m_KnightLayer.get()) knight->runAction(rt::MoveBy::create(kFadeSeconds, rt::Vec2(kKnightShift, 0)));
    // The build comes before the reveal: createOption leaves the new pictures at opacity 0, and
    // reveal then brings them in.
    createOption();
    reveal(m_OptionLayer.get(), true);
}

// Empties the layer and builds it anew, so a repeated call does not stack pictures, and the button
// members are set again to the new sprites.
void SupersededHub::createOption() {
    rt::Layer* layer = m_OptionLayer.get();
    if (!layer || !m_DataManager) return;
    layer->removeAllChildren();
    const float w = m_VisibleSize.width, h = m_VisibleSize.height;
    // Middle of the options column, counted from the right edge: a visible width of 1080 gives x =
    // 901.
    const float x = w - 179.0f;
    const std::string font = m_DataManager->getFont();
    // The default anchor is the middle of the lower edge, so the y values below say where a
    // picture's bottom lies. The sprite is returned so that callers can keep, flip or caption it.
    auto picture = [&](const char* file, const rt::Vec2& at, int z, const rt::Vec2& anchor = rt::Vec2(0.5f, 0.0f)) {
        rt::Sprite* s = rt::Sprite::create(file);
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        layer->addChild(s, z);
        return s;
    };
    auto caption = [&](rt::Node* parent, const char* text, const rt::Vec2& at, int z) {
        rt::Label* l = rt::Label::createWithTTF(text, font, 30);
        l->setPosition(at);
        parent->addChild(l, z);
        return l;
    };
    // The text becomes a child of the button, so its position counts from the button's own corner
    // and it moves with the button.
    auto inside = [&](rt::Sprite* button, const char* text, const rt::Vec2& at) { caption(button, text, at, 1); };
    auto centreOf = [](rt::Sprite* s) {
        return rt::Vec2(s->getContentSize().width / 2, s->getContentSize().height / 2);
    };

    // Hung by its upper edge from the top of the screen and flipped; the same picture lies
    // unflipped along the bottom further down.
    picture("option/button_mainmenu_bg.png", rt::Vec2(w / 2, h), 0, rt::Vec2(0.5f, 1.0f))->setFlippedY(true);
    picture("option/option_long_bg.png", rt::Vec2(x, 0), 1);
    picture("option/options_bg.png", rt::Vec2(x, 622), 2);
    caption(layer, "Options", rt::Vec2(x, 1024), 3)->setColor(kBlack);
    picture("option/credits_bg.png", rt::Vec2(x, 359), 2);
    caption(layer, "Credits", rt::Vec2(x, 572), 3)->setColor(kBlack);
    m_BGMButton = picture("option/button_bgmon.png", rt::Vec2(x, 923), 3);
    m_SoundButton = picture("option/button_soundon.png", rt::Vec2(x, 857), 3);
    // Both buttons start with their "on" picture and state 2 swaps it, so a state of 0 or 1 shows
    // as on.
    if (m_BGMButtonState == 2) m_BGMButton->setTexture("option/button_bgmoff.png");
    if (m_SoundButtonState == 2) m_SoundButton->setTexture("option/button_soundoff.png");
    rt::Sprite* leader = picture("option/button_achievements.png", rt::Vec2(x, 791), 3);
    inside(leader, "Leaderboards", rt::Vec2(130, 27));
    m_LeaderButton = leader;
    rt::Sprite* achi = picture("option/button_achievements.png", rt::Vec2(x, 725), 3);
    inside(achi, "Achievements", rt::Vec2(130, 27));
    m_AchiButton = achi;
    rt::Sprite* more = picture("option/button_achievements.png", rt::Vec2(x, 656), 3);
    inside(more, "More games", rt::Vec2(130, 27));
    m_MoreButton = more;
    rt::Sprite* save = picture("option/button_data.png", rt::Vec2(x, 279), 3);
    inside(save, "Data Save", centreOf(save));
    m_SaveButton = save;
    rt::Sprite* load = picture("option/button_data.png", rt::Vec2(x, 216), 3);
    inside(load, "Data Load", centreOf(load));
    m_LoadButton = load;
    rt::Sprite* reset = picture("option/button_datareset.png", rt::Vec2(x, 132), 2);
    inside(reset, "Data Reset", rt::Vec2(160, 27));
    m_ResetButton = reset;
    m_OptionCloseButton = picture("option/button_mainmenu.png", rt::Vec2(w / 2, 9), 3);
    picture("option/button_mainmenu_bg.png", rt::Vec2(w / 2, 0), 0);
    // Comes last because it has to reach the pictures and captions added above; one added after it
    // would miss the zero opacity the popup starts from.
    old_fades::setOpacity(layer, true, 0);
}

// The earlier test entries into the mini-game set only two globals that nothing reads, so they
// would play whatever job the last craft left (or none at all). No craft stands behind them, so
// they refuse.
void SupersededHub::enterTestGame(int type) {
    m_MiniTest = 1;
    m_MiniType = type;
    rt::warn("SupersededHub: the options' test game %d starts no mini-game: no craft set its job", type);
    // The press is still answered with the button sound, and the options popup stays open because
    // m_PopupState is left alone.
    SoundManager::PlaySound("sound/button2.wav");
}

void SupersededHub::doLeader() {
    // The number tells the three buttons apart in m_MiniType and in the warning: 1 here, 2 for
    // doAchi and 3 for doMore.
    enterTestGame(1);
}

void SupersededHub::doAchi() {
    enterTestGame(2);
}

void SupersededHub::doMore() {
    enterTestGame(3);
}

// Moves the popup state to the shop whatever it was before, then builds the shop layer ahead of
// its reveal. Nothing is stored here.
void SupersededHub::doCloudSave() {
    m_PopupState = kOldShop;
    fadeNode(m_Dimmer.get(), true);
    createShop();
    reveal(m_ShopLayer.get(), true);
}

void SupersededHub::doCloudLoad() {}

void SupersededHub::doReset() {}
