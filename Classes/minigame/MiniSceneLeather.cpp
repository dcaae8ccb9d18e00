// The leather-cutting game: a zigzag path scrolls down; the scissors move sideways and each tap
// reverses them. A cut mark that passes the cutting band under the scissors is a Perfect, one that
// passes uncut a Miss.
#include <cstdio>

#include "minigame/MiniScene.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/Random.h"
#include "runtime/ui/Sprite.h"
#include "state/DataManager.h"
#include "state/GameData.h"

namespace {

constexpr float kScissorsReach = 80.0f;  // the scissors move within the board's centre ± this

}  // namespace

// Lays out the whole path at once, from the scissors upwards, so cursor_ must already be in place.
// Pieces rise in steps of 100 and marks in steps of 50, which leaves cutMarks_ sorted lowest
// first, the order that leatherTick and showVerdict depend on.
void MiniScene::createLeather() {
    speed_ = GameData::MiniNodeSpeed(2, jobGrade_, dataManager_->smith->mastery);
    if (speed_ < 2.0f) speed_ = 2.0f;
    speed_ *= 1.3f;
    // Tied to the scroll speed, so the scissors go 40 sideways for every 100 the path comes down,
    // whatever the job grade. At the lowest speed that is 1.04 against 2.6 a tick.
    scissorsSpeed_ = speed_ * 0.4f;
    nodeCount_ = GameData::MiniNodeCount(2, jobGrade_, dataManager_->smith->mastery);

    for (int i = 0; i < nodeCount_; ++i) {
        // Drawn for every piece, also where the column overrides it.
        int d = rt::random(1, 2);
        const s_LeatherData* previous = i > 0 ? pathPieces_.back().get() : nullptr;
        if (previous) {
            // Keeps the column within 0 to 2: from 0 the path must turn right, from 2 it must turn
            // left, and only from 1 does the draw decide.
            if (previous->column <= 0)
                d = 2;
            else if (previous->column > 1)
                d = 1;
        }
        auto piece = std::make_unique<s_LeatherData>();
        piece->leftward = d == 1;
        if (!previous) {
            piece->start = rt::Vec2(cursor_->getPositionX(), cursor_->getPositionY() + 60.0f);
            piece->column = 1;
            // The speed starts out positive, to the right; it is flipped here so that the scissors
            // set off along the first piece.
            if (d == 1) scissorsSpeed_ = -scissorsSpeed_;
        } else {
            // The offset follows the lean of the previous piece, 37 when the path goes on the same
            // way and 57 when it turns. After a leftward piece at x 300, the next starts at 263
            // going left or at 243 going right.
            const float step = previous->leftward ? (d == 1 ? -37.0f : -57.0f) : (d == 1 ? 57.0f : 37.0f);
            piece->start = rt::Vec2(previous->start.x + step, previous->start.y + 100.0f);
            piece->column = previous->column + (d == 1 ? -1 : 1);
        }
        const rt::Vec2& s = piece->start;
        // The first piece has no mark at its start, where the scissors set off, so n pieces give
        // 2n - 1 marks: 3 pieces give 5.
        if (i > 0) cutMarks_.push_back(CheckRect3(s));
        cutMarks_.push_back(CheckRect3(rt::Vec2(s.x + (piece->leftward ? -28.0f : 28.0f), s.y + 50.0f)));

        piece->picture = rt::Sprite::create("blacksmith/minigame/leather_area1.png");
        piece->picture->setFlippedX(piece->leftward);
        // The anchor is the lower corner on the side the piece starts from, so the picture extends
        // from its start in the direction of its lean.
        piece->picture->setAnchorPoint(piece->leftward ? rt::Vec2(1.0f, 0.0f) : rt::Vec2(0.0f, 0.0f));
        piece->picture->setPosition(s);
        boardLayer_->addChild(piece->picture, 2);
        pathPieces_.push_back(std::move(piece));
    }
}

void MiniScene::leatherTick() {
    // The pictures and the marks scroll separately; both must use speed_, or the drawn path would
    // drift away from the points that are judged.
    for (auto& piece : pathPieces_) piece->picture->setPositionY(piece->picture->getPositionY() - speed_);

    const float centre = boardX();
    const float x = cursor_->getPositionX();
    // Scissors that have stepped past the reach stop there, because this test then fails on each
    // tick until leatherTap puts them back on the edge.
    if (x >= centre - kScissorsReach && x <= centre + kScissorsReach)
        cursor_->setPositionX(x + scissorsSpeed_);
    scissorsEffect_->setPositionX(cursor_->getPositionX());

    if (frameCounter_ % 6 == 0) {
        // Steps through pictures 1 to 3, changing every sixth tick: frame 6 shows 2, frame 12
        // shows 3, frame 18 shows 1.
        const int k = (frameCounter_ / 6) % 3 + 1;
        const char* pattern = missShown_              ? "blacksmith/minigame/eff_leatherhitmiss%d.png"
                              : scissorsSpeed_ > 0.0f ? "blacksmith/minigame/eff_leather_r%d.png"
                                                      : "blacksmith/minigame/eff_leatherhit_l%d.png";
        char picture[64];
        std::snprintf(picture, sizeof picture, pattern, k);
        scissorsEffect_->setTexture(picture);
    }

    // Every mark present at the start of the tick, lowest first. A verdict removes the lowest
    // remaining mark, so the k-th of them sits k less the verdicts so far from the front.
    const rt::Rect cuttingZone = NodeRect(cursor_);
    const int present = static_cast<int>(cutMarks_.size());
    int verdicts = 0;
    for (int k = 0; k < present; ++k) {
        rt::Rect& mark = cutMarks_[k - verdicts];
        mark = rt::Rect(mark.getMinX(), mark.getMinY() - speed_, static_cast<float>(markSize_),
                        static_cast<float>(markSize_));
        // The position is copied out before any verdict, because Miss and Perpect erase from
        // cutMarks_ and mark then no longer refers to this mark.
        const float bottom = mark.getMinY();
        const rt::Vec2 centreOfMark(mark.getMidX(), mark.getMidY());
        // With a markSize_ of 20, a mark can be cut while its bottom is between 180 and 220. Below
        // that it scrolls on without a verdict until it passes 155 and is a Miss.
        if (bottom < 155.0f) {
            rt::log("LineOut : %d / %d", strokeCount_, nodeCount_ - 1);
            Miss();
            ++verdicts;
        } else if (bottom > 200.0f - markSize_ && bottom < 200.0f + markSize_ &&
                   cuttingZone.containsPoint(centreOfMark)) {
            Perpect();
            ++verdicts;
        }
    }

    if (isTutorialRunning() && cutMarks_.size() >= 2) {
        const rt::Rect& lowest = cutMarks_[0];
        const rt::Rect& next = cutMarks_[1];
        // True when the next mark lies behind the scissors' direction, which is the moment when a
        // tap would turn them towards it.
        const bool movingAway = (scissorsSpeed_ > 0.0f && next.getMinX() < lowest.getMinX()) ||
                                (scissorsSpeed_ < 0.0f && next.getMinX() > lowest.getMinX());
        if (lowest.getMinY() < 210.0f + markSize_ && movingAway)
            doTutorial(rt::Vec2(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f));
    }

    if (cutMarks_.empty()) {
        // Leaving kLeather keeps the next tick from coming back here and asking for the end again.
        gameType_ = kFinished;
        endGameAfter(1.0f);
    }
}

void MiniScene::leatherTap() {
    ++strokeCount_;
    scissorsSpeed_ = -scissorsSpeed_;
    const float centre = boardX();
    const float x = cursor_->getPositionX();
    // Without this, scissors beyond the reach would stay stuck, as leatherTick moves them only
    // from inside it. With the centre at 360, a stop at 440.5 goes back to 440 and the reversed
    // speed leads inwards.
    if (x < centre - kScissorsReach)
        cursor_->setPositionX(centre - kScissorsReach);
    else if (x > centre + kScissorsReach)
        cursor_->setPositionX(centre + kScissorsReach);
}
