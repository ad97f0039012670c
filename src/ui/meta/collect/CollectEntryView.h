#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/model/Forward.h"
#include "game/model/rewards/RewardEntry.h"
#include "ui/meta/widgets/IconSet.h"

namespace Skerrow::Game::Views {

/// One reward in the collect popup.
class CollectEntryView : public Engine::Component {
public:
    CollectEntryView(Engine::Handle<Engine::Image> icon, IconSet<RewardEntryType> icons,
                     Engine::Handle<Engine::Text> text);

    void Bind(RewardEntry entry);
    void ShowAmount(std::int64_t amount);

    RewardEntry Entry() const { return _entry; }
    Engine::CanvasGroup& CanvasGroup() const { return _canvasGroup; }
    Engine::Handle<Engine::Image> Icon() const { return _icon; }
    /// Hands the icon over for its flight; the next call gives none.
    Engine::Handle<Engine::Image> ReleaseIcon() { return std::exchange(_icon, {}); }

private:
    Engine::Handle<Engine::Image> _icon;
    IconSet<RewardEntryType> _icons;
    Engine::Handle<Engine::Text> _text;
    Engine::CanvasGroup& _canvasGroup;
    RewardEntry _entry;
};

}  // namespace Skerrow::Game::Views
