// Ties the picture caches to Director::purgeCachedData: a purge drops the sprite frames and then
// the textures that nothing else holds. The caches call this whenever they are reached, so a
// director made afresh (tests tear it down) gets the hook as well.
#pragma once

namespace rt {

void ensureCachePurgeHook();

}  // namespace rt
