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

unsigned long bigEndian32(const std::vector<char>& data, size_t at) {
    unsigned long v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(data[at + i]);
    return v;
}

// A PNG states its size in its header: refuse a huge one before decoding a single row.
bool pngHeaderTooLarge(const std::vector<char>& data) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(data[i]) != signature[i]) return false;
    if (std::string(data.data() + 12, 4) != "IHDR") return false;  // damaged: the decoder will say so
    return bigEndian32(data, 16) > static_cast<unsigned long>(Image::kMaxSide) ||
           bigEndian32(data, 20) > static_cast<unsigned long>(Image::kMaxSide);
}

// A QOI header states the size too.
bool qoiHeaderTooLarge(const std::vector<char>& data) {
    if (data.size() < 14 || std::string(data.data(), 4) != "qoif") return false;
    return bigEndian32(data, 4) > static_cast<unsigned long>(Image::kMaxSide) ||
           bigEndian32(data, 8) > static_cast<unsigned long>(Image::kMaxSide);
}

// The build's drawn art keeps each picture also as QOI beside its PNG, the same pixels in a form
// that decodes several times faster; a picture elsewhere (a real one dropped into the assets) is
// read as it is.
std::string fastestForm(const FileUtils& files, const std::string& name) {
    const std::string& art = files.getPictureRoot();
    if (art.empty() || name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) return name;
    const std::string path = files.fullPathForFilename(name);
    if (path.compare(0, art.size(), art) != 0 || path.size() <= art.size() || path[art.size()] != '/') return name;
    std::string qoi = path.substr(0, path.size() - 4) + ".qoi";
    return files.isFileExist(qoi) ? qoi : name;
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
    std::vector<char> data = files.getDataFromFile(fastestForm(files, name), &ok);
    if (!ok || data.empty()) {
        *problem = "is empty or cannot be read";
        return nullptr;
    }
    *problem = "is larger than 4096 pixels";
    if (pngHeaderTooLarge(data) || qoiHeaderTooLarge(data)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        *problem = std::string("cannot be read (") + IMG_GetError() + ")";
        return nullptr;
    }
    if (decoded->w > kMaxSide || decoded->h > kMaxSide) {
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    // Already RGBA (every drawn picture): kept as decoded rather than copied.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(decoded)) {
        SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_NONE);
        return decoded;
    }
    SDL_Surface* rgba = convertToRgba(decoded);
    SDL_FreeSurface(decoded);
    return rgba;
}

}  // namespace rt
