// Interface controls made from template settings, with their references bound by name path.
#include "UiFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiComponents.h"

namespace engine::test {
namespace {

// Builds interface controls from JSON through the component registry and checks the result. Make
// runs a type's factory, which applies plain settings; Bind then runs its binder with the same
// JSON to resolve references to other objects. Bind has to come second, once the objects named by
// the paths exist. A path with ./ or ../ starts at the component's own object, one with a leading
// / at the root given to Bind.
class UiTemplateTest : public UiFixture {
protected:
    // Runs before each test, so registration is repeated when several of these tests share a
    // process.
    void SetUp() override { RegisterUiComponents(); }
    // EXPECT_NE rather than ASSERT_NE, because GoogleTest's fatal checks can't be used in a
    // function that returns a value. Callers cast the result to a fixed class without a check, so
    // the type name and the cast must agree.
    Component* Make(GameObject* o, const char* type, const nlohmann::json& j) {
        const auto* f = ComponentRegistry::FindFactory(type);
        EXPECT_NE(f, nullptr) << type;
        return f ? (*f)(*o, j) : nullptr;
    }
    // A type without a binder is passed over silently here; a lost binder shows only in the
    // callers' checks on the references.
    void Bind(Component* c, const char* type, const nlohmann::json& j, GameObject* root) {
        if (const auto* b = ComponentRegistry::FindBinder(type)) (*b)(*c, j, *root);
    }
};

TEST_F(UiTemplateTest, TogglesJoinTheirGroupByPath) {
    GameObject* panel = GameObject::CreateRect("Panel", canvas);
    GameObject* groupObj = GameObject::CreateRect("Group", panel);
    Make(groupObj, "ToggleGroup", {{"allowSwitchOff", false}});
    std::vector<Toggle*> toggles;
    for (const char* name : {"A", "B"}) {
        GameObject* t = GameObject::CreateRect(name, panel);
        GameObject* mark = GameObject::CreateRect("Mark", t);
        mark->AddComponent<Image>();
        // From Panel/A, ../Group climbs to Panel and down to its sibling Group, while ./Mark is a
        // child of the toggle itself. Only B starts on.
        const nlohmann::json j = {{"isOn", std::string(name) == "B"}, {"group", "../Group"}, {"graphic", "./Mark"}};
        auto* toggle = static_cast<Toggle*>(Make(t, "Toggle", j));
        // A joins while no toggle in the group is on and allowSwitchOff is false; it must still
        // stay off, and B must still be on after joining.
        Bind(toggle, "Toggle", j, canvas);
        toggles.push_back(toggle);
    }
    auto* group = groupObj->GetComponent<ToggleGroup>();
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(toggles[0]->graphic(), toggles[0]->gameObject()->FindChild("Mark")->GetComponent<Image>());
    // An off toggle keeps its mark object but fades it to alpha 0.
    EXPECT_EQ(toggles[0]->graphic()->crossFadeAlpha(), 0);
}

TEST_F(UiTemplateTest, AFieldBindsItsTextAndKeepsItsSettings) {
    GameObject* root = GameObject::CreateRect("Field", canvas);
    GameObject* label = GameObject::CreateRect("Text", root);
    label->AddComponent<Text>();
    GameObject::CreateRect("Caret", label)->AddComponent<Image>();
    // The text goes through the field's own rules: a1234 loses the letter, then the limit of 3
    // leaves 123. The limit alone would cut it to a12.
    const nlohmann::json j = {{"contentType", "digits"},
                              {"characterLimit", 3},
                              {"text", "a1234"},
                              {"textComponent", "/Text"},
                              {"caret", "/Text/Caret"}};
    auto* field = static_cast<InputField*>(Make(root, "InputField", j));
    Bind(field, "InputField", j, root);
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(field->textComponent(), label->GetComponent<Text>());
    // The text was set in Make, before the field knew its label, so binding has to bring the label
    // up to date.
    EXPECT_EQ(label->GetComponent<Text>()->text(), "123");
    ASSERT_NE(field->caret(), nullptr);
    EXPECT_FALSE(field->caret()->gameObject()->activeSelf());  // shown only while typing
}

TEST_F(UiTemplateTest, SettingsAndReferencesOfTheOtherControls) {
    GameObject* root = GameObject::CreateRect("Root", canvas);
    GameObject* icon = GameObject::CreateRect("Icon", root);
    icon->AddComponent<Image>();
    const nlohmann::json bj = {{"interactable", false},
                               {"transition", "colorTint"},
                               {"targetGraphic", "/Icon"},
                               {"colors", {{"pressed", "#808080"}, {"fadeDuration", 0}}}};
    auto* button = static_cast<Button*>(Make(root, "Button", bj));
    Bind(button, "Button", bj, root);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(button->targetGraphic(), icon->GetComponent<Image>());
    // 0x80 is 128, and 128 / 255 is about 0.502, hence the tolerance.
    EXPECT_NEAR(button->colors().pressed.r, 0.5f, 0.01f);
    EXPECT_EQ(button->colors().fadeDuration, 0);

    GameObject* list = GameObject::CreateRect("List", root);
    GameObject* content = GameObject::CreateRect("Content", list);
    const nlohmann::json sj = {{"content", "./Content"}, {"horizontal", false}, {"movementType", "clamped"}};
    auto* scroll = static_cast<ScrollRect*>(Make(list, "ScrollRect", sj));
    Bind(scroll, "ScrollRect", sj, root);
    EXPECT_EQ(scroll->content(), content->transform());
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);

    // Padding is a list whose second entry is the right side and whose fourth is the bottom, so 1,
    // 2, 3, 4 gives right 2 and bottom 4. No Bind follows, as these settings name no other object.
    auto* row = static_cast<HorizontalLayoutGroup*>(Make(
        content, "HorizontalLayoutGroup",
        {{"padding", {1, 2, 3, 4}}, {"spacing", 6}, {"childAlignment", "LowerRight"}, {"childControlWidth", false}}));
    EXPECT_EQ(row->padding().right, 2);
    EXPECT_EQ(row->padding().bottom, 4);
    EXPECT_EQ(row->spacing(), 6);
    EXPECT_EQ(row->childAlignment(), TextAnchor::LowerRight);
    EXPECT_FALSE(row->childControlWidth());
    // Not in the JSON, so this checks that an absent setting keeps its default.
    EXPECT_TRUE(row->childControlHeight());
    auto* grid = static_cast<GridLayoutGroup*>(Make(GameObject::CreateRect("G", root), "GridLayoutGroup",
                                                    {{"cellSize", {96, 134}},
                                                     {"constraint", "fixedRowCount"},
                                                     {"constraintCount", 7},
                                                     {"startCorner", "lowerLeft"}}));
    EXPECT_EQ(grid->cellSize(), Vector2(96, 134));
    EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedRowCount);
    EXPECT_EQ(grid->constraintCount(), 7);
    EXPECT_EQ(grid->startCorner(), GridLayoutGroup::Corner::LowerLeft);
}

TEST_F(UiTemplateTest, PathsThatNameNothingAreLoggedAndLeftUnbound) {
    GameObject* root = GameObject::CreateRect("Root", canvas);
    GameObject* t = GameObject::CreateRect("T", root);
    // Two different failures: a well-formed path to an object that doesn't exist, and a number
    // where a path belongs. The log has to quote the path for the first and name the type and
    // setting for the second.
    const nlohmann::json j = {{"group", "../Missing"}, {"graphic", 5}};
    // The capture spans both Make and Bind, so the messages count whichever step logs them.
    engine::Log::CaptureStart();
    auto* toggle = static_cast<Toggle*>(Make(t, "Toggle", j));
    Bind(toggle, "Toggle", j, root);
    const std::string log = engine::Log::CaptureStop();
    EXPECT_EQ(toggle->group(), nullptr);
    EXPECT_EQ(toggle->graphic(), nullptr);
    EXPECT_NE(log.find("../Missing"), std::string::npos);
    EXPECT_NE(log.find("Toggle.graphic"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
