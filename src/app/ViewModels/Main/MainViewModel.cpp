/*
 * Runs the main page: the search bar, the suggestions, the home page and the result tabs. A search
 * saves the query, clears the old results, sends a request and, on an answer, builds one tab for
 * each known kind of vertical and a More tab at the end. What is shown follows from three things:
 * whether there are tabs, whether suggestions are open, and whether the request state is other
 * than Idle. The text, the selected tab and the result pages are mirrored in the tombstoning
 * model, from which Restore builds the page again.
 */
#include "app/ViewModels/Main/MainViewModel.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <QPointer>

#include "app/Container.h"
#include "app/ViewModels/About/AboutViewModel.h"
#include "app/ViewModels/IVerticalViewModel.h"
#include "app/ViewModels/Main/MoreVerticalViewModel.h"
#include "app/ViewModels/Scanner/ScannerViewModel.h"
#include "app/ViewModels/Settings/SettingsViewModel.h"
#include "backend/suggest/HistoryManager.h"
#include "base/Common/Logger.h"
#include "base/Globalization/ResourceLoader.h"
#include "base/Http/HttpUtils.h"
#include "platform/async/Delay.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::App::ViewModels {

using Serp::Models::SerpResultModel;
using Serp::Models::VerticalBaseModel;
using namespace std::chrono_literals;

namespace {

/// How long a new on-demand tab is shown before the More tab is rebuilt without its link.
constexpr auto MoreVerticalRebuildDelay = 100ms;
/// How long after the view has loaded the suggestions and the home page start.
constexpr auto ChildrenInitializationDelay = 100ms;

QString MainText(QStringView key)
{
    return Globalization::ResourceLoader::GetString(u"Main", key);
}

/// The simple name of the vertical model's kind, as its stored "$type" spells it
/// ("SitesVerticalModel"): the key of its tab's view model in the container.
QString VerticalKey(const VerticalBaseModel& model)
{
    // typeid on a reference gives the object's real type. The match is exact: a class derived from
    // a listed one is not found.
    const std::type_index type(typeid(model));
    for (const auto& entry : Serialization::PolymorphicTableOf<VerticalBaseModel>().entries) {
        if (entry.type != type)
            continue;
        // "A.B.SitesVerticalModel, C" is cut at the comma, then after the last dot. A name without
        // dots stays whole, as lastIndexOf gives -1 and the cut starts at 0.
        const QString name =
            QString::fromStdString(entry.info->typeName.substr(0, entry.info->typeName.find(',')));
        return name.mid(name.lastIndexOf(u'.') + 1);
    }
    // Callers must skip an empty key: among the tabs it marks the More tab.
    return {};
}

IVerticalViewModel& AsVertical(const std::shared_ptr<QObject>& tab)
{
    // Throws std::bad_cast for an object that is no IVerticalViewModel, so whatever is put among
    // the tabs has to implement it, the More tab included.
    return dynamic_cast<IVerticalViewModel&>(*tab);
}

} // namespace

MainViewModel::MainViewModel(
    Mvvm::NavigationService& navigationService, Mvvm::EventAggregator& eventAggregator,
    Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningModelRepository,
    Serp::ISerpManager& serpManager, Suggest::IHistoryManager& historyManager,
    Http::INetworkInformationProvider& networkInformationProvider,
    Common::ISpeechRecognizerLauncher& speechRecognizerLauncher,
    std::shared_ptr<IKavloViewModel> kavloViewModel, SuggestViewModel& suggestViewModel,
    Platform::INoticePresenter& noticePresenter, IConfirmationPresenter& confirmationPresenter)
    : _navigationService(navigationService)
    , _eventAggregator(eventAggregator)
    , _tombstoningModelRepository(tombstoningModelRepository)
    , _serpManager(serpManager)
    , _historyManager(historyManager)
    , _networkInformationProvider(networkInformationProvider)
    , _speechRecognizerLauncher(speechRecognizerLauncher)
    , _kavlo(std::move(kavloViewModel))
    , _suggest(suggestViewModel)
    , _noticePresenter(noticePresenter)
    , _confirmationPresenter(confirmationPresenter)
    , _searchCommand([this] { Search(Serp::QuerySource::type); })
    , _clearTextCommand([this] {
        SetText(u""_qs);
        SetIsSearchBarFocused(true);
        // SetText leaves early when the text stays the same, so the results are cleared here as
        // well.
        ClearSearchResult();
    })
    , _speechCommand([this] { _speechRecognizerLauncher.Launch(); },
                     [this] { return _speechRecognizerLauncher.IsAvailable(); })
    , _focusSearchBarCommand([this] { Handle(FocusSearchBarMessage{}); })
    , _scannerCommand([this] { _navigationService.NavigateTo<ScannerViewModel>(); })
    , _clearHistoryCommand([this] {
        // The user may answer after this object is gone; the QPointer is null by then.
        QPointer<MainViewModel> self(this);
        Async::Detach(_confirmationPresenter.ShowConfirmationAsync(MainText(u"ClearHistoryMessage"), [self] {
            if (self)
                self->_historyManager.Clear();
        }));
    })
    , _settingsCommand([this] { _navigationService.NavigateTo<SettingsViewModel>(); })
    , _aboutCommand([this] { _navigationService.NavigateTo<AboutViewModel>(); })
{
    _eventAggregator.Subscribe(this);
    // Every change of the tabs comes through here, so the tab methods need not update the home
    // page's visibility themselves.
    connect(&_verticals, &Mvvm::ObjectListModel::changed, this, [this] {
        UpdateKavloVisibility();
        emit hasResultsChanged();
    });
    // The home page may be missing, so each use of _kavlo checks it.
    if (_kavlo)
        connect(_kavlo.get(), &IKavloViewModel::isSearchBarVisibleChanged, this,
                &MainViewModel::UpdateSearchBarVisibility);
}

MainViewModel::~MainViewModel()
{
    _eventAggregator.Unsubscribe(this);
}

// ---- Properties ----

void MainViewModel::SetText(QString text)
{
    // A pasted line break (CR LF or a lone LF) would end the query: it becomes a space.
    if (text.contains(u'\n')) {
        // The pair goes first, so that "a\r\nb" becomes "a b" with no carriage return left over.
        // The second call finds no line feed and goes on.
        text.replace(u"\r\n"_qs, u" "_qs);
        text.replace(u'\n', u' ');
        SetText(std::move(text));
        return;
    }
    // QString holds null and empty equal; the second test makes a step between them count as a
    // change.
    if (_text == text && _text.isNull() == text.isNull())
        return;
    _text = std::move(text);
    // Before the signal, so that its listeners find the store, the suggestions and the results
    // already in line with the text.
    OnTextChanged(_text);
    emit textChanged();
}

void MainViewModel::OnTextChanged(const QString& text)
{
    TombstoningModel().Text = text;
    _suggest.SetText(text);
    if (text.isEmpty())
        ClearSearchResult();
}

void MainViewModel::SetIsSearchBarFocused(bool focused)
{
    if (_isSearchBarFocused == focused)
        return;
    _isSearchBarFocused = focused;
    SetIsSuggestVisible(focused);
    // Tested after the suggestions are hidden, which may have brought the home page back. Unsent
    // text is dropped there, while over results or a running search it stays.
    if (!focused && _kavloVisibility)
        SetText(u""_qs);
    emit isSearchBarFocusedChanged();
}

void MainViewModel::SetSearchBarSelectionStart(int start)
{
    SetProperty(_searchBarSelectionStart, start, &MainViewModel::searchBarSelectionStartChanged);
}

void MainViewModel::SetSearchBarSelectionLength(int length)
{
    SetProperty(_searchBarSelectionLength, length, &MainViewModel::searchBarSelectionLengthChanged);
}

void MainViewModel::setSearchBarSelection(int start, int length)
{
    // Both values are stored before either signal, so a listener never sees a new start with an
    // old length.
    const bool startChanged = std::exchange(_searchBarSelectionStart, start) != start;
    const bool lengthChanged = std::exchange(_searchBarSelectionLength, length) != length;
    if (startChanged)
        emit searchBarSelectionStartChanged();
    if (lengthChanged)
        emit searchBarSelectionLengthChanged();
}

void MainViewModel::SetSelectedVerticalIndex(int index)
{
    if (_selectedVerticalIndex == index)
        return;
    _selectedVerticalIndex = index;
    // Kept for Restore, which opens the same tab again.
    TombstoningModel().SelectedVerticalIndex = index;
    emit selectedVerticalIndexChanged();
}

void MainViewModel::SetState(RequestState state)
{
    if (_state == state)
        return;
    _state = state;
    // Loading, Error and NoData each cover the home page; Idle uncovers it if there are no tabs or
    // suggestions.
    SetProperty(_stateVisibility, state != RequestState::Idle, &MainViewModel::stateVisibilityChanged);
    UpdateKavloVisibility();
    emit stateChanged();
}

void MainViewModel::SetIsSuggestVisible(bool visible)
{
    if (!visible)
        _suggest.clearHighlight();
    SetProperty(_suggestVisibility, visible, &MainViewModel::suggestVisibilityChanged);
    UpdateKavloVisibility();
    // Opening the suggestions without tabs gives up a running search or an error. Over tabs it
    // leaves requests alone.
    if (visible && _verticals.IsEmpty()) {
        SetState(RequestState::Idle);
        _serpManager.CancelRequests();
    } else if (!visible && !_verticals.IsEmpty()) {
        // Without tabs nothing is cancelled on hiding, because Search hides the suggestions right
        // after it has sent its request.
        _serpManager.CancelRequests();
    }
}

void MainViewModel::UpdateKavloVisibility()
{
    // The home page shows only when nothing else does, and the back button is its exact opposite.
    const bool visible = _verticals.IsEmpty() && !_suggestVisibility && !_stateVisibility;
    SetProperty(_kavloVisibility, visible, &MainViewModel::kavloVisibilityChanged);
    SetProperty(_backButtonVisibility, !visible, &MainViewModel::backButtonVisibilityChanged);
    UpdateSearchBarVisibility();
}

void MainViewModel::UpdateSearchBarVisibility()
{
    // The page's own bar gives way only while the home page is visible and has one, so there are
    // never two.
    const bool homeShowsItsOwn = _kavloVisibility && _kavlo && _kavlo->IsSearchBarVisible();
    SetProperty(_isSearchBarVisible, !homeShowsItsOwn, &MainViewModel::isSearchBarVisibleChanged);
}

bool MainViewModel::HasVertical(QStringView modelTypeName) const
{
    return std::ranges::any_of(
        _tabs, [modelTypeName](const Tab& tab) { return tab.modelTypeName == modelTypeName; });
}

std::optional<SerpResultModel> MainViewModel::GetFirstResultModel() const
{
    const auto& pages = TombstoningModel().SerpResults;
    if (pages.empty())
        return std::nullopt;
    // A copy, so the caller can go on reading it after the stored pages are cleared.
    return pages.front();
}

void MainViewModel::ClearSearchResult()
{
    SetState(RequestState::Idle);
    auto& model = TombstoningModel();
    // Written directly, since SetSelectedVerticalIndex does nothing when the index is already 0,
    // even if the store holds another.
    model.SelectedVerticalIndex = 0;
    model.SerpResults.clear();
    SetTabs({});
    // The pivot is emptied; the next results open on their first tab.
    SetSelectedVerticalIndex(0);
}

void MainViewModel::FocusSearchBar()
{
    SetIsSearchBarFocused(true);
    // Selects the whole text, so that typing replaces it: a query of 7 characters gives start 0
    // and length 7.
    SetSearchBarSelectionStart(0);
    SetSearchBarSelectionLength(static_cast<int>(_text.size()));
}

void MainViewModel::MoveCursorToEnd()
{
    SetSearchBarSelectionStart(static_cast<int>(_text.size()));
    SetSearchBarSelectionLength(0);
}

// ---- Searching ----

void MainViewModel::Search(Serp::QuerySource source)
{
    Tovrin::Common::Logger::SendEvent(u"Search: "_qs + Serp::ToWireName(source));
    Serp::SerpParameters parameters;
    parameters.Text = _text;
    parameters.QuerySource = source;
    Search(std::move(parameters));
}

void MainViewModel::Search(Serp::SerpParameters parameters)
{
    // Comes before the blank check, so a search with a blank text still stops the one before it.
    _serpManager.CancelRequests();
    if (_text.trimmed().isEmpty())
        return;

    // Saved before the answer is known; OnSearchResult later removes an adult query or replaces a
    // misspelled one.
    _historyManager.SaveQuery(_text);
    // The old tabs must be gone before the focus is dropped below, as hiding the suggestions over
    // tabs would cancel the new request.
    ClearSearchResult();
    if (_networkInformationProvider.IsNetworkAvailable()) {
        SetState(RequestState::Loading);
        Async::Detach(RequestAsync(
            std::move(parameters), [this](const SerpResultModel& result) { OnSearchResult(result); },
            [this](const std::exception_ptr& error) { OnSearchError(error); }));
    } else {
        SetState(RequestState::Error);
    }
    // Last, when the state is already Loading or Error: in Idle without tabs the home page would
    // return and the query text would be emptied.
    SetIsSearchBarFocused(false);
}

QCoro::Task<> MainViewModel::RequestAsync(Serp::SerpParameters parameters,
                                          std::function<void(SerpResultModel)> onResult,
                                          std::function<void(std::exception_ptr)> onError)
{
    // The callbacks hold a plain `this`, so they may run only while the view model lives.
    const Async::OwnerGuard alive(this);
    std::exception_ptr failure;
    try {
        auto result = co_await alive(_serpManager.RequestAsync(std::move(parameters)));
        // Inside the try, so a failure while the result is being shown reaches onError like a
        // failed request.
        onResult(std::move(result));
    } catch (...) {
        if (!alive.IsAlive())
            throw;
        failure = std::current_exception();
    }
    if (failure)
        onError(failure);
}

void MainViewModel::OnSearchResult(const SerpResultModel& result)
{
    // Leaves before anything is stored: an empty answer adds no page for Restore.
    if (result.Verticals.empty()) {
        SetState(RequestState::NoData);
        return;
    }
    if (result.IsPorno)
        _historyManager.Remove(result.OriginalRequestText);
    if (result.RequestText != result.OriginalRequestText) {
        // A correction longer than any real query is shown, and so kept with the page, only by
        // its start: laid out whole it would hold the window, at this start and the next.
        const QString& corrected = result.RequestText;
        SetText(corrected.size() > Suggest::HistoryManager::MaxQueryLength
                    ? Suggest::HistoryManager::Entry(corrected)
                    : corrected);
        // An adult query stays out of the history, in its corrected form too.
        if (!result.IsPorno)
            _historyManager.ReplaceMisspelled(result.RequestText, result.OriginalRequestText);
    }
    InitializeVerticals(result);
    // After the tabs are in: Idle without tabs would show the home page for a moment.
    SetState(RequestState::Idle);
}

void MainViewModel::OnSearchError(const std::exception_ptr& error)
{
    try {
        // Thrown again only to learn its type, as an exception_ptr cannot be asked.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return;     // a newer search or a clear took over; the state is theirs
    } catch (...) { // NOLINT(bugprone-empty-catch): any other failure is reported below
    }
    Http::HttpUtils::SendError(error);
    SetState(RequestState::Error);
}

// ---- Tabs ----

void MainViewModel::InitializeVerticals(const SerpResultModel& result)
{
    // The tabs are built empty and shown first; their rows follow from AddDataToVerticals.
    std::vector<Tab> tabs;
    AddVerticals(result, tabs);
    // The More tab offers what the new tabs lack, so it asks once they are known.
    _tabs = tabs;
    if (auto more = MakeMoreVertical())
        tabs.push_back({QString(), std::move(more)});
    SetTabs(std::move(tabs));
    AddDataToVerticals(result, false);
}

void MainViewModel::AddVerticals(const SerpResultModel& result, std::vector<Tab>& tabs) const
{
    // Works on the list it is given and not on _tabs, so Restore can gather the tabs of several
    // pages before showing them. A kind already in the list gets no second tab.
    const auto container = Container::Get<Mvvm::Container>();
    for (const auto& model : result.Verticals) {
        if (!model)
            continue;
        QString key = VerticalKey(*model);
        const bool present =
            std::ranges::any_of(tabs, [&key](const Tab& tab) { return tab.modelTypeName == key; });
        // A kind of vertical that the app has no tab for is left out.
        if (key.isEmpty() || present || !container->Has<IVerticalViewModel>(key))
            continue;
        // A cast across to QObject that shares ownership. It gives null for a view model that is
        // no QObject, so every registered one must be both.
        auto tab = std::dynamic_pointer_cast<QObject>(container->Get<IVerticalViewModel>(key));
        tabs.push_back({std::move(key), std::move(tab)});
    }
}

void MainViewModel::AddDataToVerticals(const SerpResultModel& result, bool restoring)
{
    // A copy, so the loop holds even if filling a tab changes _tabs.
    const auto tabs = _tabs;
    // Each model is offered to every tab, and a tab takes only what is of its kind.
    for (const auto& model : result.Verticals)
        for (const auto& tab : tabs)
            AsVertical(tab.viewModel).TryAddData(model);
    // Restored pages are in the store already; adding them again would turn two pages into four.
    if (!restoring)
        TombstoningModel().SerpResults.push_back(result);
}

std::shared_ptr<QObject> MainViewModel::MakeMoreVertical()
{
    auto more = Container::Get<MoreVerticalViewModel>();
    // With no links to offer there is no More tab at all.
    if (more->Items().IsEmpty())
        return nullptr;
    return more;
}

void MainViewModel::AddMoreVertical()
{
    if (auto more = MakeMoreVertical())
        InsertTab(static_cast<int>(_tabs.size()), {QString(), std::move(more)});
}

int MainViewModel::IndexOfMoreTab() const
{
    // The More tab is the one with an empty key; -1 means that there is none.
    const auto more = std::ranges::find_if(_tabs, [](const Tab& tab) { return tab.modelTypeName.isEmpty(); });
    return more == _tabs.end() ? -1 : static_cast<int>(more - _tabs.begin());
}

void MainViewModel::SetTabs(std::vector<Tab> tabs)
{
    std::vector<std::shared_ptr<QObject>> viewModels;
    viewModels.reserve(tabs.size());
    for (const auto& tab : tabs)
        viewModels.push_back(tab.viewModel);
    // _tabs and _verticals hold the same view models in the same order. _tabs goes first here, on
    // insert and on removal, since changing _verticals sets off the handlers.
    _tabs = std::move(tabs);
    _verticals.Reset(std::move(viewModels));
}

void MainViewModel::InsertTab(int index, Tab tab)
{
    // Copied before the tab is moved from, as the second list needs it too.
    auto viewModel = tab.viewModel;
    _tabs.insert(_tabs.begin() + index, std::move(tab));
    _verticals.Insert(index, std::move(viewModel));
}

void MainViewModel::RemoveTab(int index)
{
    _tabs.erase(_tabs.begin() + index);
    _verticals.RemoveAt(index);
}

// ---- On-demand verticals ----

void MainViewModel::RequestVertical(Serp::RequestType type)
{
    // The text comes from the shown results and not from the search bar, which may have been
    // edited since. The page's state is left alone: a failure or an empty answer shows a notice
    // over the results.
    const auto first = GetFirstResultModel();
    Serp::SerpParameters parameters;
    parameters.Type = type;
    parameters.Text = first ? first->RequestText : QString();
    parameters.NoReask = true;
    parameters.RequestId = first ? first->AppRequestId : QString();
    Async::Detach(RequestAsync(
        std::move(parameters), [this](SerpResultModel result) { OnRequestVerticalResult(std::move(result)); },
        [this](const std::exception_ptr& error) { OnRequestVerticalError(error); }));
}

void MainViewModel::OnRequestVerticalResult(SerpResultModel result)
{
    if (result.Verticals.empty() || !result.Verticals.front()) {
        _noticePresenter.ShowNotice(MainText(u"NoDataMessage"));
        return;
    }
    const int more = IndexOfMoreTab();
    QString key = VerticalKey(*result.Verticals.front());
    const auto container = Container::Get<Mvvm::Container>();
    // Without a More tab the results were cleared meanwhile or had nothing left to offer, and the
    // answer is dropped.
    if (more < 0 || key.isEmpty() || HasVertical(key) || !container->Has<IVerticalViewModel>(key))
        return;

    auto tab = std::dynamic_pointer_cast<QObject>(container->Get<IVerticalViewModel>(key));
    // The new tab takes the More tab's place and moves it right: with More at 2, the new tab is at
    // 2 and More at 3, hence the +1 below.
    InsertTab(more, {std::move(key), std::move(tab)});
    SetSelectedVerticalIndex(more);
    AddDataToVerticals(result, false);
    Async::Detach(RebuildMoreVerticalAsync(_tabs.at(static_cast<std::size_t>(more) + 1).viewModel));
}

QCoro::Task<> MainViewModel::RebuildMoreVerticalAsync(std::shared_ptr<QObject> more)
{
    // `more` is taken by value, so the old tab lives through the wait and no new object can have
    // its address when the pointers are compared.
    const Async::OwnerGuard alive(this);
    co_await alive(Async::Delay(MoreVerticalRebuildDelay, alive.Token()));
    // Results cleared or replaced meanwhile took this More tab with them: nothing to rebuild.
    const auto index = std::ranges::find_if(_tabs, [&more](const Tab& tab) { return tab.viewModel == more; });
    if (index == _tabs.end())
        co_return;
    // Removed first, so that a new More tab, if there are still links, lands at the end.
    RemoveTab(static_cast<int>(index - _tabs.begin()));
    AddMoreVertical();
}

void MainViewModel::OnRequestVerticalError(const std::exception_ptr& error)
{
    _noticePresenter.ShowNotice(MainText(u"ErrorMessage"));
    Http::HttpUtils::SendError(error);
}

// ---- Lifecycle ----

void MainViewModel::Restore()
{
    auto& model = TombstoningModel();
    SetText(model.Text);
    // Covers a text that was empty already, where SetText does nothing. Stored pages without a
    // query are dropped, which is why they are read only after this.
    if (_text.isEmpty())
        ClearSearchResult();
    const auto pages = model.SerpResults;
    if (pages.empty())
        return;

    std::vector<Tab> tabs = _tabs;
    // All pages give their tabs before any gives rows, so a second page of the same kind adds to
    // the first one's tab.
    for (const auto& page : pages)
        AddVerticals(page, tabs);
    SetTabs(std::move(tabs));
    for (const auto& page : pages)
        AddDataToVerticals(page, true);
    AddMoreVertical();
    // Set last, once the tab it points at exists.
    SetSelectedVerticalIndex(model.SelectedVerticalIndex);
}

void MainViewModel::Reset()
{
    // A search still running would fill the page that is reset.
    _serpManager.CancelRequests();
    SetText(QString());
    ClearSearchResult();
    if (_isSearchBarFocused)
        SetIsSearchBarFocused(false);
}

void MainViewModel::OnBack(CancelEventArgs& args)
{
    // A suggestion highlighted by the keyboard is let go first; the page stays as it is.
    if (_suggest.clearHighlight()) {
        args.Cancel = true;
        return;
    }
    // Cancel stays false on the home page: there is nothing to close, and the caller can go on
    // with its own way back.
    if (_kavloVisibility)
        return;
    _serpManager.CancelRequests();
    SetText(u""_qs);
    ClearSearchResult();
    SetIsSearchBarFocused(false);
    args.Cancel = true;
}

void MainViewModel::goBack()
{
    // Done beforehand, so that OnBack does not stop at a highlight and one press leaves the
    // results.
    _suggest.clearHighlight();
    CancelEventArgs args;
    OnBack(args);
}

void MainViewModel::OnViewLoaded()
{
    Async::Detach(InitializeChildrenAsync());
}

QCoro::Task<> MainViewModel::InitializeChildrenAsync()
{
    const Async::OwnerGuard alive(this);
    co_await alive(Async::Delay(ChildrenInitializationDelay, alive.Token()));
    // One after the other: the home page starts only when the suggestions have finished.
    co_await alive(_suggest.InitializeAsync());
    if (_kavlo)
        co_await alive(_kavlo->InitializeAsync());
}

// ---- Messages ----

void MainViewModel::Handle(const SearchMessage& message)
{
    // The text has to be set first, since Search reads the query from it.
    SetText(message.Text());
    MoveCursorToEnd();
    Search(message.Source());
}

void MainViewModel::Handle(const InsertTextMessage& message)
{
    // The blank lets the next word be typed at once: "weather" becomes 8 characters, with the
    // cursor at 8.
    SetText(message.Text + u' ');
    MoveCursorToEnd();
}

void MainViewModel::Handle(const FocusSearchBarMessage&)
{
    Tovrin::Common::Logger::SendEvent(u"Main: focus search text box"_qs);
    FocusSearchBar();
}

void MainViewModel::Handle(const SearchMisspelledMessage& message)
{
    const auto first = GetFirstResultModel();
    if (!first)
        return;
    // Back to the text as the user typed it. It must be in place before the search, which checks
    // and saves the search bar's text while the request itself is made from the message's address.
    SetText(first->OriginalRequestText);
    Tovrin::Common::Logger::SendEvent(u"Search: misspelled"_qs);
    Search(Serp::SerpParameters(message.RequestUri));
}

} // namespace Tovrin::Search::App::ViewModels
