/*
 * Lends out textures and finished mask results, one store per SDL renderer. A caller takes a
 * texture, fills it, and then either gives it back as a spare or hands it over with the key of
 * what it shows. Both lists age by a used flag that is cleared when a frame ends, so an entry left
 * idle for the whole next frame is dropped.
 */
#include "runtime/render/MaskLayerStore.h"

#include <cstring>
#include <map>
#include <memory>

namespace rt {

namespace {

// Keyed by the bare pointer, so a renderer must be forgotten before it dies: a later one at the
// same address would be given its textures.
std::map<SDL_Renderer*, std::unique_ptr<MaskLayerStore>>& stores() {
    static std::map<SDL_Renderer*, std::unique_ptr<MaskLayerStore>> all;
    return all;
}

// Bit for bit: a key holds plain floats and bytes, and a -0 or a NaN only costs a redraw.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector may have a null data pointer, which memcmp must not receive even for zero
    // bytes.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
// Drops the items not used since the last sweep; the others start over as unused.
template <class T, class Drop>
void sweepUnused(std::vector<T>& items, Drop drop) {
    for (auto it = items.begin(); it != items.end();) {
        if (it->used) {
            it->used = false;
            ++it;
        } else {
            drop(*it);
            it = items.erase(it);
        }
    }
}

// Padding bytes would hold leftovers and make equal vertices differ.
static_assert(sizeof(Vertex) == 20, "vertices are compared byte by byte");

// Textures are matched by serial and not by pointer, since a new texture may reuse a freed one's
// address.
bool sameCall(const LayerCall& a, const LayerCall& b) {
    return a.kind == b.kind && a.textureSerial == b.textureSerial && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
           sameBits(a.clip, b.clip);
}

}  // namespace

void LayerKey::clear() {
    calls.clear();
    vertices.clear();
    indices.clear();
}

bool LayerKey::operator==(const LayerKey& o) const {
    if (x != o.x || y != o.y || w != o.w || h != o.h || maskSerial != o.maskSerial) return false;
    if (!sameBits(designToMask, o.designToMask) || !sameBits(bounds, o.bounds) ||
        !sameBits(designToPixel, o.designToPixel) || calls.size() != o.calls.size())
        return false;
    for (size_t i = 0; i < calls.size(); ++i)
        if (!sameCall(calls[i], o.calls[i])) return false;
    return sameBits(vertices, o.vertices) && sameBits(indices, o.indices);
}

MaskLayerStore& MaskLayerStore::of(SDL_Renderer* renderer) {
    auto& all = stores();
    auto it = all.find(renderer);
    if (it == all.end())
        it = all.emplace(renderer, std::unique_ptr<MaskLayerStore>(new MaskLayerStore(renderer))).first;
    return *it->second;
}

void MaskLayerStore::forget(SDL_Renderer* renderer) {
    stores().erase(renderer);
}

MaskLayerStore::~MaskLayerStore() {
    for (Kept& k : kept_) SDL_DestroyTexture(k.masked);
    for (Spare& s : spares_) SDL_DestroyTexture(s.texture);
}

// A reused texture still shows its old pixels, so the caller must clear or overwrite all of it.
SDL_Texture* MaskLayerStore::take(int access, int w, int h) {
    for (size_t i = 0; i < spares_.size(); ++i) {
        if (spares_[i].access == access && spares_[i].w == w && spares_[i].h == h) {
            SDL_Texture* texture = spares_[i].texture;
            spares_.erase(spares_.begin() + static_cast<std::ptrdiff_t>(i));
            return texture;
        }
    }
    return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, w, h);
}

void MaskLayerStore::giveBack(SDL_Texture* texture) {
    if (!texture) return;
    int access = 0, w = 0, h = 0;
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0) {
        SDL_DestroyTexture(texture);
        return;
    }
    spares_.push_back(Spare{texture, access, w, h, true});
}

SDL_Texture* MaskLayerStore::find(const LayerKey& key, long long* triangles) {
    for (Kept& k : kept_) {
        // An entry answers once per frame, so two identical clips in one frame need two entries.
        if (!k.used && k.key == key) {
            k.used = true;
            *triangles = k.triangles;
            return k.masked;
        }
    }
    return nullptr;
}

void MaskLayerStore::keep(const LayerKey& key, SDL_Texture* masked, long long triangles) {
    kept_.push_back(Kept{key, masked, triangles, true});
}

// The order matters: results dropped by the first sweep join the spares marked as used, so the
// second sweep only clears that mark and the next frame can still take them.
void MaskLayerStore::endFrame() {
    sweepUnused(kept_, [this](Kept& k) { giveBack(k.masked); });
    sweepUnused(spares_, [](Spare& s) { SDL_DestroyTexture(s.texture); });
}

}  // namespace rt
