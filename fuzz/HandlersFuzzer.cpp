// Feeds a stream of frames through the real message handlers and models.

#include "engine/host/Host.h"
#include "game/protocol/client/FrameReader.h"
#include "messaging/MessagingRig.h"
#include "support/base/TempFolder.h"

using namespace Skerrow;
using namespace Skerrow::Game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Testing::TempFolder folder;
    static Engine::Host host({.DataPath = folder.Path()});
    host.Preferences().DeleteAll();

    Controllers::Network::Socket::MessagingRig rig;
    Skerrow::Network::Socket::FrameReader frames;
    frames.Append({data, size});
    bool seated = false;
    while (auto frame = frames.TakeFrame()) {
        if (const auto response = Response::Decode(std::move(*frame))) rig.Deliver(*response);

        // As the game scene does when it has been switched to.
        if (ReconnectData& resumed = rig.Get<ReconnectData>(); resumed.HasData) {
            resumed.MarkDataRetrieved();
            rig.SitDown(resumed.Hand);
            seated = true;
        } else if (!seated && rig.Get<SceneData>().CurrentScene == SceneType::Game) {
            rig.SitDown(rig.Get<CardData>().Cards);
            seated = true;
        }
    }
    return 0;
}
