#include "engine/render/Graphics.h"

#include <algorithm>

#include "base/Exception.h"
#include "base/Numbers.h"
#include "engine/host/Console.h"
#include "engine/host/Host.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"

namespace Engine {
namespace {

// Distances are compared this coarsely, so that rounding errors do not shuffle things that lie in one plane.
constexpr float DistanceStepsPerUnit = 4096;

Graphics* current = nullptr;

bool WipesScreen(const Camera* camera) {
    return camera->IsActiveAndEnabled() && !camera->Target() && camera->ClearMode() == ClearMode::Color;
}

bool IsFirstOnItsTarget(const Camera& camera) {
    return &camera == *std::ranges::find_if(Camera::All(), [&](const Camera* other) {
        return other == &camera || (other->IsActiveAndEnabled() && other->Target() == camera.Target());
    });
}

}  // namespace

void CameraPass::ClearDepth() {
    _device.ClearDepth();
}

Graphics::Graphics() {
    current = this;
}

Graphics::~Graphics() {
    current = nullptr;
}

Graphics& Graphics::Current() {
    if (!current) throw Base::InvalidOperationException("There is no application to draw in");
    return *current;
}

void Graphics::OpenDevice() {
    _device = std::make_unique<GraphicsDevice>();
}

void Graphics::Render(const Camera& camera) {
    if (!camera.Target()) throw Base::InvalidOperationException("Only a camera with a target texture draws on demand");
    if (_device) DrawCamera(camera, camera.Target().get());
}

void Graphics::DrawFrame(RenderTexture* screen) {
    if (!_device) return;
    _drawCalls = 0;
    const Vector2 size = Host::Current().Screen().Size();
    if (std::ranges::none_of(Camera::All(), WipesScreen)) {
        _device->SetTarget(screen, size, {0, 0, size.X, size.Y});
        _device->ClearColor(Color::Black);
    }

    // Textures come first, so that the screen shows them as they are in this frame.
    for (const Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() && camera->Target()) DrawCamera(*camera, camera->Target().get());
    }
    for (const Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() && !camera->Target()) DrawCamera(*camera, screen);
    }
    DrawOverlay(screen, size);
}

void Graphics::DrawCamera(const Camera& camera, RenderTexture* target) {
    Enqueue(camera);
    // A camera draws on the whole window or texture, its view widened from the game's area to the edges, and only
    // backdrops go beyond that area; some of them only there.
    const Vector2 targetSize = camera.TargetSize();
    const Rect area = camera.PixelRect();
    const Vector2 scale = area.Size() / targetSize;
    const Vector2 shift = (area.Min() * 2 + area.Size()) / targetSize - Vector2::One;
    const Matrix widening = Matrix::Compose(WithZ(shift, 0), {}, WithZ(scale, 1));
    _list.Begin(camera.View(), widening * camera.Projection(), targetSize, area);
    // A fading band is measured in widths of the area, and only where there is room beside it is there one.
    const float fadeUnit = area.Width < targetSize.X ? area.Width : 0;
    for (const Queued& queued : _queue) {
        _list.BeginObject(queued.Source->Transform().LocalToWorld());
        switch (queued.Source->BackdropKind()) {
            case Backdrop::None:
                if (const float band = queued.Source->FadeBeyond() * fadeUnit; band > 0) _list.PushFadingBeyond(band);
                break;
            case Backdrop::Window: _list.PushWholeTarget(); break;
            case Backdrop::Beside: _list.PushBesideBounds(); break;
        }
        LogFaults([&] { queued.Source->Draw(_list); });
    }

    // A camera that wipes the screen wipes all of it.
    _device->SetTarget(target, targetSize, {0, 0, targetSize.X, targetSize.Y});
    if (camera.ClearMode() == ClearMode::Color) {
        _device->ClearColor(camera.ClearColor());
    } else if (camera.Target() && IsFirstOnItsTarget(camera)) {
        // Nothing else wipes a texture, so each frame would be laid over the one before.
        _device->ClearColor(Color::Clear);
    }
    _drawCalls += _device->Draw(_list.Batches());

    CameraPass pass(camera, *_device);
    LogFaults([&] { OnBeforePostProcessing.Raise(pass); });
}

void Graphics::Enqueue(const Camera& camera) {
    const Matrix view = camera.View();
    _queue.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->IsActiveAndEnabled() || !renderer->IsSeenBy(camera)) continue;
        const float distance = view.TransformPoint(renderer->Transform().Position()).Z;
        const int nearness = Base::RoundToInt(-distance * DistanceStepsPerUnit);
        _queue.push_back({renderer->SortingOrder(), nearness, _queue.size(), renderer});
    }
    std::sort(_queue.begin(), _queue.end());
}

void Graphics::DrawOverlay(RenderTexture* screen, Vector2 size) {
    _list.Begin({}, Matrix::Compose({-1, -1, 0}, {}, {2 / size.X, 2 / size.Y, 1}), size);
    LogFaults([&] { OnOverlay.Raise(_list); });
    _device->SetTarget(screen, size, {0, 0, size.X, size.Y});
    _drawCalls += _device->Draw(_list.Batches());
}

}  // namespace Engine
