// The single-line edit box: its length limit counts characters, not bytes; what typing,
// deleting and the return key tell the delegate; taps that start editing.
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "runtime/render/FontRegistry.h"
#include "runtime/ui/EditBox.h"
#include "runtime/ui/EditBoxDelegate.h"

namespace {

using render_test::RenderFixture;
using rt::EditBox;

// Drives an edit box through direct calls and taps, then checks the text it keeps, the events it
// sends and the pixels it draws. The fixture puts a box with a limit of eight into the scene and
// connects it to a recorder, which turns callbacks into strings in order of arrival, so comparing
// one vector checks both which events came and their sequence. A table of texts covers the limit
// and the dropping of bad input. Which box is being edited is shared state behind a static getter,
// so starting one box also affects another.
class RecordingDelegate : public rt::EditBoxDelegate {
  public:
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        events.push_back("changed " + text);
    }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
    std::vector<std::string> events;
};

// The naming popup's field: 8 characters at most, centred at (320, 568), 300 x 60.
class EditBoxes : public RenderFixture {
  protected:
    // The base SetUp has to run first, because the scene that receives the box belongs to the base
    // fixture.
    void SetUp() override {
        RenderFixture::SetUp();
        box = EditBox::create(rt::Size(300, 60), "main/main_popup/mainpopup_codenamebar.png");
        box->setPosition(rt::Vec2(320, 568));
        box->setMaxLength(8);
        box->setDelegate(&delegate);
        scene->addChild(box);
        frames(1);
    }
    EditBox* box = nullptr;
    RecordingDelegate delegate;
};

// One row: "before" is put in place with setText, "typed" goes through insertText, and "after" is
// the whole resulting text, not just the accepted part.
struct Typing {
    const char* name;
    const char* before;
    const char* typed;
    const char* after;
};

class EditBoxTyping : public EditBoxes, public ::testing::WithParamInterface<Typing> {};

TEST_P(EditBoxTyping, StopsAtEightCharactersWhateverTheirBytes) {
    box->setText(GetParam().before);
    box->insertText(GetParam().typed);
    EXPECT_EQ(box->getText(), GetParam().after);
}

// "Ren" plus six kana makes nine characters, so the last kana is cut, although the kept text is 18
// bytes long. Text set beyond the limit keeps its ten characters and takes no more. In the
// malformed row 0xFF and the lone lead byte 0xC3 go, the bracket after them stays, and the
// unfinished three-byte sequence at the end goes too.
INSTANTIATE_TEST_SUITE_P(
    Table, EditBoxTyping,
    ::testing::Values(Typing{"Latin", "", "Aldric", "Aldric"},
                      Typing{"LatinCut", "", "Bartholomew", "Bartholo"},
                      Typing{"KoreanEightFit", "", "가나다라마바사아", "가나다라마바사아"},
                      Typing{"KoreanCut", "", "가나다라마바사아자차", "가나다라마바사아"},
                      Typing{"JapaneseAfterLatin", "Ren", "たろうじろう", "Renたろうじろ"},
                      Typing{"FourByteCharacters", "", "😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀"},
                      Typing{"AlreadyFull", "12345678", "9", "12345678"},
                      Typing{"LongerSetTextIsKept", "abcdefghij", "k", "abcdefghij"},
                      Typing{"MalformedBytesDropped", "", "a\xff\xc3(b\xe2\x82", "a(b"},
                      Typing{"ControlCharactersDropped", "", "a\nb\tc\x1b", "abc"},
                      Typing{"SpacesCount", "", "         ", "        "}),
    [](const auto& info) { return std::string(info.param.name); });

// The characters take 1, 2, 3 and 4 bytes in UTF-8, so removing single bytes would leave broken
// text. The fifth deletion meets an empty box and must leave it empty.
TEST_F(EditBoxes, DeletingRemovesWholeCharacters) {
    box->setText("Aé가😀");
    const char* expected[] = {"Aé가", "Aé", "A", ""};
    for (const char* e : expected) {
        box->deleteBackward();
        EXPECT_EQ(box->getText(), e);
    }
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "");
}

// Inserting an empty string reports nothing. The entry "changed " with nothing after the space is
// the first deletion, which passes on the now empty text. Return closes the editing before it is
// reported, so "end" comes before "return".
TEST_F(EditBoxes, TheDelegateHearsBeginChangesReturnAndEnd) {
    box->beginEditing();
    EXPECT_EQ(EditBox::getEditingBox(), box);
    box->insertText("가");
    box->insertText("");
    box->deleteBackward();
    box->deleteBackward();  // nothing left: no change
    box->returnPressed();
    EXPECT_EQ(delegate.events,
              (std::vector<std::string>{"begin", "changed 가", "changed ", "end", "return"}));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(EditBox::getEditingBox(), nullptr);
}

TEST_F(EditBoxes, SetTextIsNotAChangeByThePlayer) {
    box->setText("Smith");
    EXPECT_TRUE(delegate.events.empty());
    EXPECT_EQ(box->getText(), "Smith");
}

// The box covers x 170 to 470 and y 538 to 598, so the tap at y 100 misses it. Ending this way
// sends "end" without "return".
TEST_F(EditBoxes, ATapOnTheBoxStartsEditingAndATapElsewhereEndsIt) {
    tap(320, 568);
    EXPECT_TRUE(box->isEditing());
    tap(320, 100);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(EditBoxes, OnlyOneBoxEditsAtATimeAndLeavingTheSceneEndsEditing) {
    RecordingDelegate other;
    EditBox* second = EditBox::create(rt::Size(100, 40));
    second->setDelegate(&other);
    scene->addChild(second);
    box->beginEditing();
    second->beginEditing();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"begin", "end"}));
    second->removeFromParent();
    EXPECT_EQ(other.events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(EditBox::getEditingBox(), nullptr);
}

// Placeholder and text use the same word and the same white, so any difference between their
// frames would come from the font, size or position.
TEST_F(EditBoxes, KeepsItsSettingsAndDrawsThePlaceholderOrTheText) {
    box->setPlaceHolder("Smith");
    box->setPlaceholderFontColor(rt::Color3B(255, 255, 255));
    box->setFont(rt::FontRegistry::kCjkFont, 20.0f);
    box->setFontColor(rt::Color3B(255, 255, 255));
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    EXPECT_EQ(box->getReturnType(), EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getFontSize(), 20.0f);
    EXPECT_EQ(box->getFontName(), rt::FontRegistry::kCjkFont);
    SDL_Surface* placeholder = render();
    box->setText("Smith");
    SDL_Surface* text = render();
    box->setText("Other");
    SDL_Surface* other = render();
    // The same word in the same colour draws the same; another word does not.
    const auto same = [](SDL_Surface* a, SDL_Surface* b) {
        // These are the box's 300 columns, 320 minus 150 up to 320 plus 150, read along its middle
        // row.
        for (int x = 170; x < 470; ++x)
            if (designPixel(a, x, 568) != designPixel(b, x, 568)) return false;
        return true;
    };
    EXPECT_TRUE(same(placeholder, text));
    EXPECT_FALSE(same(text, other));
    for (SDL_Surface* s : {placeholder, text, other}) SDL_FreeSurface(s);
}

}  // namespace
