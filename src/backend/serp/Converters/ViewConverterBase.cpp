/*
 * Copies the cells of an answer into models and stamps each one with the request identifier fixed
 * at construction. The Convert overloads share one path: an absent cell gives an absent model,
 * otherwise CellModelOf sets the two identifiers and the overload adds its own values. Failure is
 * left to Missing, which Require, Each and Texts reach when a part or a list element is null.
 */
#include "backend/serp/Converters/ViewConverterBase.h"

#include "backend/common/Vml/Converter.h"
#include "platform/Errors.h"

namespace Tovrin::Search::Serp::Converters {

using namespace Common::Vml;
using namespace Models;

ViewConverterBase::ViewConverterBase(QString requestId)
    : _requestId(std::move(requestId))
{
    // The initializer has already moved the parameter away, so the check has to read the member.
    if (_requestId.isEmpty())
        throw ArgumentException("requestId");
}

QString ViewConverterBase::GetNextPageUrl(const std::optional<Dto::PagingCard>& pager)
{
    // A loader without an "ajax" action gives the null string as well, so callers have one case to
    // test for no next page.
    if (!pager || !pager->nextPageLoader)
        return {};
    return pager->nextPageLoader->GetAjaxUri();
}

void ViewConverterBase::Missing(const char* name)
{
    // Never returns, which is what lets Require dereference its value right after the call.
    // Missing("header") reports: The view lacks its "header".
    throw FormatException(std::string("The view lacks its \"") + name + "\".");
}

std::vector<QString> ViewConverterBase::Texts(const std::vector<std::optional<TextCell>>& cells,
                                              const char* name)
{
    return Each(cells, name, [](const TextCell& cell) { return cell.text; });
}

std::optional<TextCellModel> ViewConverterBase::Convert(const std::optional<TextCell>& cell) const
{
    if (!cell)
        return std::nullopt;
    auto model = CellModelOf<TextCellModel>(*cell);
    model.Value = cell->text;
    return model;
}

std::optional<DateCellModel> ViewConverterBase::Convert(const std::optional<DateCell>& cell) const
{
    const auto date = Common::Vml::Converter::GetDate(cell);
    // Both tests are needed, since the cell and the date are each dereferenced below.
    if (!cell || !date)
        return std::nullopt;
    auto model = CellModelOf<DateCellModel>(*cell);
    model.Value = *date;
    return model;
}

std::optional<DurationCellModel> ViewConverterBase::Convert(const std::optional<DurationCell>& cell) const
{
    if (!cell)
        return std::nullopt;
    auto model = CellModelOf<DurationCellModel>(*cell);
    // The cell counts whole seconds: 90 becomes a minute and a half.
    model.Value = std::chrono::seconds(cell->value);
    return model;
}

std::optional<GeoPointCellModel> ViewConverterBase::Convert(const std::optional<GeoPointCell>& cell) const
{
    if (!cell)
        return std::nullopt;
    auto model = CellModelOf<GeoPointCellModel>(*cell);
    model.Latitude = cell->latitude;
    model.Longitude = cell->longitude;
    return model;
}

std::optional<ImageCellModel> ViewConverterBase::Convert(const std::optional<ImageCell>& cell) const
{
    if (!cell)
        return std::nullopt;
    auto model = CellModelOf<ImageCellModel>(*cell);
    model.Url = cell->src.startsWith(u"//") ? QStringLiteral("http:") + cell->src : cell->src;
    return model;
}

std::optional<PhoneCellModel> ViewConverterBase::Convert(const std::optional<PhoneCell>& cell) const
{
    if (!cell)
        return std::nullopt;
    auto model = CellModelOf<PhoneCellModel>(*cell);
    model.Phone = cell->phone;
    return model;
}

std::optional<QuantityCellModel> ViewConverterBase::Convert(const std::optional<QuantityCell>& cell) const
{
    if (!cell)
        return std::nullopt;
    auto model = CellModelOf<QuantityCellModel>(*cell);
    model.Unit = cell->unit;
    model.Value = cell->value;
    return model;
}

} // namespace Tovrin::Search::Serp::Converters
