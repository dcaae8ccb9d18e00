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
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(target_, nullptr);
    }
}

SdlRenderer::~SdlRenderer() {
    // Layers left open by a draw pass that stopped half-way are dropped, not shown.
    while (!layers_.empty()) {
        MaskLayer& layer = layers_.back();
        if (layer.texture) {
            SDL_SetRenderTarget(target_, layer.previousTarget);
            SDL_DestroyTexture(layer.texture);
        }
        layers_.pop_back();
    }
    if (target_) SDL_RenderSetClipRect(target_, nullptr);
}

Vec2 SdlRenderer::drawOffset() const {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if (it->texture) return Vec2(static_cast<float>(it->area.x), static_cast<float>(it->area.y));
    return Vec2(0.0f, 0.0f);
}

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
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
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
        const Vec2 p = designToPixel_.apply(in.position) - offset;
        SDL_Vertex& out = scratch_[static_cast<size_t>(i)];
        out.position = SDL_FPoint{p.x, p.y};
        out.color = SDL_Color{in.color.r, in.color.g, in.color.b, in.color.a};
        out.tex_coord = SDL_FPoint{in.u, in.v};
    }
    triangles_ += (indices ? indexCount : vertexCount) / 3;
    static const int kQuad[6] = {0, 1, 2, 2, 1, 3};
    if (vertexCount == 4 && indexCount == 6 && indices && std::equal(indices, indices + 6, kQuad) &&
        copyQuadAsRectangle(target_, sdlTexture, scratch_.data()))
        return;
    SDL_RenderGeometry(target_, sdlTexture, scratch_.data(), vertexCount, indices, indices ? indexCount : 0);
}

void SdlRenderer::pushClipRect(const Rect& designRect) {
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

void SdlRenderer::popClipRect() {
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
    const Vec2 offset = drawOffset();
    SDL_Rect rect{c.x - static_cast<int>(offset.x), c.y - static_cast<int>(offset.y), c.w, c.h};
    SDL_RenderSetClipRect(target_, &rect);
}

void SdlRenderer::pushClipMask(const ClipMask& mask) {
    const Rect r = designToPixel_.applyToRect(mask.bounds);
    PixelClip area{static_cast<int>(std::floor(r.getMinX())), static_cast<int>(std::floor(r.getMinY())), 0,
                   0};
    area.w = static_cast<int>(std::ceil(r.getMaxX())) - area.x;
    area.h = static_cast<int>(std::ceil(r.getMaxY())) - area.y;
    const PixelClip within = currentClip();
    const int x0 = std::max(area.x, within.x), y0 = std::max(area.y, within.y);
    const int x1 = std::min(area.x + area.w, within.x + within.w);
    const int y1 = std::min(area.y + area.h, within.y + within.h);
    area = PixelClip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};

    MaskLayer layer{nullptr,       area, mask, target_ ? SDL_GetRenderTarget(target_) : nullptr,
                    clips_.size(), false};
    if (target_ && area.w > 0 && area.h > 0) {
        if (SDL_RenderTargetSupported(target_))
            layer.texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                              area.w, area.h);
        if (!layer.texture) {
            warnOnce("clip-mask-layer",
                     "picture clips are drawn as their boxes: no off-screen layer on this target");
            layer.byBounds = true;
            layers_.push_back(layer);
            pushClipRect(mask.bounds);
            return;
        }
        SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(target_, layer.texture);
        SDL_RenderSetClipRect(target_, nullptr);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
        SDL_RenderClear(target_);
    }
    layers_.push_back(layer);
    applyClip();
}

void SdlRenderer::popClipMask() {
    if (layers_.empty()) return;
    const MaskLayer layer = layers_.back();
    if (layer.byBounds) {
        popClipRect();
        layers_.pop_back();
        return;
    }
    if (clips_.size() > layer.clipDepth) clips_.resize(layer.clipDepth);
    if (layer.texture) composite(layer);
    layers_.pop_back();
    if (layer.texture) {
        SDL_SetRenderTarget(target_, layer.previousTarget);
        applyClip();
        // Laid over what lies beneath, where the layer stands on the target drawn into now.
        const Vec2 offset = drawOffset();
        SDL_Rect to{layer.area.x - static_cast<int>(offset.x), layer.area.y - static_cast<int>(offset.y),
                    layer.area.w, layer.area.h};
        SDL_Texture* masked = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                layer.area.w, layer.area.h);
        if (masked) {
            SDL_UpdateTexture(masked, nullptr, pixels_.data(), layer.area.w * 4);
            SDL_SetTextureBlendMode(masked, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(target_, masked, nullptr, &to);
            SDL_DestroyTexture(masked);
        }
        SDL_DestroyTexture(layer.texture);
    } else {
        applyClip();
    }
}

void SdlRenderer::composite(const MaskLayer& layer) {
    const int w = layer.area.w, h = layer.area.h;
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    if (SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4) != 0) {
        std::fill(pixels_.begin(), pixels_.end(), 0);
        return;
    }
    const AffineTransform pixelToDesign = designToPixel_.inverted();
    auto* words = reinterpret_cast<Uint32*>(pixels_.data());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Uint32& p = words[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            const Uint32 a = p >> 24;
            if (a == 0) continue;
            const Vec2 centre(static_cast<float>(layer.area.x + x) + 0.5f,
                              static_cast<float>(layer.area.y + y) + 0.5f);
            if (!layer.mask.covers(pixelToDesign.apply(centre))) {
                p = 0;
                continue;
            }
            // Drawing onto a clear layer scales the colour by its alpha; the layer is laid over
            // the target with alpha again, so the colour is given back its full strength here.
            if (a < 255) {
                const Uint32 r = std::min<Uint32>(255u, ((p >> 16) & 0xFFu) * 255u / a);
                const Uint32 g = std::min<Uint32>(255u, ((p >> 8) & 0xFFu) * 255u / a);
                const Uint32 b = std::min<Uint32>(255u, (p & 0xFFu) * 255u / a);
                p = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
}

}  // namespace rt
