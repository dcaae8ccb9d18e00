// The knight figure in the room: a body with her sword, armour and helmet drawn on it, each piece
// a picture of the knight layer placed by its bottom centre.
#include "hub/UIManager.h"
#include "runtime/actions/FadeIn.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/MoveBy.h"
#include "runtime/platform/Log.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameRecords.h"
#include "state/SimulManager.h"

namespace {
// Slots of the figure record's six pictures.
enum FigurePart { kBody = 0, kArmor = 1, kBackHelmet = 2, kHandArmor = 3, kSword = 4, kHelmet = 5 };
// The highest picture number for armour, helmet and sword alike.
constexpr int kPieceCount = 23;

struct PartLook {
    const char* family;  // picture name before the number
    float dx;            // from the screen centre
    float y;
    int z;
};
// Indexed by FigurePart, so both orders must agree. The z values put the back helmet (1) behind
// the body (2), and the hand armour (5) in front of the sword (4).
const PartLook kLooks[6] = {
    {"main/character/base_body.png", -25.0f, 50.0f, 2},
    {"main/character/armor/armor", -14.0f, 50.0f, 3},
    {"main/character/helmet/back_helmet", -19.0f, 314.0f, 1},
    {"main/character/armor/hand_armor", -133.0f, 215.0f, 5},
    {"main/character/sword/sword", -118.0f, 50.0f, 4},
    {"main/character/helmet/helmet", -38.0f, 363.0f, 4},
};
}  // namespace

// Keeps a bad number from naming a picture outside the set: 0 or 24 is logged and becomes 1.
int UIManager::pieceNumber(int number) {
    if (number >= 1 && number <= kPieceCount) return number;
    rt::warn("UIManager: equipment number %d is not one of 1..%d, piece 1 is drawn", number, kPieceCount);
    return 1;
}

// The body's entry is already a full file name and its number is ignored; the others are completed
// here, so sword 7 gives main/character/sword/sword7.png.
std::string UIManager::figurePicture(int part, int number) {
    if (part == kBody) return kLooks[kBody].family;
    return std::string(kLooks[part].family) + std::to_string(pieceNumber(number)) + ".png";
}

void UIManager::makeFigurePart(int part, int number) {
    if (!figure || !knightLayer) return;
    rt::Sprite* picture = rt::Sprite::create(figurePicture(part, number));
    picture->setAnchorPoint(rt::Vec2(0.5f, 0.0f));
    picture->setPosition(rt::Vec2(w / 2.0f + kLooks[part].dx, kLooks[part].y));
    knightLayer->addChild(picture, kLooks[part].z);
    figure->pictures[part] = picture;
}

// Swaps only the texture, so the piece keeps its place, depth and any running move. A part that
// has no sprite is skipped.
void UIManager::repictureFigurePart(int part, int number) {
    if (!figure) return;
    if (auto* picture = dynamic_cast<rt::Sprite*>(figure->pictures[part].get()))
        picture->setTexture(figurePicture(part, number));
}

// Rebuilds the figure from nothing. The new record must exist before the parts are made, because
// makeFigurePart stores each sprite in it and does nothing without one.
void UIManager::createKnight() {
    knightShown = 1;
    knightLayer->removeAllChildren();
    delete figure;
    figure = new s_Chara();
    const stKnightInfo* knight = data->knight.get();
    const int sword = knight ? knight->sword : 1;
    const int armor = knight ? knight->armor : 1;
    const int helmet = knight ? knight->helmet : 1;
    figure->name = knight ? knight->name : std::string();
    figure->kind = 0;
    figure->parts[0] = sword;
    figure->parts[1] = armor;
    figure->parts[2] = helmet;
    makeFigurePart(kBody, 0);
    setHelmet(helmet);
    setSword(sword);
    setArmor(armor);
    data->SettingKnightStat();
    if (data->huntingNow == 1 && data->eventSceneOpen == 0) {
        // Away hunting: the figure waits one width to the left, off the screen.
        for (const auto& picture : figure->pictures)
            if (rt::Node* node = picture.get()) node->setPositionX(node->getPositionX() - w);
    }
    if (talkBG) talkBG->runAction(rt::FadeIn::create(kFadeSeconds));
}

// The null pointer matters: moveKnight and the change methods test it and do nothing while no
// figure is shown.
void UIManager::removeKnight() {
    if (knightLayer) knightLayer->removeAllChildren();
    delete figure;
    figure = nullptr;
    if (talkBG) talkBG->runAction(rt::FadeOut::create(kFadeSeconds));
}

// Undoes the shift createKnight applies during a hunt. With w = 720 the body waits at 335 - 720 =
// -385, and this slides it back to 335.
void UIManager::moveKnight() {
    if (!figure) return;
    for (const auto& picture : figure->pictures)
        if (rt::Node* node = picture.get()) node->runAction(rt::MoveBy::create(kFadeSeconds, rt::Vec2(w, 0.0f)));
}

// A helmet is two sprites, one behind the body and one in front, and both need the same number.
void UIManager::setHelmet(int number) {
    makeFigurePart(kBackHelmet, number);
    makeFigurePart(kHelmet, number);
}

void UIManager::setSword(int number) {
    makeFigurePart(kSword, number);
}

void UIManager::setArmor(int number) {
    makeFigurePart(kArmor, number);
    makeFigurePart(kHandArmor, number);
}

// Reads the number from the knight record, so doEquip saves the new piece before calling this.
void UIManager::changeSword() {
    if (data->knight) repictureFigurePart(kSword, data->knight->sword);
}

void UIManager::changeArmor() {
    if (!data->knight) return;
    repictureFigurePart(kArmor, data->knight->armor);
    repictureFigurePart(kHandArmor, data->knight->armor);
}

// Both helmet pictures change together; otherwise the back of the old helmet would show behind the
// new one.
void UIManager::changeHelmet() {
    if (!data->knight) return;
    repictureFigurePart(kBackHelmet, data->knight->helmet);
    repictureFigurePart(kHelmet, data->knight->helmet);
}
