// Textures by asset name, loaded once and shared. The cache holds one reference to each entry;
// dropping entries only gives up that reference, so a texture still shown by a sprite lives on
// until the sprite lets it go.
#pragma once

#include <map>
#include <string>

namespace rt {

class Texture;

class TextureCache {
  public:
    static TextureCache& getInstance();

    // The texture of a picture file, loaded on first use (placeholder art when the file is
    // missing); nullptr only for an empty name.
    Texture* addImage(const std::string& name);
    // The cached texture of that name, or nullptr.
    Texture* getTextureForKey(const std::string& name) const;
    // Drops the cache's reference to every entry.
    void removeAllTextures();
    // Drops entries that nothing but the cache holds.
    void removeUnusedTextures();
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& name);
    size_t size() const { return textures_.size(); }

  private:
    TextureCache() = default;
    ~TextureCache();

    std::map<std::string, Texture*> textures_;
};

}  // namespace rt
