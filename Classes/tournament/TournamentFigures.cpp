// The fighters' figures: six part pictures chosen by equipment (the knight) or rival number. On the
// title card they stand at full size over black silhouettes; in the arena each part is wrapped in
// a clipping node cut to its own pixels, with a flash layer inside that the hit effects light up.
#include "runtime/actions/EaseExponentialOut.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/ui/ClippingNode.h"
#include "runtime/ui/Sprite.h"
#include "tournament/TourText.h"
#include "tournament/TournamentScene.h"

namespace {

// Build order of the parts, and where each goes in the slot's figure parts.
enum Built { kBuiltBody, kBuiltBackHair, kBuiltHair, kBuiltSword, kBuiltArmor, kBuiltHandArmor };
constexpr int kBuiltZ[6] = {2, 1, 4, 4, 3, 5};
constexpr TourManager::Part kSlotPart[6] = {TourManager::kBody,  TourManager::kBackHair,
                                            TourManager::kHair,  TourManager::kSword,
                                            TourManager::kArmor, TourManager::kHandArmor};
// Offsets from the body for a rival; the knight's are mirrored in x.
constexpr float kOffset[6][2] = {{0, 0}, {6, 264}, {-13, 313}, {-93, 0}, {11, 0}, {-108, 165}};

// Arena positions relative to the middle (the knight's x are negated), scale 0.75.
constexpr float kFightPos[6][2] = {{228, 48}, {236, 246}, {217, 282}, {149, 48}, {236, 48}, {147, 171}};
// Clipping-node order of each fighter, as built parts; and the z of each built part's node.
constexpr int kKnightClipOrder[6] = {kBuiltBody,  kBuiltBackHair,  kBuiltArmor,
                                     kBuiltSword, kBuiltHandArmor, kBuiltHair};
constexpr int kRivalClipOrder[6] = {kBuiltBody,      kBuiltArmor,    kBuiltSword,
                                    kBuiltHandArmor, kBuiltBackHair, kBuiltHair};
constexpr int kClipZ[6] = {7, 6, 10, 9, 8, 9};

using tour_text::numbered;

}  // namespace

rt::Vec2 TournamentScene::partOffset(int built) {
    return rt::Vec2(kOffset[built][0], kOffset[built][1]);
}

int TournamentScene::partZ(int built) {
    return kBuiltZ[built];
}

std::string TournamentScene::partPicture(const TourManager::s_Chara& c, int built) {
    const bool knight = c.id < 2;
    const int rival = c.id - 1;
    switch (built) {
        case kBuiltBody:
            return knight ? "main/character/base_body.png"
                          : numbered("main/character/body/rival_body%d.png", rival);
        case kBuiltBackHair:
            if (!knight) return numbered("main/character/backhair/rival_backhair%d.png", rival);
            return c.helmet ? numbered("main/character/helmet/back_helmet%d.png", c.helmet)
                            : "main/character/base_backhair.png";
        case kBuiltHair:
            if (!knight) return numbered("main/character/hair/rival_hair%d.png", rival);
            return c.helmet ? numbered("main/character/helmet/helmet%d.png", c.helmet)
                            : "main/character/base_hair.png";
        case kBuiltSword:
            return c.sword ? numbered("main/character/sword/sword%d.png", c.sword)
                           : "main/character/base_sword.png";
        case kBuiltArmor:
            return c.armor ? numbered("main/character/armor/armor%d.png", c.armor)
                           : "main/character/base_armor.png";
        default:
            return c.armor ? numbered("main/character/armor/hand_armor%d.png", c.armor)
                           : "main/character/base_hand_armor.png";
    }
}

void TournamentScene::createChara(int slot) {
    if (slot < 0 || slot >= TourManager::kSlotCount) return;
    const bool knight = slot == 0;
    TourManager::s_Chara& c = tourManager_->chara[slot];
    rt::Layer* layer = knight ? playerLayer_ : enemyLayer_;
    const float cx = visibleSize_.width / 2.0f;
    const float side = knight ? -1.0f : 1.0f;  // the knight stands left, mirrored
    const rt::Vec2 body(cx + side * 182.0f, 50.0f);

    rt::Sprite* parts[kFigureParts] = {};
    for (int b = 0; b < kFigureParts; ++b) {
        const std::string picture = partPicture(c, b);
        rt::Sprite* part = rt::Sprite::create(picture);
        part->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
        part->setPosition(
            rt::Vec2(body.x + (knight ? -kOffset[b][0] : kOffset[b][0]), body.y + kOffset[b][1]));
        part->setFlippedX(knight);
        layer->addChild(part, kBuiltZ[b]);
        parts[b] = part;
        c.parts[kSlotPart[b]] = part;
        if (phase_ == kPreview) {
            rt::Sprite* shadow = rt::Sprite::create(picture);
            shadow->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
            shadow->setColor(rt::Color3B(0, 0, 0));
            shadow->setPosition(rt::Vec2(part->getPositionX() + side * static_cast<float>(silhouetteOffset_),
                                         part->getPositionY()));
            shadow->setFlippedX(knight);
            layer->addChild(shadow, 0);
        }
    }
    if (phase_ != kPreview) buildFightingForm(knight, parts);

    // The figure enters from its own edge: the layer stays offset, its children come back.
    const float half = visibleSize_.width / 2.0f;
    layer->setPositionX(side * half);
    for (rt::Node* child : layer->getChildren())
        child->runAction(
            rt::EaseExponentialOut::create(rt::MoveBy::create(1.0f, rt::Vec2(-side * half, 0.0f))));
}

void TournamentScene::buildFightingForm(bool knight, rt::Sprite* parts[kFigureParts]) {
    rt::Layer* layer = knight ? playerLayer_ : enemyLayer_;
    const float cx = visibleSize_.width / 2.0f;
    const float side = knight ? -1.0f : 1.0f;
    for (int b = 0; b < kFigureParts; ++b) {
        parts[b]->setScale(0.75f);
        parts[b]->setFlippedX(knight);
        parts[b]->setPosition(rt::Vec2(cx + side * kFightPos[b][0], kFightPos[b][1]));
    }
    const int* order = knight ? kKnightClipOrder : kRivalClipOrder;
    rt::WeakPtr<rt::ClippingNode>* clips = knight ? playerClip_ : enemyClip_;
    rt::WeakPtr<rt::ColorLayer>* flashes = knight ? playerFlash_ : enemyFlash_;
    for (int i = 0; i < kFigureParts; ++i) {
        rt::Sprite* part = parts[order[i]];
        rt::ClippingNode* clip = rt::ClippingNode::create(part);
        clip->setPosition(rt::Vec2(0.0f, 0.0f));
        clip->setAlphaThreshold(0.05f);
        layer->addChild(clip, kClipZ[order[i]]);
        part->retain();
        part->removeFromParentAndCleanup(false);
        clip->addChild(part, 1);
        part->release();
        rt::ColorLayer* flash = rt::ColorLayer::create(rt::Color4B(255, 255, 255, 255));
        flash->setOpacity(0);
        clip->addChild(flash, 2);
        clips[i] = clip;
        flashes[i] = flash;
    }
}
