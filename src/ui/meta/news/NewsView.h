#pragma once

#include "engine/ui/ScrollView.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/social/NewsData.h"
#include "ui/meta/widgets/ScrolledRows.h"
#include "ui/toolkit/popups/SkerrowPopup.h"

namespace Skerrow::Game::Views {

class NewsEntryView;

/// The popup with the news feed. It opens by itself once for each connection, if there is something unread.
class NewsView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        Engine::Handle<Engine::ScrollView> List;
        Engine::Handle<Engine::GameObject> ListPlaceholder;
    };

    explicit NewsView(Look look) : _look(std::move(look)) {}
    void Initialize(Engine::Pool<NewsEntryView>& entryPool, NewsData& newsData, Engine::SignalBus& signalBus);

    Engine::Transform& RowParent() const { return _look.List->Content().Transform(); }

    void OnNewsResponse();
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    void OnStart() override { ShowIfNotShown(); }
    void OnLateUpdate() override;

    void ShowIfNotShown();
    void Show();

    Look _look;
    ScrolledRows<NewsEntryView> _rows;
    /// What the rows show, newest first; a later answer leaves it alone until it is shown.
    std::vector<NewsEntry> _entries;
    NewsData* _newsData = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    /// The next answer is to this view's own request, and so is shown only if something in it is unread.
    bool _expectingUnread = false;
};

}  // namespace Skerrow::Game::Views
