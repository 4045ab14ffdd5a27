// Checked references read as nullptr once their object is destroyed, and only then.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

TEST(RefTest, ReadsAsNullOnceItsObjectIsDestroyed) {
    Application app;
    GameObject* go = GameObject::Create("Card");
    const Ref<GameObject> object(go);
    const Ref<Transform> component(go->transform());
    const Ref<GameObject> none;
    EXPECT_EQ(object.get(), go);
    EXPECT_EQ(component.get(), go->transform());
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.lost());

    GameObject::Destroy(go);
    EXPECT_EQ(object.get(), go);  // destroyed at the end of the frame, not before
    app.Frame(0.01f);
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_TRUE(object.lost());

    Ref<GameObject> again(GameObject::Create("Other"));
    again.reset();
    EXPECT_FALSE(again);
    EXPECT_FALSE(again.lost());
}

TEST(RefDeathTest, ArrowOnADestroyedObjectStopsWithTheFileAndLine) {
    Application app;
    Ref<GameObject> object(GameObject::Create("Gone"));
    GameObject::DestroyImmediate(object.get());
    EXPECT_DEATH((void)object->name(), "Ref.h:[0-9]+: check failed: p != nullptr");
}

}  // namespace
}  // namespace engine
