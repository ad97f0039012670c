#pragma once

#include <span>
#include <string>

#include "engine/maths/Vector.h"

namespace Engine {

/// The keys that mean something; all others matter only for the text they type.
enum class Key { None, Escape, Return, KeypadEnter, Backspace, Delete, Left, Right, Up, Down, Home, End, T };

/// One stroke for a text field: either typed (or pasted) text, or a key.
struct Keystroke {
    Engine::Key Key = Key::None;
    std::string Text;
};

/// The pointer and the keyboard as they stand for this frame. Positions are pixels from the bottom left.
class Input {
public:
    static Vector2 PointerPosition();
    /// The pointer was pressed in this frame. A press and its release never share a frame.
    static bool PointerDown();
    static bool PointerHeld();
    /// The pointer was released in this frame.
    static bool PointerUp();
    /// Fingers on the screen. The pointer is the first, and still counts in the frame of its release.
    static int TouchCount();
    /// The finger with this index, counted from 0, came down in this frame.
    static bool TouchBegan(int index);
    /// Notches of the wheel in this frame; positive is away from the player.
    static float Wheel();
    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    /// This frame's typing in order, with the repeats of a held key.
    static std::span<const Keystroke> Keystrokes();

    // Raw events from the window or a test. They wait in a queue for BeginFrame.

    static void MovePointer(Vector2 position);
    static void PressPointer();
    static void ReleasePointer();
    /// The number of fingers beside the one that is the pointer.
    static void SetExtraFingers(int count);
    static void TurnWheel(float notches);
    static void PressKey(Key key, bool repeat = false);
    static void ReleaseKey(Key key);
    static void Type(std::string text);

    /// Takes queued events up to and including the next press or release of the pointer.
    static void BeginFrame();
    /// For the rest of this frame nobody sees a press, or the release of one that was withheld.
    static void WithholdPresses();
    /// Forgets everything, queued events included.
    static void Reset();
};

}  // namespace Engine
