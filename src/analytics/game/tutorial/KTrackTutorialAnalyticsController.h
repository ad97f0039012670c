#pragma once

#include <optional>
#include <string>

#include "analytics/game/KTrackData.h"
#include "analytics/game/tutorial/TutorialAnalyticsController.h"
#include "game/model/Forward.h"
#include "platform/analytics/IAppAnalyticsSdk.h"

namespace Skerrow::Game::Controllers::Analytics::Tutorial {

/// Reports the start and end of any tutorial, and each objective of a new player's.
/// What concerns a new player also goes to the app-analytics SDK.
class KTrackTutorialAnalyticsController final : public TutorialAnalyticsController {
public:
    KTrackTutorialAnalyticsController(const KTrackData& trackData, const TutorialData& tutorialData,
                                      Platform::IAppAnalyticsSdk& appAnalytics)
        : _trackData(trackData), _tutorialData(tutorialData), _appAnalytics(appAnalytics) {}

    void OnTutorialStep(const TutorialStepSignal& signal) override;
    void OnTutorialPopupResponse(const TutorialPopupResultSignal& signal) override;

private:
    void SendEvent(const std::string& kingdom, const std::string& phylum, const std::optional<std::string>& stage,
                   bool isFirstUser);

    const KTrackData& _trackData;
    const TutorialData& _tutorialData;
    Platform::IAppAnalyticsSdk& _appAnalytics;
};

}  // namespace Skerrow::Game::Controllers::Analytics::Tutorial
