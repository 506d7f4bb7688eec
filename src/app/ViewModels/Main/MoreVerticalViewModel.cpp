/*
 * Builds the list of further verticals offered after a search and acts on the one picked. Feature
 * switches and the tabs currently shown by the main view model decide which links appear. Each
 * link signals back here when chosen: a native one makes the main view model request that
 * vertical, while a web one is opened through the launcher with the query of the first stored
 * results page.
 */
#include "app/ViewModels/Main/MoreVerticalViewModel.h"

#include <QUrl>

#include "app/ViewModels/Main/MainViewModel.h"
#include "app/ViewModels/Main/VerticalLinkViewModel.h"
#include "app/ViewModels/Main/VerticalWebLinkViewModel.h"
#include "base/Globalization/Format.h"
#include "base/Globalization/ResourceLoader.h"
#include "base/Text/StringUtils.h"

namespace Tovrin::Search::App::ViewModels {

namespace {

QString MainText(QStringView key)
{
    return Globalization::ResourceLoader::GetString(u"Main", key);
}

} // namespace

MoreVerticalViewModel::MoreVerticalViewModel(
    Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningModelRepository,
    Startup::IFeaturesProvider& featuresProvider, Tovrin::Common::ILauncher& launcher,
    MainViewModel& mainViewModel)
    : _tombstoningModelRepository(tombstoningModelRepository)
    , _featuresProvider(featuresProvider)
    , _launcher(launcher)
    , _mainViewModel(mainViewModel)
    , _title(MainText(u"More"))
{
    // Runs last because it reads the references set above; the main view model's tabs must already
    // be up to date here.
    Init();
}

// Result data is ignored, since the links depend only on features and open tabs.
void MoreVerticalViewModel::TryAddData(const std::shared_ptr<Serp::Models::VerticalBaseModel>&)
{}

// The list is a snapshot: a tab added later keeps its link until this runs again.
void MoreVerticalViewModel::Init()
{
    using Serp::RequestType;
    std::vector<std::shared_ptr<VerticalLinkBaseViewModel>> links;
    const auto native = [&](QStringView key, RequestType type) {
        links.push_back(
            std::make_shared<VerticalLinkViewModel>(Text::StringUtils::UppercaseFirst(MainText(key)), type));
    };
    const auto web = [&](QStringView key, QStringView formatKey) {
        links.push_back(std::make_shared<VerticalWebLinkViewModel>(MainText(key), MainText(formatKey)));
    };

    if (_featuresProvider.Video() && !_mainViewModel.HasVertical(u"VideoVerticalModel"))
        native(u"Video", RequestType::video);
    if (_featuresProvider.Images() && !_mainViewModel.HasVertical(u"ImagesVerticalModel"))
        native(u"Images", RequestType::images);
    if (_featuresProvider.Maps() && !_mainViewModel.HasVertical(u"MapsVerticalModel"))
        native(u"Maps", RequestType::maps);
    // News can arrive as three model kinds, so a tab of any one, say NewsStoryVerticalModel alone,
    // drops the link.
    if (_featuresProvider.News() && !_mainViewModel.HasVertical(u"NewsArticlesVerticalModel") &&
        !_mainViewModel.HasVertical(u"NewsRubricVerticalModel") &&
        !_mainViewModel.HasVertical(u"NewsStoryVerticalModel"))
        native(u"News", RequestType::news);
    // Web links open outside the tabs, so only the feature switch counts.
    if (_featuresProvider.Auto())
        web(u"Auto", u"AutoUrlFormat");
    if (_featuresProvider.Ovalta())
        web(u"Ovalta", u"OvaltaUrlFormat");
    if (_featuresProvider.Market())
        web(u"Market", u"MarketUrlFormat");
    if (_featuresProvider.Verbix())
        web(u"Verbix", u"VerbixUrlFormat");

    // Connect before the move below, which gives the vector's contents away.
    for (const auto& link : links)
        connect(link.get(), &VerticalLinkBaseViewModel::addVertical, this,
                &MoreVerticalViewModel::OnAddVertical);
    _items.Reset(std::move(links));
}

void MoreVerticalViewModel::OnAddVertical(VerticalLinkBaseViewModel* link)
{
    if (const auto* native = dynamic_cast<VerticalLinkViewModel*>(link)) {
        _mainViewModel.RequestVertical(native->Type());
        return;
    }
    const auto* webLink = dynamic_cast<VerticalWebLinkViewModel*>(link);
    const auto& pages = _tombstoningModelRepository.Model()->SerpResults;
    if (webLink == nullptr || pages.empty())
        return;
    // The query goes into the address percent-encoded, so that it stays one value of it.
    const QString query = QString::fromLatin1(QUrl::toPercentEncoding(pages.front().RequestText));
    // For example, the query "a&b c" is inserted as "a%26b%20c".
    _launcher.Launch(Globalization::Format(Globalization::Culture::Invariant(), webLink->UrlFormat(), query));
}

} // namespace Tovrin::Search::App::ViewModels
