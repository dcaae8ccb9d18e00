// The league bracket page, for the live hub and the earlier interface alike (BracketPage.h).
#include "hub/BracketPage.h"

#include "content/TextFormatter.h"
#include "hub/BracketLayout.h"
#include "hub/PopupParts.h"
#include "runtime/actions/DelayTime.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/ScaleTo.h"
#include "runtime/actions/Sequence.h"
#include "runtime/actions/TintTo.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Menu.h"
#include "runtime/ui/MenuItemImage.h"
#include "runtime/ui/Sprite.h"
#include "state/GameRecords.h"
#include "tournament/TourManager.h"

using namespace popup_parts;

namespace {
constexpr const char* kKnightPlate = "tournament/namebox3.png";
constexpr const char* kPlainPlate = "tournament/namebox1.png";
constexpr const char* kGreyPlate = "tournament/namebox2.png";
constexpr const char* kJoin = "tournament/tournament_line1.png";
constexpr const char* kLitJoin = "tournament/tournament_line2.png";
constexpr const char* kStub = "tournament/tournament_line3.png";
constexpr const char* kLitStub = "tournament/tournament_line4.png";
constexpr float kStubScale = 0.3f;
constexpr float kTextsWait = 1.1f;
constexpr float kTextsFade = 0.25f;
constexpr float kTintWait = 0.6f;
constexpr float kLitGrow = 0.25f;
const rt::Color3B kNameColour{66, 49, 47};
const rt::Color3B kLevelColour{250, 65, 50};

// The two labels stay null for a place whose fighter is not shown yet.
struct Box {
    rt::Sprite* plate = nullptr;
    rt::Label* name = nullptr;
    rt::Label* level = nullptr;
};

// Which fighter identities stand in the slots now.
void identities(const TourManager& tour, int out[bracket::kSlotCount]) {
    for (int s = 0; s < bracket::kSlotCount; ++s) out[s] = tour.chara[s].id;
}

// Lit piece that grows from scale 0 after a wait.
void growLit(rt::Node* layer, const char* file, const rt::Vec2& at, const rt::Vec2& anchor, float wait, float sx,
             float sy) {
    // Added at the same depth as the plain lines but after them, so it covers them. Scale 0 hides
    // it during the wait, and `anchor` is the point that stays fixed while it grows.
    rt::Sprite* lit = picture(layer, file, at, 1, anchor);
    lit->setScale(0.0f);
    lit->runAction(rt::Sequence::create(rt::DelayTime::create(wait), rt::ScaleTo::create(kLitGrow, sx, sy)));
}
}  // namespace

namespace bracket {

void buildPage(rt::Layer* layer, float w, float h, TourManager& tour, const stKnightInfo* knight,
               const PageLook& look) {
    // Without a layer or a text maker nothing is touched, and the old page stays up.
    if (!layer || !look.makeText) return;
    layer->removeAllChildren();
    // Must happen before the slots are read below, so that the page shows the knight's present
    // level and name. A null knight leaves the tournament's entry as it is.
    if (knight) tour.setChara(0, 0, knight->level, knight->name, knight->sword, knight->armor, knight->helmet);

    if (look.cover) {
        rt::Menu* backdrop = menuOn(layer, 0);
        backdrop->addChild(button(kBackdropPicture, rt::Vec2(w / 2.0f, h / 2.0f), kCentre, look.cover));
    }
    picture(layer, "tournament/paper2_bg.png", rt::Vec2(w / 2.0f, 0.0f), 1, kBottomCentre);
    picture(layer, formatText("tournament/icon_tournament%d.png", {tour.currentLeague}), rt::Vec2(w / 2.0f, 859.0f), 2,
            kBottomCentre);
    rt::Menu* buttons = menuOn(layer, 2);
    auto captioned = [&](float x, const std::string& caption, const std::function<void()>& pressed) {
        rt::MenuItemImage* b = button("tournament/button_fall.png", rt::Vec2(x, 8.0f), kBottomCentre, pressed);
        rt::Label* text = look.makeText(caption, false);
        text->setHorizontalAlignment(rt::TextHAlignment::CENTER);
        text->setPosition(rt::Vec2(b->getContentSize().width / 2.0f, b->getContentSize().height / 2.0f));
        b->addChild(text);
        buttons->addChild(b);
    };
    captioned(w / 2.0f - 185.0f, look.giveUpCaption, look.giveUp);
    captioned(w / 2.0f + 185.0f, look.engageCaption, look.engage);
    place(look.makeText(tour.roundTitle, false), layer, rt::Vec2(w / 2.0f, 824.0f), 2, rt::Color3B(0, 0, 0),
          kBottomCentre);

    const int round = tour.currentRound;
    int ids[kSlotCount];
    identities(tour, ids);

    // A plate with the fighter's two texts; with `delayed` the texts wait and fade in.
    auto box = [&](int slot, const rt::Vec2& at, const rt::Vec2& anchor, bool knightPlate, bool texts,
                   bool delayed) {
        Box b;
        // The knight's plate is used only together with texts; an undecided place gets the plain
        // plate, even in the knight's row.
        b.plate = picture(layer, knightPlate && texts ? kKnightPlate : kPlainPlate, at, 2, anchor);
        if (!texts) return b;
        const float bw = b.plate->getContentSize().width;
        const TourManager::s_Chara& c = tour.chara[slot];
        b.name = place(look.makeText(c.name, true), b.plate, rt::Vec2(bw / 2, 52), 0, kNameColour);
        b.level = place(look.makeText(formatText("Lv.%d", {c.level}), true), b.plate, rt::Vec2(bw / 2, 27), 0,
                        kLevelColour);
        if (delayed) {
            for (rt::Label* l : {b.name, b.level}) {
                l->setOpacity(1);
                l->runAction(rt::Sequence::create(rt::DelayTime::create(kTextsWait), rt::FadeIn::create(kTextsFade)));
            }
        }
        return b;
    };
    // Marks an entrant of the left column as advanced (lit stub) or eliminated (grey, texts tinted).
    auto mark = [&](const Box& b, int slot, int nextFirst, int nextCount, const rt::Vec2& stubAt) {
        // With identity 7 in slot 3 and again in slot 9, slot 3 advanced to the semifinal. An
        // empty slot, identity 0, never counts as advanced and is greyed.
        if (advanced(ids, ids[slot], nextFirst, nextCount)) {
            picture(layer, kLitStub, stubAt, 1, kRightMiddle)->setScaleX(kStubScale);
            return;
        }
        b.plate->setTexture(kGreyPlate);
        for (rt::Label* l : {b.name, b.level})
            if (l)
                l->runAction(rt::Sequence::create(rt::DelayTime::create(kTintWait),
                                                  rt::TintTo::create(0.25f, 255, 255, 255)));
    };

    // Rounds 0 and 1 show quarterfinalists beside semifinal places; later rounds show
    // semifinalists beside finalists. In round 0 the right-hand plates stay blank and nobody is
    // marked, as there are no results yet.
    if (round <= 1) {
        for (int i = 0; i < 8; ++i) {
            const float y = quarterBoxY(i);
            Box b = box(i, rt::Vec2(w / 2.0f - 148.0f, y), kBottomCentre, i == 0, true, false);
            // These plates stand on their bottom edge, so half the height is added to reach the
            // middle. The semifinalists' plates further down are centred and need no such shift.
            const rt::Vec2 stubAt(w / 2.0f + 2.0f, y + b.plate->getContentSize().height / 2);
            picture(layer, kStub, stubAt, 1, kRightMiddle)->setScaleX(kStubScale);
            if (round == 1) mark(b, i, kSemiFirst, 4, stubAt);
        }
        for (int j = 0; j < 4; ++j) {
            const float y = semiJoinY(j);
            // The texts are delayed so that the new names appear only after the lines lit by
            // lightAdvance have grown.
            box(kSemiFirst + j, rt::Vec2(w / 2.0f + 150.0f, y), kCentre, j == 0, round == 1, true);
            picture(layer, kJoin, rt::Vec2(w / 2.0f, y), 1);
            picture(layer, kStub, rt::Vec2(w / 2.0f, y), 1, kLeftMiddle)->setScaleX(kStubScale);
        }
    } else {
        for (int k = 0; k < 4; ++k) {
            const float y = semiBoxY(k);
            Box b = box(kSemiFirst + k, rt::Vec2(w / 2.0f - 148.0f, y), kCentre, k == 0, true, false);
            const rt::Vec2 stubAt(w / 2.0f + 2.0f, y);
            picture(layer, kStub, stubAt, 1, kRightMiddle)->setScaleX(kStubScale);
            mark(b, kSemiFirst + k, kFinalFirst, 2, stubAt);
        }
        for (int m = 0; m < 2; ++m) {
            const float y = finalJoinY(m);
            box(kFinalFirst + m, rt::Vec2(w / 2.0f + 150.0f, y), kCentre, m == 0, true, true);
            // Semifinal pairs stand further apart than quarterfinal pairs, so the same join
            // picture is stretched to twice its height.
            picture(layer, kJoin, rt::Vec2(w / 2.0f, y), 1)->setScaleY(2.0f);
            picture(layer, kStub, rt::Vec2(w / 2.0f, y), 1, kLeftMiddle)->setScaleX(kStubScale);
        }
    }
}

// Adds the lit lines over a page that buildPage has drawn for the same round; other rounds than 1
// and 2 add nothing. Started together with the page, the joins grow from 0.25 to 0.5 seconds, the
// stubs from 0.5 to 0.75, the losers' texts tint from 0.6 to 0.85 and the new names fade in from
// 1.1 to 1.35.
void lightAdvance(rt::Layer* layer, float w, const TourManager& tour, int round) {
    if (!layer) return;
    int ids[kSlotCount];
    identities(tour, ids);
    // This sprite is made only to measure the picture and is not added to the layer.
    const float lh = rt::Sprite::create(kLitJoin)->getContentSize().height;
    if (round == 1) {
        for (int i = 0; i < 8; ++i) {
            if (!advanced(ids, ids[i], kSemiFirst, 4)) continue;
            // The same height as semiJoinY(i / 2), so that the lit piece meets the plain join: for
            // i = 5 both give 730 - 352 - 20 = 358.
            const float y = 730.0f - 176.0f * (i / 2) - 20.0f * (i / 4);
            const bool even = i % 2 == 0;
            // Each winner lights half of the join. The even entrant's piece hangs from the top end
            // and the odd one's rises from the bottom end, and at scale 0.5 both reach the middle,
            // where the stub goes on.
            growLit(layer, kLitJoin, rt::Vec2(w / 2.0f, even ? y + lh / 2 : y - lh / 2),
                    even ? kTopCentre : kBottomCentre, 0.25f, 1.0f, 0.5f);
        }
        // Every pair's outgoing stub is lit, without looking at the slots. It starts at 0.5
        // seconds, just when the join pieces have finished growing.
        for (int j = 0; j < 4; ++j)
            growLit(layer, kLitStub, rt::Vec2(w / 2.0f - 2.0f, semiJoinY(j)), kLeftMiddle, 0.5f, 0.35f, 1.0f);
    } else if (round == 2) {
        for (int k = 0; k < 4; ++k) {
            if (!advanced(ids, ids[kSemiFirst + k], kFinalFirst, 2)) continue;
            const float y = finalJoinY(k / 2);
            const bool even = k % 2 == 0;
            // The plain join is drawn at double height here, so each half is a full `lh` and the
            // piece grows to scale 1 instead of 0.5.
            growLit(layer, kLitJoin, rt::Vec2(w / 2.0f, even ? y + lh : y - lh), even ? kTopCentre : kBottomCentre,
                    0.25f, 1.0f, 1.0f);
        }
        for (int m = 0; m < 2; ++m)
            growLit(layer, kLitStub, rt::Vec2(w / 2.0f - 2.0f, finalJoinY(m)), kLeftMiddle, 0.5f, 0.35f, 1.0f);
    }
}

}  // namespace bracket

