/*
 * Requests the news on start and on each new connection, and opens the popup when the answer
 * comes. The answer to such a request is shown only if something is unread, while one that was not
 * requested here opens the popup regardless. Initialize must come first, since the handlers use
 * its pointers without a check.
 */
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
    // Reading the flag also clears it, so one automatic request can silence one answer at most.
    const bool wasAutomatic = std::exchange(_expectingUnread, false);
    if (!wasAutomatic || _newsData->HasUnread()) Show();
}

void NewsView::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State != ConnectionState::Connected) return;
    // A new connection counts as a new session, so the guard in ShowIfNotShown lets one more
    // request through.
    _newsData->ShownThisSession = false;
    ShowIfNotShown();
}

void NewsView::ShowIfNotShown() {
    if (std::exchange(_newsData->ShownThisSession, true)) return;
    // Set before the signal goes out, so that an answer given during Fire already finds it.
    _expectingUnread = true;
    _signalBus->Fire<NewsRequestSignal>();
}

void NewsView::Show() {
    // The server lists the oldest first.
    _entries.assign(_newsData->NewsEntries.rbegin(), _newsData->NewsEntries.rend());
    const int total = static_cast<int>(_entries.size());
    _rows.Show(*_look.List, total,
               [this, total](NewsEntryView& row, int index) { row.Bind(_entries[index], index, total); });

    _look.ListPlaceholder->SetActive(_entries.empty());
    _look.Popup->ShowSelfLast();
    ScrollUtils::StopAndResetScroll(*_look.List);
}

void NewsView::OnLateUpdate() {
    _rows.Refresh();
}

}  // namespace Skerrow::Game::Views
