#include "runtime/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "runtime/platform/FileUtils.h"
#include "runtime/render/PlaceholderArt.h"
#include "runtime/render/SdlSystem.h"
#include "runtime/render/SurfaceOps.h"

namespace rt {

namespace {

// A PNG states its size in its header: refuse a huge one before decoding a single row.
bool pngHeaderTooLarge(const std::vector<char>& data) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(data[i]) != signature[i]) return false;
    if (std::string(data.data() + 12, 4) != "IHDR") return false;  // damaged: the decoder will say so
    const auto be32 = [&](size_t at) {
        unsigned long v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(data[at + i]);
        return v;
    };
    return be32(16) > static_cast<unsigned long>(Image::kMaxSide) ||
           be32(20) > static_cast<unsigned long>(Image::kMaxSide);
}

}  // namespace

Image::Image() = default;

Image::~Image() {
    if (surface_) SDL_FreeSurface(surface_);
}

Image* Image::create(const std::string& name) {
    Image* image = new Image();
    if (!image->initWithImageFile(name)) {
        delete image;
        return nullptr;
    }
    image->autorelease();
    return image;
}

int Image::getWidth() const {
    return surface_ ? surface_->w : 0;
}
int Image::getHeight() const {
    return surface_ ? surface_->h : 0;
}

bool Image::initWithImageFile(const std::string& name) {
    if (surface_) SDL_FreeSurface(surface_);
    name_ = name;
    std::string problem = "is missing";
    surface_ = decodeFile(name, &problem);
    placeholder_ = surface_ == nullptr;
    if (placeholder_) surface_ = PlaceholderArt::makeForPicture(name, problem);
    return surface_ != nullptr;
}

SDL_Surface* Image::decodeFile(const std::string& name, std::string* problem) const {
    FileUtils& files = FileUtils::getInstance();
    if (name.empty() || !files.isFileExist(name) || !SdlSystem::ensureImages()) return nullptr;
    bool ok = false;
    std::vector<char> data = files.getDataFromFile(name, &ok);
    if (!ok || data.empty()) {
        *problem = "is empty or cannot be read";
        return nullptr;
    }
    *problem = "is larger than 4096 pixels";
    if (pngHeaderTooLarge(data)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        *problem = std::string("cannot be read (") + IMG_GetError() + ")";
        return nullptr;
    }
    SDL_Surface* rgba = nullptr;
    if (decoded->w <= kMaxSide && decoded->h <= kMaxSide) rgba = convertToRgba(decoded);
    SDL_FreeSurface(decoded);
    return rgba;
}

}  // namespace rt
