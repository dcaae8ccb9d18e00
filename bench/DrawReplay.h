// The bare baseline of a screen: the draws the game made in a frame, taken down as the SDL
// calls they became (a rectangle copy, triangles, a clip rectangle) with the game's own textures,
// then played back with nothing but SDL. Same pictures, same places, same colour and alpha, so
// the same pixels are blended; only the game's own work (updating, walking the scene, turning
// nodes into quads) is left out. A picture-shaped clip is played back as its box: SDL has no
// such clip, so the bare side draws less there than the game does.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "runtime/app/Director.h"
#include "runtime/render/QuadCopy.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderer.h"
#include "runtime/render/Texture.h"

namespace bench {

struct BareDraw {
    enum Kind { kCopy, kTriangles, kClip } kind;
    const rt::Texture* texture;  // null: flat colour
    uint64_t serial;             // the texture's pixels when drawn
    rt::RectangleCopy copy;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Rect clip;  // w < 0: no clip
};

class DrawRecording : public rt::Renderer {
  public:
    explicit DrawRecording(int width, int height)
        : width_(width), height_(height),
          mapping_(nullptr, width, height, rt::Director::getInstance()->getOpenGLView()) {}
    ~DrawRecording() override {
        for (rt::Texture* t : held_) t->release();
    }
    DrawRecording(const DrawRecording&) = delete;
    DrawRecording& operator=(const DrawRecording&) = delete;

    // Takes down the running scene's draws, in place of the last frame's.
    void record() {
        draws_.clear();
        clips_.clear();
        rt::Director::getInstance()->drawScene(*this);
    }
    size_t drawCount() const { return draws_.size(); }

    void drawTriangles(const rt::Texture* texture, const rt::Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override {
        if (!vertices || vertexCount <= 0) return;
        if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
        if (texture && texture->getPixelsWide() == 0) return;
        BareDraw d{BareDraw::kTriangles, texture, texture ? texture->getSerial() : 0, {}, {}, {}, {0, 0, -1, -1}};
        for (int i = 0; i < vertexCount; ++i) {
            const rt::Vec2 p = mapping_.designToPixel(vertices[i].position);
            const rt::Color4B& c = vertices[i].color;
            d.vertices.push_back(SDL_Vertex{{p.x, p.y}, {c.r, c.g, c.b, c.a}, {vertices[i].u, vertices[i].v}});
        }
        static const int kQuad[6] = {0, 1, 2, 2, 1, 3};
        if (texture && vertexCount == 4 && indexCount == 6 && indices && std::equal(indices, indices + 6, kQuad) &&
            rt::quadAsRectangle(texture->getPixelsWide(), texture->getPixelsHigh(), d.vertices.data(), &d.copy)) {
            d.kind = BareDraw::kCopy;
            d.vertices.clear();
        } else if (indices) {
            d.indices.assign(indices, indices + indexCount);
        }
        hold(texture);
        draws_.push_back(std::move(d));
    }
    void pushClipRect(const rt::Rect& r) override {
        const rt::Vec2 a = mapping_.designToPixel(r.origin);
        const rt::Vec2 b = mapping_.designToPixel(rt::Vec2(r.getMaxX(), r.getMaxY()));
        SDL_Rect clip{static_cast<int>(std::lround(std::min(a.x, b.x))),
                      static_cast<int>(std::lround(std::min(a.y, b.y))), 0, 0};
        clip.w = static_cast<int>(std::lround(std::max(a.x, b.x))) - clip.x;
        clip.h = static_cast<int>(std::lround(std::max(a.y, b.y))) - clip.y;
        if (!clips_.empty()) SDL_IntersectRect(&clip, &clips_.back(), &clip);
        clips_.push_back(clip);
        setClip();
    }
    void popClipRect() override {
        if (clips_.empty()) return;
        clips_.pop_back();
        setClip();
    }

    // Plays the frame into `sdl`; prepare() must have been called for that renderer since record().
    void play(SDL_Renderer* sdl) const {
        for (const BareDraw& d : draws_) {
            SDL_Texture* t = d.texture ? uploaded_.at(d.serial) : nullptr;
            switch (d.kind) {
                case BareDraw::kCopy:
                    SDL_SetTextureColorMod(t, d.copy.color.r, d.copy.color.g, d.copy.color.b);
                    SDL_SetTextureAlphaMod(t, d.copy.color.a);
                    SDL_RenderCopyExF(sdl, t, &d.copy.source, &d.copy.place, d.copy.angle, nullptr, d.copy.flip);
                    SDL_SetTextureColorMod(t, 255, 255, 255);
                    SDL_SetTextureAlphaMod(t, 255);
                    break;
                case BareDraw::kTriangles:
                    SDL_RenderGeometry(sdl, t, d.vertices.data(), static_cast<int>(d.vertices.size()),
                                       d.indices.empty() ? nullptr : d.indices.data(),
                                       static_cast<int>(d.indices.size()));
                    break;
                case BareDraw::kClip:
                    SDL_RenderSetClipRect(sdl, d.clip.w < 0 ? nullptr : &d.clip);
                    break;
            }
        }
        SDL_RenderSetClipRect(sdl, nullptr);
    }
    // Uploads every picture drawn to `sdl` once, as any program would keep its textures.
    void prepare(SDL_Renderer* sdl) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        for (const BareDraw& d : draws_)
            if (d.texture && !uploaded_.count(d.serial)) uploaded_[d.serial] = d.texture->getSdlTexture(sdl);
    }

  private:
    void hold(const rt::Texture* texture) {
        if (!texture) return;
        auto* t = const_cast<rt::Texture*>(texture);
        if (std::find(held_.begin(), held_.end(), t) != held_.end()) return;
        t->retain();
        held_.push_back(t);
    }
    void setClip() {
        BareDraw d{BareDraw::kClip, nullptr, 0, {}, {}, {}, {0, 0, -1, -1}};
        if (!clips_.empty()) d.clip = clips_.back();
        if (d.clip.w == 0 || d.clip.h == 0) d.clip = SDL_Rect{0, 0, 0, 0};
        draws_.push_back(std::move(d));
    }

    int width_, height_;
    rt::SdlRenderer mapping_;  // lends its design-to-pixel mapping; draws nothing
    std::vector<BareDraw> draws_;
    std::vector<SDL_Rect> clips_;
    std::vector<rt::Texture*> held_;
    std::map<uint64_t, SDL_Texture*> uploaded_;
};

}  // namespace bench
