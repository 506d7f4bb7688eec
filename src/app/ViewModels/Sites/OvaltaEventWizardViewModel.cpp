/*
 * Prepares the display strings of one event up front, so that the getters have nothing to work
 * out.
 */
#include "app/ViewModels/Sites/OvaltaEventWizardViewModel.h"

#include <QStringList>

#include "app/Resources/SitesStrings.h"
#include "base/Globalization/Format.h"
#include "base/Text/StringUtils.h"

namespace Tovrin::Search::App::ViewModels {

using Globalization::Culture;
using Globalization::Format;

namespace {

// An empty value gives an empty string instead of a label with nothing after it; the visibility
// flags rely on this.
QString FormattedOrEmpty(const QString& format, const QString& value)
{
    return value.isEmpty() ? QString() : Format(Culture::Current(), format, value);
}

} // namespace

OvaltaEventWizardViewModel::OvaltaEventWizardViewModel(
    const std::optional<QString>& parentElementId,
    std::shared_ptr<const Serp::Models::Sites::OvaltaEventWizardModel> model)
    : SiteItemViewModel(u"OvaltaEventWizardViewModel", parentElementId, RequireModel(model))
    , ModelOf(std::move(model))
{
    const auto& event = Model();
    _description = GetValue(event.Description);
    _imageUrl = GetImageUrl(event.Image);
    // Only the genre gets its first letter raised, even when it is missing and another part leads.
    for (const QString& part : {Text::StringUtils::UppercaseFirst(GetValue(event.Genre)),
                                GetValue(event.Country), GetValue(event.Year)}) {
        if (part.isEmpty())
            continue;
        // The separator goes in only after an earlier part: genre "drama", no country and year
        // "1999" give "Drama, 1999".
        if (!_info.isEmpty())
            _info += QStringLiteral(", ");
        _info += part;
    }
    _directors = FormattedOrEmpty(Resources::SitesStrings::DirectorsFormat(), GetValue(event.Directors));
    _starring = FormattedOrEmpty(Resources::SitesStrings::StarringFormat(), GetValue(event.Starring));
    // An empty list gets a text of its own; otherwise "19:00" and "21:30" become one string with
    // three spaces between them.
    if (event.Showtimes.empty())
        _showtimes = Resources::SitesStrings::NoShowtimes();
    else
        _showtimes = QStringList(event.Showtimes.begin(), event.Showtimes.end()).join(QStringLiteral("   "));
}

} // namespace Tovrin::Search::App::ViewModels
