#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/Snid.h"

namespace Korvane::Kdk::Services::Common {

using Core::Util::Snid;

/// A user's id at the services. Zero means none, and is what a bad value gives after failing a precondition.
class Kid {
public:
    Kid() = default;
    explicit Kid(std::int64_t kid);
    explicit Kid(std::string_view text);

    std::int64_t Value() const { return _kid; }
    std::string ToString() const { return std::to_string(_kid); }
    bool operator==(const Kid&) const = default;

private:
    std::int64_t _kid = 0;
};

/// A player's id at the services, under the same rules as a `Kid`.
class Pid {
public:
    Pid() = default;
    explicit Pid(std::int64_t pid);
    explicit Pid(std::string_view text);

    static Pid FromKid(Kid kid) { return Pid(kid.Value()); }
    Kid ToKid() const { return Kid(_pid); }

    std::int64_t Value() const { return _pid; }
    std::string ToString() const { return std::to_string(_pid); }
    bool operator==(const Pid&) const = default;

private:
    std::int64_t _pid = 0;
};

/// A user's id at a social network. An empty text, "0" and "1" fail a precondition and leave it unset.
class Snuid {
public:
    Snuid() = default;
    explicit Snuid(std::string text);

    const std::optional<std::string>& Value() const { return _snuid; }
    std::string ToString() const { return _snuid.value_or("not set"); }
    bool operator==(const Snuid&) const = default;

private:
    std::optional<std::string> _snuid;
};

/// A user and their network, for display.
struct KidInfo {
    std::string ToString() const;

    Common::Snid Snid{};
    Common::Kid Kid;
};

/// A player and their network, for display.
struct PidInfo {
    std::string ToString() const;

    Common::Snid Snid{};
    Pid PlayerId;
};

template <class Id>
concept Identifier = std::same_as<Id, Kid> || std::same_as<Id, Pid> || std::same_as<Id, Snuid>;

}  // namespace Korvane::Kdk::Services::Common

template <Korvane::Kdk::Services::Common::Identifier Id>
struct std::hash<Id> {
    std::size_t operator()(const Id& id) const { return std::hash<std::decay_t<decltype(id.Value())>>{}(id.Value()); }
};
