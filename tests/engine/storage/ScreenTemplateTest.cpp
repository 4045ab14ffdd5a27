// Screen templates: trees made inactive, bound by name path, then woken; bad parts are skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Notes in Awake() what was already in place, so a test can prove afterwards that children and
// references came before waking.
class Marker : public Behaviour {
public:
    int value = 0;
    GameObject* target = nullptr;
    bool targetKnownAtAwake = false;
    // Stays -1 if Awake() never ran, which no real child count can equal.
    int childrenAtAwake = -1;
    void Awake() override {
        targetKnownAtAwake = target != nullptr;
        childrenAtAwake = static_cast<int>(gameObject()->childCount());
    }
};

class ScreenTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Write() needs this folder to exist, as an ofstream does not create directories.
        fs::create_directories(root_ / "Prefabs");
        Resources::SetRoot(root_);
        // The cache outlives a single test, and tests reuse names such as Prefabs/Row with
        // different text.
        ScreenTemplate::ClearCache();
        // Two steps are registered. The first makes the component and reads its plain values; the
        // second resolves names against a root and so needs the tree to be built already.
        ComponentRegistry::Register(
            "Marker",
            [](GameObject& go, const nlohmann::json& s) {
                auto* m = go.AddComponent<Marker>();
                // value() gives the default for a missing key but throws if the key holds a type
                // that does not convert, as "value":"x" does in the wrong-type cases.
                m->value = s.value("value", 0);
                return m;
            },
            [](Component& c, const nlohmann::json& s, GameObject& root) {
                // The cast holds because the first function makes nothing but Marker objects.
                static_cast<Marker&>(c).target = root.FindChild(s.value("target", std::string()));
            });
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }

    fhtest::TempFolder folder_{"templates"};
    const fs::path root_ = folder_.path();
    Application app;
};

TEST_F(ScreenTemplateTest, BuildsTheTreeBindsThenWakes) {
    Write("Prefabs/Row.json", R"({"name":"Row","rect":true,"size":[100,20],
        "children":[{"name":"Label","rect":true}]})");
    // The target runs through an included template by the name given at the include: "First"
    // replaces the template's own "Row", and "Label" comes from Row.json.
    Write("Prefabs/Panel.json", R"({"name":"Panel","rect":true,"size":[720,1280],
        "components":[{"component":"Marker","value":7,"target":"Rows/First/Label"}],
        "children":[
          {"name":"Rows","children":[
             {"template":"Prefabs/Row","name":"First","anchoredPosition":[0,-40]},
             {"template":"Prefabs/Row","name":"Second","active":false}]},
          {"name":"Hidden","active":false}]})");

    GameObject* panel = ScreenTemplate::Instantiate("Prefabs/Panel");
    ASSERT_NE(panel, nullptr);
    auto* marker = panel->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->value, 7);
    EXPECT_TRUE(marker->targetKnownAtAwake);
    // Rows and Hidden: direct children only, and an inactive one counts too.
    EXPECT_EQ(marker->childrenAtAwake, 2);
    EXPECT_EQ(marker->target, panel->FindChild("Rows/First/Label"));

    GameObject* first = panel->FindChild("Rows/First");
    ASSERT_NE(first, nullptr);
    // The offset is set at the include, not in Row.json, so this shows that the including node's
    // values are applied to the copy. The cast relies on the template's "rect":true.
    EXPECT_EQ(static_cast<RectTransform*>(first->transform())->anchoredPosition(), Vector2(0, -40));
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_FALSE(panel->FindChild("Rows/Second")->activeSelf());
    EXPECT_FALSE(panel->FindChild("Hidden")->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(ScreenTemplateTest, InstantiatesUnderAParent) {
    Write("Prefabs/Card.json", R"({"name":"Card","position":[1,2,0],"scale":[2,2,1]})");
    GameObject* table = GameObject::Create("Table");
    GameObject* a = ScreenTemplate::Instantiate("Prefabs/Card", table);
    // Position and scale are checked on this second copy, which must be as complete as the first.
    GameObject* b = ScreenTemplate::Instantiate("Prefabs/Card", table);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(table->childCount(), 2u);
    EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(b->transform()->localScale(), Vector3(2, 2, 1));
}

TEST_F(ScreenTemplateTest, BadTemplatesAndPartsAreLoggedNotFatal) {
    Write("Prefabs/Broken.json", "{ not json");
    // Three faults in one node: a text as position, an unknown component and a number as child.
    // "Kept" follows the bad child, so finding it shows that the list was read to its end.
    Write("Prefabs/Odd.json", R"({"name":"Odd","position":"here","components":[{"component":"NoSuchThing"}],
        "children":[3, {"name":"Kept"}]})");
    Write("Prefabs/Loop.json", R"({"name":"Loop","children":[{"template":"Prefabs/Loop"}]})");
    Log::CaptureStart();
    EXPECT_EQ(ScreenTemplate::Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_EQ(ScreenTemplate::Instantiate("Prefabs/Broken"), nullptr);
    EXPECT_EQ(ScreenTemplate::Instantiate("../outside"), nullptr);
    GameObject* odd = ScreenTemplate::Instantiate("Prefabs/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_NE(odd->FindChild("Kept"), nullptr);
    // The outer Loop is still made; only the include of itself is refused.
    EXPECT_NE(ScreenTemplate::Instantiate("Prefabs/Loop"), nullptr);
    const std::string log = Log::CaptureStop();
    EXPECT_NE(log.find("unknown component type 'NoSuchThing'"), std::string::npos);
    EXPECT_NE(log.find("which it is already inside"), std::string::npos);
    EXPECT_NE(log.find("leaves the resource folder"), std::string::npos);
}

// A value of the wrong JSON type anywhere in a node is logged and skipped; the rest of the node
// and its siblings are still built.
TEST_F(ScreenTemplateTest, ValuesOfTheWrongTypeAreLoggedAndSkipped) {
    // Each pair is a template and a piece of the log line it must cause. The '?' appears where the
    // object holding the bad value has no usable name itself: {"component":7} has none, though its
    // node is called P.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name":5})", "'name' of '?' should be a text"},
        {R"({"name":"P","active":"yes"})", "'active' of 'P' should be true or false"},
        {R"({"name":"P","rect":1})", "'rect' of 'P' should be true or false"},
        {R"({"name":"P","components":[{"component":7}]})", "'component' of '?' should be a text"},
        {R"({"name":"P","components":[{"type":[1]}]})", "'type' of '?' should be a text"},
        {R"({"name":"P","components":{"component":"Marker"}})", "'components' of 'P' should be a list"},
        {R"({"name":"P","components":[3]})", "a component of 'P' is not an object"},
        {R"({"name":"P","children":{"name":"C"}})", "'children' of 'P' should be a list"},
        {R"({"name":"P","children":[{"template":5}]})", "'template' of '?' should be a text"},
        {R"({"name":"P","children":[{"template":"Prefabs/Leaf","name":false,"active":0}]})",
         "'name' of '?' should be a text"},
        {R"({"name":"P","components":[{"component":"Marker","value":"x","target":3}]})", "failed"},
        {R"({"name":"P","position":[1,"2"],"pivot":"c","size":[1]})", "holds a non-number"},
    };
    // Needed by the one case that includes it, whose bad overrides must not stop the include.
    Write("Prefabs/Leaf.json", R"({"name":"Leaf"})");
    for (const auto& [text, expected] : cases) {
        Write("Prefabs/Case.json", text);
        // Each case is written to the same path, so a cached earlier text could otherwise be built
        // again.
        ScreenTemplate::ClearCache();
        Log::CaptureStart();
        GameObject* made = nullptr;
        EXPECT_NO_THROW(made = ScreenTemplate::Instantiate("Prefabs/Case")) << text;
        const std::string log = Log::CaptureStop();
        // Even a wrong 'name' at the top costs only that value; the object is still made.
        EXPECT_NE(made, nullptr) << text;
        EXPECT_NE(log.find(expected), std::string::npos) << text << "\n" << log;
    }
}

// Templates that include each other are refused at the first repeat, with one error line, however
// many includes each holds; a deep chain of different templates still ends at the depth limit.
TEST_F(ScreenTemplateTest, TemplatesThatIncludeEachOtherAreRefusedOnce) {
    Write("Prefabs/A.json", R"({"name":"A","children":[{"template":"Prefabs/B"},{"template":"Prefabs/B"}]})");
    Write("Prefabs/B.json", R"({"name":"B","children":[{"template":"Prefabs/A"},{"template":"Prefabs/A"}]})");
    Log::CaptureStart();
    // A includes B twice, and each B tries to include A twice. All 2 x 2 inner includes are
    // refused at once, so the work does not double with each level.
    GameObject* a = ScreenTemplate::Instantiate("Prefabs/A");
    std::string log = Log::CaptureStop();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->childCount(), 2u);
    EXPECT_EQ(a->child(0)->name(), "B");
    // A refused include leaves no empty object behind.
    EXPECT_EQ(a->child(0)->childCount(), 0u);
    size_t lines = 0;
    for (size_t at = log.find("already inside"); at != std::string::npos; at = log.find("already inside", at + 1))
        ++lines;
    EXPECT_EQ(lines, 4u);  // one for each include of A inside B

    // The names all differ, so the repeat check never applies. N69 points to N70, which is never
    // written; the depth limit has to end the chain before that missing file would.
    for (int i = 0; i < 70; ++i)
        Write("Prefabs/N" + std::to_string(i) + ".json",
              R"({"name":"N","children":[{"template":"Prefabs/N)" + std::to_string(i + 1) + R"("}]})");
    Log::CaptureStart();
    EXPECT_NE(ScreenTemplate::Instantiate("Prefabs/N0"), nullptr);
    log = Log::CaptureStop();
    EXPECT_NE(log.find("nests too deeply"), std::string::npos);
}

// A component of an included template names its parts from that template's own root, as when the
// template stands alone, however deep it is included; the outer template names parts of the included
// one from its own root. The outer root holds a decoy "Panel/Later" that a wrong root would find.
TEST_F(ScreenTemplateTest, IncludedTemplatesResolveReferencesFromTheirOwnRoot) {
    Write("Prefabs/Row.json", R"({"name":"Row","components":[{"component":"Marker","target":"Label"}],
        "children":[{"name":"Label"}]})");
    // Box holds Row inside its own Panel, so through Outer the Row template is two includes deep.
    Write("Prefabs/Box.json", R"({"name":"Box","components":[{"component":"Marker","target":"Panel/Later"}],
        "children":[{"name":"Panel","children":[{"name":"Later"},{"name":"Row","template":"Prefabs/Row"}]}]})");
    Write("Prefabs/Outer.json", R"({"name":"Outer",
        "components":[{"component":"Marker","target":"Overlay/Second/Panel/Later"}],
        "children":[{"name":"Panel","children":[{"name":"Later"},{"name":"Label"}]},
                    {"name":"First","template":"Prefabs/Box"},
                    {"name":"Overlay","children":[{"name":"Second","template":"Prefabs/Box"}]}]})");

    Log::CaptureStart();
    GameObject* outer = ScreenTemplate::Instantiate("Prefabs/Outer");
    const std::string log = Log::CaptureStop();
    ASSERT_NE(outer, nullptr);
    // The outer template may name a part inside an included one, here Later within the second Box.
    EXPECT_EQ(outer->GetComponent<Marker>()->target, outer->FindChild("Overlay/Second/Panel/Later"));
    // One Box sits directly under the outer root and one below Overlay, so a root that is right at
    // only one depth is caught.
    for (const char* box : {"First", "Overlay/Second"}) {
        GameObject* b = outer->FindChild(box);
        ASSERT_NE(b, nullptr) << box;
        EXPECT_EQ(b->GetComponent<Marker>()->target, b->FindChild("Panel/Later")) << box;
        GameObject* row = b->FindChild("Panel/Row");
        ASSERT_NE(row, nullptr) << box;
        EXPECT_EQ(row->GetComponent<Marker>()->target, row->FindChild("Label")) << box;
    }
    // Every reference must also resolve without a warning.
    EXPECT_EQ(log.find("warn"), std::string::npos) << log;
}

TEST_F(ScreenTemplateTest, ResourcesFindFilesByPathWithoutEnding) {
    fs::create_directories(root_ / "Levels");
    Write("Levels/theme.csv", "id\n1\n");
    Write("Levels/other.json", "{}");
    // value_or("") turns a missing file into a failed comparison instead of an exception.
    EXPECT_EQ(Resources::LoadText("Levels/theme").value_or(""), "id\n1\n");
    EXPECT_FALSE(Resources::LoadText("Levels/none").has_value());
    // The expected order is by name: "theme" was written first and its ending is listed first, yet
    // "other" leads. The paths come back without endings, in the form LoadText() takes.
    EXPECT_EQ(Resources::List("Levels", {".csv", ".json"}), (std::vector<std::string>{"Levels/other", "Levels/theme"}));
}

}  // namespace
}  // namespace engine
