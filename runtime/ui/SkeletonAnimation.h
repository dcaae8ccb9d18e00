// A stand-in for a skeletal animation. No animation files exist here: it keeps what it is told
// (skeleton and atlas names, scale, the animation on each track with its loop flag and queue,
// the skin) for the game and tests to read back, and draws one still picture of the animation on
// track 0, centred on its position: the picture named after the skeleton file and the animation,
// "<skeleton file without .json>/<animation>.png" ("spine/actions.json" playing "axe" shows
// "spine/actions/axe.png"). Without such a file (or with nothing playing) it draws a labelled
// panel with the skeleton's base name, the current animation and the skin.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "runtime/scene/Node.h"
#include "runtime/ui/PanelPicture.h"
#include "runtime/ui/Sprite.h"

namespace rt {

class SkeletonAnimation : public Node {
  public:
    struct TrackEntry {
        int trackIndex = 0;
        std::string animation;
        bool loop = false;
        float delay = 0.0f;
    };

    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonJson,
                                                 const std::string& atlasFile, float scale = 1.0f);
    bool init(const std::string& skeletonJson, const std::string& atlasFile, float scale);

    // Replaces what the track plays (its queue too). The entry stays valid until the track changes.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queues an animation after the track's current one (plays at once on an empty track).
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    // Always accepted: the stand-in knows no skin list.
    bool setSkin(const std::string& skinName);
    void clearTracks();
    void clearTrack(int trackIndex);

    const std::string& getSkeletonFile() const { return skeletonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getSkeletonScale() const { return scale_; }
    const std::string& getSkin() const { return skin_; }
    // What the track plays now; nullptr for an empty track.
    const TrackEntry* getCurrent(int trackIndex = 0) const;
    // The animations waiting behind the current one.
    size_t getQueuedCount(int trackIndex = 0) const;
    // The still picture for track 0's animation, whether or not the file exists ("" when nothing
    // plays).
    std::string getPictureName() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* kindName() const override { return "SkeletonAnimation"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    SkeletonAnimation() = default;
    ~SkeletonAnimation() override;

  private:
    std::string skeletonFile_;
    std::string atlasFile_;
    float scale_ = 1.0f;
    std::string skin_;
    // Per track: the current entry first, then the queue.
    std::map<int, std::deque<TrackEntry>> tracks_;
    PanelPicture panel_;
    // The picture being shown, loaded when the animation changes to one with a picture file.
    Sprite* still_ = nullptr;
    std::string stillName_;
};

}  // namespace rt
