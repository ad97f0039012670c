#pragma once

#include <string>

#include "scenes/kit/Kit.h"
#include "ui/meta/widgets/SegmentMeter.h"

namespace Skerrow::Game::Scenes {

inline constexpr float MeterHeight = 84;

/// A dark pill with an icon astride its left end.
struct IconPlate {
    Engine::Image& Plate;
    Engine::Image& Icon;
};

IconPlate AddIconPlate(Parent parent, std::string name, Ui::Picture icon, const Placement& placement);

/// Puts bars and their count into a plate. `barKey` begins the keys of the bars' sprites.
Views::SegmentMeter& FillWithBars(const IconPlate& plate, std::string_view barKey, int barCount);

}  // namespace Skerrow::Game::Scenes
