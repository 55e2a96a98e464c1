// The root of one screen of controls. It defines the design screen of FixedWidth x FixedHeight pixels, centred on its
// object, draws all controls below it as one mesh and finds the control under a point.
//
// Several screens can be enabled at once, each with its own camera; the focus and the stack of modal controls are
// shared by all of them. The bodies are in manager/, by topic.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "kit/core/zdControl.h"

class zdAtlas;
class zdBatcher;
class zdFontBase;
class zdInputManager;
class zdMeshOutput;

/// A guide line for whoever lays a screen out. The game does nothing with it.
struct zdDesignGuide {
    static void Describe(engine::TypeBuilder<zdDesignGuide>& type);

    zdControlOrientation orientation = zdControlOrientation::Horizontal;
    int position = 0;  // pixels
};

class zdGUIManager : public engine::Component, public IZDControlHost {
public:
    using RenderCallback = engine::Event<zdGUIManager&>;
    using ModalPoppedCallback = std::function<void(zdControl&)>;

    static void Describe(engine::TypeBuilder<zdGUIManager>& type);

    zdGUIManager();
    ~zdGUIManager() override;

    // Shared by all screens

    /// The enabled managers, by render queue and then by the depth of their cameras.
    static const zdList<engine::Ref<zdGUIManager>>& ActiveManagers();

    /// Raised around every render pass of any manager.
    static RenderCallback& BeforeRender();
    static RenderCallback& AfterRender();

    /// The control that has the focus.
    static zdControl* ActiveControl();
    /// None clears the focus; a control that cannot take it changes nothing.
    static void SetFocus(zdControl* control);
    static bool HasFocus(const zdControl* control);
    static bool ContainsFocus(const zdControl* control);

    /// Until it is popped, disabled or destroyed, only this control and its descendants can be hit.
    static void PushModal(zdControl* control, ModalPoppedCallback callback = {});
    /// Throws when the stack is empty.
    static void PopModal();
    static zdControl* GetModalControl();

    /// The control under a point (screen pixels from the lower left) on the topmost screen that has one there.
    static zdControl* HitTestAll(engine::Vec2 screenPosition);

    static void InvalidateAll();
    /// Rebuilds every control of every screen, and draws them at once if `force` is set.
    static void RefreshAll(bool force = false);

    // Settings

    float UIScale() const { return uiScale; }
    void SetUIScale(float value);
    /// Whether the scale multiplies the screen size instead of dividing it.
    bool UIScaleLegacyMode() const { return uiScaleLegacy; }
    void SetUIScaleLegacyMode(bool value);
    int FixedWidth() const;
    void SetFixedWidth(int value);
    int FixedHeight() const { return fixedHeight; }
    void SetFixedHeight(int value);
    /// Whether a design pixel is drawn as one screen pixel.
    bool PixelPerfectMode() const { return pixelPerfectMode; }
    void SetPixelPerfectMode(bool value);
    engine::Vec2 UIOffset() const { return uiOffset; }
    void SetUIOffset(engine::Vec2 value);

    engine::Camera* RenderCamera() const;
    void SetRenderCamera(engine::Camera* camera);
    /// Whether the camera stays as it was authored. Otherwise the manager moves it and makes it clear to black.
    bool OverrideCamera() const { return overrideCamera; }
    void SetOverrideCamera(bool value) { overrideCamera = value; }

    /// Whether a control may join an earlier draw call of its material, at the price of being drawn too early.
    bool MergeMaterials() const { return mergeMaterials; }
    void SetMergeMaterials(bool value);
    bool GenerateNormals() const { return generateNormals; }
    void SetGenerateNormals(bool value);
    int RenderQueueBase() const { return renderQueueBase; }
    void SetRenderQueueBase(int value);
    /// Kept for content that sets it; it has no effect.
    bool ConsumeMouseEvents() const { return consumeMouseEvents; }
    void SetConsumeMouseEvents(bool value) { consumeMouseEvents = value; }

    /// For the controls that name none of their own.
    zdAtlas* DefaultAtlas() const;
    void SetDefaultAtlas(zdAtlas* value);
    zdFontBase* DefaultFont() const;
    void SetDefaultFont(zdFontBase* value);

    // The screen

    /// World units per design pixel.
    float PixelsToUnits() const { return uiScale * (2.0f / fixedHeight); }
    /// In design pixels. It is less than GetDesignSize only in pixel-perfect mode or at a legacy scale below 1.
    engine::Vec2 GetScreenSize() const;
    /// The screen size that content is laid out for, whatever the camera.
    engine::Vec2 GetDesignSize() const;
    /// From screen pixels, y up, to design pixels, y down, as if the design screen were stretched over the view.
    engine::Vec2 ScreenToGui(engine::Vec2 position) const;
    engine::Vec2 WorldPointToGUI(engine::Vec3 worldPoint) const;
    /// Top left, top right, bottom right, bottom left.
    std::array<engine::Vec3, 4> GetCorners() const;
    zdClipPlanes GetClippingPlanes() const;

    /// The frontmost interactive, enabled control of the last render pass under a point.
    zdControl* HitTest(engine::Vec2 screenPosition) const;

    // Top-level controls

    using IZDControlHost::AddControl;
    zdControl& AddControl(const engine::Type& controlType) override;
    void AddControl(zdControl& child) override;
    zdControl& AddPrefab(const engine::Object& prefab) override;

    /// These move the control's topmost ancestor.
    void BringToFront(zdControl& control);
    void SendToBack(zdControl& control);

    int CompareTo(const zdGUIManager& other) const;

    // Rendering

    /// Asks for a render pass late in this frame.
    void Invalidate();
    /// The same for a screen on which this control has moved, which costs far less when nothing else has happened.
    void InvalidatePlacement(zdControl& control);
    /// Asks for no pass, but has the next one look at every control again.
    void DistrustLastPass();

    /// These nest. While rendering is suspended the screen keeps its picture.
    void SuspendRendering() { ++suspendCount; }
    void ResumeRendering();
    void Render();
    /// Stops the running pass before its next top-level control; it is repeated in the next frame.
    void AbortRender() { abortRendering = true; }

    // The last pass

    int TotalDrawCalls() const { return totalDrawCalls; }
    int TotalTriangles() const { return totalTriangles; }
    int NumControlsRendered() const { return DrawCallStartIndices().Count(); }
    /// Passes since the manager was enabled.
    int FramesRendered() const { return framesRendered; }
    /// In drawing order, those of render groups included.
    const zdControlList& ControlsRendered() const;
    /// For each control that the manager drew itself, the last draw call at that moment.
    const zdList<int>& DrawCallStartIndices() const;
    /// Its vertices are in world space.
    const zdRenderData& GetDrawCallBuffer(int drawCallNumber) const;

    // The engine's hooks

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnAppQuit() override { shutdownInProcess = true; }

private:
    static zdList<engine::Ref<zdGUIManager>>& EnabledManagers();

    void initialize();
    zdPooled<zdControlList> getTopLevelControls() const;
    zdPooled<zdControlList> GetAllControls() const;
    void updateRenderOrder(const zdControlList& topLevel);
    void invalidateAllControls();
    int getMaxZOrder(const zdControl& except) const;
    void MoveAmongTopLevel(zdControl& control, bool toFront);

    void onResolutionChanged();
    void onResolutionChanged(int oldHeight, int currentHeight);
    void onResolutionChanged(engine::Vec2 oldSize, engine::Vec2 currentSize);
    void updateRenderSettings();
    void updateRenderCamera(engine::Camera& camera);

    void MarkDirty();
    void RunPass();
    bool DrawAllControls();
    void HidePicture();
    static void RenderDirtyManagers();
    void updateDrawCalls();

    float uiScale = 1;
    bool uiScaleLegacy = true;
    int fixedWidth = -1;  // negative stands for four thirds of the height
    int fixedHeight = 600;
    engine::Ref<zdAtlas> atlas;
    engine::Ref<zdFontBase> defaultFont;
    bool mergeMaterials = false;
    bool pixelPerfectMode = true;
    engine::Ref<engine::Camera> renderCamera;
    bool generateNormals = false;
    bool consumeMouseEvents = false;
    bool overrideCamera = false;
    int renderQueueBase = 3000;
    std::vector<zdDesignGuide> guides;

    engine::Ref<zdInputManager> inputManager;
    std::unique_ptr<zdBatcher> batcher;
    std::unique_ptr<zdMeshOutput> output;  // none until there is a camera
    engine::Vec2 uiOffset{0};
    engine::Vec2 cachedScreenSize{0};                  // design pixels
    std::pair<engine::Vec2, engine::Mat4> cachedView;  // the camera's size in pixels and its matrix
    std::uint32_t moveCountOfLastPass = 0;             // of the manager's own transform
    int cachedChildCount = 0;
    int suspendCount = 0;
    bool isDirty = false;
    bool abortRendering = false;
    bool hasNewDrawCalls = false;  // that have not been given their materials yet
    bool shutdownInProcess = false;

    int totalDrawCalls = 0;
    int totalTriangles = 0;
    int framesRendered = 0;
};
