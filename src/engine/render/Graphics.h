#pragma once

#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class GraphicsDevice;
class Renderer;
class RenderTexture;

/// What an extra pass may do to the target of the camera that is drawing.
class CameraPass {
public:
    CameraPass(const Engine::Camera& camera, GraphicsDevice& device) : _camera(camera), _device(device) {}

    const Engine::Camera& Camera() const { return _camera; }
    void ClearDepth();

private:
    const Engine::Camera& _camera;
    GraphicsDevice& _device;
};

/// Draws what the cameras see. One exists at a time; until it is given a device it draws nothing.
class Graphics {
public:
    Graphics();
    ~Graphics();

    /// Throws when there is none.
    static Graphics& Current();

    /// Starts to use the OpenGL context that is current, which must outlive this.
    void OpenDevice();

    /// Draws one camera into its target texture now, whether it is switched on or not.
    void Render(const Camera& camera);

    /// Draws every camera that is switched on. What is meant for the screen goes to `screen`, if one is given.
    void DrawFrame(RenderTexture* screen = nullptr);

    /// Of the last frame drawn.
    int DrawCalls() const { return _drawCalls; }

    /// Raised for each camera once its objects are drawn.
    Base::Event<CameraPass&> OnBeforePostProcessing;
    /// Raised after the last camera, with the list set to pixels from the screen's bottom left.
    Base::Event<DrawList&> OnOverlay;

private:
    struct Queued {
        int SortingOrder;
        int Nearness;
        std::size_t Sequence;
        Renderer* Source;

        auto operator<=>(const Queued&) const = default;
    };

    void DrawCamera(const Camera& camera, RenderTexture* target);
    void Enqueue(const Camera& camera);
    void DrawOverlay(RenderTexture* screen, Vector2 size);

    std::unique_ptr<GraphicsDevice> _device;
    std::vector<Queued> _queue;
    DrawList _list;
    int _drawCalls = 0;
};

}  // namespace Engine
