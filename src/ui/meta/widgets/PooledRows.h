#pragma once

#include <vector>

#include "engine/di/Pool.h"

namespace Skerrow::Game::Views {

/// The rows that a list has taken from its pool, from top to bottom.
template <class Row>
class PooledRows {
public:
    void SetPool(Engine::Pool<Row>& pool) { _pool = &pool; }

    /// Below all that the list holds so far.
    Row& Append() {
        Row& row = _pool->Spawn();
        row.Transform().SetAsLastSibling();
        _rows.emplace_back(row);
        return row;
    }

    void Clear() {
        for (const auto& row : std::exchange(_rows, {})) _pool->Despawn(*row);
    }

    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    Engine::Pool<Row>* _pool = nullptr;
    std::vector<Engine::Handle<Row>> _rows;
};

}  // namespace Skerrow::Game::Views
