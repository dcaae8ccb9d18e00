#include "runtime/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/app/Director.h"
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
    if (target_) SDL_RenderSetClipRect(target_, nullptr);
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (!target_ || !vertices || vertexCount <= 0) return;
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = texture->getSdlTexture(target_);
        if (!sdlTexture) return;
    }
    scratch_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& in = vertices[i];
        const Vec2 p = designToPixel_.apply(in.position);
        SDL_Vertex& out = scratch_[static_cast<size_t>(i)];
        out.position = SDL_FPoint{p.x, p.y};
        out.color = SDL_Color{in.color.r, in.color.g, in.color.b, in.color.a};
        out.tex_coord = SDL_FPoint{in.u, in.v};
    }
    SDL_RenderGeometry(target_, sdlTexture, scratch_.data(), vertexCount, indices, indices ? indexCount : 0);
    triangles_ += (indices ? indexCount : vertexCount) / 3;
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
    SDL_Rect rect{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(target_, &rect);
}

}  // namespace rt
