#pragma once

#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Value.h"

namespace Testing {

using Lines = std::vector<std::string>;

/// A tracking record as it goes over the wire.
struct TrackedRecord {
    /// Empty when it is absent or null.
    std::string operator[](std::string_view key) const {
        const Base::Value* value = Fields.Find(key);
        return value ? value->ToString() : "";
    }

    /// The counter, the associated attribute, "spend 5 coin", or else the kind.
    std::string Name() const {
        const TrackedRecord& self = *this;
        if (Kind == "count") return self["counter"];
        if (Kind == "associate") return self["attribute"];
        if (Kind == "economy") return self["currencyFlow"] + " " + self["amount1"] + " " + self["currency1"];
        return Kind;
    }

    /// "session: started/cold_start = 1", which ends in the value of a count or the balance of an economy record.
    std::string ToString() const {
        std::string levels;
        for (const char* level : {"kingdom", "phylum", "class", "family", "genus"}) levels += (*this)[level] + "/";
        levels.erase(levels.find_last_not_of('/') + 1);
        const std::string number = (*this)[Kind == "economy" ? "totalAmount" : "value"];
        return Name() + ":" + (levels.empty() ? "" : " " + levels) + (number.empty() ? "" : " = " + number);
    }

    std::string Kind;
    Base::Dictionary Fields;
};

/// Records in the order of their arrival.
struct TrackedRecords : std::vector<TrackedRecord> {
    /// Those whose line begins with the prefix.
    TrackedRecords Only(std::string_view prefix) const {
        TrackedRecords found;
        for (const TrackedRecord& record : *this) {
            if (record.ToString().starts_with(prefix)) found.push_back(record);
        }
        return found;
    }

    Lines ToLines() const { return Map(&TrackedRecord::ToString); }
    Lines Names() const { return Map(&TrackedRecord::Name); }
    Lines Column(std::string_view key) const {
        return Map([key](const TrackedRecord& record) { return record[key]; });
    }

private:
    Lines Map(auto describe) const {
        Lines lines;
        for (const TrackedRecord& record : *this) lines.push_back(std::invoke(describe, record));
        return lines;
    }
};

}  // namespace Testing
