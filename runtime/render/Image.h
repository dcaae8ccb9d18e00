// Pixels read from a picture file, as RGBA. A missing or unreadable file gives the picture's
// placeholder art instead, so that every image holds pixels and nothing downstream crashes.
#pragma once

#include <string>

#include "runtime/base/Ref.h"

struct SDL_Surface;

namespace rt {

class Image : public Ref {
  public:
    // Pictures larger than this on either side are refused (placeholder art instead).
    static constexpr int kMaxSide = 4096;

    // Public so that code holding images by hand can make them with `new`, as the game does.
    Image();
    ~Image() override;
    // An autoreleased image of the file; never nullptr unless memory runs out.
    static Image* create(const std::string& name);

    // Reads the asset `name` (or an absolute path). Returns true when the image holds pixels: the
    // file's, or the placeholder's when the file is missing or unreadable (logged once per name).
    bool initWithImageFile(const std::string& name);

    int getWidth() const;
    int getHeight() const;
    const std::string& getFilePath() const { return name_; }
    // True when the pixels are placeholder art rather than the file's.
    bool isPlaceholder() const { return placeholder_; }
    // The RGBA pixels, owned by the image; nullptr before a successful init.
    SDL_Surface* getSurface() const { return surface_; }
    // Hands the pixels over to the caller, who frees them; the image is then empty.
    SDL_Surface* takeSurface() {
        SDL_Surface* s = surface_;
        surface_ = nullptr;
        return s;
    }

  private:
    // nullptr with `problem` set when the file gives no usable pixels.
    SDL_Surface* decodeFile(const std::string& name, std::string* problem) const;

    std::string name_;
    SDL_Surface* surface_ = nullptr;
    bool placeholder_ = false;
};

}  // namespace rt
