/*
 * Fills one reusable row of the news popup from a NewsEntry: a background by its place in the
 * list, an avatar, coloured text, the entry's age and a picture for its type.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/model/social/NewsData.h"
#include "ui/meta/widgets/IconSet.h"
#include "ui/meta/widgets/RowBackground.h"
#include "ui/table/avatars/Avatar.h"

namespace Skerrow::Game::Views {

/// One item of the news feed.
class NewsEntryView : public Engine::Component {
public:
    // Hex digits without a leading #, because the colour tag they are put into already brings that
    // sign.
    static constexpr std::string_view NameColor = "00FFE1";
    static constexpr std::string_view CoinAmountColor = "FF8000";

    struct Look {
        Engine::Handle<RowBackground> Background;
        Engine::Handle<FacebookTools::Avatar> Avatar;
        Engine::Handle<Engine::Text> Text;
        Engine::Handle<Engine::Text> DateText;
        Engine::Handle<Engine::Image> NewsTypeImage;
        IconSet<NewsType> NewsTypeSprites;
        // Its object is active only for InviteReward news. Bind sets this both ways, so a reused
        // row does not keep the state of its last entry.
        Engine::Handle<Engine::Text> AdditionalInfo;
    };

    explicit NewsEntryView(Look look) : _look(std::move(look)) {}

    /// `index` counts from the top of the list.
    void Bind(const NewsEntry& entry, int index, int total);

private:
    Look _look;
};

}  // namespace Skerrow::Game::Views
