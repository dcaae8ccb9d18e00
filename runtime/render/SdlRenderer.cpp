/*
 * Converts design coordinates to target pixels and draws through SDL, under a stack of rectangle
 * clips and a stack of mask layers. Calls under a named mask are first recorded; when the mask is
 * popped, they either match a result kept from an earlier frame or are replayed into an off-screen
 * layer, whose pixels are masked on the CPU and laid over the target. A nested mask, or a pop that
 * reaches outside the mask, forces the replay early. Clips and areas stay in whole-target pixels
 * and are shifted only when handed to SDL. One object serves one frame, which its destructor ends
 * for the store.
 */
#include "runtime/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/app/Director.h"
#include "runtime/platform/Log.h"
#include "runtime/render/QuadCopy.h"
#include "runtime/render/Texture.h"

namespace rt {

namespace {

// The design-to-pixel mapping of a view, read off its own frame-to-design mapping so that every
// resolution policy is honoured, then scaled from the frame's size to the target's.
AffineTransform mappingFor(const View* view, int width, int height) {
    // Three sample points are enough to recover an affine mapping: the image of the origin and the
    // steps along x and y. Without a view, y turns over in a 640 x 1136 frame, so on a 320 x 568
    // target the design point (640, 1136) lands on pixel (320, 0).
    AffineTransform frameToDesign;
    float frameW = 640.0f, frameH = 1136.0f;
    if (view) {
        const Vec2 origin = view->frameToDesign(Vec2(0.0f, 0.0f));
        const Vec2 alongX = view->frameToDesign(Vec2(1.0f, 0.0f)) - origin;
        const Vec2 alongY = view->frameToDesign(Vec2(0.0f, 1.0f)) - origin;
        frameToDesign.a = alongX.x;
        frameToDesign.b = alongX.y;
        frameToDesign.c = alongY.x;
        frameToDesign.d = alongY.y;
        frameToDesign.tx = origin.x;
        frameToDesign.ty = origin.y;
        frameW = view->getFrameSize().width;
        frameH = view->getFrameSize().height;
    } else {
        frameToDesign.d = -1.0f;
        frameToDesign.ty = 1136.0f;
    }
    AffineTransform scale;
    // A frame without size would divide by zero, so it scales by 1.
    scale.a = frameW > 0.0f ? static_cast<float>(width) / frameW : 1.0f;
    scale.d = frameH > 0.0f ? static_cast<float>(height) / frameH : 1.0f;
    return scale.after(frameToDesign.inverted());
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, int widthPixels, int heightPixels, const View* view)
    : target_(target),
      width_(widthPixels),
      height_(heightPixels),
      designToPixel_(mappingFor(view, widthPixels, heightPixels)) {
    if (target_) {
        // Flat triangles take their blending from this mode, textured ones from their texture.
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(target_, nullptr);
    }
}

SdlRenderer::~SdlRenderer() {
    // Layers left open by a draw pass that stopped half-way are dropped, not shown.
    while (!layers_.empty()) {
        MaskLayer& layer = layers_.back();
        if (layer.texture) {
            // Layers are undone from the innermost outwards, so the last target restored is the
            // one that was set before the first layer opened.
            SDL_SetRenderTarget(target_, layer.previousTarget);
            store().giveBack(layer.texture);
        }
        layers_.pop_back();
    }
    if (target_) SDL_RenderSetClipRect(target_, nullptr);
    // A pass that never asked for the store does not age its entries.
    if (store_) store_->endFrame();
}

MaskLayerStore& SdlRenderer::store() {
    if (!store_) store_ = &MaskLayerStore::of(target_);
    return *store_;
}

// Areas are measured on the whole target, not on the layer around them, so the innermost open
// layer gives the full shift and nothing is summed. Layers without a texture are passed over,
// because drawing goes to whatever lies beneath them.
Vec2 SdlRenderer::drawOffset() const {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if (it->texture) return Vec2(static_cast<float>(it->area.x), static_cast<float>(it->area.y));
    return Vec2(0.0f, 0.0f);
}

// The size may come out zero or negative when the two do not meet; pushClipMask clamps it.
SdlRenderer::PixelClip SdlRenderer::currentClip() const {
    PixelClip clip = clips_.empty() ? PixelClip{0, 0, width_, height_} : clips_.back();
    if (!layers_.empty()) {
        const PixelClip& a = layers_.back().area;
        const int x0 = std::max(clip.x, a.x), y0 = std::max(clip.y, a.y);
        const int x1 = std::min(clip.x + clip.w, a.x + a.w), y1 = std::min(clip.y + clip.h, a.y + a.h);
        clip = PixelClip{x0, y0, x1 - x0, y1 - y0};
    }
    return clip;
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (!target_ || !vertices || vertexCount <= 0) return;
    if (!deferring()) {
        drawNow(texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    // The vertices and indices are copied because the caller's arrays may live only for this call,
    // as those of a quad do. The texture is held by pointer and must stay alive until the mask is
    // popped. Indices still count from their own call's first vertex.
    LayerCall call;
    call.texture = texture;
    call.textureSerial = texture ? texture->getSerial() : 0;
    call.firstVertex = static_cast<int>(pending_.vertices.size());
    call.vertexCount = vertexCount;
    pending_.vertices.insert(pending_.vertices.end(), vertices, vertices + vertexCount);
    call.firstIndex = static_cast<int>(pending_.indices.size());
    call.indexCount = indices ? indexCount : -1;
    if (indices && indexCount > 0) pending_.indices.insert(pending_.indices.end(), indices, indices + indexCount);
    pending_.calls.push_back(call);
}

void SdlRenderer::drawNow(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount) {
    // SDL has clipping switched off while the clip is empty, so the draw has to be stopped here.
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    // This layer has no pixels on the target, so nothing inside it can show.
    if (!layers_.empty() && !layers_.back().texture && !layers_.back().byBounds) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = texture->getSdlTexture(target_);
        if (!sdlTexture) return;
    }
    scratch_.resize(static_cast<size_t>(vertexCount));
    const Vec2 offset = drawOffset();
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& in = vertices[i];
        // With a layer at (100, 50), target pixel (130, 70) becomes (30, 20) in the layer's
        // texture.
        const Vec2 p = designToPixel_.apply(in.position) - offset;
        SDL_Vertex& out = scratch_[static_cast<size_t>(i)];
        out.position = SDL_FPoint{p.x, p.y};
        out.color = SDL_Color{in.color.r, in.color.g, in.color.b, in.color.a};
        out.tex_coord = SDL_FPoint{in.u, in.v};
    }
    // Counted before the choice below, so both ways of drawing add the same number; popClipMask
    // measures a layer by the difference.
    triangles_ += (indices ? indexCount : vertexCount) / 3;
    static const int kQuad[6] = {0, 1, 2, 2, 1, 3};
    if (vertexCount == 4 && indexCount == 6 && indices && std::equal(indices, indices + 6, kQuad) &&
        copyQuadAsRectangle(target_, sdlTexture, scratch_.data()))
        return;
    SDL_RenderGeometry(target_, sdlTexture, scratch_.data(), vertexCount, indices, indices ? indexCount : 0);
}

void SdlRenderer::pushClipRect(const Rect& designRect) {
    if (!deferring()) {
        pushClipRectNow(designRect);
        return;
    }
    LayerCall call;
    call.kind = LayerCall::kPushClip;
    call.clip = designRect;
    // Counts the clips opened inside the held-back mask, so that popClipRect can tell them from
    // those opened before it.
    ++pendingDepth_;
    pending_.calls.push_back(call);
}

void SdlRenderer::popClipRect() {
    if (deferring() && pendingDepth_ == 0) openDeferredLayer();  // pops a clip from outside the mask
    if (!deferring()) {
        popClipRectNow();
        return;
    }
    --pendingDepth_;
    LayerCall call;
    call.kind = LayerCall::kPopClip;
    pending_.calls.push_back(call);
}

// Both edges are rounded and the size is taken from them, so rectangles that share an edge meet
// without a gap: 10.4 to 20.6 becomes 10 to 21, a width of 11. What is stored is already cut to
// the clip around it, so the top entry alone decides what shows and a pop needs no recomputing.
void SdlRenderer::pushClipRectNow(const Rect& designRect) {
    const Rect r = designToPixel_.applyToRect(designRect);
    PixelClip clip{static_cast<int>(std::lround(r.getMinX())), static_cast<int>(std::lround(r.getMinY())), 0,
                   0};
    clip.w = static_cast<int>(std::lround(r.getMaxX())) - clip.x;
    clip.h = static_cast<int>(std::lround(r.getMaxY())) - clip.y;
    if (!clips_.empty()) {
        const PixelClip& outer = clips_.back();
        const int x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
        const int x1 = std::min(clip.x + clip.w, outer.x + outer.w);
        const int y1 = std::min(clip.y + clip.h, outer.y + outer.h);
        clip = PixelClip{x0, y0, x1 - x0, y1 - y0};
    }
    clips_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClipRectNow() {
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (!target_) return;
    // SDL reads an empty rectangle as "no clipping", so an empty clip is handled by skipping draws.
    if (clips_.empty() || clips_.back().w <= 0 || clips_.back().h <= 0) {
        SDL_RenderSetClipRect(target_, nullptr);
        return;
    }
    const PixelClip& c = clips_.back();
    // SDL counts the clip from the corner of the current render target, so this must run again
    // after each change of target, layer or clip.
    const Vec2 offset = drawOffset();
    SDL_Rect rect{c.x - static_cast<int>(offset.x), c.y - static_cast<int>(offset.y), c.w, c.h};
    SDL_RenderSetClipRect(target_, &rect);
}

void SdlRenderer::pushClipMask(const ClipMask& mask) {
    // A mask inside a held-back one: the outer one draws now, so the inner one lands in it.
    if (deferring()) openDeferredLayer();
    const Rect r = designToPixel_.applyToRect(mask.bounds);
    // Rounded outwards, unlike a rectangle clip, so that no partly touched pixel is lost: 10.6 to
    // 20.2 becomes 10 to 21. The mask itself decides later, pixel by pixel.
    PixelClip area{static_cast<int>(std::floor(r.getMinX())), static_cast<int>(std::floor(r.getMinY())), 0,
                   0};
    area.w = static_cast<int>(std::ceil(r.getMaxX())) - area.x;
    area.h = static_cast<int>(std::ceil(r.getMaxY())) - area.y;
    const PixelClip within = currentClip();
    const int x0 = std::max(area.x, within.x), y0 = std::max(area.y, within.y);
    const int x1 = std::min(area.x + area.w, within.x + within.w);
    const int y1 = std::min(area.y + area.h, within.y + within.h);
    area = PixelClip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};

    // The number of clips and the current target are noted so that popClipMask can return to both.
    MaskLayer layer{nullptr,       area,  mask,  target_ ? SDL_GetRenderTarget(target_) : nullptr,
                    clips_.size(), false, false, false};
    if (target_ && area.w > 0 && area.h > 0) {
        // Only a named mask can be recognised in a later frame; serial 0 says nothing about its
        // cells, so such a layer opens at once.
        if (SDL_RenderTargetSupported(target_) && mask.serial != 0) {
            layer.deferred = true;
            layers_.push_back(layer);
            // One record is enough, because a mask pushed inside a held-back one has opened the
            // outer layer above.
            pending_.clear();
            pendingDepth_ = 0;
            pending_.x = area.x;
            pending_.y = area.y;
            pending_.w = area.w;
            pending_.h = area.h;
            pending_.maskSerial = mask.serial;
            pending_.designToMask = mask.designToMask;
            pending_.bounds = mask.bounds;
            // The recorded calls are in design coordinates, so the mapping belongs to the key: the
            // same calls at another scale give other pixels.
            pending_.designToPixel = designToPixel_;
            return;
        }
        layers_.push_back(layer);
        if (!openLayer(layers_.back())) {
            pushClipRectNow(mask.bounds);
            return;
        }
    } else {
        // An empty area still gets a layer, so that the matching popClipMask has one to remove.
        layers_.push_back(layer);
    }
    applyClip();
}

// On success the layer's texture is the render target and is fully transparent; the clear is
// needed because a texture from the store may hold old pixels. On failure the caller must push the
// mask's bounds as a clip, which popClipMask later removes.
bool SdlRenderer::openLayer(MaskLayer& layer) {
    layer.deferred = false;
    if (SDL_RenderTargetSupported(target_))
        layer.texture = store().take(SDL_TEXTUREACCESS_TARGET, layer.area.w, layer.area.h);
    if (!layer.texture) {
        logOnce("clip-mask-layer", "picture clips are drawn as their boxes: no off-screen layer on this target");
        layer.byBounds = true;
        return false;
    }
    SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(target_, layer.texture);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
    SDL_RenderClear(target_);
    return true;
}

// Replays the record in its original order through the immediate calls. The record is left intact,
// because popClipMask still needs it as the key of the result.
void SdlRenderer::openDeferredLayer() {
    MaskLayer& layer = layers_.back();
    if (openLayer(layer))
        applyClip();
    else
        pushClipRectNow(layer.mask.bounds);
    static const int kNoIndex = 0;
    for (const LayerCall& call : pending_.calls) {
        switch (call.kind) {
            case LayerCall::kDraw: {
                // SDL reads null indices as "use the vertices in order". A call with an empty
                // index list must draw nothing, so it gets a valid pointer with a count of 0; the
                // shared vector's own pointer could be null here.
                const int* indices = call.indexCount < 0 ? nullptr
                                     : call.indexCount == 0
                                         ? &kNoIndex
                                         : pending_.indices.data() + call.firstIndex;
                drawNow(call.texture, pending_.vertices.data() + call.firstVertex, call.vertexCount, indices,
                        call.indexCount < 0 ? 0 : call.indexCount);
                break;
            }
            case LayerCall::kPushClip:
                pushClipRectNow(call.clip);
                break;
            case LayerCall::kPopClip:
                popClipRectNow();
                break;
        }
    }
}

void SdlRenderer::popClipMask() {
    if (layers_.empty()) return;
    bool keep = false;
    long long drawn = 0;
    // Still held back means that the record covers everything drawn under the mask, so it can
    // serve as a key.
    if (layers_.back().deferred) {
        long long triangles = 0;
        if (SDL_Texture* kept = store().find(pending_, &triangles)) {
            const PixelClip area = layers_.back().area;
            // Removed first, since applyClip and layOver work out their shift from the layers that
            // remain.
            layers_.pop_back();
            triangles_ += triangles;
            applyClip();
            layOver(kept, area);
            return;
        }
        // The count is stored with the result, so a frame that reuses it reports as many triangles
        // as one that draws it.
        const long long before = triangles_;
        openDeferredLayer();
        drawn = triangles_ - before;
        // A layer that was opened early never gets here: its record may be incomplete or
        // overwritten by an inner mask, so its result is not kept.
        keep = layers_.back().texture != nullptr;
    }
    const MaskLayer layer = layers_.back();
    if (layer.byBounds) {
        popClipRectNow();
        layers_.pop_back();
        return;
    }
    // Drops clips that were opened under the mask and not closed; clips from outside that were
    // popped meanwhile stay popped.
    if (clips_.size() > layer.clipDepth) clips_.resize(layer.clipDepth);
    // Must come before the target is switched back, because it reads the pixels of the current
    // target.
    if (layer.texture) composite(layer);
    layers_.pop_back();
    if (layer.texture) {
        SDL_SetRenderTarget(target_, layer.previousTarget);
        applyClip();
        SDL_Texture* masked = store().take(SDL_TEXTUREACCESS_STATIC, layer.area.w, layer.area.h);
        if (masked) {
            // The upload covers the whole texture, so whatever a reused one held before is gone.
            SDL_UpdateTexture(masked, nullptr, pixels_.data(), layer.area.w * 4);
            SDL_SetTextureBlendMode(masked, SDL_BLENDMODE_BLEND);
            layOver(masked, layer.area);
            if (keep)
                store().keep(pending_, masked, drawn);
            else
                store().giveBack(masked);
        }
        store().giveBack(layer.texture);
    } else {
        applyClip();
    }
}

void SdlRenderer::layOver(SDL_Texture* masked, const PixelClip& area) {
    // Where the layer stands on the target drawn into now.
    const Vec2 offset = drawOffset();
    SDL_Rect to{area.x - static_cast<int>(offset.x), area.y - static_cast<int>(offset.y), area.w, area.h};
    SDL_RenderCopy(target_, masked, nullptr, &to);
}

// Leaves in pixels_ the layer's picture with the pixels outside the mask cleared and the colours
// ready for a second blend.
void SdlRenderer::composite(const MaskLayer& layer) {
    const int w = layer.area.w, h = layer.area.h;
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    if (SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4) != 0) {
        // Unreadable pixels become transparent, so the clip shows nothing instead of leftovers
        // from an earlier layer.
        std::fill(pixels_.begin(), pixels_.end(), 0);
        return;
    }
    const AffineTransform pixelToDesign = designToPixel_.inverted();
    const ClipMask& mask = layer.mask;
    // Without a turn, a pixel's mask column follows from its column alone and its row from its
    // row: both are looked up once, through the same arithmetic as ClipMask::covers.
    const bool straight = mask.cells && pixelToDesign.b == 0.0f && pixelToDesign.c == 0.0f &&
                          mask.designToMask.b == 0.0f && mask.designToMask.c == 0.0f;
    if (straight) {
        const auto cell = [](float m, int size) {
            // The range is tested before the conversion, since an int cannot hold every float. For
            // a size of 16, 15.9 gives 15, while 16.0 and -0.2 both give -1.
            const float f = std::floor(m);
            return f < 0.0f || f >= static_cast<float>(size) ? -1 : static_cast<int>(f);
        };
        // Half a pixel is added to test pixel centres. Any row would do for the columns, and any
        // column for the rows, so the first of each is used.
        const float cy0 = static_cast<float>(layer.area.y) + 0.5f;
        const float cx0 = static_cast<float>(layer.area.x) + 0.5f;
        columns_.resize(static_cast<size_t>(w));
        rows_.resize(static_cast<size_t>(h));
        for (int x = 0; x < w; ++x)
            columns_[static_cast<size_t>(x)] = cell(
                mask.designToMask.apply(pixelToDesign.apply(Vec2(static_cast<float>(layer.area.x + x) + 0.5f, cy0))).x,
                mask.width);
        for (int y = 0; y < h; ++y) {
            const int row = cell(
                mask.designToMask.apply(pixelToDesign.apply(Vec2(cx0, static_cast<float>(layer.area.y + y) + 0.5f))).y,
                mask.height);
            // Holds the index of the row's first cell: row 3 of a mask 64 wide gives 192, to which
            // the column is added.
            rows_[static_cast<size_t>(y)] = row < 0 ? -1 : row * mask.width;
        }
    }
    // ARGB8888 is defined on whole 32-bit words, so alpha is the top byte whatever the machine's
    // byte order.
    auto* words = reinterpret_cast<Uint32*>(pixels_.data());
    for (int y = 0; y < h; ++y) {
        const int rowStart = straight ? rows_[static_cast<size_t>(y)] : 0;
        for (int x = 0; x < w; ++x) {
            Uint32& p = words[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            const Uint32 a = p >> 24;
            // Nothing to mask here, and the divisions by alpha below rely on it not being zero.
            if (a == 0) continue;
            bool covered;
            if (straight) {
                const int column = columns_[static_cast<size_t>(x)];
                covered = rowStart >= 0 && column >= 0 && mask.cells[rowStart + column] != 0;
            } else {
                const Vec2 centre(static_cast<float>(layer.area.x + x) + 0.5f,
                                  static_cast<float>(layer.area.y + y) + 0.5f);
                covered = mask.covers(pixelToDesign.apply(centre));
            }
            if (!covered) {
                p = 0;
                continue;
            }
            // Drawing onto a clear layer scales the colour by its alpha; the layer is laid over
            // the target with alpha again, so the colour is given back its full strength here.
            if (a < 255) {
                // Red 200 drawn at alpha 128 is stored as about 100, and 100 * 255 / 128 gives
                // back 199. The limit catches rounding: a stored 129 would give 256, which would
                // spill into the next channel.
                const Uint32 r = std::min<Uint32>(255u, ((p >> 16) & 0xFFu) * 255u / a);
                const Uint32 g = std::min<Uint32>(255u, ((p >> 8) & 0xFFu) * 255u / a);
                const Uint32 b = std::min<Uint32>(255u, (p & 0xFFu) * 255u / a);
                p = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
}

}  // namespace rt
