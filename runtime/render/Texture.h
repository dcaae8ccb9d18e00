// A picture in memory: reference-counted RGBA pixels, with the backend copies (one per SDL
// renderer) made when first drawn. Sprites retain the textures they show, so dropping a cache
// entry never pulls a picture from under a live sprite.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/base/Ref.h"
#include "runtime/base/Types.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace rt {

class Image;

class Texture : public Ref {
  public:
    // Public so that code holding textures by hand can make them with `new`, as the game does.
    Texture();
    ~Texture() override;

    // Autoreleased textures made outside the texture cache.
    static Texture* createWithImage(Image* image);
    // The picture file (placeholder art when it is missing); never cached.
    static Texture* createWithFile(const std::string& name);
    // Takes ownership of an RGBA surface.
    static Texture* createWithSurface(SDL_Surface* rgba, const std::string& name);

    // Copies the image's pixels. A null or empty image leaves an empty (0 x 0) texture: false.
    bool initWithImage(Image* image);
    // Takes the pixels of an image that is not needed afterwards, without copying them.
    bool initWithImageTaken(Image& image);
    // Takes ownership of an RGBA surface; nullptr leaves the texture empty (false).
    bool initWithSurface(SDL_Surface* rgba, const std::string& name);

    int getPixelsWide() const;
    int getPixelsHigh() const;
    // The size in design units (one unit per pixel).
    Size getContentSize() const;
    // The asset name the pixels came from ("" for made-up pictures such as text).
    const std::string& getName() const { return name_; }
    bool isPlaceholder() const { return placeholder_; }
    SDL_Surface* getSurface() const { return surface_; }
    // Names the pixels: a texture given other pixels, or another texture, has another serial.
    uint64_t getSerial() const { return serial_; }
    // The pixel at (x, y), origin top-left; transparent outside.
    Color4B pixelAt(int x, int y) const;

    // The copy of the pixels for `renderer`, made on first use; nullptr for an empty texture.
    SDL_Texture* getSdlTexture(SDL_Renderer* renderer) const;
    // Drops every texture's copy for `renderer`; call before destroying that renderer.
    static void forgetRenderer(SDL_Renderer* renderer);

  private:
    // Drops the pixels and every backend copy.
    void dropBackendCopies();
    // On a software renderer, the copy made there and the texture's pixels are one: the surface
    // stands on the copy's pixels and the decoded ones are let go. nullptr when it cannot be so.
    SDL_Texture* shareWithSoftwareRenderer(SDL_Renderer* renderer) const;
    // Gives the texture pixels of its own again before the copy it stands on goes.
    void stopSharing() const;

    std::string name_;
    mutable SDL_Surface* surface_ = nullptr;
    mutable SDL_Renderer* sharedWith_ = nullptr;  // whose copy `surface_` stands on, if any
    bool placeholder_ = false;
    uint64_t serial_ = 0;
    mutable std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> backendCopies_;
};

}  // namespace rt
