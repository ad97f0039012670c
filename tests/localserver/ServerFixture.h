#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localserver/Server.h"
#include "localserver/TestControl.h"
#include "support/base/ManualClock.h"
#include "support/localserver/BareClient.h"

namespace LocalServer::Tests {

using testing::ElementsAre;
using testing::IsEmpty;
using Error = Wire::ErrorType;

/// A signed-up person and their present connection.
struct Person : Account {
    BareClient* operator->() const { return Client.get(); }

    std::unique_ptr<BareClient> Client;
};

/// A server in this process, on a clock that moves only when told to.
class ServerFixture : public testing::Test {
protected:
    explicit ServerFixture(const std::filesystem::path& dataDir = {})
        : server({.DataDir = dataDir, .KeepsJournal = true}) {}

    /// Signs up and logs in, with the login's pushes read.
    Person Join(const std::string& name) {
        Person person{SignUp(server.HttpPort(), pump, name)};
        Reconnect(person);
        person->Drain();
        return person;
    }

    const Wire::AuthenticateResponse& Reconnect(Person& person) {
        person.Client = std::make_unique<BareClient>(server.GamePort(), pump);
        return person->LogIn(person);
    }

    void Leave(Person& person) {
        person.Client.reset();
        while (control.IsConnected(person.Id)) server.Poll();
    }

    void Advance(Duration span) {
        clock.Advance(Base::TimeSpan::FromMilliseconds(static_cast<double>(span.count())));
        server.Poll();
    }

    Testing::ManualClock clock;
    Server server;
    TestControl& control = server.Control();
    Script& script = control.Script();
    Pump pump = [this] { server.Poll(); };
};

}  // namespace LocalServer::Tests
