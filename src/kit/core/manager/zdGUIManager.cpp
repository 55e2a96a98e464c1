// A manager's settings and its life.
#include "kit/core/zdGUIManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "kit/core/render/zdBatcher.h"
#include "kit/core/render/zdMaterialCache.h"
#include "kit/core/render/zdMeshOutput.h"
#include "kit/core/scripts/zdGUICamera.h"
#include "kit/core/zdInputManager.h"
#include "kit/text/fonts/zdFontBase.h"
#include "kit/text/sprites/zdAtlas.h"

using engine::Camera;
using engine::Ref;

namespace {

// Used when the fixed width is negative: a height of 600 gives 799.998, rounded to 800.
constexpr float DEFAULT_ASPECT = 1.33333f;

// One list for all managers, reached through the service. OnEnabled adds a manager and OnDisabled
// removes it.
struct Screens {
    zdList<Ref<zdGUIManager>> enabled;
};

/// Returns whether the value was new.
template <class T>
bool Store(T& field, const T& value) {
    // The field is written before the comparison, so a setter that goes on to onResolutionChanged
    // or Invalidate already works with the new value.
    return std::exchange(field, value) != value;
}

}  // namespace

void zdDesignGuide::Describe(engine::TypeBuilder<zdDesignGuide>& type) {
    type.Field("orientation", &zdDesignGuide::orientation).Field("position", &zdDesignGuide::position);
}

// The fields are bound to the members themselves and bypass the setters.
void zdGUIManager::Describe(engine::TypeBuilder<zdGUIManager>& type) {
    type.Field("uiScale", &zdGUIManager::uiScale)
        .Field("uiScaleLegacy", &zdGUIManager::uiScaleLegacy)
        .Field("fixedWidth", &zdGUIManager::fixedWidth)
        .Field("fixedHeight", &zdGUIManager::fixedHeight)
        .Field("atlas", &zdGUIManager::atlas)
        .Field("defaultFont", &zdGUIManager::defaultFont)
        .Field("mergeMaterials", &zdGUIManager::mergeMaterials)
        .Field("pixelPerfectMode", &zdGUIManager::pixelPerfectMode)
        .Field("renderCamera", &zdGUIManager::renderCamera)
        .Field("generateNormals", &zdGUIManager::generateNormals)
        .Field("consumeMouseEvents", &zdGUIManager::consumeMouseEvents)
        .Field("overrideCamera", &zdGUIManager::overrideCamera)
        .Field("renderQueueBase", &zdGUIManager::renderQueueBase)
        .Field("guides", &zdGUIManager::guides);

    // The properties go through the accessors, so writing one also triggers the layout or redraw
    // that its setter asks for. The four at the end have no setter and can only be read.
    type.Property("UIScale", &zdGUIManager::UIScale, &zdGUIManager::SetUIScale)
        .Property("UIScaleLegacyMode", &zdGUIManager::UIScaleLegacyMode, &zdGUIManager::SetUIScaleLegacyMode)
        .Property("FixedWidth", &zdGUIManager::FixedWidth, &zdGUIManager::SetFixedWidth)
        .Property("FixedHeight", &zdGUIManager::FixedHeight, &zdGUIManager::SetFixedHeight)
        .Property("PixelPerfectMode", &zdGUIManager::PixelPerfectMode, &zdGUIManager::SetPixelPerfectMode)
        .Property("UIOffset", &zdGUIManager::UIOffset, &zdGUIManager::SetUIOffset)
        .Property("RenderCamera", &zdGUIManager::RenderCamera, &zdGUIManager::SetRenderCamera)
        .Property("OverrideCamera", &zdGUIManager::OverrideCamera, &zdGUIManager::SetOverrideCamera)
        .Property("MergeMaterials", &zdGUIManager::MergeMaterials, &zdGUIManager::SetMergeMaterials)
        .Property("GenerateNormals", &zdGUIManager::GenerateNormals, &zdGUIManager::SetGenerateNormals)
        .Property("RenderQueueBase", &zdGUIManager::RenderQueueBase, &zdGUIManager::SetRenderQueueBase)
        .Property("ConsumeMouseEvents", &zdGUIManager::ConsumeMouseEvents, &zdGUIManager::SetConsumeMouseEvents)
        .Property("DefaultAtlas", &zdGUIManager::DefaultAtlas, &zdGUIManager::SetDefaultAtlas)
        .Property("DefaultFont", &zdGUIManager::DefaultFont, &zdGUIManager::SetDefaultFont)
        .Property("TotalDrawCalls", &zdGUIManager::TotalDrawCalls)
        .Property("TotalTriangles", &zdGUIManager::TotalTriangles)
        .Property("NumControlsRendered", &zdGUIManager::NumControlsRendered)
        .Property("FramesRendered", &zdGUIManager::FramesRendered);
}

// The batcher exists from construction on, so the methods use it without a null check. The output
// is only made in initialize and has to be checked.
zdGUIManager::zdGUIManager() : batcher(std::make_unique<zdBatcher>()) {}
// Defined here because deleting through a unique_ptr needs the complete type, which the includes
// above supply.
zdGUIManager::~zdGUIManager() = default;

zdList<Ref<zdGUIManager>>& zdGUIManager::EnabledManagers() {
    return engine::Service<Screens>().enabled;
}

// The same list, read-only. A loop whose body may enable or disable managers should run over a
// clone, as RefreshAll does.
const zdList<Ref<zdGUIManager>>& zdGUIManager::ActiveManagers() {
    return EnabledManagers();
}

// The lower render queue base comes first, then the lower camera depth: depths 2 and 5 give 0 - 1
// = -1. Without both cameras a tie stays a tie.
int zdGUIManager::CompareTo(const zdGUIManager& other) const {
    if (renderQueueBase != other.renderQueueBase) return renderQueueBase < other.renderQueueBase ? -1 : 1;
    if (!renderCamera || !other.renderCamera) return 0;
    return (renderCamera->Depth() > other.renderCamera->Depth()) -
           (renderCamera->Depth() < other.renderCamera->Depth());
}

void zdGUIManager::OnCreated() {
    zdRenderData::FlushObjectPool();
}

void zdGUIManager::OnEnabled() {
    initialize();
    EnabledManagers().Add(this);
    framesRendered = totalDrawCalls = totalTriangles = 0;

    // Looked up at every enabling and added if absent, so from here on inputManager is set. Before
    // the first enabling it is not, which is why SetRenderCamera checks it.
    inputManager = GetObject().Find<zdInputManager>();
    if (!inputManager) inputManager = &GetObject().Add<zdInputManager>();
    inputManager->SetRenderCamera(RenderCamera());

    onResolutionChanged();
    Invalidate();
}

// Does nothing once there is an output, so OnFrame and OnLateFrame can call it every time. Without
// a camera the output stays null, Render returns at once, and the next call tries again.
void zdGUIManager::initialize() {
    if (output) return;
    if (!renderCamera) {
        engine::Log::Error("No camera is assigned to the GUIManager");
        return;
    }
    output = std::make_unique<zdMeshOutput>(GetObject());
    // Resolves a negative width into the field itself, using the height set at this moment.
    fixedWidth = FixedWidth();
}

void zdGUIManager::OnDisabled() {
    // From here on the loops over all managers, for rendering and for hit tests, pass this one by.
    EnabledManagers().Remove(this);
    HidePicture();
}

void zdGUIManager::OnDestroyed() {
    // All managers share the material cache, so it is cleared only when none is enabled any more.
    // This one no longer counts because OnDisabled took it off the list.
    if (ActiveManagers().IsEmpty()) zdMaterialCache::Clear();
    if (output) output->Detach();
    output = nullptr;
}

void zdGUIManager::SetUIScale(float value) {
    // A nearly equal value is dropped and the old one kept, so rounding noise causes no new
    // layout.
    if (engine::Near(value, uiScale)) return;
    uiScale = value;
    onResolutionChanged();
}

void zdGUIManager::SetUIScaleLegacyMode(bool value) {
    if (Store(uiScaleLegacy, value)) onResolutionChanged();
}

// Only a negative width is derived from the height; zero is returned as it is.
int zdGUIManager::FixedWidth() const {
    return fixedWidth < 0 ? engine::RoundToInt(fixedHeight * DEFAULT_ASPECT) : fixedWidth;
}

void zdGUIManager::SetFixedWidth(int value) {
    if (Store(fixedWidth, value)) onResolutionChanged();
}

void zdGUIManager::SetFixedHeight(int value) {
    // Read before Store overwrites it, since the resolution change needs both heights.
    const int oldHeight = fixedHeight;
    if (Store(fixedHeight, value)) onResolutionChanged(oldHeight, value);
}

void zdGUIManager::SetPixelPerfectMode(bool value) {
    if (!Store(pixelPerfectMode, value)) return;
    onResolutionChanged();
    Invalidate();
}

void zdGUIManager::SetUIOffset(engine::Vec2 value) {
    if (!Store(uiOffset, value)) return;
    // Called directly because Invalidate gets there only when the manager was not dirty yet;
    // otherwise the new offset would be left out.
    updateRenderSettings();
    Invalidate();
}

Camera* zdGUIManager::RenderCamera() const {
    return renderCamera.Get();
}

// Null is allowed: OnFrame then hides the picture until a camera is set again. A camera whose
// object has no zdGUICamera gets one here.
void zdGUIManager::SetRenderCamera(Camera* camera) {
    if (renderCamera == camera) return;
    renderCamera = camera;
    Invalidate();
    if (camera && !camera->GetObject().Find<zdGUICamera>()) camera->GetObject().Add<zdGUICamera>();
    if (inputManager) inputManager->SetRenderCamera(camera);
}

void zdGUIManager::SetMergeMaterials(bool value) {
    if (Store(mergeMaterials, value)) invalidateAllControls();
}

void zdGUIManager::SetGenerateNormals(bool value) {
    if (!Store(generateNormals, value)) return;
    // Flushed before the controls are invalidated, so that the redraw does not draw on objects
    // pooled under the old setting.
    zdRenderData::FlushObjectPool();
    invalidateAllControls();
}

void zdGUIManager::SetRenderQueueBase(int value) {
    // Refreshes every enabled manager that has an output, not just this one, because the base also
    // decides the order among managers.
    if (Store(renderQueueBase, value)) RefreshAll();
}

zdAtlas* zdGUIManager::DefaultAtlas() const {
    return atlas.Get();
}

void zdGUIManager::SetDefaultAtlas(zdAtlas* value) {
    // Atlases that count as equal leave the old reference in place and cause no redraw.
    if (zdAtlas::Equals(value, atlas.Get())) return;
    atlas = value;
    invalidateAllControls();
}

zdFontBase* zdGUIManager::DefaultFont() const {
    return defaultFont.Get();
}

void zdGUIManager::SetDefaultFont(zdFontBase* value) {
    // The pointer is wrapped in a Ref because Store needs both arguments to have the same type.
    if (Store(defaultFont, Ref(value))) invalidateAllControls();
}
