/*
 * Maps names to textures and owns one reference to each entry, which the removal methods give
 * back. `addImage` and `getTextureForKey` look up the localised name and return the pointer
 * without adding a reference, so a caller that keeps a texture has to retain it.
 */
#include "runtime/render/TextureCache.h"

#include "runtime/platform/FileUtils.h"
#include "runtime/platform/Log.h"
#include "runtime/render/CachePurge.h"
#include "runtime/render/Image.h"
#include "runtime/render/Texture.h"

namespace rt {

TextureCache& TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();  // lives to the end: textures may outlast statics
    ensureCachePurgeHook();
    return *cache;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

Texture* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        logOnce("texture-empty-name", "a picture with an empty file name was asked for: none given");
        return nullptr;
    }
    // Keyed by the name the picture is read under, so each language's variant is a texture of its own.
    const std::string& key = FileUtils::getInstance().localisedName(name);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    Image image;
    image.initWithImageFile(name);
    Texture* texture = new Texture();  // its first reference is the cache's
    texture->initWithImageTaken(image);
    // Stored whatever the load gave, so a missing file's placeholder is found next time and the
    // file is not tried again until the entry is dropped.
    textures_[key] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(FileUtils::getInstance().localisedName(name));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture*> dropped;
    // The map is emptied before the first release, so anything that runs while a texture is
    // destroyed meets an empty cache.
    dropped.swap(textures_);
    for (auto& entry : dropped) entry.second->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference, so this release destroys the texture.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            // Erasing makes `it` invalid, hence the return straight after. A null or unknown
            // pointer matches no entry, and nothing is released.
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = textures_.find(name);
    if (it == textures_.end()) return;
    Texture* texture = it->second;
    textures_.erase(it);
    texture->release();
}

}  // namespace rt
