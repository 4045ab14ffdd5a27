/*
 * Keeps a line of UTF-8 text, typed and erased at its end, and mirrors it into a text, a
 * placeholder and a caret through Show. A tap activates the field, which takes the EventSystem's
 * text focus; typed text and keys then arrive through OnTextInput and OnKeyPress. Enter, Escape, a
 * press elsewhere and disabling all lead to EndEdit, where focused_ lets the end listeners run
 * once per edit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphic.h"
#include "engine/render/Text.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

EventSystem* Events() {
    Application* app = Application::Instance();
    return app ? app->FindService<EventSystem>() : nullptr;
}

// The length in bytes of the UTF-8 character that starts with this byte (1 for a stray byte).
size_t CharLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Counts characters, not bytes: "a€" is the four bytes 61 E2 82 AC and gives 2.
int CharCount(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); i += CharLength(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

}  // namespace

InputField::~InputField() {
    if (EventSystem* events = Events()) events->ReleaseTextFocus(this);
}

// Text already held is filtered again, without onValueChanged: "a1b2" becomes "12" under Digits.
void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Set(text_, false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Set(text_, false);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_.reset(text);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_.reset(placeholder);
    Show();
}

void InputField::SetCaret(Graphic* caret) {
    caret_.reset(caret);
    // The caret is placed from the left edge of its parent, the text's rectangle.
    if (caret)
        if (auto* r = dynamic_cast<RectTransform*>(caret->gameObject()->transform()))
            r->SetAnchors({0, 0.5f}, {0, 0.5f});
    Show();
}

// Returns the part of typed that fits after held characters. Filtered characters do not count
// towards the limit: with Digits, a limit of 4 and 2 held, "1a23" gives "12".
std::string InputField::Accepted(std::string_view typed, int held) const {
    std::string out;
    int count = held;
    for (size_t i = 0; i < typed.size();) {
        const size_t len = std::min(CharLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        const std::string_view ch = typed.substr(i, len);
        i += len;
        if (ch.size() == 1 && (ch[0] == '\n' || ch[0] == '\r' || ch[0] == '\t' || ch[0] < 0x20)) continue;
        if (contentType_ == ContentType::Digits && !(ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9')) continue;
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        out += ch;
        ++count;
    }
    return out;
}

void InputField::Set(std::string_view text, bool notify) {
    std::string kept = Accepted(text, 0);
    // Compared after filtering, so text that comes out the same neither redraws nor notifies.
    if (kept == text_) return;
    text_ = std::move(kept);
    Show();
    if (notify) {
        const std::string copy = text_;
        onValueChanged_.Invoke(copy);
    }
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable() || !gameObject()->activeInHierarchy()) return;
    EventSystem* events = Events();
    if (!events) return;
    // Set before SetTextFocus, which may run the previous field's end listeners; they already find
    // this one focused.
    focused_ = true;
    events->SetTextFocus(gameObject(), this);
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    if (EventSystem* events = Events()) events->ReleaseTextFocus(this);
    EndEdit(false);
}

void InputField::EndEdit(bool submit) {
    if (!focused_) return;
    // Cleared before the listeners run, so one that deactivates the field does not end the edit
    // twice.
    focused_ = false;
    Show();
    const std::string copy = text_;
    if (submit) onSubmit_.Invoke(copy);
    onEndEdit_.Invoke(copy);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(std::string_view typed) {
    if (!focused_ || !IsInteractable()) return;
    const std::string add = Accepted(typed, CharCount(text_));
    if (add.empty()) return;
    text_ += add;
    Show();
    const std::string copy = text_;
    onValueChanged_.Invoke(copy);
}

bool InputField::OnKeyPress(Key key, bool, bool) {
    if (!focused_) return false;
    switch (key) {
        case Key::Backspace:
            if (!text_.empty() && IsInteractable()) {
                // Steps back over UTF-8 continuation bytes (10xxxxxx) to erase a whole character:
                // in 61 E2 82 AC start goes from 3 to 1, leaving "a".
                size_t start = text_.size() - 1;
                while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
                text_.erase(start);
                Show();
                const std::string copy = text_;
                onValueChanged_.Invoke(copy);
            }
            return true;
        case Key::Enter:
            // Released before EndEdit, so a listener that activates this field again keeps the new
            // focus.
            if (EventSystem* events = Events()) events->ReleaseTextFocus(this);
            EndEdit(true);
            return true;
        case Key::Escape:
        case Key::Back:
            if (EventSystem* events = Events()) events->ReleaseTextFocus(this);
            // The typed text stays; only onSubmit is left out.
            EndEdit(false);
            return true;
        default: return true;  // letters are typed, not shortcuts, while the field has the focus
    }
}

void InputField::OnFocusLost() { EndEdit(false); }

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent_.get()) {
        if (t->text() != text_) t->SetText(text_);
    }
    if (Graphic* p = placeholder_.get()) p->gameObject()->SetActive(text_.empty() && !focused_);
    if (Graphic* c = caret_.get()) c->gameObject()->SetActive(focused_);
}

void InputField::LateUpdate() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // The caret follows the end of the text (its width is known only once laid out).
    Text* t = textComponent_.get();
    Graphic* c = caret_.get();
    if (!t || !c) return;
    auto* caretRect = dynamic_cast<RectTransform*>(c->gameObject()->transform());
    if (!caretRect) return;
    const float width = t->rectTransform()->rect().width;
    const float used = std::min(width, t->preferredWidth());
    // Finds the right end of the text. With width 200, preferred width 80 and a fraction of 0.5, x
    // is 0.5 * 120 + 80 = 140. Text wider than the rectangle puts the caret at its right edge.
    const float x = AnchorFractionX(t->alignment()) * (width - used) + used;
    const Vector2 at{std::clamp(x, 0.0f, width), caretRect->anchoredPosition().y};
    if (caretRect->anchoredPosition().x != at.x) caretRect->SetAnchoredPosition(at);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnDestroy() {
    if (EventSystem* events = Events()) events->ReleaseTextFocus(this);
    // Ends the edit without calling its listeners; a later EndEdit then does nothing.
    focused_ = false;
}

}  // namespace engine
