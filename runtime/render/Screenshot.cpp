/*
 * Draws the running scene once into a temporary software target and gives the pixels out as a file
 * or a surface. The size is settled first, then the target is cleared, drawn and finished before
 * anything is read from it.
 */
#include "runtime/render/Screenshot.h"

#include <SDL.h>

#include <cmath>

#include "runtime/app/Director.h"
#include "runtime/render/SdlRenderer.h"
#include "runtime/render/SoftwareTarget.h"

namespace rt {

namespace {

bool renderInto(SoftwareTarget& target) {
    if (!target.isValid()) return false;
    Director* director = Director::getInstance();
    // Opaque black, so pixels that the scene does not touch come out solid.
    target.clear(Color4B(0, 0, 0, 255));
    SdlRenderer renderer(target.getSdlRenderer(), target.getWidth(), target.getHeight(),
                         director->getOpenGLView());
    director->drawScene(renderer);
    target.finish();
    return true;
}

void resolveSize(int* width, int* height) {
    // One missing side replaces both: 800 x 0 becomes the view's whole frame size.
    if (*width > 0 && *height > 0) return;
    const View* view = Director::getInstance()->getOpenGLView();
    const Size frame = view ? view->getFrameSize() : Size(640.0f, 1136.0f);
    *width = static_cast<int>(std::lround(frame.width));
    *height = static_cast<int>(std::lround(frame.height));
}

}  // namespace

bool saveScreenshot(const std::string& pngPath, int widthPixels, int heightPixels) {
    resolveSize(&widthPixels, &heightPixels);
    SoftwareTarget target(widthPixels, heightPixels);
    return renderInto(target) && target.savePng(pngPath);
}

SDL_Surface* renderScreenshot(int widthPixels, int heightPixels) {
    resolveSize(&widthPixels, &heightPixels);
    SoftwareTarget target(widthPixels, heightPixels);
    // The target ends with this function, so the caller gets a copy.
    return renderInto(target) ? target.copyPixels() : nullptr;
}

}  // namespace rt
