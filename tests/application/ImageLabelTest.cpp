// The outlined label: four black copies one unit off diagonally beneath the main label, moved,
// changed and animated together, and harmless when its main label could not be made.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "application/ImageLabel.h"
#include "runtime/actions/FadeOut.h"
#include "runtime/actions/RemoveSelf.h"
#include "runtime/actions/Sequence.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/scene/Layer.h"
#include "runtime/ui/Label.h"
#include "application/WidgetFixture.h"

namespace shell_test {
namespace {

// Puts one layer into the base fixture's scene as the parent of the labels. Tests call build()
// themselves, so that they can install a label maker first.
class ImageLabelTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        parent = rt::Layer::create();
        scene->addChild(parent);
    }
    void TearDown() override {
        // The maker is static and may hold a lambda that refers to a finished test's local
        // counter, so it must not outlive the test.
        ImageLabel::setLabelMaker(nullptr);
        // Released while the scene still stands, since the base TearDown comes after it.
        label.reset();
        WidgetFixture::TearDown();
    }
    void build(const rt::Vec2& at = rt::Vec2(100.0f, 200.0f)) {
        // The new label is built before reset() releases the previous one, so for a moment both
        // exist.
        label.reset(new ImageLabel(parent, "Forest", rt::FontRegistry::kLatinFont, 25, rt::Vec2(0.5f, 1.0f),
                                   200, at, 3));
    }
    // The five labels, main first.
    std::vector<rt::Label*> five() const {
        std::vector<rt::Label*> out{label->getMainLabel()};
        for (int i = 0; i < ImageLabel::kCopies; ++i) out.push_back(label->getCopy(i));
        return out;
    }

    // ImageLabel is reference counted: the pointer gives up its reference with release() instead
    // of deleting the object.
    struct Releaser {
        void operator()(ImageLabel* l) const { l->release(); }
    };
    rt::Layer* parent = nullptr;
    std::unique_ptr<ImageLabel, Releaser> label;
};

TEST_F(ImageLabelTest, TheCopiesStandOneUnitOffDiagonallyBeneathTheMainLabel) {
    build();
    // The main label is at (100, 200), so the offsets are (-1, 1), (1, 1), (-1, -1) and (1, -1).
    // The order counts, as each row is matched to getCopy(i).
    const rt::Vec2 expected[] = {{99, 201}, {101, 201}, {99, 199}, {101, 199}};
    for (int i = 0; i < ImageLabel::kCopies; ++i) {
        SCOPED_TRACE(i);
        rt::Label* copy = label->getCopy(i);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getPosition(), expected[i]);
        EXPECT_EQ(copy->getColor(), rt::Color3B(0, 0, 0));
    }
    // All five on the parent at one z-order, the copies first so that the main label is drawn last.
    ASSERT_EQ(parent->getChildrenCount(), 5u);
    EXPECT_EQ(parent->getChildren().back(), label->getMainLabel());
    // Anchor, opacity 200 and z-order 3 are the arguments given in build(), and the copies must
    // share them; only position and colour set them apart.
    for (rt::Label* l : five()) {
        EXPECT_EQ(l->getLocalZOrder(), 3);
        EXPECT_EQ(l->getAnchorPoint(), rt::Vec2(0.5f, 1.0f));
        EXPECT_EQ(l->getOpacity(), 200);
        EXPECT_EQ(l->getOutlineSize(), 1);
        EXPECT_EQ(l->getHorizontalAlignment(), rt::TextHAlignment::CENTER);
        EXPECT_EQ(l->getString(), "Forest");
    }
    EXPECT_EQ(label->getMainLabel()->getPosition(), rt::Vec2(100.0f, 200.0f));
    EXPECT_EQ(label->getMainLabel()->getColor(), rt::Color3B(255, 255, 255));
}

TEST_F(ImageLabelTest, PositionMovesAllFiveByTheOffset) {
    struct Case {
        const char* name;
        std::vector<rt::Vec2> moves;
        rt::Vec2 total;
    };
    // Moves add up and are not absolute positions: ten right twice puts the main label at (20, 0)
    // and copy 0, whose offset is (-1, 1), at (19, 1).
    const Case cases[] = {
        {"no move", {{0, 0}}, {0, 0}},
        {"twice ten right", {{10, 0}, {10, 0}}, {20, 0}},
        {"down and left", {{-3, -35}}, {-3, -35}},
        {"there and back", {{40, 12}, {-40, -12}}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the previous case's five labels off the layer before build() adds new ones.
        parent->removeAllChildren();
        build(rt::Vec2(0.0f, 0.0f));
        for (const rt::Vec2& m : c.moves) label->Position(m);
        EXPECT_EQ(label->getMainLabel()->getPosition(), c.total);
        for (int i = 0; i < ImageLabel::kCopies; ++i)
            EXPECT_EQ(label->getCopy(i)->getPosition(), c.total + ImageLabel::copyOffset(i));
    }
}

// Color is the one setter here that must skip the copies, or the dark rim would take on the text's
// colour. The setters after it have to reach all five labels, or the rim would come apart from the
// text.
TEST_F(ImageLabelTest, TheColourIsTheMainLabelsAndTheRimStaysBlack) {
    build();
    label->Color(rt::Color3B(158, 148, 138));
    EXPECT_EQ(label->getMainLabel()->getColor(), rt::Color3B(158, 148, 138));
    for (int i = 0; i < ImageLabel::kCopies; ++i)
        EXPECT_EQ(label->getCopy(i)->getColor(), rt::Color3B(0, 0, 0));

    label->String("Cave");
    label->Anchor(rt::Vec2(0.0f, 0.5f));
    label->Scale(1.5f);
    label->Opacity(90);
    label->Visible(false);
    label->Alignment(rt::TextHAlignment::RIGHT);
    for (rt::Label* l : five()) {
        EXPECT_EQ(l->getString(), "Cave");
        EXPECT_EQ(l->getAnchorPoint(), rt::Vec2(0.0f, 0.5f));
        EXPECT_EQ(l->getScale(), 1.5f);
        EXPECT_EQ(l->getOpacity(), 90);
        EXPECT_FALSE(l->isVisible());
        EXPECT_EQ(l->getHorizontalAlignment(), rt::TextHAlignment::RIGHT);
    }
}

// An action has a single target, so one object cannot drive five labels. The null target of the
// given fade, with one running action on each label, shows that clones were started.
TEST_F(ImageLabelTest, AnActionRunsAsAFreshCloneOnEachLabel) {
    build();
    rt::FadeOut* fade = rt::FadeOut::create(0.5f);
    label->Action(fade);
    EXPECT_EQ(fade->getTarget(), nullptr);  // the one given runs on none of them
    for (rt::Label* l : five()) EXPECT_EQ(l->getNumberOfRunningActions(), 1u);
    frames(15);
    // The fade starts from the opacity of 200 set in build(), so halfway through it is near 100;
    // the bounds allow some slack for frame timing. The second 15 frames complete it.
    for (rt::Label* l : five()) {
        EXPECT_GT(l->getOpacity(), 80);
        EXPECT_LT(l->getOpacity(), 120);
    }
    frames(15);
    for (rt::Label* l : five()) EXPECT_EQ(l->getOpacity(), 0);
}

TEST_F(ImageLabelTest, LabelsThatRemovedThemselvesAreLeftAlone) {
    build();
    // The fade lets the removal come some frames later, so the labels leave the parent by their
    // own action and not through Remove().
    label->Action(rt::Sequence::create(rt::FadeOut::create(0.1f), rt::RemoveSelf::create()));
    frames(10);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The getter yields nullptr once the label has gone, so the calls below have to cope with
    // labels that no longer exist.
    EXPECT_EQ(label->getMainLabel(), nullptr);
    label->Position(rt::Vec2(5.0f, 5.0f));
    label->Color(rt::Color3B(1, 2, 3));
    label->Remove(parent);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ImageLabelTest, RemoveTakesTheLabelsOnlyFromTheParentThatHoldsThem) {
    build();
    rt::Layer* stranger = rt::Layer::create();
    scene->addChild(stranger);
    // A layer in the same scene that does not hold the labels: asking it to remove them must leave
    // all five where they are.
    label->Remove(stranger);
    EXPECT_EQ(parent->getChildrenCount(), 5u);
    label->Remove(parent);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ImageLabelTest, WithoutItsMainLabelNothingIsPlacedAndEveryCallDoesNothing) {
    // Counts the labels asked for: the first request sees 0 and gets nullptr, later ones get real
    // labels. The lambda holds it by reference, so it has to live as long as the maker is in use.
    int made = 0;
    ImageLabel::setLabelMaker(
        [&made](const std::string& text, const std::string& font, float size) -> rt::Label* {
            // The first label made is the main one: its font "cannot be read".
            return made++ == 0 ? nullptr : rt::Label::createWithTTF(text, font, size);
        });
    // The copies can be made here, yet none may reach the parent or the getters: a rim without its
    // text must not appear.
    build();
    EXPECT_FALSE(label->isBuilt());
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(label->getMainLabel(), nullptr);
    for (int i = 0; i < ImageLabel::kCopies; ++i) EXPECT_EQ(label->getCopy(i), nullptr);

    // Each call runs with no labels behind it; the test passes if none of them crashes or adds a
    // child to the parent.
    label->String("x");
    label->Color(rt::Color3B(1, 2, 3));
    label->Anchor(rt::Vec2(1.0f, 1.0f));
    label->Scale(2.0f);
    label->Opacity(10);
    label->Visible(false);
    label->Alignment(rt::TextHAlignment::LEFT);
    label->Action(rt::FadeOut::create(0.2f));
    label->Position(rt::Vec2(3.0f, 4.0f));
    label->Remove(parent);
    frames(20);  // the copies it made go with the frame's release
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace shell_test
