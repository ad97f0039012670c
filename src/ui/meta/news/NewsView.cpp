#include "ui/meta/news/NewsView.h"

#include "engine/di/SignalBus.h"
#include "game/model/signals/MainScreenSignals.h"
#include "ui/meta/news/NewsEntryView.h"
#include "ui/toolkit/layout/ScrollUtils.h"

namespace Skerrow::Game::Views {

void NewsView::Initialize(Engine::Pool<NewsEntryView>& entryPool, NewsData& newsData, Engine::SignalBus& signalBus) {
    _rows.SetPool(entryPool);
    _newsData = &newsData;
    _signalBus = &signalBus;
}

void NewsView::OnNewsResponse() {
    const bool wasAutomatic = std::exchange(_expectingUnread, false);
    if (!wasAutomatic || _newsData->HasUnread()) Show();
}

void NewsView::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State != ConnectionState::Connected) return;
    _newsData->ShownThisSession = false;
    ShowIfNotShown();
}

void NewsView::ShowIfNotShown() {
    if (std::exchange(_newsData->ShownThisSession, true)) return;
    _expectingUnread = true;
    _signalBus->Fire<NewsRequestSignal>();
}

void NewsView::Show() {
    const std::vector<NewsEntry>& entries = _newsData->NewsEntries;
    const int total = static_cast<int>(entries.size());

    // The server lists the oldest first.
    _rows.Clear();
    for (int index = 0; index < total; ++index) _rows.Append().Bind(entries[total - 1 - index], index, total);

    _look.ListPlaceholder->SetActive(entries.empty());
    _look.Popup->ShowSelfLast();
    ScrollUtils::StopAndResetScroll(*_look.List);
}

}  // namespace Skerrow::Game::Views
