/*
 * Declares the profile panel and the tab component that its contest rows carry. The panel owns the
 * choice of contest through its record, while a tab holds just an index and a reference back to
 * the panel. FillMayLike links the two with SetContextItem, and from then on OpenContest leads
 * back to SetParticipationContest.
 */
#pragma once
// The athlete profile: the record's texts and World Cup numbers, contest tabs with the chosen
// contest's details, up to six other athletes the visitor may like, and the media strip.
#include <memory>
#include <tuple>

#include "content/Records.h"
#include "host/core/Color.h"
#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/LayoutFitter.h"
#include "host/ui/TextWidget.h"
#include "ui/strip/UIMediaPlayer.h"

class UIPlayerProfile : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::TextWidget> playerName, description, country, birthDate, birthPlace, club, coach,
        debutDate;
    host::Ref<host::TextWidget> wCupStarts, wCupVictories, wCupMedals, olympicMedals, status;
    // Both receive the same participation text whenever a contest is chosen.
    host::Ref<host::TextWidget> contestDetailsBase, contestDetails;
    // A row made from contestPrefab is looked up for a TextWidget, which takes the contest's name,
    // and for a UIContestItem, which makes it a working tab. Either may be absent and is then
    // skipped.
    host::Ref<host::Object> contestPrefab, contestRoot;
    host::Ref<host::Object> mayLikePrefab, mayLikeRoot;
    host::Ref<host::Object> mediaPrefab, mediaRoot;
    host::Ref<UIMediaPlayer> mediaPlayer;
    host::Ref<host::Object> mediaPlayerObject;
    // May be left unset; FixContentFit then ends at once.
    host::Ref<host::LayoutFitter> generalContentSizeFitter;

    // Run-time field.
    std::shared_ptr<DBProfile> profile;

    // Takes a share of the record, so the caller need not keep it alive.
    void SetProfile(std::shared_ptr<DBProfile> record);
    void SetParticipationContest(int index);
    // Works on the record that is in profile when it starts, so set that first.
    host::Task FillMayLike();
    host::Task FixContentFit();

    // The strings are the names under which the scene's values are read; renaming one cuts the
    // field off from data saved under the old name. The run-time profile is left out, as
    // SetProfile supplies it.
    static constexpr auto Fields() {
        using host::json::Field;
        using P = UIPlayerProfile;
        return std::make_tuple(
            Field("playerName", &P::playerName), Field("description", &P::description),
            Field("country", &P::country), Field("birthDate", &P::birthDate),
            Field("birthPlace", &P::birthPlace), Field("club", &P::club), Field("coach", &P::coach),
            Field("debutDate", &P::debutDate), Field("wCupStarts", &P::wCupStarts),
            Field("wCupVictories", &P::wCupVictories), Field("wCupMedals", &P::wCupMedals),
            Field("olympicMedals", &P::olympicMedals), Field("status", &P::status),
            Field("contestDetailsBase", &P::contestDetailsBase), Field("contestDetails", &P::contestDetails),
            Field("contestPrefab", &P::contestPrefab), Field("contestRoot", &P::contestRoot),
            Field("mayLikePrefab", &P::mayLikePrefab), Field("mayLikeRoot", &P::mayLikeRoot),
            Field("mediaPrefab", &P::mediaPrefab), Field("mediaRoot", &P::mediaRoot),
            Field("mediaPlayer", &P::mediaPlayer), Field("mediaPlayerObject", &P::mediaPlayerObject),
            Field("generalContentSizeFitter", &P::generalContentSizeFitter));
    }
    static constexpr auto Operations() {
        return std::make_tuple(
            host::Operation("SetParticipationContest", &UIPlayerProfile::SetParticipationContest));
    }
};

// One contest tab of the athlete profile.
class UIContestItem : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Object> lineObject;
    host::Ref<host::TextWidget> text;
    // The two colours are used on the tab's text alone, and these values hold until the scene sets
    // others.
    host::Color activeColor = host::Color::White();
    host::Color inactiveColor = host::Color(0.6f, 0.6f, 0.6f, 1);

    // Run-time fields.
    int contestIndex = 0;
    // Empty until SetContextItem; a press before that does nothing.
    host::Ref<UIPlayerProfile> playerProfilePanel;

    void SetContextItem(UIPlayerProfile* panel, int index);
    void OpenContest();
    void SetEnabled(bool enabled);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("lineObject", &UIContestItem::lineObject),
                               Field("text", &UIContestItem::text),
                               Field("activeColor", &UIContestItem::activeColor),
                               Field("inactiveColor", &UIContestItem::inactiveColor));
    }
    // SetEnabled is offered by name beside OpenContest, so that a tab's look can be switched
    // without going through the panel.
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("OpenContest", &UIContestItem::OpenContest),
                               host::Operation("SetEnabled", &UIContestItem::SetEnabled));
    }
};
