/*
 * Notes each command both in a field or counter and as a line of text in one ordered list, and
 * draws two panels instead of a page: the address over the whole node, and the close mark on top
 * of it.
 */
#include "runtime/ui/WebView.h"

#include <algorithm>

#include "runtime/render/Utf8.h"

namespace rt {

namespace {
const Color3B kPageFill{235, 235, 240};
const Color3B kCloseFill{120, 40, 40};
}  // namespace

WebView* WebView::create() {
    return createAutoreleased<WebView>();
}

bool WebView::init() {
    return Node::init();
}

void WebView::loadURL(const std::string& url) {
    // Cleaned before it is stored, so the getter, the call list and the panel all show the same
    // text.
    url_ = utf8Sanitize(url);
    ++loadCount_;
    calls_.push_back("loadURL " + url_);
}

void WebView::reload() {
    ++reloadCount_;
    calls_.push_back("reload");
}

void WebView::setScalesPageToFit(bool fit) {
    scalesPageToFit_ = fit;
    calls_.push_back(std::string("setScalesPageToFit ") + (fit ? "1" : "0"));
}

void WebView::setVisible(bool visible) {
    Node::setVisible(visible);
    calls_.push_back(std::string("setVisible ") + (visible ? "1" : "0"));
}

void WebView::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size size = getContentSize();
    const Color4B tint(displayedColor_, displayedOpacity_);
    page_.draw(renderer, nodeToWorld, Rect(0.0f, 0.0f, size.width, size.height), kPageFill,
               "web page\n" + (url_.empty() ? std::string("(no address)") : url_), tint);
    // A quarter of the shorter side, at most 64: a 320 x 200 view gets 50, a 640 x 480 one would
    // get 120 and is held to 64.
    const float side = std::min(64.0f, std::min(size.width, size.height) / 4.0f);
    closeArea_.draw(renderer, nodeToWorld, Rect(size.width - side, size.height - side, side, side),
                    kCloseFill, "X", tint);
}

}  // namespace rt
