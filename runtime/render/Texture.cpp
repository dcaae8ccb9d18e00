/*
 * Keeps a picture as one SDL surface and makes an SDL texture from it for each renderer that asks.
 * The init methods all end in `initWithSurface`, which replaces the pixels and starts with no
 * copies. On a software renderer the surface may be rebuilt on top of the copy's own memory, and
 * `sharedWith_` then records whose copy that is. From then on the order of release matters: the
 * surface has to be freed or duplicated before that copy is destroyed. A set of live textures lets
 * `forgetRenderer` reach them all.
 */
#include "runtime/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "runtime/render/Image.h"
#include "runtime/platform/Log.h"
#include "runtime/render/MaskLayerStore.h"
#include "runtime/render/SurfaceOps.h"

namespace rt {

namespace {
// Every texture alive, so that a renderer going away can take its copies with it.
std::set<Texture*>& liveTextures() {
    // Built on the first call, so a texture constructed during static initialisation already finds
    // it.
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
    // The local image gives up its pixels here, so the picture is not held twice.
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
    // Set after `initWithSurface`, which clears the flag.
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
    // Frees the present pixels first, so `rgba` must not be this texture's own surface.
    dropBackendCopies();
    surface_ = rgba;
    static uint64_t lastSerial = 0;
    // Counts up on each call, even for a null surface. The first serial is 1, so 0 marks a texture
    // that was never initialised.
    serial_ = ++lastSerial;
    name_ = name;
    placeholder_ = false;
    // Blits from this surface then copy alpha as it is instead of mixing with the target.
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
    // A failed creation is stored as a null entry and found here again, so it is not retried until
    // the entry is dropped.
    for (const auto& [r, t] : backendCopies_)
        if (r == renderer) return t;
    // The surface can stand on one copy only; a second renderer gets an ordinary copy of its own.
    SDL_Texture* t = sharedWith_ ? nullptr : shareWithSoftwareRenderer(renderer);
    if (!t) t = SDL_CreateTextureFromSurface(renderer, surface_);
    // SDL_CreateTextureFromSurface takes over the surface's blend mode, which is NONE, so blending
    // has to be set on the texture.
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    backendCopies_.emplace_back(renderer, t);
    return t;
}

SDL_Texture* Texture::shareWithSoftwareRenderer(SDL_Renderer* renderer) const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE) ||
        SDL_MUSTLOCK(surface_))
        return nullptr;
    // The format SDL_CreateTextureFromSurface would choose: the surface's own, when the renderer
    // takes it, so the pixels drawn are the same.
    const Uint32 format = surface_->format->format;
    if (std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) ==
        info.texture_formats + info.num_texture_formats)
        return nullptr;
    const int w = surface_->w, h = surface_->h;
    // Streaming access, because SDL locks no other kind of texture.
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    // Rows are copied one by one since the two pitches may differ: a width of 100 copies 400 bytes
    // per row, whatever the padding.
    const size_t rowBytes = static_cast<size_t>(w) * surface_->format->BytesPerPixel;
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<unsigned char*>(pixels) + static_cast<size_t>(y) * static_cast<size_t>(pitch),
                    static_cast<const unsigned char*>(surface_->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch),
                    rowBytes);
    SDL_UnlockTexture(t);
    // A software renderer's texture keeps its pixels where the lock showed them.
    SDL_Surface* shared = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, surface_->format->BitsPerPixel, pitch,
                                                             format);
    // The filled texture is still a good copy; the picture just keeps its separate pixels.
    if (!shared) return t;
    SDL_SetSurfaceBlendMode(shared, SDL_BLENDMODE_NONE);
    // The old pixels go only once the replacement exists. SDL does not free the memory of a
    // surface made over given pixels, so the copy remains their owner.
    SDL_FreeSurface(surface_);
    surface_ = shared;
    sharedWith_ = renderer;
    return t;
}

// Must run while the shared copy still exists, because the duplicate reads its memory. If
// duplicating fails, the surface becomes null and the size 0 x 0.
void Texture::stopSharing() const {
    if (!sharedWith_) return;
    SDL_Surface* own = SDL_DuplicateSurface(surface_);
    if (own) SDL_SetSurfaceBlendMode(own, SDL_BLENDMODE_NONE);
    else logOnce("texture-unshare", "a picture's pixels could not be kept when its renderer went: it shows empty");
    SDL_FreeSurface(surface_);
    surface_ = own;
    sharedWith_ = nullptr;
}

// Destroying an SDL renderer also frees its textures, so pointers kept past that moment would
// dangle.
void Texture::forgetRenderer(SDL_Renderer* renderer) {
    MaskLayerStore::forget(renderer);
    for (Texture* texture : liveTextures()) {
        auto& copies = texture->backendCopies_;
        // Comes before the loop below, which destroys the copy that holds the pixels.
        if (texture->sharedWith_ == renderer) texture->stopSharing();
        for (auto it = copies.begin(); it != copies.end();) {
            if (it->first == renderer) {
                if (it->second) SDL_DestroyTexture(it->second);
                // Null entries go as well. A later renderer could get the same address, and an
                // entry left behind would be taken for its copy.
                it = copies.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void Texture::dropBackendCopies() {
    // The surface first: when it stands on a copy, that copy owns its pixels.
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    sharedWith_ = nullptr;
    for (auto& [r, t] : backendCopies_)
        if (t) SDL_DestroyTexture(t);
    backendCopies_.clear();
}

}  // namespace rt
