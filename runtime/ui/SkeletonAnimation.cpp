/*
 * Keeps a list of entries per track, the front one being what plays, and turns track 0's front
 * entry into a picture file name. The setters only record; no code here moves a track on to its
 * next entry, so the front stays until setAnimation or a clear takes it away. draw() compares the
 * current name with the one it last looked up and swaps the retained sprite only when they differ.
 * That sprite is never a child of this node: it just supplies texture, rectangle and size, drawn
 * with this node's own colour and opacity.
 */
#include "runtime/ui/SkeletonAnimation.h"

#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/render/PictureManifest.h"
#include "runtime/render/QuadDraw.h"

namespace rt {

namespace {

const Color3B kPanelFill{70, 110, 90};
constexpr int kDefaultSide = 160;

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonJson,
                                                         const std::string& atlasFile, float scale) {
    return createAutoreleased<SkeletonAnimation>(skeletonJson, atlasFile, scale);
}

bool SkeletonAnimation::init(const std::string& skeletonJson, const std::string& atlasFile, float scale) {
    if (!Node::init()) return false;
    skeletonFile_ = skeletonJson;
    atlasFile_ = atlasFile;
    scale_ = scale;
    return true;
}

// Gives back the one reference that draw() took with retain().
SkeletonAnimation::~SkeletonAnimation() {
    if (still_) still_->release();
}

// The pointer leads into the deque. push_back leaves references to a deque's other elements
// intact, so a later addAnimation keeps it valid; the next setAnimation or clear of this track
// does not.
SkeletonAnimation::TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name,
                                                               bool loop) {
    std::deque<TrackEntry>& track = tracks_[trackIndex];
    track.clear();
    track.push_back(TrackEntry{trackIndex, name, loop, 0.0f});
    return &track.front();
}

// On an unknown track operator[] creates the deque, and the new entry is its front at once,
// whatever its delay, which is stored but not waited for.
SkeletonAnimation::TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name,
                                                               bool loop, float delay) {
    std::deque<TrackEntry>& track = tracks_[trackIndex];
    track.push_back(TrackEntry{trackIndex, name, loop, delay});
    return &track.back();
}

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    skin_ = skinName;
    return true;
}

void SkeletonAnimation::clearTracks() {
    tracks_.clear();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    tracks_.erase(trackIndex);
}

const SkeletonAnimation::TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() || it->second.empty() ? nullptr : &it->second.front();
}

// One setAnimation and two addAnimation calls leave 3 entries, so 2 are queued. The empty check
// keeps 0 - 1 from wrapping round in size_t.
size_t SkeletonAnimation::getQueuedCount(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() || it->second.empty() ? 0 : it->second.size() - 1;
}

std::string SkeletonAnimation::getPictureName() const {
    const TrackEntry* current = getCurrent(0);
    if (!current || current->animation.empty()) return std::string();
    static const std::string kJson = ".json";
    std::string stem = skeletonFile_;
    // "a.json" has 6 characters, so the last 5 are compared from index 1 and the stem becomes "a".
    // A name that is only ".json" is left whole, because the size must be greater than 5.
    if (stem.size() > kJson.size() && stem.compare(stem.size() - kJson.size(), kJson.size(), kJson) == 0)
        stem.resize(stem.size() - kJson.size());
    return stem + "/" + current->animation + ".png";
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const std::string name = getPictureName();
    // stillName_ starts out empty, so a node that has played nothing yet skips this block and logs
    // nothing. A failed lookup is remembered too and is not tried again until the name changes.
    if (name != stillName_) {
        // Looked up once per animation change, not every frame.
        stillName_ = name;
        if (still_) still_->release();
        still_ = nullptr;
        if (!name.empty() && FileUtils::getInstance().isFileExist(name)) {
            still_ = Sprite::create(name);
            // The sprite comes autoreleased; without this reference still_ would dangle in later
            // frames.
            still_->retain();
        } else {
            logOnce("skeleton:" + skeletonFile_ + ":" + name,
                    "skeletal animation " + skeletonFile_ + " is drawn as a labelled panel (no picture " +
                        (name.empty() ? std::string("while nothing plays") : name) + ")");
        }
    }
    if (still_ && still_->getTexture()) {
        const Size size = still_->getContentSize();
        const float w = size.width * scale_, h = size.height * scale_;
        // Centred on the node's origin: a 100 x 60 picture at scale 0.5 covers 50 x 30 from (-25,
        // -15).
        drawTexturedQuad(renderer, still_->getTexture(), still_->getTextureRect(), Rect(-w / 2.0f, -h / 2.0f, w, h),
                         nodeToWorld, Color4B(displayedColor_, displayedOpacity_));
        return;
    }
    int width = kDefaultSide, height = kDefaultSide;
    // The result is ignored: the sides go in as 160 and whatever the call leaves in them is used.
    PictureManifest::getInstance().findSize(skeletonFile_, &width, &height);
    const float w = static_cast<float>(width) * scale_, h = static_cast<float>(height) * scale_;
    std::string caption = baseName(skeletonFile_);
    if (const TrackEntry* current = getCurrent(0))
        caption += "\n" + current->animation + (current->loop ? " (loop)" : "");
    if (!skin_.empty()) caption += "\nskin " + skin_;
    panel_.draw(renderer, nodeToWorld, Rect(-w / 2.0f, -h / 2.0f, w, h), kPanelFill, caption,
                Color4B(displayedColor_, displayedOpacity_));
}

}  // namespace rt
