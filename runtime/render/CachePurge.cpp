#include "runtime/render/CachePurge.h"

#include <memory>

#include "runtime/app/Director.h"
#include "runtime/render/SpriteFrameCache.h"
#include "runtime/render/TextureCache.h"

namespace rt {

void ensureCachePurgeHook() {
    // The hook owns the token; when its director is destroyed the token expires with it.
    static std::weak_ptr<int> token;
    if (!token.expired()) return;
    Director* director = Director::getInstanceIfExists();
    if (!director) return;
    auto owned = std::make_shared<int>(0);
    token = owned;
    director->addPurgeHook([owned] {
        SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
        TextureCache::getInstance().removeUnusedTextures();
    });
}

}  // namespace rt
