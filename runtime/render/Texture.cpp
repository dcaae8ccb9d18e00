#include "runtime/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "runtime/render/Image.h"
#include "runtime/render/MaskLayerStore.h"
#include "runtime/render/SurfaceOps.h"

namespace rt {

namespace {
// Every texture alive, so that a renderer going away can take its copies with it.
std::set<Texture*>& liveTextures() {
    static std::set<Texture*> textures;
    return textures;
}
}  // namespace

Texture::Texture() {
    liveTextures().insert(this);
}

Texture::~Texture() {
    liveTextures().erase(this);
    dropBackendCopies();
    if (surface_) SDL_FreeSurface(surface_);
}

Texture* Texture::createWithImage(Image* image) {
    Texture* t = new Texture();
    t->initWithImage(image);
    t->autorelease();
    return t;
}

Texture* Texture::createWithFile(const std::string& name) {
    Image image;
    image.initWithImageFile(name);
    Texture* t = new Texture();
    t->initWithImageTaken(image);
    t->autorelease();
    return t;
}

Texture* Texture::createWithSurface(SDL_Surface* rgba, const std::string& name) {
    Texture* t = new Texture();
    t->initWithSurface(rgba, name);
    t->autorelease();
    return t;
}

bool Texture::initWithImage(Image* image) {
    SDL_Surface* copy = (image && image->getSurface()) ? SDL_DuplicateSurface(image->getSurface()) : nullptr;
    const bool ok = initWithSurface(copy, image ? image->getFilePath() : std::string());
    placeholder_ = image && image->isPlaceholder();
    return ok;
}

bool Texture::initWithImageTaken(Image& image) {
    const bool placeholder = image.isPlaceholder();
    const bool ok = initWithSurface(image.takeSurface(), image.getFilePath());
    placeholder_ = placeholder;
    return ok;
}

bool Texture::initWithSurface(SDL_Surface* rgba, const std::string& name) {
    dropBackendCopies();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = rgba;
    static uint64_t lastSerial = 0;
    serial_ = ++lastSerial;
    name_ = name;
    placeholder_ = false;
    if (surface_) SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    return surface_ != nullptr;
}

int Texture::getPixelsWide() const {
    return surface_ ? surface_->w : 0;
}
int Texture::getPixelsHigh() const {
    return surface_ ? surface_->h : 0;
}

Size Texture::getContentSize() const {
    return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh()));
}

Color4B Texture::pixelAt(int x, int y) const {
    return rgbaPixelAt(surface_, x, y);
}

SDL_Texture* Texture::getSdlTexture(SDL_Renderer* renderer) const {
    if (!surface_ || !renderer) return nullptr;
    for (const auto& [r, t] : backendCopies_)
        if (r == renderer) return t;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface_);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    backendCopies_.emplace_back(renderer, t);
    return t;
}

void Texture::forgetRenderer(SDL_Renderer* renderer) {
    MaskLayerStore::forget(renderer);
    for (Texture* texture : liveTextures()) {
        auto& copies = texture->backendCopies_;
        for (auto it = copies.begin(); it != copies.end();) {
            if (it->first == renderer) {
                if (it->second) SDL_DestroyTexture(it->second);
                it = copies.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void Texture::dropBackendCopies() {
    for (auto& [r, t] : backendCopies_)
        if (t) SDL_DestroyTexture(t);
    backendCopies_.clear();
}

}  // namespace rt
