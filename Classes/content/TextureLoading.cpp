/*
 * Fills a two-by-ten table of textures from picture files, lends them out by index and releases
 * them together. The getters never load, so HuntSceneTexLoad has to run first. A lent pointer
 * carries no reference of its own, so it must not be relied on after HuntSceneTexDelete.
 */
#include "content/TextureLoading.h"

#include <string>

#include "runtime/render/Image.h"
#include "runtime/render/Texture.h"

TextureLoading* TextureLoading::instance = nullptr;

TextureLoading* TextureLoading::get_instance() {
    if (!instance) instance = new TextureLoading();
    return instance;
}

void TextureLoading::releaseinstance() {
    delete instance;
    instance = nullptr;
}

TextureLoading::~TextureLoading() {
    HuntSceneTexDelete();
    // Covers a direct delete too: get_instance then builds a new manager instead of returning a
    // dangling pointer.
    if (instance == this) instance = nullptr;
}

std::string TextureLoading::fileName(int row, int ground) {
    return std::string(row == 0 ? "hunting/map/button_map" : "hunting/map/button_mapon") +
           std::to_string(ground) + ".png";
}

void TextureLoading::HuntSceneTexLoad() {
    for (int row = 0; row < kRows; ++row) {
        for (int ground = 1; ground <= kGrounds; ++ground) {
            rt::Texture*& slot = textures_[row][ground - 1];
            // Overwriting a filled slot would leak its reference.
            if (slot) continue;
            // A picture that cannot be read still gives a texture (placeholder art, or empty); the
            // slot keeps it until it is released, and is not retried before.
            rt::Image* image = new rt::Image();
            image->initWithImageFile(fileName(row, ground));
            rt::Texture* texture = new rt::Texture();
            texture->initWithImage(image);
            slot = texture;  // the manager holds the one reference
            image->release();
        }
    }
}

void TextureLoading::HuntSceneTexDelete() {
    for (auto& row : textures_) {
        for (rt::Texture*& slot : row) {
            if (!slot) continue;
            slot->release();
            // The null lets a second delete skip this slot and the next load refill it.
            slot = nullptr;
        }
    }
}

rt::Texture* TextureLoading::getTexture(int row, int ground) const {
    if (row < 0 || row >= kRows || ground < 0 || ground >= kGrounds) return nullptr;
    return textures_[row][ground];
}

rt::Texture* TextureLoading::getTexture(int slot) const {
    if (slot < 0 || slot >= kRows * kGrounds) return nullptr;
    // Slot 13 gives row 1, index 3, which was loaded from button_mapon4.png.
    return getTexture(slot / kGrounds, slot % kGrounds);
}
