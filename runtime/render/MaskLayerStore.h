// What the mask clips of one SDL renderer keep from frame to frame: off-screen textures to draw
// into, handed out again instead of made anew, and the masked result of each clip together with
// everything that went into it. A clip that draws the same pictures at the same places through
// the same mask as in the frame before lays its kept result again instead of drawing, reading
// back and masking its layer: the pixels are the same either way.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "runtime/base/Types.h"
#include "runtime/render/Renderer.h"

namespace rt {

// One call a mask clip received while its layer was not open yet.
struct LayerCall {
    enum Kind { kDraw, kPushClip, kPopClip } kind = kDraw;
    const Texture* texture = nullptr;
    uint64_t textureSerial = 0;  // 0: flat colour
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indexCount -1: drawn without indices
    Rect clip;
};

// Everything a mask clip's pixels depend on.
struct LayerKey {
    int x = 0, y = 0, w = 0, h = 0;  // the layer's place on the target
    uint64_t maskSerial = 0;
    AffineTransform designToMask;
    Rect bounds;
    AffineTransform designToPixel;
    std::vector<LayerCall> calls;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void clear();
    bool operator==(const LayerKey& other) const;
};

class MaskLayerStore {
  public:
    // The store of `renderer`, made on first use.
    static MaskLayerStore& of(SDL_Renderer* renderer);
    // Destroys the store's textures; call before destroying the renderer.
    static void forget(SDL_Renderer* renderer);

    // A texture of that access and size, from those given back or new (nullptr if SDL fails).
    SDL_Texture* take(int access, int w, int h);
    void giveBack(SDL_Texture* texture);

    // The masked result kept for `key`, or nullptr; a found result counts as used this frame.
    SDL_Texture* find(const LayerKey& key, long long* triangles);
    // Keeps `masked` (owned by the store from now on) as the result of `key`.
    void keep(const LayerKey& key, SDL_Texture* masked, long long triangles);
    size_t keptResults() const { return kept_.size(); }
    // A frame ended: results not used in it and textures not taken in it are destroyed.
    void endFrame();

    ~MaskLayerStore();

  private:
    explicit MaskLayerStore(SDL_Renderer* renderer) : renderer_(renderer) {}
    struct Kept {
        LayerKey key;
        SDL_Texture* masked;
        long long triangles;
        bool used;
    };
    struct Spare {
        SDL_Texture* texture;
        int access, w, h;
        bool used;
    };
    SDL_Renderer* renderer_;
    std::vector<Kept> kept_;
    std::vector<Spare> spares_;
};

}  // namespace rt
