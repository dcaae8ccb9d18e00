// Sprite frames by name. The cache retains each frame (and so its texture) until it is removed.
#pragma once

#include <map>
#include <string>

namespace rt {

class SpriteFrame;

class SpriteFrameCache {
  public:
    static SpriteFrameCache& getInstance();

    // Adds or replaces the frame of that name (a null frame is ignored).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of that name, or nullptr.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Drops every frame.
    void removeSpriteFrames();
    // Drops frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    size_t size() const { return frames_.size(); }

  private:
    SpriteFrameCache() = default;

    std::map<std::string, SpriteFrame*> frames_;
};

}  // namespace rt
