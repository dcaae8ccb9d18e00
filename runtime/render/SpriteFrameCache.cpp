/*
 * Maps names to frames, holding one reference for each entry: adding takes it, replacing or
 * removing gives it back. The single instance is made on first use and never deleted.
 */
#include "runtime/render/SpriteFrameCache.h"

#include "runtime/render/CachePurge.h"
#include "runtime/render/SpriteFrame.h"

namespace rt {

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();  // lives to the end, like the textures
    ensureCachePurgeHook();
    return *cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old frame is released: adding the same frame again under its name could
    // otherwise drop its last reference.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame* frame = it->second;
    frames_.erase(it);
    frame->release();
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, SpriteFrame*> dropped;
    // Emptied before the releases, so anything a frame's destruction sets off finds an empty cache
    // and cannot disturb the loop.
    dropped.swap(frames_);
    for (auto& entry : dropped) entry.second->release();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // The one reference is the cache's own; a frame stored under two names counts 2 and stays.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
