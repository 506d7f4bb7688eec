#include <gtest/gtest.h>

#include <QThreadPool>

#include "backend/serp/Models/ConverterVerticalModel.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "backend/serp/Models/Maps/MapsVerticalModel.h"
#include "backend/serp/Models/News/NewsVerticalModels.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"
#include "backend/serp/Models/Translation/TranslationVerticalModel.h"
#include "backend/serp/Models/Video/VideoVerticalModel.h"
#include "backend/serp/Models/Weather/WeatherVerticalModel.h"
#include "backend/serp/SerpManager.h"
#include "base/Http/DummyCounter.h"
#include "base/Http/HttpCommunicator.h"
#include "base/Http/HttpUtils.h"
#include "base/LogRecorder.h"
#include "base/Serialization/JsonSerializer.h"
#include "standin/Server.h"
#include "support/Await.h"

namespace Tovrin::Search::Serp {
namespace {

using namespace Models;
using Patterns::ServiceState;
using Testing::Await;
using Testing::LogRecorder;

class ReadyStartup final : public Common::IStartupManager
{
public:
    ServiceState State() const override { return ServiceState::Ready; }
    QCoro::Task<> InitializeAsync() override { co_return; }
    QCoro::Task<> ReinitializeAsync() override { co_return; }
};

class Network final : public Http::INetworkInformationProvider
{
public:
    bool IsNetworkAvailable() const override { return true; }
};

class UserAgent final : public Http::IUserAgentProvider
{
public:
    QString GetUserAgent() const override { return u"Tovrin.Search/5.2"_qs; }
};

/// The app and device keys of one fixed installation, then the query's own keys.
class FixedQueryBuilder final : public Http::IQueryBuilder<SerpParameters>
{
public:
    explicit FixedQueryBuilder(QString host)
        : _host(std::move(host))
    {}
    QCoro::Task<QString> GetQueryAsync(SerpParameters parameters) override
    {
        const Http::QueryParameters app{{u"app_version"_qs, u"502"_qs},      {u"app_platform"_qs, u"wp"_qs},
                                        {u"app_id"_qs, u"Tovrin.Search"_qs}, {u"pid"_qs, u"a1b2"_qs},
                                        {u"pid2"_qs, u"7:a1b2"_qs},          {u"scalefactor"_qs, u"1.4"_qs}};
        if (!parameters.RequestUrl.isEmpty())
            co_return _host + u"/search"_qs + parameters.RequestUrl +
                Http::HttpUtils::ToQueryString(app, u"&"_qs);
        Http::QueryParameters query = app;
        query.Set(u"lang"_qs, u"en-US"_qs);
        query.Set(u"text"_qs, parameters.Text);
        query.Set(u"type"_qs, ToWireName(parameters.Type));
        query.Set(u"query_source"_qs, ToWireName(parameters.QuerySource));
        co_return _host + u"/search/searchapi"_qs + Http::HttpUtils::ToQueryString(query, u"?"_qs);
    }

private:
    QString _host;
};

class StandinResultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QThreadPool::globalInstance()->waitForDone();
        LogRecorder::Instance().Clear();
    }

    SerpResultModel Search(const char* text, RequestType type = RequestType::sites)
    {
        SerpParameters parameters;
        parameters.Text = QString::fromUtf8(text);
        parameters.Type = type;
        return Await(manager.RequestAsync(parameters));
    }

    std::size_t LoggedErrors()
    {
        QThreadPool::globalInstance()->waitForDone();
        return LogRecorder::Instance().ErrorCount();
    }

    Standin::Server server;
    Http::DummyCounter counter;
    Network network;
    UserAgent userAgent;
    ReadyStartup startup;
    FixedQueryBuilder builder{QString::fromStdString(server.Address())};
    Http::HttpCommunicator<SerpParameters, Dto::SerpResponse> communicator{
        counter, network, std::make_shared<Serialization::JsonSerializer<Dto::SerpResponse>>(), builder,
        userAgent};
    SerpManager manager{communicator, startup, network};
};

template <class T> bool Is(const std::shared_ptr<VerticalBaseModel>& vertical)
{
    return dynamic_cast<const T*>(vertical.get()) != nullptr;
}

TEST_F(StandinResultsTest, EveryAnswerConvertsWhole)
{
    using Check = bool (*)(const std::shared_ptr<VerticalBaseModel>&);
    const struct
    {
        const char* text;
        RequestType type;
        Check first;
    } cases[] = {
        {"weather in vienna", RequestType::sites, &Is<Weather::WeatherVerticalModel>},
        {"translate cat", RequestType::sites, &Is<Translation::TranslationVerticalModel>},
        {"100 usd in eur", RequestType::sites, &Is<ConverterVerticalModel>},
        {"cafe near me", RequestType::sites, &Is<Maps::MapsVerticalModel>},
        {"news", RequestType::sites, &Is<News::NewsRubricVerticalModel>},
        {"tram news", RequestType::sites, &Is<News::NewsArticlesVerticalModel>},
        {"river festival", RequestType::sites, &Is<News::NewsStoryVerticalModel>},
        {"mountain pictures", RequestType::sites, &Is<Images::ImagesVerticalModel>},
        {"how to boil an egg video", RequestType::sites, &Is<Video::VideoVerticalModel>},
        {"zanderfish", RequestType::images, &Is<Images::ImagesVerticalModel>},
        {"zanderfish", RequestType::video, &Is<Video::VideoVerticalModel>},
        {"zanderfish", RequestType::news, &Is<News::NewsArticlesVerticalModel>},
        {"zanderfish", RequestType::maps, &Is<Maps::MapsVerticalModel>},
    };
    for (const auto& c : cases) {
        const auto page = Search(c.text, c.type);
        ASSERT_FALSE(page.Verticals.empty()) << c.text;
        EXPECT_TRUE(c.first(page.Verticals.front())) << c.text;
        if (c.type == RequestType::sites)
            EXPECT_TRUE(Is<Sites::SitesVerticalModel>(page.Verticals.back())) << c.text;
    }
    EXPECT_EQ(LoggedErrors(), 0u);
}

TEST_F(StandinResultsTest, RichCardsPagesAndTheExtraSnippet)
{
    using namespace Sites;
    using HasCard = bool (*)(const SiteItemModel*);
    const struct
    {
        const char* text;
        HasCard card;
    } cases[] = {
        {"harbour lights showtimes",
         [](const SiteItemModel* i) { return !!dynamic_cast<const OvaltaEventWizardModel*>(i); }},
        {"concerts this week",
         [](const SiteItemModel* i) { return !!dynamic_cast<const OvaltaEventsWizardModel*>(i); }},
        {"cinema", [](const SiteItemModel* i) { return !!dynamic_cast<const OvaltaPlaceWizardModel*>(i); }},
        {"used cars", [](const SiteItemModel* i) { return !!dynamic_cast<const AutoWizardModel*>(i); }},
        {"buy laptops", [](const SiteItemModel* i) { return !!dynamic_cast<const BannerModel*>(i); }},
        {"buy laptops",
         [](const SiteItemModel* i) { return !!dynamic_cast<const MarketCategoryWizardModel*>(i); }},
        {"lumen x2 price",
         [](const SiteItemModel* i) { return !!dynamic_cast<const MarketProductWizardModel*>(i); }},
        {"jobs in vienna",
         [](const SiteItemModel* i) { return !!dynamic_cast<const LaboroWizardModel*>(i); }},
        {"cafe near me", [](const SiteItemModel* i) { return !!dynamic_cast<const MapWizardModel*>(i); }},
        {"wheather in vienan",
         [](const SiteItemModel* i) { return !!dynamic_cast<const MisspellModel*>(i); }},
        {"trains to linz",
         [](const SiteItemModel* i) {
             const auto* t = dynamic_cast<const TimetableWizardModel*>(i);
             return t && !t->RouteGroups.empty() && !t->RouteGroups[0].Routes.empty();
         }},
        {"bus to the airport",
         [](const SiteItemModel* i) {
             const auto* t = dynamic_cast<const TimetableWizardModel*>(i);
             return t && t->Type == TimetableType::Transports;
         }},
        {"suburban trains",
         [](const SiteItemModel* i) {
             const auto* t = dynamic_cast<const TimetableWizardModel*>(i);
             return t && t->Type == TimetableType::SuburbanDirections;
         }},
    };
    for (const auto& c : cases) {
        const auto page = Search(c.text);
        ASSERT_FALSE(page.Verticals.empty()) << c.text;
        ASSERT_TRUE(Is<SitesVerticalModel>(page.Verticals.back())) << c.text;
        const auto& items = dynamic_cast<const SitesVerticalModel&>(*page.Verticals.back()).Items;
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const auto& item) {
            return c.card(item.get());
        })) << c.text;
    }

    const auto first = Search("zanderfish");
    const auto& sites = dynamic_cast<const Sites::SitesVerticalModel&>(*first.Verticals.back());
    ASSERT_FALSE(sites.NextPageUrl.isEmpty());
    const auto next = Await(manager.RequestAsync(SerpParameters(sites.NextPageUrl)));
    ASSERT_FALSE(next.Verticals.empty());
    EXPECT_TRUE(Is<Sites::SitesVerticalModel>(next.Verticals.back()));

    QString snippetUrl;
    for (const auto& item : sites.Items)
        if (const auto* document = dynamic_cast<const Sites::WebDocumentModel*>(item.get());
            document && snippetUrl.isEmpty() && document->AjaxUrl.contains(u"snippet="))
            snippetUrl = document->AjaxUrl;
    ASSERT_FALSE(snippetUrl.isEmpty());
    EXPECT_FALSE(Await(manager.RequestExtraSnippetAsync(snippetUrl)).isEmpty());
    EXPECT_EQ(LoggedErrors(), 0u);
}

} // namespace
} // namespace Tovrin::Search::Serp
