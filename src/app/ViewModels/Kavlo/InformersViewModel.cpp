/*
 * Turns informer models into tiles and decides what a tap on one does. The tile's texts are set
 * once in the constructor. A tap on a weather tile tries the weather app first; every other tap
 * goes through the base class, which calls back into GetName for the usage event and
 * OpenNativeView for a native link.
 */
#include "app/ViewModels/Kavlo/InformersViewModel.h"

#include "app/Container.h"
#include "app/Resources/KavloStrings.h"
#include "app/ViewModels/Kavlo/ServicesViewModel.h"
#include "app/WeatherAppLauncher.h"
#include "base/Common/Logger.h"
#include "base/Globalization/Culture.h"
#include "base/Globalization/Format.h"
#include "base/Hardware/IDeviceInfoProvider.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::App::ViewModels {

using Kavlo::Models::InformerTypes;

InformerViewModel::InformerViewModel(const Kavlo::Models::InformerModel& model, QStringView type)
    : KavloBlockViewModel(model, type)
    , _type(model.Type)
    , _count(FormatCount(model.Type, model.Count))
    , _imageUrl(model.ImageUrl)
    , _text(model.Text)
{}

QString InformerViewModel::FormatCount(const QString& type, std::optional<std::int32_t> count)
{
    // The optional is tested, not the number, so a count of 0 is still formatted and only an
    // absent one gives an empty text.
    if (!count)
        return {};
    if (type == QLatin1String(InformerTypes::Weather))
        return Globalization::Format(Globalization::Culture::Current(),
                                     Resources::KavloStrings::TemperatureFormat(), *count);
    return Globalization::Format(Globalization::Culture::Current(), u"{0}", *count);
}

void InformerViewModel::OnClick()
{
    // Launch runs only for the weather type, and when it returns false the tap falls through to
    // the tile's own link. A successful launch sends its own event and skips BaseClick, so the
    // ordinary tap event is not sent as well.
    if (_type == QLatin1String(InformerTypes::Weather) && Container::Get<WeatherAppLauncher>()->Launch()) {
        Tovrin::Common::Logger::SendEvent(u"Kavlo: weather app URI"_qs);
        return;
    }
    BaseClick();
}

QString InformerViewModel::GetName() const
{
    return u"%1 informer"_qs.arg(_type);
}

void InformerViewModel::OpenNativeView(const QUrl& uri)
{
    static_cast<void>(uri);
    if (_type == QLatin1String(InformerTypes::More))
        Container::Get<Mvvm::NavigationService>()->NavigateTo<ServicesViewModel>();
}

InformersViewModel::InformersViewModel(const Kavlo::Models::InformersModel& model)
{
    std::vector<std::shared_ptr<InformerViewModel>> items;
    for (const auto& informer : model.Items) {
        // "More" opens the services page, which has nothing to show without services.
        if (informer.Type == QLatin1String(InformerTypes::More) && model.Services.empty())
            continue;
        items.push_back(std::make_shared<InformerViewModel>(informer));
    }
    _items.AppendRange(std::move(items));
}

ServiceViewModel::ServiceViewModel(const Kavlo::Models::InformerModel& model)
    : InformerViewModel(model, u"ServiceViewModel")
{
    const double screenWidth = Container::Get<Hardware::IDeviceInfoProvider>()->LogicalScreenSize().width();
    // The cast drops the fraction, so three tiles fit in the width less the margin: a screen 411
    // wide gives (411 - 40) / 3 = 123.67, kept as 123.
    _width = static_cast<std::int32_t>((screenWidth - SideMargin) / ColumnsCount);
}

QString ServiceViewModel::GetName() const
{
    return u"%1 service"_qs.arg(Type());
}

} // namespace Tovrin::Search::App::ViewModels
