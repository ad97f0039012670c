#pragma once

#include "engine/ui/ScrollView.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::UI::ScrollUtils {

/// Puts a list back at its top in a moment, once its new rows are laid out. A second call replaces a waiting one.
void StopAndResetScroll(Engine::ScrollView& scrollView);

}  // namespace Skerrow::Helpers::UI::ScrollUtils
