/*
 * Fits canvases to the screen: one part balances width against height, another ties a canvas to
 * the main camera, and the rest move rectangles or keep them clear of a notch. Notch sizes are
 * measured in screen pixels and converted to canvas units before use.
 */
#include "ui/toolkit/layout/CanvasUtilities.h"

#include <algorithm>

#include "engine/host/Host.h"
#include "engine/scene/GameObject.h"

namespace Skerrow::Helpers::CanvasUtilities {

void HeightCanvasMinWidthAdapter::Refresh() {
    auto* canvas = Object().FindComponent<Engine::Canvas>();
    if (!canvas) return;

    const Engine::Vector2 screen = Engine::Host::Current().Screen().GameArea().Size();
    const Engine::Vector2 reference = canvas->ReferenceResolution();
    const float width = reference.Y * screen.X / screen.Y;
    // A match of 1 follows the height alone. With a reference of 1000 by 500, a screen of 1200 by
    // 1000 gives a width of 600; a minimum of 800 then yields 1 - 200 / 400 = 0.5. The reference
    // must be at least as wide as the minimum, which also keeps the divisor above zero.
    canvas->SetMatch(_minWidth > width ? 1 - (_minWidth - width) / (reference.X - width) : 1);
}

void HeightCanvasMinWidthAdapter::OnCreate() {
    Follow(Engine::RectTransform::Of(Object()).OnSizeChange, [this] { Refresh(); });
    Refresh();
}

void NotchAdapter::OnStart() {
    auto& rect = Object().GetComponent<Engine::RectTransform>();
    // A notch of 60 with an allowance of 20 pushes by 40; a smaller notch than the allowance must
    // not raise the edge.
    const float push = std::max(NotchUtils::GetNotchHeight(Object()) - _adaptOffset, 0.0f);
    rect.SetOffsetMax(rect.OffsetMax() - Engine::Vector2{0, push});
}

void SetCanvasCameraRuntime::OnCreate() {
    Object().GetComponent<Engine::Canvas>().SetCamera(Engine::Camera::Main());
}

float NotchUtils::GetNotchHeight(float relativeCanvasHeight) {
    // Of the game's area, which may leave a notch above it.
    const Engine::Screen& screen = Engine::Host::Current().Screen();
    const Engine::Rect area = screen.GameArea();
    const float hidden = std::max(area.Max().Y - screen.SafeArea().Max().Y, 0.0f);
    // 50 hidden pixels of 1000 become 40 units on a canvas 800 high.
    return hidden / area.Height * relativeCanvasHeight;
}

float NotchUtils::GetNotchHeight(const Engine::GameObject& inCanvas) {
    return GetNotchHeight(inCanvas.GetInParents<Engine::Canvas>().Size().Y);
}

void RectTransformUtils::SetAnchorPosX(Engine::RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().Y});
}

void RectTransformUtils::SetAnchorPosY(Engine::RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().X, y});
}

void RectTransformUtils::MoveToHeight(Engine::RectTransform& rect, float anchorY) {
    rect.SetAnchors({rect.AnchorMin().X, anchorY}, {rect.AnchorMax().X, anchorY}).SetAnchoredPosition({});
}

}  // namespace Skerrow::Helpers::CanvasUtilities
