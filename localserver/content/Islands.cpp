/*
 * Holds the table of islands and derives each one's theme and step from its position.
 */
#include "localserver/content/Islands.h"

#include <array>

namespace LocalServer {
namespace {

struct Row {
    int Id;
    int Slots;
};

constexpr auto Rows = std::to_array<Row>({
#include <IslandRows.inc>
});

}  // namespace

int IslandCount() {
    return static_cast<int>(Rows.size());
}

IslandPlan IslandAt(int index) {
    // Index 5 gives theme 2, step 2; an index beyond IslandCount() makes at() throw.
    const Row row = index == IslandCount() ? Row{Rows.back().Id + 1, 0} : Rows.at(index);
    return {
        .Id = row.Id, .Theme = 1 + index / IslandsPerTheme, .Step = 1 + index % IslandsPerTheme, .Slots = row.Slots};
}

}  // namespace LocalServer
