#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::CanvasUtilities {

/// Has the canvas on its object keep its height, but give way on a screen too narrow to show a given width.
class HeightCanvasMinWidthAdapter : public Engine::Component {
public:
    explicit HeightCanvasMinWidthAdapter(float minWidth) : _minWidth(minWidth) {}

    void Refresh();

private:
    void OnCreate() override;

    float _minWidth;
};

/// Pushes the top edge of its rectangle down by as much as the screen's notch is taller than an allowance.
class NotchAdapter : public Engine::Component {
public:
    explicit NotchAdapter(float adaptOffset = 0) : _adaptOffset(adaptOffset) {}

private:
    void OnStart() override;

    float _adaptOffset;
};

/// Ties the canvas on its object to the camera that is the main one when it is created.
class SetCanvasCameraRuntime : public Engine::Component {
private:
    void OnCreate() override;
};

namespace NotchUtils {

/// How much of a canvas of that height a notch or status bar hides at the top.
float GetNotchHeight(float relativeCanvasHeight);

/// The same for the canvas that the object lies in.
float GetNotchHeight(const Engine::GameObject& inCanvas);

}  // namespace NotchUtils

namespace RectTransformUtils {

void SetAnchorPosX(Engine::RectTransform& rect, float x);
void SetAnchorPosY(Engine::RectTransform& rect, float y);

/// Anchors the rectangle at that share of its parent's height, and puts it on its anchors.
void MoveToHeight(Engine::RectTransform& rect, float anchorY);

}  // namespace RectTransformUtils

}  // namespace Skerrow::Helpers::CanvasUtilities
