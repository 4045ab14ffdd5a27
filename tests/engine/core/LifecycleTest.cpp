// The per-frame order and the lifecycle of behaviours, as the game's timing depends on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Shared by each Probe and the fixture. Entries have the form "tag:event" in the order they
// happened, so comparing the whole vector checks both which hooks ran and their order.
std::vector<std::string> journal;

// Records each lifecycle hook in the journal under its own tag, which lets a test tell several
// probes apart.
class Probe : public Behaviour {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) { journal.push_back(tag_ + ":" + what); }
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // Empties what earlier tests left in the global journal. The app member is already constructed
    // at this point.
    void SetUp() override { journal.clear(); }
    Application app;
};

TEST_F(LifecycleTest, OneFrameRunsInTheDocumentedOrder) {
    for (auto phase : {FramePhase::Input, FramePhase::FixedStep, FramePhase::Update, FramePhase::Routines,
                       FramePhase::Animation, FramePhase::LateUpdate, FramePhase::Draw, FramePhase::EndOfFrame}) {
        // Each system writes the numeric value of its phase, so the expected text depends on the
        // enum's values. Reordering FramePhase changes this test.
        app.AddSystem(phase, [phase] { journal.push_back("system:" + std::to_string(static_cast<int>(phase))); });
    }
    GameObject::Create("a")->AddComponent<Probe>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    journal.clear();

    app.Frame(0.02f);  // exactly one fixed step is due
    // Start falls between system 0 and the first fixed step. FixedUpdate, Update and LateUpdate
    // come directly before systems 1, 2 and 5, so systems of those phases see what the behaviours
    // have just done.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"system:0", "a:Start", "a:FixedUpdate", "system:1", "a:Update", "system:2",
                                        "system:3", "system:4", "a:LateUpdate", "system:5", "system:6", "system:7"}));
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedTime) {
    GameObject::Create("a")->AddComponent<Probe>("a");
    // Counts over the whole journal, which is not cleared between frames, so the expected numbers
    // are running totals: 0 after 0.01 s, 1 after 0.02 s, 3 after 0.07 s.
    auto fixedCount = [] { return std::count(journal.begin(), journal.end(), "a:FixedUpdate"); };
    app.Frame(0.01f);
    EXPECT_EQ(fixedCount(), 0);
    app.Frame(0.01f);
    EXPECT_EQ(fixedCount(), 1);
    app.Frame(0.05f);  // two more steps due, 0.01 carried
    EXPECT_EQ(fixedCount(), 3);
}

TEST_F(LifecycleTest, BehaviourMadeDuringUpdateStartsOnTheNextFrame) {
    class Spawner : public Behaviour {
    public:
        // The flag limits the spawning to the first Update; without it the second frame would add
        // another child and its entries to the journal.
        void Update() override {
            if (!done) GameObject::Create("child")->AddComponent<Probe>("b");
            done = true;
        }
        bool done = false;
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    // Awake and OnEnable run inside AddComponent, but Start waits for the next frame, and so do
    // the updates. The tiny step stays far below the 0.02 s fixed step, which keeps FixedUpdate
    // out of the journal.
    app.Frame(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:Awake", "b:OnEnable"}));
    journal.clear();
    app.Frame(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:Start", "b:Update", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForAwakeAndStartUntilActivated) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    parent->SetActive(false);
    // The child itself was never switched off. Its inactive parent is enough to hold back Awake,
    // which otherwise runs as soon as a component is added.
    child->AddComponent<Probe>("c");
    app.Frame(0.001f);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    journal.clear();
    app.Frame(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:Start", "c:Update", "c:LateUpdate"}));
    journal.clear();

    // A second activation brings OnDisable and OnEnable only: Awake and Start run once in a
    // behaviour's life.
    parent->SetActive(false);
    parent->SetActive(true);
    app.Frame(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:OnDisable", "c:OnEnable", "c:Update", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyRunsAtTheEndOfTheFrameAndExpiresTheLifetime) {
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Probe>("p");
    GameObject::Create("child", parent)->AddComponent<Probe>("c");
    // A weak pointer watches the object's lifetime without prolonging it.
    std::weak_ptr<const void> life = parent->lifetime();
    app.Frame(0.001f);
    journal.clear();

    // Destroy only schedules the removal, so the lifetime still holds on the next line and ends
    // with the frame.
    GameObject::Destroy(parent);
    EXPECT_FALSE(life.expired());
    app.Frame(0.001f);
    EXPECT_TRUE(life.expired());
    // Destroyed objects get no more updates in the frame they were destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
    // The child went with its parent: the journal shows the parent's two hooks, then the child's,
    // and the scene has no roots left.
    EXPECT_EQ(app.activeScene().rootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("a");
    Probe* probe = go->AddComponent<Probe>("a");
    // A behaviour destroyed before its first frame still gets OnDisable and OnDestroy to match its
    // Awake and OnEnable, but no Start. The object that carried it lives on.
    GameObject::Destroy(probe);  // destroyed before it ever started
    app.Frame(0.001f);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyPersistentObjects) {
    GameObject* kept = GameObject::Create("kept");
    GameObject::DontDestroyOnLoad(kept);
    GameObject::Create("dropped")->AddComponent<Probe>("d");
    // The old scene's objects are gone by the time this returns; no frame has to run first, unlike
    // with Destroy.
    app.LoadScene("Next");
    EXPECT_EQ(GameObject::Find("kept"), kept);
    EXPECT_EQ(GameObject::Find("dropped"), nullptr);
    EXPECT_EQ(app.activeScene().name(), "Next");
    EXPECT_EQ(journal.back(), "d:OnDestroy");
}

TEST_F(LifecycleTest, QuitRunsThePausePathOnce) {
    GameObject::Create("a")->AddComponent<Probe>("a");
    journal.clear();
    app.SetPaused(true);
    // The application is already paused, so quitting adds no second Pause entry, and the repeated
    // call adds nothing at all.
    app.Quit();
    app.Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Pause", "a:Quit"}));
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(LifecycleTest, FindsObjectsByPathAndType) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    leaf->AddComponent<Probe>("leaf");
    // Find takes the path from a root object, while FindChild starts below the object it is called
    // on. A path with an unknown part gives nullptr.
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), leaf);
    EXPECT_EQ(root->FindChild("Mid/Leaf"), leaf);
    EXPECT_EQ(root->FindChild("Mid/Nope"), nullptr);
    EXPECT_EQ(app.FindObjectsOfType<Probe>().size(), 1u);
    mid->SetActive(false);
    // Switching off an ancestor hides the leaf from the default search; passing true includes
    // inactive objects again.
    EXPECT_EQ(app.FindObjectsOfType<Probe>().size(), 0u);
    EXPECT_EQ(app.FindObjectsOfType<Probe>(true).size(), 1u);
}

}  // namespace
}  // namespace engine
