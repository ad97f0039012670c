/*
 * Starts the music that belongs to a scene once the change to it has completed, and answers button
 * and panel signals with effects.
 */
#include "shell/audio/GeneralAudioController.h"

#include "game/model/app/SceneData.h"

namespace Skerrow::Game::Controllers {

GeneralAudioController::GeneralAudioController(Tarnwick::Audio::AudioMixerService& audioMixerService,
                                               const AudioClipsData& audioClipsData, SceneData& sceneData)
    : AudioController(audioMixerService, audioClipsData) {
    // Acts on completion, so the old track plays on during the switch. A scene other than these
    // two leaves the music as it is.
    Follow(sceneData.OnSceneChangeCompleted, [this](SceneType, SceneType newScene) {
        if (newScene == SceneType::Game) PlayMusic(AudioClipType::InGameMusic);
        if (newScene == SceneType::MainMenu) PlayMusic(AudioClipType::MainMenuMusic);
    });
}

void GeneralAudioController::OnButtonClick(const ButtonClickedSignal& signal) {
    // Every type but Bottom shares one sound.
    PlaySfx(signal.ButtonType == ButtonType::Bottom ? AudioClipType::BottomButton : AudioClipType::Button);
}

void GeneralAudioController::OnStandardPanelShowHide(const StandardPanelShowHideSignal& signal) {
    // Showing a panel is silent here.
    if (!signal.Show) PlaySfx(AudioClipType::Close);
}

}  // namespace Skerrow::Game::Controllers
