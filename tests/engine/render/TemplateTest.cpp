// Drawing components made from template settings, and name paths inside a template.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/ObjectPath.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Text.h"

namespace engine {
namespace {

// Builds components from JSON by type name and checks what they report afterwards. Make asks the
// registry for a factory, runs it on a game object and casts the result to the expected class. A
// canvas takes a second step: after its factory has run, its binder gets the same JSON and the
// template's root, so that the camera path can be resolved. The last test drives that kind of path
// lookup alone, with a tree of its own.
class TemplateTest : public ::testing::Test {
protected:
    // The factories have to be registered before a test looks one up by name.
    void SetUp() override { RegisterRenderComponents(); }
    template <class T>
    T* Make(GameObject* o, const char* type, const char* json) {
        // An unknown type records a failure and gives null, since ASSERT cannot be used in a
        // function that returns a value. A component of another class gives null too, through the
        // cast.
        const auto* factory = ComponentRegistry::FindFactory(type);
        EXPECT_NE(factory, nullptr) << type;
        return factory ? dynamic_cast<T*>((*factory)(*o, nlohmann::json::parse(json))) : nullptr;
    }
    // Constructed before SetUp runs and destroyed after the test body, so it is alive whenever a
    // test makes objects.
    Application app;
};

TEST_F(TemplateTest, SettingsReachTheComponents) {
    GameObject* o = GameObject::CreateRect("o");
    auto* text = Make<Text>(o, "Text", R"({"text":"Hi","fontSize":32,"alignment":"middleRight","color":"#ff000080",
        "wrap":false,"bestFit":true,"minSize":12,"maxSize":50,"lineSpacing":1.5,"fontStyle":"bold","raycastTarget":false})");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Hi");
    EXPECT_EQ(text->fontSize(), 32);
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleRight);
    // Hex 80 is 128, and 128 / 255 is about 0.502, hence a tolerance of 0.01.
    EXPECT_NEAR(text->color().a, 0.5f, 0.01f);
    EXPECT_FALSE(text->wrap());
    EXPECT_TRUE(text->bestFit());
    EXPECT_EQ(text->minSize(), 12);
    EXPECT_EQ(text->maxSize(), 50);
    EXPECT_EQ(text->fontStyle(), Text::FontStyle::Bold);
    EXPECT_FALSE(text->raycastTarget());

    auto* scaler =
        Make<CanvasScaler>(o, "CanvasScaler", R"({"referenceResolution":[1280,720],"screenMatchMode":"expand"})");
    EXPECT_EQ(scaler->referenceResolution(), Vector2(1280, 720));
    EXPECT_EQ(scaler->matchMode(), CanvasScaler::MatchMode::Expand);
    auto* group = Make<CanvasGroup>(o, "CanvasGroup", R"({"alpha":0.25,"blocksRaycasts":false})");
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FALSE(group->blocksRaycasts());
    auto* image =
        Make<Image>(o, "Image", R"({"type":"filled","fillAmount":0.3,"fillMethod":"vertical","color":[0,1,0]})");
    EXPECT_EQ(image->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    // Three numbers are enough for a colour; alpha is then 1.
    EXPECT_EQ(image->color(), (Color{0, 1, 0, 1}));
    // A two-number array fills a range, the second number being its max, while this vector is
    // written as an object with x and y.
    auto* fx = Make<ParticleSystem>(o, "ParticleSystem", R"({"burst":7,"lifetime":[0.5,2],"gravity":{"x":1,"y":-2}})");
    EXPECT_EQ(fx->settings().burst, 7);
    EXPECT_FLOAT_EQ(fx->settings().lifetime.max, 2);
    EXPECT_EQ(fx->settings().gravity, Vector2(1, -2));
}

TEST_F(TemplateTest, WrongSettingsKeepTheirDefaultsAndAreLogged) {
    GameObject* o = GameObject::CreateRect("o");
    Log::CaptureStart();
    // Four settings are wrong in different ways: a string for a number, an unknown anchor name, a
    // colour with too few digits and a number for a boolean. The valid text beside them must still
    // be applied.
    auto* text =
        Make<Text>(o, "Text", R"({"fontSize":"big","alignment":"sideways","color":"#12","wrap":1,"text":"ok"})");
    // Settings that are not an object at all still give a component; the log is then searched for
    // the type name alone, as there is no key to blame.
    auto* image = Make<Image>(o, "Image", R"([1,2,3])");
    const std::string log = Log::CaptureStop();
    ASSERT_TRUE(text && image);
    EXPECT_EQ(text->fontSize(), 28);
    EXPECT_EQ(text->alignment(), TextAnchor::UpperLeft);
    EXPECT_EQ(text->color(), Color::White());
    EXPECT_TRUE(text->wrap());
    EXPECT_EQ(text->text(), "ok");
    for (const char* key : {"Text.fontSize", "Text.alignment", "Text.color", "Text.wrap", "Image"})
        EXPECT_NE(log.find(key), std::string::npos) << key;
}

TEST_F(TemplateTest, CanvasBindsItsCameraByPath) {
    GameObject* root = GameObject::CreateRect("Main");
    GameObject* camObj = GameObject::Create("TableCamera", root);
    auto* cam = camObj->AddComponent<Camera>();
    GameObject* table = GameObject::CreateRect("Table", root);
    // The path starts at the object that carries the canvas: from Table up to Main, then down to
    // TableCamera.
    const auto json = nlohmann::json::parse(R"({"renderMode":"camera","camera":"../TableCamera","sortingOrder":-1})");
    auto* canvas = dynamic_cast<Canvas*>((*ComponentRegistry::FindFactory("Canvas"))(*table, json));
    ASSERT_TRUE(canvas);
    (*ComponentRegistry::FindBinder("Canvas"))(*canvas, json, *root);
    EXPECT_EQ(canvas->renderMode(), Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->sortingOrder(), -1);
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Camera>()->SetDepth(-5);  // the main camera now, but not the bound one
    EXPECT_EQ(canvas->camera(), cam);
}

TEST(ObjectPathTest, ResolvesRelativeAndRootPaths) {
    Application app;
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* group = GameObject::Create("Group", panel);
    GameObject* toggle = GameObject::Create("Toggle", panel);
    GameObject* mark = GameObject::Create("Mark", toggle);
    struct Case {
        GameObject* self;
        const char* path;
        GameObject* expected;
    };
    // Paths that begin with a dot start at self, the others at the root, with or without a leading
    // slash: Panel/Toggle/Mark is found from mark although mark has no children. Climbing above
    // the root gives null, as does a name that does not exist.
    const Case cases[] = {
        {toggle, "../Group", group},
        {toggle, ".", toggle},
        {toggle, "./Mark", mark},
        {toggle, "..", panel},
        {mark, "../../Group", group},
        {mark, "/", root},
        {mark, "/Panel/Group", group},
        {mark, "Panel/Toggle/Mark", mark},
        {mark, "Panel/Nothing", nullptr},
        {mark, "", nullptr},
        {root, "..", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(ObjectPath::Resolve(*c.self, *root, c.path), c.expected) << c.path;
}

}  // namespace
}  // namespace engine
