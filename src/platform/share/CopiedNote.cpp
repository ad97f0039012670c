#include "platform/share/CopiedNote.h"

#include "engine/tween/Tweens.h"

namespace Platform {

namespace {

constexpr float StaySeconds = 2;

}  // namespace

CopiedNote::CopiedNote(Engine::Handle<Engine::GameObject> root, Engine::Handle<Engine::Text> label)
    : _root(root), _label(label) {
    _root->SetActive(false);
}

void CopiedNote::Initialize(DesktopShareSdk& sdk) {
    Follow(sdk.OnCopied, [this](bool wasCopied) { Show(wasCopied); });
}

void CopiedNote::Show(bool wasCopied) {
    _label->SetText(wasCopied ? "COPIED TO THE CLIPBOARD" : "THERE IS NO CLIPBOARD");
    _root->SetActive(true);
    _stay = Engine::Tweens::DelayedCall(StaySeconds, [this] { _root->SetActive(false); }).Unscaled().Start(*this);
}

}  // namespace Platform
