/*
 * Builds a MainViewModel over the app's container with fake services, so that tests can run whole
 * searches without network, speech or dialogs. A search goes from StartSearch through the view
 * model to the scripted results manager, and the test's answer comes back as tabs which the
 * container creates by the name of the model type. The tabs only record or count what they are
 * offered, and the other fakes keep what they were asked for later checks. Feature flags must be
 * set before the answer arrives, because the More tab takes its links from them when it is built.
 * Member order in the fixture matters, since later members hold on to earlier ones.
 */
#pragma once

#include <map>

#include <QTranslator>

#include "app/AppTesting.h"
#include "app/ViewModels/IConfirmationPresenter.h"
#include "app/ViewModels/ListVerticalViewModel.h"
#include "app/ViewModels/Main/MainViewModel.h"
#include "app/ViewModels/Main/MoreVerticalViewModel.h"
#include "app/ViewModels/SimpleVerticalViewModel.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "backend/serp/Models/News/NewsVerticalModels.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"
#include "backend/serp/Models/Video/VideoVerticalModel.h"
#include "backend/suggest/HistoryManager.h"
#include "platform/async/Clock.h"
#include "support/FakeShell.h"

// The main page over the app's container, with tabs for a few vertical kinds, a results manager
// that the test answers, and the views' services recorded.
namespace Tovrin::Search::Testing {

// Unavailable unless a test says otherwise, which leaves the speech command not executable.
class SpeechLauncher final : public Common::ISpeechRecognizerLauncher
{
public:
    bool IsAvailable() const override { return available; }
    void Launch() override { ++launches; }
    bool available = false;
    int launches = 0;
};

// Every switchable feature starts off, so a test turns on just the links it expects, and assigning
// {} turns them all off again.
class Features final : public Startup::IFeaturesProvider
{
public:
    bool Ovalta() const override { return ovalta; }
    bool Auto() const override { return autos; }
    bool Images() const override { return images; }
    bool Maps() const override { return maps; }
    bool Market() const override { return market; }
    bool News() const override { return news; }
    // Has no flag: sites stay on even after the flags are reset.
    bool Sites() const override { return true; }
    bool Verbix() const override { return verbix; }
    bool Video() const override { return video; }
    bool ovalta = false, autos = false, images = false, maps = false, market = false, news = false,
         verbix = false, video = false;
};

/// Keeps each question; the test answers it.
class Confirmations final : public Search::App::ViewModels::IConfirmationPresenter
{
public:
    // Completes at once without waiting for a decision. The action runs only if the test calls
    // `yes`, so the state before confirmation can be checked as well.
    QCoro::Task<> ShowConfirmationAsync(QString text, std::function<void()> yesAction) override
    {
        texts.push_back(text);
        // A later question replaces the earlier action, while `texts` keeps all questions.
        yes = std::move(yesAction);
        co_return;
    }
    std::vector<QString> texts;
    std::function<void()> yes;
};

/// Texts of the Main map for the tests, asked before the catalogues.
class MainTexts final : public QTranslator
{
public:
    // Qt searches the translator installed last first. The map is already filled here, as members
    // are initialised before the constructor body runs.
    MainTexts() { QCoreApplication::installTranslator(this); }
    ~MainTexts() override { QCoreApplication::removeTranslator(this); }
    // No translation file is loaded, so the base class would report itself empty in spite of the
    // map.
    bool isEmpty() const override { return false; }
    // Looks up by id alone and ignores the context, the disambiguation and the plural count.
    QString translate(const char*, const char* id, const char*, int) const override
    {
        const auto text = texts.find(QString::fromUtf8(id));
        // A null string makes Qt go on to the next translator; an empty but non-null one would end
        // the search with a blank text.
        return text == texts.end() ? QString() : text->second;
    }
    std::map<QString, QString> texts{{u"Main.More"_qs, u"More"_qs},
                                     {u"Main.Video"_qs, u"video"_qs},
                                     {u"Main.Images"_qs, u"images"_qs},
                                     {u"Main.News"_qs, u"news"_qs},
                                     {u"Main.Maps"_qs, u"maps"_qs},
                                     {u"Main.Auto"_qs, u"Cars"_qs},
                                     {u"Main.AutoUrlFormat"_qs, u"https://auto.example/search?text={0}"_qs},
                                     {u"Main.Market"_qs, u"Market"_qs},
                                     {u"Main.MarketUrlFormat"_qs, u"https://market.example/?q={0}"_qs},
                                     {u"Main.NoDataMessage"_qs, u"Nothing found"_qs},
                                     {u"Main.ErrorMessage"_qs, u"Something went wrong"_qs},
                                     {u"Main.ClearHistoryMessage"_qs, u"Clear the history?"_qs}};
};

/// A tab of one model kind that keeps the models it was offered.
template <class M> class RecordingVertical final : public Search::App::ViewModels::SimpleVerticalViewModel<M>
{
public:
    explicit RecordingVertical(QStringView type)
        : Search::App::ViewModels::SimpleVerticalViewModel<M>(type)
    {}
    // One entry for each model offered, so the size tells how often the tab was fed.
    std::vector<std::shared_ptr<M>> taken;

protected:
    void AddData(std::shared_ptr<M> model) override { taken.push_back(std::move(model)); }
};

// Adds one bare object per site, so Count() is the sum over all models offered: pages of 3 and 1
// rows give 4.
class SitesTab final
    : public Search::App::ViewModels::ListVerticalViewModel<Serp::Models::Sites::SitesVerticalModel, QObject>
{
public:
    using ListVerticalViewModel::ListVerticalViewModel;

protected:
    void AddData(const std::shared_ptr<Serp::Models::Sites::SitesVerticalModel>& model) override
    {
        for (std::size_t i = 0; i < model->Items.size(); ++i)
            Append(std::make_shared<QObject>());
    }
};

using ImagesTab = RecordingVertical<Serp::Models::Images::ImagesVerticalModel>;
using VideoTab = RecordingVertical<Serp::Models::Video::VideoVerticalModel>;
using NewsStoryTab = RecordingVertical<Serp::Models::News::NewsStoryVerticalModel>;

/// A sites vertical of that many rows, with the address of its next page.
inline std::shared_ptr<Serp::Models::Sites::SitesVerticalModel> SitesPage(int rows, QString next = {})
{
    // Zero rows give a model without items, which is still a sites vertical of the answer.
    auto model = std::make_shared<Serp::Models::Sites::SitesVerticalModel>();
    for (int i = 0; i < rows; ++i)
        model->Items.push_back(std::make_shared<Serp::Models::Sites::WebDocumentModel>());
    model->NextPageUrl = std::move(next);
    return model;
}

/// An answer to a search of `text` with these verticals.
inline Serp::Models::SerpResultModel
Page(std::vector<std::shared_ptr<Serp::Models::VerticalBaseModel>> verticals, QString text = u"weather"_qs)
{
    // The ids differ so that a test can tell which one a follow-up request quotes. Both request
    // texts are equal, which means no correction; a test that wants one overwrites either of them.
    Serp::Models::SerpResultModel page;
    page.RequestId = u"req-1"_qs;
    page.AppRequestId = u"app-1"_qs;
    page.RequestText = text;
    page.OriginalRequestText = text;
    page.Verticals = std::move(verticals);
    return page;
}

class MainPageFixture : public AppContainerFixture
{
protected:
    /// `recordingImages`: the images tab is a recording one; a fixture that registers the real
    /// tab passes false. `home`: the home page's view model, none by default.
    explicit MainPageFixture(bool recordingImages = true,
                             std::shared_ptr<Search::App::ViewModels::IKavloViewModel> home = nullptr)
        : kavlo(std::move(home))
    {
        using Search::App::ViewModels::IVerticalViewModel;
        // The registered name is that of the model type and picks the tab for a model in the
        // answer. Each resolve creates a new tab, so nothing recorded carries over from one search
        // to the next.
        container.PerRequest<IVerticalViewModel>(
            [this](auto&) {
                // The container belongs to the base class and outlives the members captured here,
                // so no tab may be resolved once the fixture is being torn down.
                return std::make_shared<SitesTab>(u"SitesVerticalViewModel", serp, tombstoning);
            },
            u"SitesVerticalModel"_qs);
        if (recordingImages)
            container.PerRequest<IVerticalViewModel>(
                [](auto&) { return std::make_shared<ImagesTab>(u"ImagesVerticalViewModel"); },
                u"ImagesVerticalModel"_qs);
        container.PerRequest<IVerticalViewModel>(
            [](auto&) { return std::make_shared<VideoTab>(u"VideoVerticalViewModel"); },
            u"VideoVerticalModel"_qs);
        container.PerRequest<IVerticalViewModel>(
            [](auto&) { return std::make_shared<NewsStoryTab>(u"NewsStoryVerticalViewModel"); },
            u"NewsStoryVerticalModel"_qs);
        // Runs only when a More tab is resolved. It dereferences `main`, which is assigned below,
        // so nothing may resolve this tab before the constructor ends.
        container.PerRequest<Search::App::ViewModels::MoreVerticalViewModel>([this](auto&) {
            return std::make_shared<Search::App::ViewModels::MoreVerticalViewModel>(tombstoning, features,
                                                                                    launcher, *main);
        });
        main = std::make_shared<Search::App::ViewModels::MainViewModel>(
            *container.Get<Mvvm::NavigationService>(), *container.Get<Mvvm::EventAggregator>(), tombstoning,
            serp, history, network, speech, kavlo, suggest, notices, confirmations);
    }

    /// Types the text and searches it; the request waits for the test's answer.
    void StartSearch(const QString& text)
    {
        // Focus comes before the text, as for a user. Over an empty page the focus change itself
        // cancels once, which counts in the cancellation checks.
        main->SetIsSearchBarFocused(true);
        main->SetText(text);
        main->SearchCommand()->execute();
        // Lets the request reach the results manager, so the test can answer right after this
        // returns. A blank text or a missing network leaves no request to answer.
        QCoreApplication::processEvents();
    }

    // Declared before the scope that refers to it, and ahead of the members that may ask for the
    // time.
    Async::ManualClock clock;
    Async::ClockScope clockScope{clock};
    MainTexts texts;
    ScriptedSerpManager serp;
    TombstoningRepository tombstoning;
    MemoryRepository<Suggest::Models::HistoryModel> historyRepository;
    // Built on the repository above it, and used in turn by `suggest` and `main` below.
    Suggest::HistoryManager history{historyRepository};
    Network network;
    SpeechLauncher speech;
    FakeSuggestManager suggestManager;
    Search::App::ViewModels::SuggestViewModel suggest{history, suggestManager};
    Tovrin::Testing::FakeNoticePresenter notices;
    Confirmations confirmations;
    Features features;
    RecordingLauncher launcher;
    // Null unless a derived fixture passes a home page.
    std::shared_ptr<Search::App::ViewModels::IKavloViewModel> kavlo;
    // Declared last, so the fixture lets go of it while the services it was given still exist.
    std::shared_ptr<Search::App::ViewModels::MainViewModel> main;
};

} // namespace Tovrin::Search::Testing
