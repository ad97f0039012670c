#pragma once

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Layers.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Popups.h"
#include "scenes/kit/Style.h"

// The parts that every screen is put together from, so that all of them look and sound alike.
//
//     const Kit::PopupFrame frame = Kit::AddPopup(canvas, {.Name = "Quit", .Title = "LEAVING?", .Size = {880, 620}});
//     Kit::AddBodyText(frame.Content, "Question", "YOUR GAME WILL BE LOST.", Place::Top(220));
//     auto& stay = Kit::AddButton(frame.Content, "Stay", "STAY", Tone::Go, Place::At(Anchor::Bottom, {}, {420, 140}));
//     frame.Popup.AddCloseButton(stay);
