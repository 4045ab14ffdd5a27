// The text field through the event path: focus by tap, typing, the digits-only filter, the limit,
// Backspace, Enter, and the keys it keeps from shortcuts.
#include "UiFixture.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace engine::test {
namespace {

// Drives an InputField with queued pointer, text and key events and checks its text, focus, caret
// and callbacks. The constructor builds the field with its label, hint and caret, and a Button to
// tap elsewhere. Type and Key queue one event and run the frame in which the field reacts to it. A
// test has to tap the field before it can type into it.
class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        GameObject* o = Box(canvas, "field", 360, 300, 400, 80);
        field = o->AddComponent<InputField>();
        GameObject* label = GameObject::CreateRect("Text", o);
        RT(label)->SetAnchors({0, 0}, {1, 1});
        RT(label)->SetSizeDelta({0, 0});
        text = label->AddComponent<Text>();
        // The label, hint and caret take no raycasts, so a tap at the field's centre lands on the
        // field's own box.
        text->SetRaycastTarget(false);
        GameObject* hint = GameObject::CreateRect("Placeholder", o);
        placeholder = hint->AddComponent<Text>();
        placeholder->SetRaycastTarget(false);
        GameObject* bar = Box(label, "Caret", 0, 0, 3, 40);
        bar->GetComponent<Image>()->SetRaycastTarget(false);
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        field->SetCaret(bar->GetComponent<Image>());
        field->onSubmit().AddListener([this](const std::string& s) { submitted.push_back(s); });
        field->onEndEdit().AddListener([this](const std::string&) { ++ends; });
        Box(canvas, "elsewhere", 360, 900, 200, 80)->AddComponent<Button>();
    }
    void Type(const std::string& s) {
        events().PushText(s);
        Frame();
    }
    // This function hides the enum of the same name, hence engine::Key for the parameter.
    // Key::Backspace still works in the tests because lookup before :: ignores functions.
    void Key(engine::Key k) {
        events().PushKey(k);
        Frame();
    }
    bool CaretShown() const { return field->caret()->gameObject()->activeSelf(); }

    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    // GoogleTest builds a new fixture object for each test, so both records start empty.
    std::vector<std::string> submitted;
    int ends = 0;
};

TEST_F(InputFieldTest, TypesOnlyAfterATapAndSubmitsOnEnter) {
    Type("12");
    EXPECT_EQ(field->text(), "");  // not focused: typing goes nowhere
    EXPECT_TRUE(placeholder->gameObject()->activeSelf());
    EXPECT_FALSE(CaretShown());

    Tap(360, 300);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(events().textInputWanted());
    EXPECT_TRUE(CaretShown());
    EXPECT_FALSE(placeholder->gameObject()->activeSelf());
    Type("4é2");
    // 4é2 is four bytes in UTF-8. The first Backspace leaves 4é; the second has to remove both
    // bytes of é, or half a character would stay behind the 4.
    Key(Key::Backspace);
    Key(Key::Backspace);
    EXPECT_EQ(field->text(), "4");  // the two-byte character went whole
    Type("71");
    EXPECT_EQ(text->text(), "471");
    Key(Key::Enter);
    EXPECT_EQ(submitted, std::vector<std::string>{"471"});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(events().textInputWanted());
    EXPECT_FALSE(CaretShown());
}

TEST_F(InputFieldTest, DigitsOnlyAndTheLimitKeepWhatFits) {
    // A limit of 0 means none, and a limit counts characters, not bytes: of äöüß it keeps three
    // letters, which are six bytes. Standard drops the tab but keeps the space.
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed, kept;
    } cases[] = {
        {InputField::ContentType::Standard, 0, "n 12\tä", "n 12ä"},
        {InputField::ContentType::Digits, 0, "n-12.5x", "125"},
        {InputField::ContentType::Digits, 4, "123456", "1234"},
        {InputField::ContentType::Standard, 3, "äöüß", "äöü"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText("");
        Tap(360, 300);
        Type(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        Type("9");  // nothing past the limit
        if (c.limit) {
            EXPECT_EQ(field->text(), c.kept);
        }
        field->DeactivateInputField();
    }
    field->SetContentType(InputField::ContentType::Digits);
    field->SetCharacterLimit(4);
    // The filter has to come before the limit: 12ab34567 becomes 1234567, then 1234. Cutting to
    // four first would leave 12ab, and so only 12.
    field->SetText("12ab34567");  // set from code, kept as typing would keep it
    EXPECT_EQ(field->text(), "1234");
}

TEST_F(InputFieldTest, KeysStayWithTheFieldWhileFocused) {
    int backs = 0;
    events().AddBackKeyListener([&] { return ++backs > 0; });
    Tap(360, 300);
    events().PushKey(Key::N);
    Frame();
    EXPECT_FALSE(events().KeyDown(Key::N));  // a letter while typing is no shortcut
    Key(Key::Escape);                        // ends editing, and is no back key
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(submitted.empty());
    // The same key as before, now without focus, shows that it was the editing that held it back.
    events().PushKey(Key::N);
    Frame();
    EXPECT_TRUE(events().KeyDown(Key::N));
    Key(Key::Escape);
    EXPECT_EQ(backs, 1);
}

TEST_F(InputFieldTest, APressElsewhereOrLosingTheObjectEndsEditing) {
    Tap(360, 300);
    Type("5");
    Tap(360, 900);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, 1);
    Type("6");
    EXPECT_EQ(field->text(), "5");

    Tap(360, 300);
    field->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(events().textInputWanted());
    field->gameObject()->SetActive(true);
    // Focus is taken again so that the object is destroyed in the middle of an edit. After that
    // frame, field points to a destroyed component, so the checks ask only events().
    Tap(360, 300);
    GameObject::Destroy(field->gameObject());
    Frame();
    EXPECT_FALSE(events().textInputWanted());
    Type("7");  // nothing left to receive it
}

}  // namespace
}  // namespace engine::test
