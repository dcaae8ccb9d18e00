// A single-line text field standing in for the device's edit box and on-screen keyboard. Text is
// UTF-8; the maximum length counts characters (code points), not bytes, so Korean or Japanese
// names get as many letters as Latin ones. The desktop window and tests type through
// beginEditing / insertText / deleteBackward / returnPressed; a tap on the box begins editing.
// It draws a panel (or its background picture stretched over its size) showing the text, or the
// placeholder in its own colour while the text is empty.
#pragma once

#include <string>

#include "runtime/base/Ref.h"
#include "runtime/render/TextLayout.h"
#include "runtime/scene/Node.h"
#include "runtime/ui/PanelPicture.h"

namespace rt {

class EditBoxDelegate;
class EventListenerTouchOneByOne;
class Event;
class Texture;
class Touch;

class EditBox : public Node {
  public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // `backgroundFile` empty: a plain panel. The picture is stretched over the box.
    static EditBox* create(const Size& size, const std::string& backgroundFile = std::string());
    bool init(const Size& size, const std::string& backgroundFile);
    ~EditBox() override;

    // The box being edited, if any (the window sends typed text there).
    static EditBox* getEditingBox();

    // Sets the text as given (malformed UTF-8 bytes and line breaks dropped); the maximum length
    // applies to typing, not to text set here.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFontColor(const Color3B& color) { placeholderColor_ = Color4B(color, 255); }
    void setPlaceholderFontColor(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getPlaceholderFontColor() const { return placeholderColor_; }
    void setFont(const std::string& fontFile, float fontSize);
    void setFontName(const std::string& fontFile) { fontFile_ = fontFile; }
    void setFontSize(float fontSize) { fontSize_ = fontSize; }
    const std::string& getFontName() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { fontColor_ = Color4B(color, 255); }
    void setFontColor(const Color4B& color) { fontColor_ = color; }
    const Color4B& getFontColor() const { return fontColor_; }
    // Characters the player may type; 0 or less: no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // Starts editing (ending any other box's); tells the delegate.
    void beginEditing();
    // Ends editing, if under way; tells the delegate.
    void endEditing();
    bool isEditing() const;
    // Appends as much of `text` as the maximum length leaves room for, dropping malformed bytes
    // and control characters; tells the delegate when the text changed.
    void insertText(const std::string& text);
    // Removes the last character.
    void deleteBackward();
    // The return key: editing ends, then the delegate hears of the return.
    void returnPressed();

    void onEnter() override;
    void onExit() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* kindName() const override { return "EditBox"; }

  protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    EditBox() = default;

  private:
    void changeText(const std::string& text);
    // The text as drawn: bullets for a password, the placeholder when empty.
    std::string shownText(bool* isPlaceholder) const;

    std::string text_;
    std::string placeholder_;
    std::string fontFile_;
    float fontSize_ = 20.0f;
    Color4B fontColor_ = Color4B::WHITE;
    Color4B placeholderColor_{166, 166, 166, 255};
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;

    Texture* background_ = nullptr;
    PanelPicture panel_;
    Texture* textPicture_ = nullptr;
    std::string textPictureKey_;
    WeakPtr<EventListenerTouchOneByOne> touchListener_;
};

}  // namespace rt
