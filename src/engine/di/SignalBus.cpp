/*
 * Keeps one channel for each declared signal type and hands a type-erased pointer to a fired
 * signal on to that channel's handlers. Declaring creates the channel, so it must come before
 * firing or subscribing, which both look it up and throw without it.
 */
#include "engine/di/SignalBus.h"

#include "base/Event.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "engine/host/Console.h"

namespace Engine {

struct SignalBus::Channel {
    bool Optional = false;
    Base::Event<const void*> Handlers;
};

// Channel is complete only in this file, and the map's unique pointers need that to delete it.
SignalBus::SignalBus() = default;
SignalBus::~SignalBus() = default;

void SignalBus::Declare(Base::TypeId type, bool optional) {
    // Indexing adds an empty pointer for a new type, so a filled one means an earlier declaration.
    auto& channel = _channels[type];
    if (channel) throw Base::InvalidOperationException(Base::Format("The signal {0} is declared twice", type->Name));
    channel = std::make_unique<Channel>();
    channel->Optional = optional;
}

void SignalBus::Fire(Base::TypeId type, const void* signal) {
    Channel& channel = ChannelOf(type);
    if (channel.Handlers.HasHandlers()) {
        channel.Handlers.Raise(signal);
    } else if (!channel.Optional) {
        Console::Warning(Base::Format("Nothing handles the signal {0}", type->Name));
    }
}

Base::Subscription SignalBus::Subscribe(Base::TypeId type, std::function<void(const void*)> handler) {
    return ChannelOf(type).Handlers.Subscribe(std::move(handler));
}

SignalBus::Channel& SignalBus::ChannelOf(Base::TypeId type) {
    const auto found = _channels.find(type);
    if (found == _channels.end()) {
        throw Base::InvalidOperationException(Base::Format("The signal {0} is not declared", type->Name));
    }
    return *found->second;
}

}  // namespace Engine
