// Labels: their content size is the real extent of the text (growth, wrapping, lines, outline,
// CJK glyphs measured with the CJK font), and what they draw (alignment, colour).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "RenderFixture.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/ui/Label.h"

namespace {

using render_test::RenderFixture;
using rt::FontRegistry;
using rt::Label;
using rt::TextHAlignment;

// Measures labels by their content size, and renders them where only pixels can tell. Most
// expectations are relative: a label is compared with another label, or with itself before a
// change, so they do not depend on exact font metrics; the CJK widths are the exception, as that
// face has fixed advances. Tables cover line stacking, wrapping, font files and alignment. Drawing
// tests add the label to the fixture's scene, render a frame, sample it and free the surface.
const char* const kLatin = FontRegistry::kLatinFont;
const char* const kCjk = FontRegistry::kCjkFont;

class Labels : public RenderFixture {
  protected:
    // Measures a label that is never added to the scene, so content size has to be right without a
    // frame being drawn.
    static rt::Size sizeOf(const std::string& text, const char* font = kLatin, float size = 30.0f) {
        return Label::createWithTTF(text, font, size)->getContentSize();
    }
};

// Starting from 0 makes the first text prove a width above zero too. The height must match that of
// "i" for all four texts, so it follows the font and not the glyphs used.
TEST_F(Labels, GrowWithTheirTextAndAreEmptyWithout) {
    const char* texts[] = {"i", "iW", "iW iW", "iW iW iWWW"};
    float previous = 0.0f;
    const float height = sizeOf("i").height;
    EXPECT_GT(height, 20.0f);
    for (const char* text : texts) {
        const rt::Size s = sizeOf(text);
        EXPECT_GT(s.width, previous) << text;
        EXPECT_EQ(s.height, height) << text;
        previous = s.width;
    }
    EXPECT_EQ(sizeOf(""), rt::Size(0, 0));
    EXPECT_GT(sizeOf("iW", kLatin, 40.0f).width, sizeOf("iW", kLatin, 30.0f).width);
}

// Going back to "12" must give exactly the first size, which shows that nothing measured for the
// longer text lingers. Changing the font must keep the string.
TEST_F(Labels, FollowSetStringAndSetFont) {
    Label* label = Label::createWithTTF("12", kLatin, 30.0f);
    const rt::Size two = label->getContentSize();
    label->setString("12345");
    EXPECT_GT(label->getContentSize().width, two.width);
    label->setString("12");
    EXPECT_EQ(label->getContentSize(), two);
    label->setFont(kLatin, 15.0f);
    EXPECT_LT(label->getContentSize().height, two.height);
    EXPECT_EQ(label->getString(), "12");
}

struct Lines {
    const char* name;
    const char* text;
    float lineHeight;  // 0: the font's own
    int lines;
};

class LabelLines : public Labels, public ::testing::WithParamInterface<Lines> {};

// The height is one step for each line after the first, plus the full height of a single line,
// rounded up. Three lines at 30 give 60 plus that height. With a step of 10 the lines overlap, yet
// the last still counts in full.
TEST_P(LabelLines, StackAtTheLineHeight) {
    const Lines& c = GetParam();
    Label* one = Label::createWithTTF("Ag", kLatin, 25.0f);
    Label* label = Label::createWithTTF(c.text, kLatin, 25.0f);
    if (c.lineHeight > 0.0f) label->setLineHeight(c.lineHeight);
    const float step = c.lineHeight > 0.0f ? c.lineHeight : one->getLineHeight();
    EXPECT_EQ(label->getStringNumLines(), c.lines);
    EXPECT_FLOAT_EQ(label->getContentSize().height,
                    std::ceil(step * (c.lines - 1) + one->getContentSize().height));
}

// An empty line takes a full step, a trailing break opens a second, empty line, and a carriage
// return with its line feed counts as one break.
INSTANTIATE_TEST_SUITE_P(
    Table, LabelLines,
    ::testing::Values(Lines{"OneLine", "Ag", 0, 1}, Lines{"ThreeLines", "Ag\nAg\nAg", 0, 3},
                      Lines{"LineHeight30", "Ag\nAg\nAg", 30, 3}, Lines{"TightLines", "Ag\nAg", 10, 2},
                      Lines{"EmptyLineInside", "Ag\n\nAg", 30, 3}, Lines{"TrailingBreak", "Ag\n", 30, 2},
                      Lines{"WindowsLineEnds", "Ag\r\nAg", 30, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// minLines is a lower bound, since the exact count depends on the font's glyph widths.
struct Wrap {
    const char* name;
    const char* text;
    const char* font;
    float width;
    int minLines;
};

class LabelWraps : public Labels, public ::testing::WithParamInterface<Wrap> {};

// The content width is the box width itself, even when every line is narrower.
TEST_P(LabelWraps, BreakLinesToFitTheWidth) {
    const Wrap& c = GetParam();
    Label* label = Label::createWithTTF(c.text, c.font, 30.0f, rt::Size(c.width, 0));
    EXPECT_GE(label->getStringNumLines(), c.minLines);
    EXPECT_EQ(label->getContentSize().width, c.width);
    // Every line fits: measured alone, none is wider than the box.
    rt::TextStyle style;
    style.fontFile = c.font;
    style.fontSize = 30.0f;
    style.dimensions = rt::Size(c.width, 0);
    const rt::TextLayout wrapped(c.text, style);
    // Clearing the dimensions turns wrapping off for the second measurement; otherwise a line that
    // is too wide would simply be wrapped again and pass.
    style.dimensions = rt::Size();
    for (const std::string& line : wrapped.lines())
        EXPECT_LE(rt::TextLayout(line, style).size().width, c.width) << line;
}

// The long word has no space to break at, so it must split inside. The nine CJK characters are
// about 30 wide each, so three fit into 100 and three lines result.
INSTANTIATE_TEST_SUITE_P(Table, LabelWraps,
                         ::testing::Values(Wrap{"Words", "one two three four five six", kLatin, 150, 3},
                                           Wrap{"WordLongerThanTheBox", "extraordinarily", kLatin, 80, 2},
                                           Wrap{"CjkWithoutSpaces", "鍛冶屋の一日は長い", kCjk, 100, 3},
                                           Wrap{"BreaksKeptInside", "a\nb c d e f g h", kLatin, 60, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// With both dimensions given, the content size is the box, however little of it the text fills.
TEST_F(Labels, ShortTextInAWideBoxStaysOnOneLine) {
    Label* label = Label::createWithTTF("one two", kLatin, 30.0f, rt::Size(600, 0));
    EXPECT_EQ(label->getStringNumLines(), 1);
    Label* boxed = Label::createWithTTF("one", kLatin, 30.0f, rt::Size(200, 300));
    EXPECT_EQ(boxed->getContentSize(), rt::Size(200, 300));
}

TEST_F(Labels, TheCjkFontIsTheJapaneseMonoFaceAndMeasuresFullWidthGlyphs) {
    FontRegistry::Source source = FontRegistry::getInstance().resolve(kCjk);
    ASSERT_TRUE(source.found);
    // A font file can hold several faces, so the path alone is not enough: the face index must be
    // passed along with it.
    TTF_Font* face = TTF_OpenFontIndex(source.path.c_str(), 20, source.faceIndex);
    ASSERT_NE(face, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(face), "Noto Sans Mono CJK JP");
    for (Uint32 glyph : {0x935Bu /* 鍛 */, 0xB300u /* 대 */, 0x3042u /* あ */, 0x9F8Du /* 龍 */})
        EXPECT_TRUE(TTF_GlyphIsProvided32(face, glyph)) << glyph;
    TTF_CloseFont(face);

    // Each ideograph is as wide as the font size: 3 x 30 = 90 and 6 x 30 = 180. The tolerance
    // leaves room for rounding.
    const rt::Size three = sizeOf("鍛冶屋", kCjk, 30.0f);
    EXPECT_NEAR(three.width, 90.0f, 2.0f);
    EXPECT_NEAR(sizeOf("鍛冶屋鍛冶屋", kCjk, 30.0f).width, 180.0f, 3.0f);
    // The mono face gives Latin letters half the width of an ideograph.
    EXPECT_NEAR(sizeOf("abcd", kCjk, 30.0f).width, 60.0f, 2.0f);
}

// The unknown name is measured twice but must be logged once, so repeated use of a missing font
// does not flood the log.
TEST_F(Labels, UnknownFontNamesFallBackToTheLatinFontWithOneLogLine) {
    const rt::Size latin = sizeOf("Hello", kLatin);
    EXPECT_EQ(sizeOf("Hello", "fonts/NotShipped.ttf"), latin);
    EXPECT_EQ(sizeOf("Hello", "fonts/NotShipped.ttf"), latin);
    EXPECT_EQ(rt::LogSink::getInstance().count("fonts/NotShipped.ttf is not one the game ships"), 1u);
}

struct ShippedFont {
    const char* name;
    bool readable;  // a real font file, or junk under the font's name
};

class ShippedFonts : public Labels, public ::testing::WithParamInterface<ShippedFont> {};

// The file is written under the Latin font's own name before the asset root is switched, so
// resolving that name meets it. An unreadable file still yields a found source, now pointing to an
// installed font, and a label can be measured in both cases.
TEST_P(ShippedFonts, InTheAssetFolderAreUsedWhenTheyCanBeRead) {
    render_test::ScratchFolder folder;
    std::ifstream sans("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(sans)), std::istreambuf_iterator<char>());
    // A missing system font would read as an empty string; stopping here keeps that from looking
    // like a failure of the registry.
    ASSERT_FALSE(bytes.empty());
    folder.write(kLatin, GetParam().readable ? bytes : std::string("not a font"));
    useAssetRoot(folder.path());
    const FontRegistry::Source source = FontRegistry::getInstance().resolve(kLatin);
    ASSERT_TRUE(source.found);
    if (GetParam().readable) {
        EXPECT_EQ(source.path, folder.file(kLatin));
    } else {
        EXPECT_EQ(source.path, "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf");
        EXPECT_EQ(rt::LogSink::getInstance().count("cannot be read: using an installed font"), 1u);
    }
    EXPECT_GT(sizeOf("Hello").width, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, ShippedFonts,
                         ::testing::Values(ShippedFont{"RealFile", true}, ShippedFont{"Junk", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The outline runs around all four sides, so size 3 adds 6 to both width and height. Disabling it
// must restore the plain size exactly.
TEST_F(Labels, AnOutlineAddsTwiceItsSizeEachWay) {
    const rt::Size plain = sizeOf("Outline");
    for (int outline : {1, 2, 3}) {
        Label* label = Label::createWithTTF("Outline", kLatin, 30.0f);
        label->enableOutline(rt::Color4B::BLACK, outline);
        EXPECT_EQ(label->getContentSize(), rt::Size(plain.width + 2 * outline, plain.height + 2 * outline))
            << outline;
        label->disableOutline();
        EXPECT_EQ(label->getContentSize(), plain);
    }
}

TEST_F(Labels, GlyphsReachingBelowTheFontsHeightAreNotCutOff) {
    // A low underscore lies under the font's own height at these sizes.
    for (float size : {16.0f, 24.0f, 30.0f}) {
        Label* label = Label::createWithTTF("__", kLatin, size);
        // With the anchor at the lower left corner, the content box starts at (100, 100), so the
        // loops below scan exactly the area the label claims to fill.
        label->setAnchorPoint(rt::Vec2(0, 0));
        label->setPosition(rt::Vec2(100, 100));
        scene->addChild(label);
        SDL_Surface* frame = render();
        int ink = 0;
        for (int x = 100; x < 100 + label->getContentSize().width; ++x)
            for (int y = 100; y < 100 + label->getContentSize().height; ++y)
                ink += designPixel(frame, x, y).r > 100;
        EXPECT_GT(ink, 0) << size;
        SDL_FreeSurface(frame);
        // Removing the label keeps its pixels out of the count for the next size.
        label->removeFromParent();
    }
}

// Columns where a label drew anything brighter than the black background, on one row.
std::pair<int, int> inkColumns(SDL_Surface* frame, int designY) {
    // Both stay at -1 when the row has no ink, which callers must check before using them.
    int first = -1, last = -1;
    for (int x = 0; x < frame->w; ++x) {
        // Surface rows count from the top and design rows from the bottom, so row 0 becomes h - 1.
        // No scaling is applied: one design unit is taken as one pixel.
        const rt::Color4B c = rt::rgbaPixelAt(frame, x, frame->h - 1 - designY);
        // The three channels are summed, so a grey of 67 counts as ink (201) and one of 66 does
        // not (198).
        if (c.r + c.g + c.b > 200) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last};
}

struct Alignment {
    const char* name;
    TextHAlignment alignment;
    float expectedCentre;  // of the short line, as a share of the label's width
};

class LabelAlignment : public Labels, public ::testing::WithParamInterface<Alignment> {};

TEST_P(LabelAlignment, PlacesShortLinesInsideTheWidestOne) {
    Label* label =
        Label::createWithTTF("MMMMMMMMMM\nII", kLatin, 40.0f, rt::Size(0, 0), GetParam().alignment);
    // A fixed line height makes the position of the second line known, which the sampled row
    // relies on.
    label->setLineHeight(60.0f);
    label->setAnchorPoint(rt::Vec2(0, 0));
    label->setPosition(rt::Vec2(100, 500));
    scene->addChild(label);
    SDL_Surface* frame = render();
    const float width = label->getContentSize().width;
    // The second line's glyphs sit 60 below the first: sample through the middle of the I's.
    const int row = static_cast<int>(500 + label->getContentSize().height - 60 - 25);
    auto [first, last] = inkColumns(frame, row);
    ASSERT_GE(first, 0);
    // Subtracting 100, the label's left edge, makes the centre relative to the label. For a width
    // of 400 and ink from 290 to 310, it is 300 - 100 = 200, a share of 0.5.
    const float centre = (first + last) / 2.0f - 100.0f;
    EXPECT_NEAR(centre / width, GetParam().expectedCentre, 0.06f);
    SDL_FreeSurface(frame);
}

// The two I's have a width of their own, so their centre lies a little inside the edge: 0.06 on
// the left and its mirror image, 1 - 0.06 = 0.94, on the right.
INSTANTIATE_TEST_SUITE_P(Table, LabelAlignment,
                         ::testing::Values(Alignment{"Left", TextHAlignment::LEFT, 0.06f},
                                           Alignment{"Centre", TextHAlignment::CENTER, 0.5f},
                                           Alignment{"Right", TextHAlignment::RIGHT, 0.94f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Labels, DrawInTheirTextColourTintedByTheNodeColour) {
    // Full blocks leave no gaps in the glyphs, so the pixel at the label's position is sure to hit
    // ink.
    Label* label = Label::createWithTTF("█████", kCjk, 40.0f);
    label->setPosition(rt::Vec2(320, 568));
    scene->addChild(label);
    label->setTextColor(rt::Color4B(255, 0, 0, 255));
    SDL_Surface* red = render();
    // The node colour works on top of the text colour, which stays red: black takes the red
    // channel from 255 down to 0.
    label->setColor(rt::Color3B(0, 0, 0));
    SDL_Surface* tinted = render();
    label->setString("");
    SDL_Surface* empty = render();
    EXPECT_TRUE(render_test::sameColor(designPixel(red, 320, 568), rt::Color4B(255, 0, 0, 255), 10));
    EXPECT_TRUE(render_test::sameColor(designPixel(tinted, 320, 568), rt::Color4B(0, 0, 0, 255), 10));
    EXPECT_EQ(designPixel(empty, 320, 568), rt::Color4B(0, 0, 0, 255));
    for (SDL_Surface* s : {red, tinted, empty}) SDL_FreeSurface(s);
}

}  // namespace
