// Reads 1 MB of tracking events with the pull reader, and with nlohmann/json for comparison.

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/json/JsonFragment.h"
#include "core/json/JsonReader.h"

namespace {

using namespace Korvane::Core::JsonUtil;

void WriteEvent(JsonFragment& json, std::int64_t index) {
    json.ObjectBegin();
    json.Put("type", "count");
    // This is 2^53 + 1, the first whole number that a double cannot hold exactly.
    json.Put("kid", 9007199254740993 + index);
    json.Put("clientDeviceTs", 1700000000 + index);
    json.Put("sampleRate", 0.25);
    json.Put("isActive", index % 2 == 0);
    json.PutNull("genus");
    // The inner quotes need escaping in JSON and the first letter is not ASCII, so the readers
    // meet more than plain text.
    json.Put("attribute", "Île \"" + std::to_string(index) + "\"");
    json.PutSerialized("taxonomy", R"(["game_end","win","island_100","round_12"])");
    json.ObjectEnd();
}

std::string MakeDocument() {
    JsonFragment json;
    json.ArrayBegin();
    // The size is checked before each event, so the document ends with a whole event and passes
    // 1,048,576 bytes by less than that event, before the array is closed.
    for (std::int64_t index = 0; json.ToString().size() < 1 << 20; ++index) WriteEvent(json, index);
    json.ArrayEnd();
    return json.ToString();
}

/// Decodes every key and value, so that nothing is won by skipping.
void ReadEverything(JsonReader& reader) {
    switch (reader.Peek()) {
        case JsonToken::ObjectBegin:
            reader.ReadObjectStart();
            // The recursive call has to consume the key's value, or the next ReadKey would not
            // stand at a key.
            while (const auto key = reader.ReadKey()) {
                benchmark::DoNotOptimize(key->ToString());
                ReadEverything(reader);
            }
            break;
        case JsonToken::ArrayBegin:
            reader.ReadArrayStart();
            // ReadArrayInitial tells whether there is a first element, so an empty array skips the
            // body; ReadArrayNext then moves on after each one.
            for (bool more = reader.ReadArrayInitial(); more; more = reader.ReadArrayNext()) ReadEverything(reader);
            break;
        case JsonToken::String: benchmark::DoNotOptimize(reader.ReadString()->ToString()); break;
        case JsonToken::Number: benchmark::DoNotOptimize(reader.ReadDouble()); break;
        // Whatever the cases above do not name ends here, such as the booleans of isActive.
        default: benchmark::DoNotOptimize(reader.ReadBool());
    }
}

// The document is built before the timed loop, so its cost stays out of the figures.
void Measure(benchmark::State& state, void (*read)(const std::string&)) {
    const std::string document = MakeDocument();
    for ([[maybe_unused]] auto iteration : state) read(document);
    // The library expects the total over all iterations, from which it works out bytes per second.
    state.SetBytesProcessed(state.iterations() * std::ssize(document));
}

void Pull(const std::string& document) {
    JsonReader reader(document);
    ReadEverything(reader);
}

void BuildTree(const std::string& document) {
    benchmark::DoNotOptimize(JsonReader(document).ReadObject());
}

// The finished tree is also destroyed within the timed call.
void ParseWithNlohmann(const std::string& document) {
    benchmark::DoNotOptimize(nlohmann::json::parse(document));
}

BENCHMARK_CAPTURE(Measure, JsonReader, Pull)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Measure, JsonReaderTree, BuildTree)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Measure, Nlohmann, ParseWithNlohmann)->Unit(benchmark::kMillisecond);

}  // namespace
