/*
 * Tests the check that finds hard-to-read texts in a drawn frame. A test builds a scene, boots it
 * in the harness, and measureShotTexts() records each text with its ink, its background and its
 * panel; judgeShot() then turns those records into findings such as contrast, overlap or cut.
 * Other tests cover the contrast formula, the written form of a measurement, and the list of known
 * cases that findings are matched against.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneApp.h"
#include "host/ScreenCheck.h"
#include "host/ScreenCheckList.h"
#include "host/ShotTexts.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/EditBox.h"
#include "runtime/ui/Label.h"
#include "support/Harness.h"

using host_test::showing;

namespace {

// The position counts from the parent's lower left corner. On kPlate, {200, 150} comes to (120 +
// 200, 400 + 150) = (320, 550), the middle of the plate.
rt::Label* text(rt::Node* parent, const std::string& words, const rt::Vec2& at, const rt::Color3B& ink) {
    rt::Label* label = rt::Label::createWithTTF(words, rt::FontRegistry::kLatinFont, 30);
    label->setPosition(at);
    label->setColor(ink);
    parent->addChild(label, 2);
    return label;
}

// A plate of `colour` with its lower left corner at `at`.
rt::ColorLayer* plate(rt::Node* parent, const rt::Color3B& colour, const rt::Rect& box, int z = 1) {
    rt::ColorLayer* layer = rt::ColorLayer::create(rt::Color4B(colour, 255), box.size.width, box.size.height);
    layer->setPosition(box.origin);
    parent->addChild(layer, z);
    return layer;
}

const rt::Color3B kBlack(0, 0, 0), kWhite(255, 255, 255), kPaper(240, 230, 200), kGrey(90, 90, 90);

// A name field holding "Aria", whose text the field draws itself.
void field(rt::Layer* parent, const rt::Color3B& ink) {
    rt::EditBox* box = rt::EditBox::create(rt::Size(300, 50));
    box->setFont(rt::FontRegistry::kLatinFont, 30);
    box->setFontColor(ink);
    box->setText("Aria");
    box->setPosition({170, 500});
    parent->addChild(box, 1);
}
// Spans x 120 to 520 and y 400 to 700. The cases below place their texts and covering plates by
// these edges.
const rt::Rect kPlate(120, 400, 400, 300);

// Flattens the findings to "kind text" strings in the order judgeShot() gives them. The cases
// compare the whole list, so an extra finding fails a test just as a missing one does.
std::vector<std::string> kindsFound(const host::ShotTexts& shot) {
    std::vector<std::string> kinds;
    for (const host::ScreenFinding& f : host::judgeShot(shot)) kinds.push_back(f.kind + " " + f.text);
    return kinds;
}

TEST(ScreenCheck, MeasuresTheDrawnFrameAndNamesEveryRuleATextBreaks) {
    struct Case {
        const char* what;
        std::function<void(rt::Layer*)> build;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"black on a light plate", [](rt::Layer* l) { text(plate(l, kPaper, kPlate), "Read", {200, 150}, kBlack); }, {}},
        {"grey on black",
         [](rt::Layer* l) { text(plate(l, kBlack, kPlate), "Dim", {200, 150}, kGrey); },
         {"contrast Dim"}},
        {"running past its plate",
         [](rt::Layer* l) {
             // A white ground under the plate keeps the black letters readable where they leave
             // it, so the panel rule is the only one broken.
             l->addChild(rt::ColorLayer::create(rt::Color4B(kWhite, 255)), 0);
             // Centred 10 short of the right edge of a plate 400 wide, so nearly half of the words
             // run past it.
             text(plate(l, kPaper, kPlate), "Spilling over", {390, 150}, kBlack);
         },
         {"panel Spilling over"}},
        {"two texts on one spot",
         [](rt::Layer* l) {
             rt::Node* p = plate(l, kPaper, kPlate);
             text(p, "First", {200, 150}, kBlack);
             // Only 10 across and 5 up from the first text, so their letters collide. The pair
             // gives a single finding, named after the first.
             text(p, "Second", {210, 155}, kBlack);
         },
         {"overlap First"}},
        {"a box too small for its text",
         [](rt::Layer* l) {
             rt::Label* label = text(plate(l, kPaper, kPlate), "One\nTwo", {200, 150}, kBlack);
             // A height of 30 has no room for two lines of size 30.
             label->setDimensions(0, 30);
         },
         {"cut One\nTwo"}},
        {"half off the screen",
         [](rt::Layer* l) { text(plate(l, kPaper, rt::Rect(0, 400, 640, 300)), "Edge", {0, 150}, kBlack); },
         {"screen Edge"}},
        {"half under a plate drawn over it",
         [](rt::Layer* l) {
             text(plate(l, kPaper, kPlate), "Under", {200, 150}, kBlack);
             // Starts at x 320, the middle of the label, and so hides its right half. It has the
             // colour of the plate below, which leaves the contrast of the visible half unchanged.
             plate(l, kPaper, rt::Rect(320, 500, 200, 100), 3);
         },
         {"covered Under"}},
        {"wholly under a popup: not on screen",
         [](rt::Layer* l) {
             text(plate(l, kPaper, kPlate), "Hidden", {200, 150}, kBlack);
             // Spans x 200 to 500 and y 450 to 650, all round the label at (320, 550). A text with
             // nothing left to see gives no finding, not even covered.
             plate(l, kWhite, rt::Rect(200, 450, 300, 200), 3);
         },
         {}},
        {"a name typed in a field, white on its dark panel",
         [](rt::Layer* l) { field(l, kWhite); },
         {}},
        {"a name typed in a field, red on its dark panel",
         [](rt::Layer* l) { field(l, rt::Color3B(255, 0, 0)); },
         {"contrast Aria"}},
        {"behind a dialog's veil: not judged",
         [](rt::Layer* l) {
             // The same grey on black as in "Dim", which does break the contrast rule; only the
             // veil over it keeps this text from being judged.
             text(plate(l, kBlack, kPlate), "Behind", {200, 150}, kGrey);
             l->addChild(rt::ColorLayer::create(rt::Color4B(0, 0, 0, 120)), 3);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::Harness game(showing(c.build));
        ASSERT_TRUE(game.boot());
        const host::ShotTexts shot = host::measureShotTexts();
        // Keeps a case that expects no findings from passing merely because nothing was measured.
        // The hidden and veiled texts are measured too; it is the judging that passes over them.
        ASSERT_FALSE(shot.texts.empty());
        EXPECT_EQ(kindsFound(shot), c.found);
    }
}

TEST(ScreenCheck, ReadsTheInkAndWhatLiesBehindItOffTheFrame) {
    harness::Harness game(showing([](rt::Layer* l) { text(plate(l, kPaper, kPlate), "Read", {200, 150}, kBlack); }));
    ASSERT_TRUE(game.boot());
    const host::ShotTexts shot = host::measureShotTexts();
    ASSERT_EQ(shot.texts.size(), 1u);
    const host::ShotText& t = shot.texts[0];
    EXPECT_EQ(t.panel, "coloured box");
    // The panel comes back in the same design units the scene was built in, so it can be compared
    // with kPlate exactly, while the colours read off pixels need some tolerance.
    EXPECT_EQ(t.panelBox, kPlate);
    EXPECT_NEAR(t.behind.r, kPaper.r, 8);
    EXPECT_NEAR(t.behind.b, kPaper.b, 8);
    // Black letters should sum to nearly 0 over the three channels; the room up to 60 allows for
    // smoothed edges.
    EXPECT_LT(t.ink.r + t.ink.g + t.ink.b, 60);
    EXPECT_GT(t.seen, 0.9f);
    EXPECT_TRUE(kPlate.containsPoint({t.box.getMidX(), t.box.getMidY()}));
    EXPECT_EQ(t.fontSize, 30.0f);
    // The sidecar gives back what was measured.
    host::ShotTexts read;
    std::string error;
    // Writing the reread measurement must give the same text as writing the first, so whatever the
    // written form holds survives the round trip.
    ASSERT_TRUE(host::readShotTexts(host::writeShotTexts(shot), &read, &error)) << error;
    EXPECT_EQ(host::writeShotTexts(read), host::writeShotTexts(shot));
}

TEST(ScreenCheck, ContrastIsTheWcagRatio) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance: 1.05 / 0.05 = 21 for
    // black on white. Grey 118 has a luminance of about 0.181, giving 1.05 / 0.231 = 4.54.
    EXPECT_NEAR(host::contrastRatio(kBlack, kWhite), 21.0, 1e-6);
    EXPECT_NEAR(host::contrastRatio(kWhite, kWhite), 1.0, 1e-6);
    EXPECT_NEAR(host::contrastRatio(rt::Color3B(118, 118, 118), kWhite), 4.54, 0.01);
    // The limit for large text lies between 40 and 43, so the size 30 labels in these tests count
    // as ordinary text.
    EXPECT_FALSE(host::isLargeText(40.0f));
    EXPECT_TRUE(host::isLargeText(43.0f));
}

TEST(ScreenCheck, TheListMatchesItsCasesAndRefusesAMalformedLine) {
    // Each line gives kind, shot, language or * for any, the quoted text, for an overlap the other
    // text too, then a colon and a reason. The doubled backslash puts a backslash and an n in the
    // list, which the reader turns into a line break.
    const std::string list =
        "# known\n[accepted]\ncut list/rows * \"Buy\" : the list's window cuts a half-scrolled row\n"
        "[temporary]\noverlap hunt/stage fr \"Taux de\\nvictoire\" \"41%\" : item 6 the stage popup\n";
    std::vector<host::ListedCase> cases;
    std::string error;
    ASSERT_TRUE(host::readCaseList(list, &cases, &error)) << error;
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_FALSE(cases[0].temporary);
    EXPECT_TRUE(cases[1].temporary);
    const host::ScreenFinding cut{"cut", "Buy", "", ""};
    const host::ScreenFinding overlap{"overlap", "Taux de\nvictoire", "41%", ""};
    // Comparing addresses shows which entry matched, not just that one did. The * entry takes
    // "ja", while the French entry is found for "fr" and not for "es".
    EXPECT_EQ(host::findListed(cases, cut, "list/rows", "ja"), &cases[0]);
    EXPECT_EQ(host::findListed(cases, overlap, "hunt/stage", "fr"), &cases[1]);
    EXPECT_EQ(host::findListed(cases, overlap, "hunt/stage", "es"), nullptr);
    // The line ends at the colon, where the reason would follow, and the line break is written as
    // \n again so that the case stays on one line.
    EXPECT_EQ(host::caseLine(overlap, "hunt/stage", "fr"), "overlap hunt/stage fr \"Taux de\\nvictoire\" \"41%\" :");

    // Each sample should fail for the reason it names; the fourth has no colon and no reason at
    // all. Under [temporary] a bare "item 19" is refused just as "soon" is.
    const char* bad[] = {
        "cut a/b * \"x\" : before any section",
        "[accepted]\nblurry a/b * \"x\" : no such kind",
        "[accepted]\ncut a/b * x : unquoted",
        "[accepted]\ncut a/b * \"x\"",
        "[accepted]\noverlap a/b * \"x\" : without the other text",
        "[temporary]\ncut a/b * \"x\" : item 19",
        "[temporary]\ncut a/b * \"x\" : soon",
    };
    for (const char* written : bad) {
        SCOPED_TRACE(written);
        EXPECT_FALSE(host::readCaseList(written, &cases, &error));
        // rfind() with position 0 can match only at the start, so this checks that the error
        // begins with "line ".
        EXPECT_EQ(error.rfind("line ", 0), 0u);
    }
}

}  // namespace

// The ink is read off the frame wherever the text lands: a CJK face's thin strokes drawn between
// pixels share each stroke with its ground, and must still read as the colour they are drawn in.
TEST(ScreenCheck, ReadsTheInkOfThinStrokesDrawnBetweenPixels) {
    struct Case {
        const char* what;
        const char* font;
        rt::Color3B ink;
        // Measured from the plate's left edge. The half in 149.5 moves the strokes off the
        // position they have at 150.
        float x;
    };
    const Case cases[] = {
        {"CJK white, on a pixel", rt::FontRegistry::kCjkFont, kWhite, 150.0f},
        {"CJK white, between pixels", rt::FontRegistry::kCjkFont, kWhite, 149.5f},
        {"CJK grey, between pixels", rt::FontRegistry::kCjkFont, kGrey, 149.5f},
        {"Latin white, on a pixel", rt::FontRegistry::kLatinFont, kWhite, 150.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::Harness game(showing([&](rt::Layer* l) {
            rt::Label* label = rt::Label::createWithTTF("狩獵時間 Hunt", c.font, 27);
            // Anchoring the left edge makes x set where the strokes begin; with a centred label
            // that would also depend on the width of the words.
            label->setAnchorPoint({0.0f, 0.5f});
            label->setPosition({c.x, 150.0f});
            label->setColor(c.ink);
            plate(l, kBlack, kPlate)->addChild(label, 2);
        }));
        ASSERT_TRUE(game.boot());
        const host::ShotTexts shot = host::measureShotTexts();
        ASSERT_EQ(shot.texts.size(), 1u);
        // Grey 90 must read between 78 and 102. A white stroke averaged half and half with the
        // black ground would read near 128, far outside the tolerance.
        EXPECT_NEAR(shot.texts[0].ink.r, c.ink.r, 12);
        EXPECT_NEAR(shot.texts[0].ink.g, c.ink.g, 12);
    }
}
