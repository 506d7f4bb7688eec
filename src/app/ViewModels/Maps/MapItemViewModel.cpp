/*
 * Turns the places of a maps answer into rows, reading their texts once at construction; the
 * distance alone arrives later, through its setter. A row shares ownership of its model, which the
 * click command reports and launches at tap time. An organization adds its details, its phones and
 * a command that launches its site's URL directly, without that report.
 */
#include "app/ViewModels/Maps/MapItemViewModel.h"

#include <QStringList>

#include "app/Container.h"
#include "app/ViewModels/ShownRows.h"
#include "app/ViewModels/Sites/SiteItemViewModel.h"
#include "base/Common/ILauncher.h"

namespace Tovrin::Search::App::ViewModels {

// Members are initialised in declaration order, so RequireModel checks `_model` for `_title`
// before `_coordinate` dereferences it.
MapItemViewModel::MapItemViewModel(QStringView typeName,
                                   std::shared_ptr<const Serp::Models::Maps::MapItemModel> model)
    : BlockViewModelBase(typeName)
    , _model(std::move(model))
    , _title(GetValue(RequireModel(_model).Title))
    , _coordinate(GetCoordinate(_model->Coordinate))
    , _clickCommand([this] { ReportViewAndLaunch(*this, *_model); })
{}

void MapItemViewModel::SetDistance(QString value)
{
    SetProperty(_distance, std::move(value), &MapItemViewModel::distanceChanged);
}

// The base is built first and rejects a missing model, so the reads through `model` below come
// after that check.
OrganizationViewModel::OrganizationViewModel(
    const std::shared_ptr<const Serp::Models::Maps::OrganizationModel>& model)
    : MapItemViewModel(u"OrganizationViewModel", model)
    , _address(GetValue(model->Address))
    , _url(GetValue(model->VisibleUrl))
    , _categories(QStringList(model->Categories.begin(),
                              model->Categories.begin() + std::ptrdiff_t(ShownRows(model->Categories)))
                      .join(u", "))
    , _workingHours(GetValue(model->WorkingHours))
    , _showSiteCommand([this] { Container::Get<Tovrin::Common::ILauncher>()->Launch(_url); },
                       [this] { return !_url.isEmpty(); })
{
    std::vector<std::shared_ptr<PhoneViewModel>> phones;
    phones.reserve(ShownRows(model->Phones));
    for (std::size_t i = 0; i < ShownRows(model->Phones); ++i)
        phones.push_back(std::make_shared<PhoneViewModel>(ElementId(), model->Phones[i], Title()));
    _phones.AppendRange(std::move(phones));
}

} // namespace Tovrin::Search::App::ViewModels
