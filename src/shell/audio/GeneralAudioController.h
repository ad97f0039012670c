#pragma once

#include "game/model/signals/UiSignals.h"
#include "shell/audio/AudioController.h"

namespace Skerrow::Game::Controllers {

/// Plays each scene's music, and the sounds of buttons and panels.
class GeneralAudioController : public AudioController {
public:
    GeneralAudioController(Tarnwick::Audio::AudioMixerService& audioMixerService, const AudioClipsData& audioClipsData,
                           SceneData& sceneData);

    void OnButtonClick(const ButtonClickedSignal& signal);
    void OnStandardPanelShowHide(const StandardPanelShowHideSignal& signal);
};

}  // namespace Skerrow::Game::Controllers
