#include <gmock/gmock.h>

#include "base/Format.h"
#include "core/device/DeviceInfoDefault.h"
#include "core/logging/KLoggerDispatcherScript.h"
#include "core/plugins/PluginCallbackBridge.h"
#include "core/preferences/EnginePreferences.h"
#include "core/preferences/InMemoryPreferences.h"
#include "core/util/EngineObjectUtil.h"
#include "support/host/HostFixture.h"

namespace Korvane::Core {
namespace {

using namespace testing;
using EngineUtil::PluginCallbackBridge;
using Platform::DeviceInfo;

struct OnHost : Test, Testing::HostFixture {
    OnHost() { DeviceInfo::Reset(); }
    ~OnHost() override {
        DeviceInfo::SetOverrideIsTablet({});
        DeviceInfo::Reset();
    }

    void Reply(const std::string& text) { World().SendMessage("PluginCallbackBridge", "InvokeCallback", text); }
};

TEST_F(OnHost, TheDeviceKeepsItsIdsAcrossRuns) {
    const std::string installId = DeviceInfo::DeviceUniqueIdentifier();
    const std::string androidId = DeviceInfo::AndroidId();
    EXPECT_THAT(installId, SizeIs(36));
    EXPECT_NE(androidId, DeviceInfo::UnknownValue);
    Restart();
    DeviceInfo::Reset();
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), installId);
    EXPECT_EQ(DeviceInfo::AndroidId(), androidId);
    EXPECT_EQ(DeviceInfo::PersistentDataPath(), Host().DataPath());
    EXPECT_THAT(DeviceInfo::LocaleCode(), Not(HasSubstr("-")));
}

TEST_F(OnHost, DeviceFactsAreCachedOnlyOnceKnownAndNeverThrow) {
    struct Flaky : Platform::DeviceInfoDefault {
        Text DeviceModel() const override { return Model.value(); }
        Text ConnectionType() const override { return ""; }
        double DeviceMemoryMB() const override { return Memory; }
        int ScreenWidth() const override { return -1; }
        Text Model;
        double Memory = -1;
    };
    const auto device = std::make_shared<Flaky>();
    DeviceInfo::InitializeWithCustomImplementation(device);
    EXPECT_EQ(DeviceInfo::DeviceModel(), "Unknown");
    EXPECT_EQ(DeviceInfo::DeviceMemoryMB(), 0);
    device->Memory = 3000.3;
    for (const char* model : {"first", "second"}) {
        device->Model = model;
        EXPECT_EQ(DeviceInfo::DeviceModel(), "first");
    }
    EXPECT_EQ(DeviceInfo::DeviceMemoryMB(), 3000.3F);
    EXPECT_EQ(DeviceInfo::ConnectionType(), "Unknown");
    EXPECT_EQ(DeviceInfo::ScreenWidth(), 0);

    EXPECT_EQ(DeviceInfo::ClientId(), Platform::ClientId::AndroidPhone);
    DeviceInfo::SetOverrideIsTablet(true);
    EXPECT_EQ(DeviceInfo::ClientId(), Platform::ClientId::AndroidPhone);
    DeviceInfo::ClearCache();
    EXPECT_EQ(DeviceInfo::ClientId(), Platform::ClientId::AndroidTablet);
}

TEST_F(OnHost, PreferencesKeepLongsAndDoublesExactly) {
    {
        EngineUtil::EnginePreferences preferences;
        preferences.SetInt("", 1);
        EXPECT_FALSE(preferences.IsChanged());
        preferences.SetLong("long", 9007199254740993);
        preferences.SetDouble("double", 0.1 + 0.2);
        preferences.SetBool("flag", true);
        preferences.Save();
        EXPECT_FALSE(preferences.IsChanged());
    }
    Restart();
    const EngineUtil::EnginePreferences preferences;
    EXPECT_EQ(preferences.GetString("long"), "9007199254740993");
    EXPECT_EQ(preferences.GetDouble("double"), 0.1 + 0.2);
    EXPECT_EQ(preferences.GetLong("double", -1), -1);
    EXPECT_EQ(preferences.GetInt("flag"), 1);
}

TEST(InMemoryPreferences, AKeyHoldsOneType) {
    Util::InMemoryPreferences preferences;
    preferences.SetInt("key", 1);
    preferences.SetString("key", "text");
    preferences.Save();
    EXPECT_EQ(preferences.GetInt("key", -1), -1);
    EXPECT_EQ(preferences.GetString("key"), "text");
}

TEST_F(OnHost, ObjectsAreWalkedParentsFirst) {
    Engine::GameObject& root = AddObject("a");
    root.AddChild("b").AddChild("c");
    root.AddChild("d");
    std::string order;
    EngineUtil::EngineObjectUtil::RecurseEngineObjects(root,
                                                       [&](Engine::GameObject& object) { order += object.Name(); });
    EXPECT_EQ(order, "abcd");
}

TEST_F(OnHost, QueuedLogMessagesDoNotPileUp) {
    auto& script = AddComponent<KLogger::KLoggerDispatcherScript>();
    for (int frame = 0; frame < 3; ++frame) {
        script.AddLogMessage({});
        EXPECT_EQ(script.WaitingMessages(), 1);
        StepFrame();
    }
}

TEST_F(OnHost, ThePluginBridgeRoutesRepliesUntilItIsFull) {
    std::vector<std::string> replies;
    const auto note = [&](const EngineUtil::PluginCallbackResult& reply) {
        replies.push_back(Base::ToString(reply.Data()));
    };
    const std::string once = *PluginCallbackBridge::RegisterPluginCallback(note, false);
    const std::string kept = *PluginCallbackBridge::RegisterCallback(note, true);
    const Engine::Handle<PluginCallbackBridge> rival = AddComponent<PluginCallbackBridge>();
    EXPECT_FALSE(rival);

    Reply("[1]");
    EXPECT_NO_THROW(PluginCallbackBridge::Instance().InvokeCallback(R"({"data":12abc})"));
    for (const std::string& id : {once, once, kept, kept})
        Reply(R"({"callbackId":")" + id + R"(","data":")" + id + "\"}");
    EXPECT_THAT(replies, ElementsAre(once, kept, kept));

    for (int count = 1; count < 1024; ++count) ASSERT_TRUE(PluginCallbackBridge::RegisterPluginCallback(note, false));
    EXPECT_FALSE(PluginCallbackBridge::RegisterPluginCallback(note, false));
    EXPECT_TRUE(PluginCallbackBridge::UnregisterCallback(kept));
    EXPECT_TRUE(PluginCallbackBridge::RegisterPluginCallback(note, false));
}

}  // namespace
}  // namespace Korvane::Core
