#pragma once

// The user interface's two turns in a frame.
namespace Engine::Ui {

/// First of all, after `Input::BeginFrame`.
void DispatchEvents();
/// After the late updates, whether or not the frame is drawn.
void UpdateLayout();

}  // namespace Engine::Ui
