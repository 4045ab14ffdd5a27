// A one-line text field: a tap focuses it, typed text goes in, Backspace takes out, Enter submits.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"
#include "engine/ui/TextInputHandler.h"

namespace engine {

class Graphic;
class Text;

// Typed text comes through the event system's text focus (EventSystem::SetTextFocus), which the
// platform fills from its own text input; while focused the field takes every key it is given, so
// shortcuts do not fire under typing. Enter submits (onSubmit) and ends editing, Escape or the back
// key end it without submitting; a press outside ends it too. Each end calls onEndEdit. The shown
// text is textComponent; placeholder shows while the text is empty; the caret (a graphic, put
// a child of textComponent's object) stands after the last character while focused.
class InputField : public Selectable, public PointerClickHandler, public TextInputHandler {
public:
    enum class ContentType { Standard, Digits };

    ~InputField() override;

    const std::string& text() const { return text_; }
    // Sets the text as typing would keep it (filtered by the content type, cut at the limit).
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    // Characters (not bytes) the text may hold; 0 is no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);
    Graphic* caret() const { return caret_.get(); }
    void SetCaret(Graphic* caret);

    bool isFocused() const { return focused_; }
    // Takes the text focus (as a tap does), or gives it up (as a press elsewhere does).
    void ActivateInputField();
    void DeactivateInputField();

    Signal<const std::string&>& onValueChanged() { return onValueChanged_; }
    Signal<const std::string&>& onSubmit() { return onSubmit_; }
    Signal<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnTextInput(std::string_view text) override;
    bool OnKeyPress(Key key, bool ctrl, bool shift) override;
    void OnFocusLost() override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(std::string_view text, bool notify);
    // What of the typed text this field keeps, cut to fit after `held` characters already there.
    std::string Accepted(std::string_view typed, int held) const;
    void EndEdit(bool submit);
    void Show();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Graphic> caret_;
    Signal<const std::string&> onValueChanged_, onSubmit_, onEndEdit_;
};

}  // namespace engine
