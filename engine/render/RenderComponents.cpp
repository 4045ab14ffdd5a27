/*
 * Builds drawing components from the JSON settings of a template. RegisterRenderComponents gives
 * the ComponentRegistry a maker function under each component name; a maker adds its component to
 * the object, reads the settings through TemplateSettings and returns the component. Settings are
 * mostly optional values, and one that yields nothing leaves the component's default in place.
 * Canvas has a second, binding function as well, because its camera is a path to another object
 * and needs the template root to be looked up.
 */
#include "engine/render/RenderComponents.h"

#include <spdlog/spdlog.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/ObjectPath.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectMask.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/TemplateSettings.h"
#include "engine/render/Text.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Shared by the makers of Graphic types, so these four keys mean the same on each of them. The
// alpha is applied after the colour, so where the two overlap the alpha setting has the last word.
void ReadGraphic(Graphic& g, const TemplateSettings& s) {
    if (auto v = s.ColorValue("color")) g.SetColor(*v);
    if (auto v = s.Float("alpha")) g.SetAlpha(*v);
    if (auto v = s.Bool("raycastTarget")) g.SetRaycastTarget(*v);
    if (auto v = s.Bool("enabled")) g.SetEnabled(*v);
}

// Gives null when the key holds no string, and otherwise passes on whatever the loader returns, so
// callers have to cope with null.
std::shared_ptr<Sprite> ReadSprite(const TemplateSettings& s, const char* key) {
    auto path = s.String(key);
    return path ? SpriteLoader::Load(*path) : nullptr;
}

// An initializer_list does not own its elements. At namespace scope the array behind it lives as
// long as the program, so MakeText can use the list at any time.
const std::initializer_list<std::pair<std::string_view, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

Component* MakeCamera(GameObject& o, const Json& j) {
    TemplateSettings s(j, "Camera");
    auto* c = o.AddComponent<Camera>();
    if (auto v = s.Float("orthographicSize")) c->SetOrthographicSize(*v);
    if (auto v = s.Float("shortSideSize")) c->SetShortSideSize(*v);
    if (auto v = s.ColorValue("backgroundColor")) c->SetBackgroundColor(*v);
    if (auto v = s.Int("depth")) c->SetDepth(*v);
    return c;
}

// The "camera" key is not read here, since finding it takes the template root; BindCanvas does
// that.
Component* MakeCanvas(GameObject& o, const Json& j) {
    TemplateSettings s(j, "Canvas");
    auto* c = o.AddComponent<Canvas>();
    if (auto v = s.Enum<Canvas::RenderMode>("renderMode", {{"overlay", Canvas::RenderMode::ScreenSpaceOverlay},
                                                           {"camera", Canvas::RenderMode::ScreenSpaceCamera},
                                                           {"world", Canvas::RenderMode::WorldSpace}}))
        c->SetRenderMode(*v);
    if (auto v = s.Int("sortingOrder")) c->SetSortingOrder(*v);
    if (auto v = s.Bool("overrideSorting")) c->SetOverrideSorting(*v);
    if (auto v = s.Float("planeDistance")) c->SetPlaneDistance(*v);
    return c;
}

// Reads the same JSON as MakeCanvas. The path starts at the canvas's object or at the template
// root: "../Cam" finds a sibling of the canvas's object, while "Cam" finds a child of the root.
void BindCanvas(Component& component, const Json& j, GameObject& root) {
    TemplateSettings s(j, "Canvas");
    auto path = s.String("camera");
    if (!path) return;
    GameObject* o = ObjectPath::Resolve(*component.gameObject(), root, *path);
    // One null check covers both a path that leads nowhere and an object without a Camera. In
    // either case SetWorldCamera is not called.
    Camera* cam = o ? o->GetComponent<Camera>() : nullptr;
    if (!cam) {
        spdlog::warn("template: Canvas.camera '{}' names no camera; the main camera is used", *path);
        return;
    }
    // The cast is unchecked. It holds because this function is registered together with
    // MakeCanvas, which returns a Canvas; do not register it for another type.
    static_cast<Canvas&>(component).SetWorldCamera(cam);
}

// "matchWidthOrHeight" occurs in two roles: as a word for "screenMatchMode" and as a numeric key
// of its own. Giving the number does not select the mode here.
Component* MakeScaler(GameObject& o, const Json& j) {
    TemplateSettings s(j, "CanvasScaler");
    auto* c = o.AddComponent<CanvasScaler>();
    if (auto v = s.Enum<CanvasScaler::ScaleMode>(
            "scaleMode", {{"constantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                          {"scaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}}))
        c->SetScaleMode(*v);
    if (auto v = s.Enum<CanvasScaler::MatchMode>("screenMatchMode",
                                                 {{"shortSide", CanvasScaler::MatchMode::ShortSide},
                                                  {"matchWidthOrHeight", CanvasScaler::MatchMode::WidthOrHeight},
                                                  {"expand", CanvasScaler::MatchMode::Expand},
                                                  {"shrink", CanvasScaler::MatchMode::Shrink}}))
        c->SetMatchMode(*v);
    if (auto v = s.Vec2("referenceResolution")) c->SetReferenceResolution(*v);
    if (auto v = s.Float("matchWidthOrHeight")) c->SetMatchWidthOrHeight(*v);
    if (auto v = s.Float("scaleFactor")) c->SetConstantScaleFactor(*v);
    return c;
}

// The Renderer reads these values while walking the tree: alpha when drawing, blocksRaycasts when
// hit-testing. ignoreParentGroups makes either walk start again from this group's own value
// instead of combining it with those above.
Component* MakeGroup(GameObject& o, const Json& j) {
    TemplateSettings s(j, "CanvasGroup");
    auto* c = o.AddComponent<CanvasGroup>();
    if (auto v = s.Float("alpha")) c->SetAlpha(*v);
    if (auto v = s.Bool("interactable")) c->SetInteractable(*v);
    if (auto v = s.Bool("blocksRaycasts")) c->SetBlocksRaycasts(*v);
    if (auto v = s.Bool("ignoreParentGroups")) c->SetIgnoreParentGroups(*v);
    return c;
}

Component* MakeImage(GameObject& o, const Json& j) {
    TemplateSettings s(j, "Image");
    auto* c = o.AddComponent<Image>();
    ReadGraphic(*c, s);
    auto sprite = ReadSprite(s, "sprite");
    // The rectangle type merely carries four numbers here: x, y, width and height are passed on in
    // that order as the border's values. A border without a sprite is ignored.
    if (auto b = s.RectValue("border"); b && sprite) sprite = sprite->WithBorder({b->x, b->y, b->width, b->height});
    // Called even with null, so an image without a usable sprite path has its sprite set to null.
    c->SetSprite(sprite);
    if (auto v = s.Enum<Image::Type>(
            "type",
            {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}}))
        c->SetType(*v);
    if (auto v = s.Bool("preserveAspect")) c->SetPreserveAspect(*v);
    if (auto v = s.Bool("fillCenter")) c->SetFillCenter(*v);
    if (auto v = s.Float("pixelsPerUnitMultiplier")) c->SetPixelsPerUnitMultiplier(*v);
    if (auto v = s.Float("fillAmount")) c->SetFillAmount(*v);
    if (auto v = s.Enum<Image::FillMethod>(
            "fillMethod", {{"horizontal", Image::FillMethod::Horizontal}, {"vertical", Image::FillMethod::Vertical}}))
        c->SetFillMethod(*v);
    if (auto v = s.Int("fillOrigin")) c->SetFillOrigin(*v);
    if (auto v = s.Bool("nativeSize"); v && *v) c->SetNativeSize();
    return c;
}

Component* MakeRawImage(GameObject& o, const Json& j) {
    TemplateSettings s(j, "RawImage");
    auto* c = o.AddComponent<RawImage>();
    ReadGraphic(*c, s);
    if (auto path = s.String("texture")) {
        c->SetTexture(SpriteLoader::LoadTexture(*path));
        // A missing texture is reported but the component stays; RawImage draws nothing until a
        // texture is set.
        if (!c->texture()) spdlog::warn("template: RawImage.texture '{}' is not found", *path);
    }
    if (auto v = s.RectValue("uvRect")) c->SetUvRect(*v);
    // Has to come after the texture and the uv rectangle, because SetNativeSize multiplies the two
    // and does nothing without a texture. A 200 by 100 texture with a uv width of 0.5 and height
    // of 1 gives 100 by 100.
    if (auto v = s.Bool("nativeSize"); v && *v) c->SetNativeSize();
    return c;
}

Component* MakeText(GameObject& o, const Json& j) {
    TemplateSettings s(j, "Text");
    auto* c = o.AddComponent<Text>();
    ReadGraphic(*c, s);
    if (auto v = s.String("text")) c->SetText(*v);
    if (auto v = s.Int("fontSize")) c->SetFontSize(*v);
    if (auto v = s.Enum<Text::FontStyle>("fontStyle",
                                         {{"normal", Text::FontStyle::Normal}, {"bold", Text::FontStyle::Bold}}))
        c->SetFontStyle(*v);
    if (auto v = s.Enum<TextAnchor>("alignment", kAnchors)) c->SetAlignment(*v);
    if (auto v = s.Bool("wrap")) c->SetWrap(*v);
    if (auto v = s.Enum<Text::VerticalOverflow>("verticalOverflow", {{"truncate", Text::VerticalOverflow::Truncate},
                                                                     {"overflow", Text::VerticalOverflow::Overflow}}))
        c->SetVerticalOverflow(*v);
    if (auto v = s.Bool("bestFit")) c->SetBestFit(*v);
    // The range is set as a pair, so a bound the template leaves out is filled from the component.
    // With "maxSize" alone, the minimum stays what it was.
    const int lo = s.Int("minSize").value_or(c->minSize());
    const int hi = s.Int("maxSize").value_or(c->maxSize());
    c->SetBestFitRange(lo, hi);
    if (auto v = s.Float("lineSpacing")) c->SetLineSpacing(*v);
    if (auto v = s.Bool("richText")) c->SetRichText(*v);
    return c;
}

// RectMask is not a Graphic, so ReadGraphic does not fit and "enabled" is read here.
Component* MakeMask(GameObject& o, const Json& j) {
    TemplateSettings s(j, "RectMask");
    auto* c = o.AddComponent<RectMask>();
    if (auto v = s.Bool("enabled")) c->SetEnabled(*v);
    return c;
}

Component* MakeParticles(GameObject& o, const Json& j) {
    TemplateSettings s(j, "ParticleSystem");
    auto* c = o.AddComponent<ParticleSystem>();
    ReadGraphic(*c, s);
    // A reference to the component's own settings, so the writes below take effect directly, with
    // no setter to check them. That is why limits are applied here.
    ParticleSystem::Settings& p = c->settings();
    // Keeps a cycle longer than zero: a duration of 0 becomes 0.001.
    if (auto v = s.Float("duration")) p.duration = std::max(0.001f, *v);
    if (auto v = s.Bool("looping")) p.looping = *v;
    if (auto v = s.Bool("playOnAwake")) p.playOnAwake = *v;
    if (auto v = s.Int("burst")) p.burst = std::max(0, *v);
    if (auto v = s.Float("rate")) p.rate = std::max(0.0f, *v);
    // Bounds the particle list that Emit fills: -5 becomes 0, which lets nothing be emitted, and
    // 50000 becomes 10000.
    if (auto v = s.Int("maxParticles")) p.maxParticles = std::clamp(*v, 0, 10000);
    // The order of the two numbers is not checked here. Emit uses the first one when the second is
    // not larger, so a speed of 300 to 150 is a constant 300.
    if (auto v = s.FloatRange("lifetime")) p.lifetime = {v->first, v->second};
    if (auto v = s.FloatRange("speed")) p.speed = {v->first, v->second};
    if (auto v = s.FloatRange("size")) p.size = {v->first, v->second};
    if (auto v = s.Float("direction")) p.direction = *v;
    if (auto v = s.Float("spread")) p.spread = *v;
    if (auto v = s.Float("radius")) p.radius = std::max(0.0f, *v);
    if (auto v = s.Vec2("gravity")) p.gravity = *v;
    if (auto v = s.ColorValue("startColor")) p.startColor = *v;
    if (auto v = s.ColorValue("endColor")) p.endColor = *v;
    if (auto v = s.Float("endSize")) p.endSize = *v;
    // A negative seed wraps round to a large unsigned value, which still gives a repeatable
    // sequence. It has to be set before the first Play, which is when it is read.
    if (auto v = s.Int("seed")) p.seed = static_cast<uint64_t>(*v);
    // Null is a valid result and makes the particles plain squares of their colour.
    p.sprite = ReadSprite(s, "sprite");
    return c;
}

}  // namespace

void RegisterRenderComponents() {
    ComponentRegistry::Register("Camera", MakeCamera);
    ComponentRegistry::Register("Canvas", MakeCanvas, BindCanvas);
    ComponentRegistry::Register("CanvasScaler", MakeScaler);
    ComponentRegistry::Register("CanvasGroup", MakeGroup);
    ComponentRegistry::Register("Image", MakeImage);
    ComponentRegistry::Register("RawImage", MakeRawImage);
    ComponentRegistry::Register("Text", MakeText);
    ComponentRegistry::Register("RectMask", MakeMask);
    ComponentRegistry::Register("ParticleSystem", MakeParticles);
}

}  // namespace engine
