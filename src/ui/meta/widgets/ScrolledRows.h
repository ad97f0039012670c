#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <utility>

#include "engine/di/Pool.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

namespace Skerrow::Game::Views {

/// A long run of equal rows at the end of a scrolled list, of which only those in view are built from the pool.
///
/// Two empty rectangles stand in for the rows above and below, so that the list keeps its whole height and its
/// scrolling. Call `Refresh` once a frame to follow the scrolling.
template <class Row>
class ScrolledRows {
public:
    /// Makes the row that shows the entry of that index, counted from the top.
    using Binder = std::function<void(Row& row, int index)>;

    void SetPool(Engine::Pool<Row>& pool) { _pool = &pool; }

    /// Returns the rows of the previous run to the pool, and starts a run of `count` rows below all that the list
    /// holds so far.
    void Show(Engine::ScrollView& list, int count, Binder bind) {
        Clear();
        _list = list;
        _count = count;
        _bind = std::move(bind);
        for (Engine::RectTransform* gap : {&Gap(_above, "RowsAbove"), &Gap(_below, "RowsBelow")}) {
            gap->Object().SetActive(true);
            gap->Transform().SetAsLastSibling();
        }
        if (_pitch <= 0 && count > 0) {
            Row& sample = _pool->Spawn();  // All rows have the height of the template.
            _pitch = Engine::RectTransform::Of(sample.Object()).SizeDelta().Y;
            _pool->Despawn(sample);
        }
        _list->Content().RebuildLayout();
        Refresh();
    }

    void Clear() {
        for (const auto& row : std::exchange(_rows, {})) _pool->Despawn(*row);
        _count = 0;
        _first = 0;
        _bind = nullptr;
        for (const auto& gap : {_above, _below}) {
            if (gap) gap->SetSizeDelta({}).Object().SetActive(false);
        }
    }

    /// Builds the rows that have come into view, and returns those that have left it to the pool.
    void Refresh() {
        if (_count == 0) return;
        const auto [first, end] = RowsInView();
        if (first == _first && end == _first + Built()) return;

        // Those that have gone go back first, so that the pool can lend them again.
        for (; !_rows.empty() && _first < first; ++_first)
            Drop(_rows.front(), &std::deque<Engine::Handle<Row>>::pop_front);
        while (!_rows.empty() && _first + Built() > end) Drop(_rows.back(), &std::deque<Engine::Handle<Row>>::pop_back);
        if (_rows.empty()) _first = first;
        while (_first > first) _rows.push_front(Build(--_first));
        while (_first + Built() < end) _rows.push_back(Build(_first + Built()));

        for (const auto& row : _rows) row->Transform().SetAsLastSibling();
        _below->Transform().SetAsLastSibling();
        _above->SetSizeDelta({0, static_cast<float>(_first) * _pitch});
        _below->SetSizeDelta({0, static_cast<float>(_count - end) * _pitch});
        _list->Content().RebuildLayout();
    }

    int Count() const { return _count; }
    /// The index of the topmost row that is built.
    int FirstIndex() const { return _first; }

    /// The rows that are built, from the top.
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    /// One more row at each end than can be seen, so that a row is built before it shows.
    static constexpr int Spare = 1;

    Engine::RectTransform& Gap(Engine::Handle<Engine::RectTransform>& gap, const char* name) {
        if (!gap) gap = Engine::Ui::AddRect(_list->Content(), name, Engine::Place::Sized());
        return *gap;
    }

    int Built() const { return static_cast<int>(_rows.size()); }

    Engine::Handle<Row> Build(int index) {
        Row& row = _pool->Spawn();
        _bind(row, index);
        return row;
    }

    template <class Pop>
    void Drop(const Engine::Handle<Row>& row, Pop pop) {
        _pool->Despawn(*row);
        (_rows.*pop)();
    }

    /// From the first row that shows to the one after the last, with the spare ones.
    std::pair<int, int> RowsInView() {
        const Engine::RectTransform& content = _list->Content();
        const Engine::RectTransform& above = *_above;
        const float aboveTop = above.Transform().LocalPosition().Y + above.LocalRect().Max().Y;
        const float start = content.LocalRect().Max().Y - aboveTop;  // From the content's top edge, downwards.
        const float top = content.AnchoredPosition().Y - start;
        const float height = _list->RectTransform().Height();

        const int first = std::clamp(static_cast<int>(std::floor(top / _pitch)) - Spare, 0, _count);
        const int end = std::clamp(static_cast<int>(std::ceil((top + height) / _pitch)) + Spare, first, _count);
        return {first, end};
    }

    Engine::Pool<Row>* _pool = nullptr;
    Engine::Handle<Engine::ScrollView> _list;
    Engine::Handle<Engine::RectTransform> _above;
    Engine::Handle<Engine::RectTransform> _below;
    std::deque<Engine::Handle<Row>> _rows;
    int _count = 0;
    int _first = 0;
    float _pitch = 0;
    Binder _bind;
};

}  // namespace Skerrow::Game::Views
