#include "platform/share/DesktopShareSdk.h"

#include "base/Text.h"
#include "engine/window/Clipboard.h"

namespace Platform {

void DesktopShareSdk::Copy(const Share& share) {
    Shares.push_back(share);
    const std::string text(Base::Trim(share.Content.Text + " " + share.Content.Url));
    Later([this, text] { OnCopied.Raise(Engine::Clipboard::SetText(text)); });
}

}  // namespace Platform
