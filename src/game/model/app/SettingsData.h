/*
 * Holds three on/off preferences, each read and written through its own stored property. The music
 * and effects setters also drive the mixer, while the notifications setter changes only its
 * preference.
 */
#pragma once

#include "game/foundation/audio/IAudioMixerService.h"
#include "game/foundation/persistence/PrefProperty.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data {

/// The player's switches; it keeps the mixer's volumes in step with them from the start.
class SettingsData {
public:
    explicit SettingsData(Tarnwick::Audio::IAudioMixerService& audioMixerService);

    bool MusicActive() const { return _musicActive.Value(); }
    void SetMusicActive(bool active);

    bool SfxActive() const { return _sfxActive.Value(); }
    void SetSfxActive(bool active);

    bool NotificationsActive() const { return _notificationsActive.Value(); }
    void SetNotificationsActive(bool active) { _notificationsActive.SetValue(active); }

private:
    // Held by reference, so the mixer service must outlive this object.
    Tarnwick::Audio::IAudioMixerService& _audioMixerService;
    PrefBool _musicActive{"MusicPref", true};
    PrefBool _sfxActive{"SfxPref", true};
    PrefBool _notificationsActive{"NotificationsPref", true};
};

}  // namespace Skerrow::Game::Models::Data
