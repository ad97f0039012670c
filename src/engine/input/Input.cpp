/*
 * Turns raw window events into a picture of the input that stays the same for a whole frame. The
 * event methods only append to a queue; BeginFrame clears what belonged to the last frame and
 * applies events in order until the pointer changes between held and free. The queries then
 * compare the new state with the one before. All of it lives in one shared object without a lock,
 * so calls must not overlap between threads.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {
namespace {

struct PointerMove {
    Vector2 Position;
};
struct PointerChange {
    bool Held;
};
struct FingerChange {
    int Count;
};
struct WheelTurn {
    float Notches;
};
struct KeyPress {
    Engine::Key Key;
    bool Repeat;
};
struct KeyRelease {
    Engine::Key Key;
};
using RawEvent = std::variant<PointerMove, PointerChange, FingerChange, WheelTurn, KeyPress, KeyRelease, Keystroke>;

struct State {
    void Apply(PointerMove event) { Position = event.Position; }
    void Apply(PointerChange event) { Held = event.Held; }
    void Apply(FingerChange event) { ExtraFingers = event.Count; }
    void Apply(WheelTurn event) { Wheel += event.Notches; }
    void Apply(KeyRelease event) { KeysUp.push_back(event.Key); }
    void Apply(Keystroke event) { Keystrokes.push_back(std::move(event)); }
    void Apply(KeyPress event) {
        if (!event.Repeat) KeysDown.push_back(event.Key);
        // A repeat still reaches text fields, though it does not count as the key going down.
        Keystrokes.push_back({.Key = event.Key});
    }

    std::deque<RawEvent> Queue;
    Vector2 Position;
    bool Held = false;
    bool WasHeld = false;
    bool Withholding = false;
    bool LastPressWithheld = false;
    int ExtraFingers = 0;
    int ExtraFingersBefore = 0;
    float Wheel = 0;
    std::vector<Key> KeysDown;
    std::vector<Key> KeysUp;
    std::vector<Keystroke> Keystrokes;
};

State state;

}  // namespace

Vector2 Input::PointerPosition() {
    return state.Position;
}

bool Input::PointerDown() {
    return state.Held && !state.WasHeld && !state.Withholding;
}

bool Input::PointerHeld() {
    return state.Held;
}

bool Input::PointerUp() {
    // A release is hidden only if its press was withheld as well; otherwise whoever saw the press
    // would never see it end.
    return state.WasHeld && !state.Held && !(state.Withholding && state.LastPressWithheld);
}

int Input::TouchCount() {
    return (state.Held || state.WasHeld ? 1 : 0) + state.ExtraFingers;
}

bool Input::TouchBegan(int index) {
    if (index == 0) return PointerDown();
    // Going from 1 extra finger to 3, indices 2 and 3 began in this frame.
    return index > state.ExtraFingersBefore && index <= state.ExtraFingers;
}

float Input::Wheel() {
    return state.Wheel;
}

bool Input::KeyDown(Key key) {
    return std::ranges::count(state.KeysDown, key) > 0;
}

bool Input::KeyUp(Key key) {
    return std::ranges::count(state.KeysUp, key) > 0;
}

std::span<const Keystroke> Input::Keystrokes() {
    // The span views a vector that BeginFrame clears, so it must not be kept past the frame.
    return state.Keystrokes;
}

void Input::MovePointer(Vector2 position) {
    state.Queue.emplace_back(PointerMove{position});
}

void Input::PressPointer() {
    state.Queue.emplace_back(PointerChange{true});
}

void Input::ReleasePointer() {
    state.Queue.emplace_back(PointerChange{false});
}

void Input::SetExtraFingers(int count) {
    state.Queue.emplace_back(FingerChange{count});
}

void Input::TurnWheel(float notches) {
    state.Queue.emplace_back(WheelTurn{notches});
}

void Input::PressKey(Key key, bool repeat) {
    state.Queue.emplace_back(KeyPress{key, repeat});
}

void Input::ReleaseKey(Key key) {
    state.Queue.emplace_back(KeyRelease{key});
}

void Input::Type(std::string text) {
    state.Queue.emplace_back(Keystroke{.Text = std::move(text)});
}

void Input::BeginFrame() {
    state.WasHeld = state.Held;
    state.Withholding = false;
    state.ExtraFingersBefore = state.ExtraFingers;
    state.Wheel = 0;
    state.KeysDown.clear();
    state.KeysUp.clear();
    state.Keystrokes.clear();

    // Stopping at a press or release also keeps the position at which it happened.
    while (!state.Queue.empty() && state.Held == state.WasHeld) {
        std::visit([](auto& event) { state.Apply(std::move(event)); }, state.Queue.front());
        state.Queue.pop_front();
    }
    if (PointerDown()) state.LastPressWithheld = false;
}

void Input::WithholdPresses() {
    // This must come before the flag is set, because PointerDown is false while presses are
    // withheld. A second call in the same frame therefore leaves the mark in place.
    if (PointerDown()) state.LastPressWithheld = true;
    state.Withholding = true;
}

void Input::Reset() {
    state = {};
}

}  // namespace Engine
