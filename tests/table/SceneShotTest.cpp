// The table's test scene drawn headless: a fixed layout, and a tap-move caught mid-flight (PNGs to look at).
#include <filesystem>

#include "TableFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "table/MoveHistory.h"

namespace VantorGame::test {
namespace {

class SceneShotTest : public TableFixture {
protected:
    std::string Shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(FH_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / name).string();
        EXPECT_TRUE(app().Service<engine::Renderer>().Screenshot(path));
        return path;
    }
    // Whether the pixel under a world point is the card face's ivory rather than felt.
    bool Ivory(engine::Vector3 world) {
        // Between the rank figure and the suit symbol, 50 layout units above the centre.
        const engine::Vector3 p =
            engine::Camera::main()->WorldToScreenPoint(world + engine::Vector3{0, 50 * 0.0015625f, 0});
        const engine::Color c = app().Service<engine::Window>().ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return c.r > 0.85f && c.g > 0.8f && c.b > 0.7f;
    }
};

TEST_F(SceneShotTest, TheFixedLayoutAndATapMoveMidFlight) {
    Frames(2);
    // The scene's layout: foundation of two diamonds, a fanned waste, face-down and face-up runs.
    EXPECT_EQ(Cards(0), "D1 D2");
    EXPECT_EQ(Cards(5), "H9 C4 H6 S8 D10");
    EXPECT_EQ(Cards(11), "s10 h8 h2 c9 D3");
    EXPECT_EQ(Pile(6)->Count(), 9);
    Shot("table_layout.png");
    EXPECT_TRUE(Ivory(Card("D10")->GetPosition()));

    CardBase* three = Card("D3");
    const engine::Vector3 from = three->GetPosition();
    three->OnPointerClick();
    ASSERT_EQ(three->GetSourceSlot(), Pile(0));
    Frames(6);
    const engine::Vector3 at = three->GetPosition();
    const engine::Vector3 to = Pile(0)->GetPosition();
    EXPECT_GT(engine::Vector3::SqrDistance(at, from), 1e-3f);
    EXPECT_GT(engine::Vector3::SqrDistance(at, to), 1e-3f);
    Shot("table_flight.png");
    EXPECT_TRUE(Ivory(at));
    EXPECT_EQ(Cards(11), "s10 h8 h2 C9");  // turned at once
    Seconds(0.5);
    EXPECT_TRUE(At(three->GetPosition(), to));
    Shot("table_landed.png");
}

}  // namespace
}  // namespace VantorGame::test
