// Draws one scene of every kind of graphic and writes it out, for a person to look at.
#include <cstring>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RawImage.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

// Builds a small scene with cards on a camera canvas and an interface above it, draws it for a few
// frames and saves the result as a PNG in the temporary folder. The picture is meant to be judged
// by eye, so the code checks only that the file can be written, read back and has the window's
// size. The scene mixes vector art, a sliced bitmap, text, group opacity and particles, so one
// image shows how they look together.
constexpr const char* kCardSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="140" viewBox="0 0 100 140">
<rect x="2" y="2" width="96" height="136" rx="10" fill="#fdfdf8" stroke="#333" stroke-width="3"/>
<path d="M50 30 C 20 60, 30 90, 50 80 C 70 90, 80 60, 50 30 Z" fill="#c8102e"/>
<text x="12" y="28" font-size="22" fill="#c8102e">A</text></svg>)";

class Showcase : public RenderFixture {};

TEST_F(Showcase, WritesAPictureOfEveryGraphic) {
    GameObject* camObj = GameObject::Create("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(1);
    cam->SetBackgroundColor(Color::FromHex("#1f5f3a").value());

    // The table: a camera canvas with a few cards.
    GameObject* table = GameObject::CreateRect("Table");
    auto* tc = table->AddComponent<Canvas>();
    // This canvas is seen through the camera, so its cards lie under the whole interface and over
    // the camera's green background.
    tc->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    table->AddComponent<CanvasScaler>();
    // One sprite serves all five cards, so the vector art is parsed once.
    auto card = Sprite::Create(Texture::LoadMemory(kCardSvg, std::strlen(kCardSvg), "card.svg"));
    for (int i = 0; i < 5; ++i) {
        GameObject* c = GameObject::CreateRect("card" + std::to_string(i), table);
        RT(c)->SetSizeDelta({100, 140});
        // A step of 110 leaves gaps of 10 between cards 100 wide, and each card sits 30 lower than
        // the last: the first is at (-240, 300) and the fifth at (200, 180).
        RT(c)->SetAnchoredPosition({-240.0f + 110 * static_cast<float>(i), 300 - 30.0f * static_cast<float>(i)});
        // Only the last card is tilted, to show a turned edge beside the straight ones.
        c->transform()->SetLocalRotation(i == 4 ? 15.0f : 0.0f);
        c->AddComponent<Image>()->SetSprite(card);
    }

    // The interface: a sliced panel, texts in several scripts, a faded group, particles.
    GameObject* ui = Overlay("UI", 1);
    std::vector<uint8_t> px(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // An 8-pixel frame surrounds a dark centre of 16 × 16; the sprite's borders below must
            // match that width, or slicing would cut through the frame.
            const bool edge = x < 8 || y < 8 || x >= 24 || y >= 24;
            uint8_t* p = &px[static_cast<size_t>((y * 32 + x) * 4)];
            p[0] = edge ? 240 : 40;
            p[1] = edge ? 200 : 40;
            p[2] = edge ? 60 : 70;
            p[3] = 255;
        }
    auto panelSprite = std::make_shared<Sprite>(Texture::FromPixels(32, 32, px.data()), Rect{0, 0, 32, 32},
                                                Vector2{0.5f, 0.5f}, 100.0f, Sprite::Border{8, 8, 8, 8});
    GameObject* panel = Box(ui, "Panel", 0, -250, 600, 420, Color::White());
    panel->GetComponent<Image>()->SetSprite(panelSprite);
    // Slicing keeps the frame 8 units thick although the picture grows from 32 × 32 to 600 × 420.
    panel->GetComponent<Image>()->SetType(Image::Type::Sliced);

    GameObject* label = GameObject::CreateRect("Label", panel);
    // The label is 40 units smaller than the panel each way, which leaves a margin of 20 on every
    // side for the wrapped text.
    RT(label)->SetSizeDelta({560, 380});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(34);
    // The adjacent literals join into one string. It mixes card suits, a colour tag, Cyrillic,
    // Chinese, Japanese and Korean with a line too long for the label, so missing glyphs or poor
    // wrapping would be easy to see.
    text->SetText(
        "Fernhollow ♠♥♦♣ [ff4040]red[-] text\nПривет, мир\n你好世界 こんにちは 안녕하세요\nA long line that wraps "
        "inside the panel's box.");
    text->SetAlignment(TextAnchor::MiddleCenter);

    GameObject* faded = Box(ui, "Faded", 0, 520, 500, 80, Color::FromHex("#3060ff").value());
    // The group halves the bar's opacity, so the background shows through it.
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);

    GameObject* sparks = GameObject::CreateRect("Sparks", ui);
    RT(sparks)->SetAnchoredPosition({0, 100});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->settings().startColor = Color::FromHex("#ffe060").value();
    // Play is never called; the effect starts by itself on the first frame.
    ps->settings().burst = 60;

    // Ten frames of 1/60 second give the sparks about 0.17 seconds to spread out from where they
    // start.
    for (int i = 0; i < 10; ++i) DrawFrame();
    const std::string path = TempPath("showcase.png");
    ASSERT_TRUE(renderer().Screenshot(path));
    // Loading the file again shows that it holds a readable picture at full window size, not
    // merely that a file was written.
    auto back = Texture::LoadFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 720);
    EXPECT_EQ(back->height(), 1280);
    // The file is left in place, and its path is printed so that it can be found and opened.
    std::cout << "picture: " << path << "\n";
}

}  // namespace
}  // namespace engine::test
