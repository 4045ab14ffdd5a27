// Any text as a screen template, through the real template reader with every engine component
// registered: no crash and no exception, whatever the values' types or the includes (the input may
// include itself, directly or through another template).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "engine/anim/AnimComponents.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/UiComponents.h"

namespace {

std::filesystem::path Root() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("fh-fuzz-templates-" + std::to_string(::getpid()));
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    std::filesystem::create_directories(Root() / "Prefabs");
    std::ofstream(Root() / "Prefabs" / "Other.json")
        << R"({"name":"Other","children":[{"template":"Prefabs/Fuzz"},{"template":"Prefabs/Fuzz"}]})";
    engine::Resources::SetRoot(Root());
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Application app;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::ofstream(Root() / "Prefabs" / "Fuzz.json", std::ios::binary | std::ios::trunc) << text;
    engine::ScreenTemplate::ClearCache();
    if (engine::GameObject* root = engine::ScreenTemplate::Instantiate("Prefabs/Fuzz"))
        engine::GameObject::DestroyImmediate(root);
    if (engine::GameObject* other = engine::ScreenTemplate::Instantiate("Prefabs/Other"))
        engine::GameObject::DestroyImmediate(other);
    return 0;
}
