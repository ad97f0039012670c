/*
 * Builds each key from the enumerator's name, so CCPAState becomes "CCPAState_DEV" off production.
 */
#include "game/model/app/GamePrefsManager.h"

#include "engine/host/Host.h"
#include "game/model/app/GameServerData.h"

namespace Skerrow::Game::Models::Prefs {

std::string GamePrefsManager::GetPrefKey(SkerrowGamePref pref) const {
    return Base::EnumName(pref) + (_gameServerData.IsServerwiseProduction() ? "" : "_DEV");
}

void GamePrefsManager::ClearData() {
    Engine::Preferences& store = Engine::Host::Current().Preferences();
    // Deletes only the keys of the servers now selected; those of the other set remain.
    for (const SkerrowGamePref pref : Base::EnumValues<SkerrowGamePref>()) store.DeleteKey(GetPrefKey(pref));
}

}  // namespace Skerrow::Game::Models::Prefs
