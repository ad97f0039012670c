#include "ui/meta/news/NewsEntryView.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "ui/meta/widgets/TimeTexts.h"

namespace Skerrow::Game::Views {
namespace {

/// The server marks a name with {0} and {1}, and an amount with {2} and {3}. Nothing else in its text is markup,
/// since it holds what players call themselves.
std::string ToRichText(std::string_view serverText) {
    std::string text = Engine::RichText::Literal(Base::ToUpper(serverText));
    text = Base::ReplaceAll(text, "{0}", Base::Format("<color=#{0}>", NewsEntryView::NameColor));
    text = Base::ReplaceAll(text, "{1}", "</color>");
    text = Base::ReplaceAll(text, "{2}", Base::Format("<color=#{0}>", NewsEntryView::CoinAmountColor));
    return Base::ReplaceAll(text, "{3}", "</color>");
}

}  // namespace

void NewsEntryView::Bind(const NewsEntry& entry, int index, int total) {
    _look.Background->SetPlace(index, total);
    _look.Avatar->SetFacebookUid(entry.UserData.FacebookId());
    _look.Text->SetText(ToRichText(entry.Text));
    _look.DateText->SetText(TimeTexts::Ago(Base::Clock::Now() - entry.Date));
    _look.NewsTypeSprites.Show(entry.NewsType, *_look.NewsTypeImage);
    _look.AdditionalInfo->SetText("+5").Object().SetActive(entry.NewsType == NewsType::InviteReward);
}

}  // namespace Skerrow::Game::Views
