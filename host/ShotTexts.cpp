#include "host/ShotTexts.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "host/ScreenQuery.h"
#include "runtime/render/Screenshot.h"
#include "runtime/render/TextLayout.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Node.h"
#include "runtime/ui/EditBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"
#include "runtime/ui/Sprite.h"

namespace host {

namespace {

// An edit box draws its text this far from its left edge (runtime/ui/EditBox.cpp).
constexpr float kEditBoxTextPadding = 8.0f;
// A glyph picture's pixel belongs to the ink from this alpha on; a whole glyph pixel from the next.
constexpr int kInkAlpha = 64;
constexpr int kSolidAlpha = 128;
// Pixels of the two frames this far apart (the sum of the three channels) are a text's own.
constexpr int kDrawnDifference = 48;
// The ink's colour is read off the half of its shown glyph pixels that stand out most.
constexpr size_t kFullestShare = 2;
// A picture fainter than this is no panel to stand on.
constexpr uint8_t kLeastPanelOpacity = 128;

// The frame drawn at the design size: one pixel a design unit.
class Frame {
  public:
    explicit Frame(const rt::Rect& screen) : screen_(screen) {
        width_ = std::max(1, static_cast<int>(std::lround(screen.size.width)));
        height_ = std::max(1, static_cast<int>(std::lround(screen.size.height)));
        surface_ = rt::renderScreenshot(width_, height_);
    }
    ~Frame() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    bool ok() const { return surface_ != nullptr; }

    // The pixels a design box covers: columns [x0, x1), rows [y0, y1), origin top left.
    void pixelsOf(const rt::Rect& box, int* x0, int* y0, int* x1, int* y1) const {
        const float sx = static_cast<float>(width_) / screen_.size.width;
        const float sy = static_cast<float>(height_) / screen_.size.height;
        *x0 = std::clamp(static_cast<int>(std::floor((box.getMinX() - screen_.getMinX()) * sx)), 0, width_);
        *x1 = std::clamp(static_cast<int>(std::ceil((box.getMaxX() - screen_.getMinX()) * sx)), 0, width_);
        *y0 = std::clamp(static_cast<int>(std::floor((screen_.getMaxY() - box.getMaxY()) * sy)), 0, height_);
        *y1 = std::clamp(static_cast<int>(std::ceil((screen_.getMaxY() - box.getMinY()) * sy)), 0, height_);
    }

    // The pixel a design point falls on; false off the frame.
    bool pixelAt(const rt::Vec2& point, int* x, int* y) const {
        const float sx = static_cast<float>(width_) / screen_.size.width;
        const float sy = static_cast<float>(height_) / screen_.size.height;
        *x = static_cast<int>(std::floor((point.x - screen_.getMinX()) * sx));
        *y = static_cast<int>(std::floor((screen_.getMaxY() - point.y) * sy));
        return *x >= 0 && *y >= 0 && *x < width_ && *y < height_;
    }

    bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    rt::Color3B at(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + x * 4, 4);
        uint8_t r, g, b;
        SDL_GetRGB(pixel, surface_->format, &r, &g, &b);
        return rt::Color3B(r, g, b);
    }

  private:
    rt::Rect screen_;
    int width_ = 1, height_ = 1;
    SDL_Surface* surface_ = nullptr;
};

// The most common colour of those counted, read in bins of 16 levels a channel, as the mean of
// its bin; gradients and anti-aliasing then count as the colour they are near.
class ColourCount {
  public:
    void add(const rt::Color3B& c) {
        Bin& bin = bins_[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)];
        ++bin.count;
        bin.r += c.r;
        bin.g += c.g;
        bin.b += c.b;
        ++total_;
    }
    long total() const { return total_; }
    rt::Color3B mostCommon() const {
        const Bin* best = nullptr;
        for (const auto& [key, bin] : bins_)
            if (!best || bin.count > best->count) best = &bin;
        if (!best) return rt::Color3B();
        return rt::Color3B(static_cast<uint8_t>(best->r / best->count), static_cast<uint8_t>(best->g / best->count),
                           static_cast<uint8_t>(best->b / best->count));
    }

  private:
    struct Bin {
        long count = 0, r = 0, g = 0, b = 0;
    };
    std::map<int, Bin> bins_;
    long total_ = 0;
};

int difference(const rt::Color3B& a, const rt::Color3B& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A text node's glyphs as it draws them: its picture and where that lies in the node's space
// (origin bottom left), the node's box, and whether the box cuts the text.
struct Glyphs {
    SDL_Surface* picture = nullptr;
    rt::Rect where;
    float fontSize = 0.0f;
    rt::Color4B paint;  // the glyphs' colour before the node's tint
    bool cutByBox = false;
};

float widestLine(const rt::TextLayout& layout, rt::TextStyle style) {
    style.dimensions = rt::Size();
    float widest = 0.0f;
    for (const std::string& line : layout.lines()) widest = std::max(widest, rt::TextLayout(line, style).size().width);
    return widest;
}

Glyphs glyphsOf(const rt::Node* node) {
    Glyphs g;
    if (const auto* label = dynamic_cast<const rt::Label*>(node)) {
        rt::TextStyle style;
        style.fontFile = label->getFontFile();
        style.fontSize = label->getFontSize();
        style.color = label->getTextColor();
        style.outlineSize = label->getOutlineSize();
        style.lineHeight = label->getLineHeight();
        style.hAlignment = label->getHorizontalAlignment();
        style.vAlignment = label->getVerticalAlignment();
        style.dimensions = label->getDimensions();
        const rt::TextLayout layout(label->getString(), style);
        g.picture = layout.render();
        g.fontSize = style.fontSize;
        g.paint = style.color;
        const float height = label->getContentSize().height;
        if (g.picture)
            g.where = rt::Rect(0.0f, height - static_cast<float>(g.picture->h), static_cast<float>(g.picture->w),
                               static_cast<float>(g.picture->h));
        // The label's picture is its box: a text taller or wider than a box it was given is cut.
        rt::TextStyle natural = style;
        natural.dimensions.height = 0.0f;
        const rt::Size whole = rt::TextLayout(label->getString(), natural).size();
        g.cutByBox = (style.dimensions.height > 0.0f && whole.height > style.dimensions.height + 0.5f) ||
                     (style.dimensions.width > 0.0f && widestLine(layout, style) > style.dimensions.width + 0.5f);
    } else if (const auto* box = dynamic_cast<const rt::EditBox*>(node)) {
        rt::TextStyle style;
        style.fontFile = box->getFontName();
        style.fontSize = box->getFontSize();
        style.color = box->getText().empty() ? box->getPlaceholderFontColor() : box->getFontColor();
        g.picture = rt::TextLayout(ScreenQuery::textOf(node), style).render();
        g.fontSize = style.fontSize;
        g.paint = style.color;
        const rt::Size size = box->getContentSize();
        if (g.picture) {
            const float w = static_cast<float>(g.picture->w), h = static_cast<float>(g.picture->h);
            g.where = rt::Rect(kEditBoxTextPadding, (size.height - h) / 2.0f, w, h);
            g.cutByBox = kEditBoxTextPadding + w > size.width + 0.5f || h > size.height + 0.5f;
        }
    }
    return g;
}

uint8_t alphaAt(const SDL_Surface* picture, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
    uint32_t pixel = 0;
    std::memcpy(&pixel, row + x * 4, 4);
    uint8_t r, g, b, a;
    SDL_GetRGBA(pixel, picture->format, &r, &g, &b, &a);
    return a;
}

// The ink of each line: runs of picture rows holding ink, each cut to its inked columns, in the
// node's space.
std::vector<rt::Rect> inkLines(const Glyphs& g) {
    std::vector<rt::Rect> lines;
    if (!g.picture) return lines;
    int runTop = -1, left = g.picture->w, right = -1;
    const auto close = [&](int rowAfter) {
        if (runTop < 0) return;
        lines.emplace_back(g.where.getMinX() + static_cast<float>(left),
                           g.where.getMaxY() - static_cast<float>(rowAfter), static_cast<float>(right + 1 - left),
                           static_cast<float>(rowAfter - runTop));
        runTop = -1;
        left = g.picture->w;
        right = -1;
    };
    for (int y = 0; y < g.picture->h; ++y) {
        bool inked = false;
        for (int x = 0; x < g.picture->w; ++x) {
            if (alphaAt(g.picture, x, y) < kInkAlpha) continue;
            inked = true;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (inked && runTop < 0) runTop = y;
        if (!inked) close(y);
    }
    close(g.picture->h);
    return lines;
}

bool inside(const rt::Rect& outer, const rt::Rect& inner) {
    return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMinY() >= outer.getMinY() - 0.5f &&
           inner.getMaxX() <= outer.getMaxX() + 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
}

// The node's whole box on screen, before any clip: a quick look before asking what shows of it.
rt::Rect wholeBox(const rt::Node* node) {
    const rt::Size& size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect(rt::Rect(0.0f, 0.0f, size.width, size.height));
}

bool isAncestorOf(const rt::Node* ancestor, const rt::Node* node) {
    for (const rt::Node* n = node->getParent(); n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

// The picture a text stands on: the topmost picture, bar or coloured box drawn before it whose
// visible part holds the middle of its ink (an edit box stands on itself).
void findPanel(const std::vector<rt::Node*>& drawn, const rt::Node* text, const rt::Rect& ink, ShotText* out) {
    if (dynamic_cast<const rt::EditBox*>(text)) {
        ScreenQuery::visiblePart(text, &out->panelBox);
        out->panel = "edit box";
        return;
    }
    const rt::Rect screen = ScreenQuery::screenArea();
    const rt::Vec2 middle(ink.getMidX(), ink.getMidY());
    const auto at = std::find(drawn.begin(), drawn.end(), text);
    for (auto it = std::make_reverse_iterator(at); it != drawn.rend(); ++it) {
        const rt::Node* node = *it;
        if (isAncestorOf(text, node) || node->getDisplayedOpacity() < kLeastPanelOpacity) continue;
        std::string name = ScreenQuery::pictureOf(node);
        if (dynamic_cast<const rt::Sprite*>(node) && name.empty()) continue;
        if (dynamic_cast<const rt::ProgressBar*>(node)) name = "progress bar";
        if (dynamic_cast<const rt::ColorLayer*>(node)) name = "coloured box";
        if (name.empty()) continue;
        rt::Rect part;
        if (!wholeBox(node).containsPoint(middle) || !ScreenQuery::visiblePart(node, &part) ||
            !part.containsPoint(middle))
            continue;
        // A picture over the whole screen is the screen itself.
        if (inside(part, screen)) return;
        out->panel = name;
        out->panelBox = part;
        return;
    }
}

// A picture or colour over the whole screen drawn after the text: the veil of a dialog.
bool isVeiled(const std::vector<rt::Node*>& drawn, const rt::Node* text) {
    const rt::Rect screen = ScreenQuery::screenArea();
    const auto at = std::find(drawn.begin(), drawn.end(), text);
    for (auto it = at == drawn.end() ? at : at + 1; it != drawn.end(); ++it) {
        const rt::Node* node = *it;
        if (isAncestorOf(node, text) || isAncestorOf(text, node)) continue;
        if (!dynamic_cast<const rt::Sprite*>(node) && !dynamic_cast<const rt::ColorLayer*>(node)) continue;
        rt::Rect part;
        if (inside(wholeBox(node), screen) && ScreenQuery::visiblePart(node, &part) && inside(part, screen))
            return true;
    }
    return false;
}

// A picture drawn after the text whose visible part holds the middle of its ink.
bool isDrawnOver(const std::vector<rt::Node*>& drawn, const rt::Node* text, const rt::Rect& ink) {
    const rt::Vec2 middle(ink.getMidX(), ink.getMidY());
    const auto at = std::find(drawn.begin(), drawn.end(), text);
    for (auto it = at == drawn.end() ? at : at + 1; it != drawn.end(); ++it) {
        const rt::Node* node = *it;
        if (isAncestorOf(node, text) || isAncestorOf(text, node) || !dynamic_cast<const rt::Sprite*>(node) ||
            node->getDisplayedOpacity() < kLeastPanelOpacity || !wholeBox(node).containsPoint(middle))
            continue;
        rt::Rect part;
        if (ScreenQuery::visiblePart(node, &part) && part.containsPoint(middle)) return true;
    }
    return false;
}

rt::Color3B tinted(const rt::Color4B& paint, const rt::Node* node) {
    const rt::Color3B& d = node->getDisplayedColor();
    return rt::Color3B(static_cast<uint8_t>(paint.r * d.r / 255), static_cast<uint8_t>(paint.g * d.g / 255),
                       static_cast<uint8_t>(paint.b * d.b / 255));
}

rt::Color3B over(const rt::Color3B& top, float alpha, const rt::Color3B& under) {
    const auto mix = [&](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(a) * alpha + static_cast<float>(b) * (1.0f - alpha)));
    };
    return rt::Color3B(mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b));
}

// Colours from the two frames: what lies behind the ink (the frame without labels, over the
// text's lines) and the ink as drawn (the frame's pixels under the text's solid glyph pixels that
// differ from it), with the share of those glyph pixels that show. Pixels under a text drawn
// later are left out: they tell of that text, not of this one.
struct Measured {
    rt::Color3B behind;
    rt::Color3B ink;
    bool inkFound = false;
    float seen = 1.0f;
};

Measured measureColours(const Frame& drawn, const Frame& plain, const Glyphs& g, const rt::AffineTransform& toWorld,
                        const std::vector<rt::Rect>& lines, const std::vector<rt::Rect>& later) {
    Measured m;
    ColourCount behind, ink;
    for (const rt::Rect& line : lines) {
        int x0, y0, x1, y1;
        drawn.pixelsOf(line, &x0, &y0, &x1, &y1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) behind.add(plain.at(x, y));
    }
    m.behind = behind.mostCommon();
    if (!g.picture) return m;
    long solid = 0, shown = 0;
    std::vector<std::pair<int, rt::Color3B>> inked;  // each shown glyph pixel: how far from its ground, its colour
    for (int py = 0; py < g.picture->h; ++py)
        for (int px = 0; px < g.picture->w; ++px) {
            if (alphaAt(g.picture, px, py) < kSolidAlpha) continue;
            const rt::Vec2 point = toWorld.apply(rt::Vec2(g.where.getMinX() + static_cast<float>(px) + 0.5f,
                                                                 g.where.getMaxY() - static_cast<float>(py) - 0.5f));
            int x, y;
            if (!drawn.pixelAt(point, &x, &y)) continue;
            if (std::any_of(later.begin(), later.end(), [&](const rt::Rect& r) { return r.containsPoint(point); }))
                continue;
            ++solid;
            // The glyph pixel's own pixel gives its colour; a glyph placed between pixels may land
            // on a neighbour instead, which still shows it.
            const rt::Color3B own = drawn.at(x, y);
            const int apart = difference(own, plain.at(x, y));
            bool found = apart >= kDrawnDifference;
            if (found) inked.emplace_back(apart, own);
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    found = drawn.holds(nx, ny) && difference(drawn.at(nx, ny), plain.at(nx, ny)) >= kDrawnDifference;
                }
            if (found) ++shown;
        }
    // The ink is read off its fullest strokes. A glyph drawn between pixels shares each of its
    // strokes with the ground beside it, and a stroke one pixel thin (most of a CJK glyph) then
    // shows nowhere as its own colour: the most common colour of every glyph pixel would be a
    // blend of ink and ground the text is not drawn in.
    if (!inked.empty()) {
        std::vector<int> far;
        for (const auto& [apart, colour] : inked) far.push_back(apart);
        const size_t from = far.size() - 1 - (far.size() - 1) / kFullestShare;
        std::nth_element(far.begin(), far.begin() + static_cast<long>(from), far.end());
        const int least = far[from];
        for (const auto& [apart, colour] : inked)
            if (apart >= least) ink.add(colour);
    }
    m.inkFound = ink.total() > 0;
    m.ink = ink.mostCommon();
    m.seen = solid > 0 ? static_cast<float>(shown) / static_cast<float>(solid) : 1.0f;
    return m;
}

}  // namespace

ShotTexts measureShotTexts() {
    ShotTexts shot;
    shot.screen = ScreenQuery::screenArea();
    const std::vector<rt::Node*> texts = ScreenQuery::visibleTexts();
    if (texts.empty()) return shot;
    const std::vector<rt::Node*> drawnOrder = ScreenQuery::nodesInDrawOrder();

    const Frame drawn(shot.screen);
    // The frame without texts: labels hidden, and an edit box's text (drawn with its field, in one
    // node) made clear for the while.
    std::vector<rt::Node*> hidden;
    struct Field {
        rt::EditBox* box;
        rt::Color4B text, placeholder;
    };
    std::vector<Field> fields;
    for (rt::Node* node : drawnOrder)
        if (dynamic_cast<rt::Label*>(node) && node->isVisible()) {
            node->setVisible(false);
            hidden.push_back(node);
        } else if (auto* box = dynamic_cast<rt::EditBox*>(node)) {
            fields.push_back({box, box->getFontColor(), box->getPlaceholderFontColor()});
            box->setFontColor(rt::Color4B(0, 0, 0, 0));
            box->setPlaceholderFontColor(rt::Color4B(0, 0, 0, 0));
        }
    const Frame plain(shot.screen);
    for (rt::Node* node : hidden) node->setVisible(true);
    for (const Field& f : fields) {
        f.box->setFontColor(f.text);
        f.box->setPlaceholderFontColor(f.placeholder);
    }
    if (!drawn.ok() || !plain.ok()) return shot;

    // Lines first, for every text: a text's pixels are told from those of the texts drawn after it.
    struct Placed {
        rt::Node* node;
        Glyphs glyphs;
        ShotText text;
    };
    std::vector<Placed> placed;
    for (rt::Node* node : texts) {
        Placed p{node, glyphsOf(node), ShotText()};
        ShotText& t = p.text;
        t.text = ScreenQuery::textOf(node);
        const rt::AffineTransform toWorld = node->getNodeToWorldTransform();
        t.fontSize = p.glyphs.fontSize * std::sqrt(std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c));
        t.cutByBox = p.glyphs.cutByBox;
        const rt::Rect clip = ScreenQuery::clipArea(node);
        for (const rt::Rect& local : inkLines(p.glyphs)) {
            const rt::Rect line = toWorld.applyToRect(local);
            if (!inside(shot.screen, line))
                t.offScreen = true;
            else if (!inside(clip, line))
                t.cutByEdge = true;
            const rt::Rect shown = line.intersection(clip);
            if (shown.size.width <= 0.0f || shown.size.height <= 0.0f) continue;
            t.lines.push_back(shown);
            t.box = t.lines.size() == 1 ? shown : t.box.unionWith(shown);
        }
        placed.push_back(std::move(p));
    }

    for (size_t i = 0; i < placed.size(); ++i) {
        Placed& p = placed[i];
        ShotText& t = p.text;
        if (!t.lines.empty()) {
            rt::Node* node = p.node;
            findPanel(drawnOrder, node, t.box, &t);
            t.veiled = isVeiled(drawnOrder, node);
            std::vector<rt::Rect> later;
            for (size_t j = i + 1; j < placed.size(); ++j)
                later.insert(later.end(), placed[j].text.lines.begin(), placed[j].text.lines.end());
            const Measured m =
                measureColours(drawn, plain, p.glyphs, node->getNodeToWorldTransform(), t.lines, later);
            t.behind = m.behind;
            t.seen = m.seen;
            const float alpha = p.glyphs.paint.a / 255.0f * node->getDisplayedOpacity() / 255.0f;
            const rt::Color3B painted = over(tinted(p.glyphs.paint, node), alpha, t.behind);
            const auto* label = dynamic_cast<const rt::Label*>(node);
            const std::vector<rt::Node*> copies = ScreenQuery::shadowCopiesOf(node);
            if (label && label->getOutlineSize() > 0) {
                // An outlined text is read against its outline.
                t.ink = painted;
                t.behind = tinted(label->getOutlineColor(), node);
            } else if (!copies.empty()) {
                const auto* copy = static_cast<const rt::Label*>(copies.front());
                t.ink = painted;
                t.behind = tinted(copy->getTextColor(), copy);
            } else {
                t.ink = m.inkFound ? m.ink : painted;
            }
            // Ink too near its ground cannot be told on the frame: the scene says whether a picture
            // drawn after it lies over it.
            if (difference(painted, m.behind) < 2 * kDrawnDifference)
                t.seen = isDrawnOver(drawnOrder, node, t.box) ? 0.0f : 1.0f;
            shot.texts.push_back(t);
        }
        if (p.glyphs.picture) SDL_FreeSurface(p.glyphs.picture);
    }
    return shot;
}

bool writeShotTextsBeside(const std::string& shotPath) {
    std::string path = shotPath;
    if (path.size() >= 4) path.erase(path.size() - 4);
    std::ofstream file(path + ".texts", std::ios::binary | std::ios::trunc);
    file << writeShotTexts(measureShotTexts());
    file.close();
    return static_cast<bool>(file);
}

}  // namespace host
