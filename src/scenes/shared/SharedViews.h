#pragma once

#include <string>

#include "scenes/kit/Style.h"
#include "ui/table/avatars/Avatar.h"
#include "ui/toolkit/messages/FancyMidScreenMessageView.h"
#include "ui/toolkit/messages/LaggingView.h"
#include "ui/toolkit/messages/MidScreenMessageView.h"
#include "ui/toolkit/text/FadingText.h"

namespace Skerrow::Game::Scenes {

// The looks of small views that the table and the main screen both have. The messages want a parent that covers the
// screen.

/// A round picture in a ring, naturally 184 across.
Avatar& AddAvatar(Parent parent, std::string name, const Placement& placement,
                  Ui::Picture defaultPicture = "ui/avatar");

MidScreenMessageView& AddMidScreenMessage(Parent parent);
FancyMidScreenMessageView& AddFancyMidScreenMessage(Parent parent);

/// About 120 across.
LaggingView& AddLaggingView(Parent parent, const Placement& placement);

/// A rising text in a canvas.
FadingText& AddFadingText(Parent parent, std::string name, float fontSize = FontSize::Large);

/// A rising text in the world, whose letters are `fontSize` world units high; it rises along its own up.
FadingText& AddWorldFadingText(Parent parent, std::string name, float fontSize, float riseDistance = 1);

}  // namespace Skerrow::Game::Scenes
