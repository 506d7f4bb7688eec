#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app/Models/MainViewTombstoningModel.h"
#include "app/ViewModels/FocusSearchBarMessage.h"
#include "app/ViewModels/IBackHandler.h"
#include "app/ViewModels/IConfirmationPresenter.h"
#include "app/ViewModels/IKavloViewModel.h"
#include "app/ViewModels/InsertTextMessage.h"
#include "app/ViewModels/RequestState.h"
#include "app/ViewModels/SearchMessage.h"
#include "app/ViewModels/SearchMisspelledMessage.h"
#include "app/ViewModels/Suggest/SuggestViewModel.h"
#include "backend/common/ISpeechRecognizerLauncher.h"
#include "backend/serp/ISerpManager.h"
#include "backend/suggest/IHistoryManager.h"
#include "base/Common/RelayCommand.h"
#include "base/Http/INetworkInformationProvider.h"
#include "base/Storage/IRepository.h"
#include "platform/NoticePresenter.h"
#include "platform/mvvm/EventAggregator.h"
#include "platform/mvvm/NavigationService.h"
#include "platform/mvvm/ObjectListModel.h"
#include "platform/mvvm/Screen.h"

namespace Tovrin::Search::App::ViewModels {

/// The main page: the search bar, the suggestion panel, the home page and the results pivot with
/// one tab per result vertical. Searches on request, turns each vertical of the answer into a tab
/// from the app's container (IVerticalViewModel under the simple name of the vertical model's
/// type), requests further verticals on demand through the More tab, keeps its state across
/// termination, and answers the back request while results are shown. UI thread only.
class MainViewModel final : public Tovrin::Mvvm::Screen,
                            public IBackHandler,
                            public Mvvm::IHandle<SearchMessage>,
                            public Mvvm::IHandle<InsertTextMessage>,
                            public Mvvm::IHandle<FocusSearchBarMessage>,
                            public Mvvm::IHandle<SearchMisspelledMessage>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(bool isSearchBarFocused READ IsSearchBarFocused WRITE SetIsSearchBarFocused NOTIFY
                   isSearchBarFocusedChanged)
    Q_PROPERTY(bool isSearchBarVisible READ IsSearchBarVisible NOTIFY isSearchBarVisibleChanged)
    Q_PROPERTY(int searchBarSelectionStart READ SearchBarSelectionStart WRITE SetSearchBarSelectionStart
                   NOTIFY searchBarSelectionStartChanged)
    Q_PROPERTY(int searchBarSelectionLength READ SearchBarSelectionLength WRITE SetSearchBarSelectionLength
                   NOTIFY searchBarSelectionLengthChanged)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::RequestState state READ State NOTIFY stateChanged)
    Q_PROPERTY(bool stateVisibility READ StateVisibility NOTIFY stateVisibilityChanged)
    Q_PROPERTY(int selectedVerticalIndex READ SelectedVerticalIndex WRITE SetSelectedVerticalIndex NOTIFY
                   selectedVerticalIndexChanged)
    Q_PROPERTY(bool kavloVisibility READ KavloVisibility NOTIFY kavloVisibilityChanged)
    Q_PROPERTY(bool suggestVisibility READ SuggestVisibility NOTIFY suggestVisibilityChanged)
    Q_PROPERTY(bool isSuggestVisible READ IsSuggestVisible NOTIFY suggestVisibilityChanged)
    Q_PROPERTY(bool backButtonVisibility READ BackButtonVisibility NOTIFY backButtonVisibilityChanged)
    Q_PROPERTY(bool hasResults READ HasResults NOTIFY hasResultsChanged)
    Q_PROPERTY(bool isSpeechRecognizerAvailable READ IsSpeechRecognizerAvailable CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* verticals READ VerticalsModel CONSTANT)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::IKavloViewModel* kavlo READ Kavlo CONSTANT)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::SuggestViewModel* suggest READ SuggestObject CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* searchCommand READ SearchCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clearTextCommand READ ClearTextCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* speechCommand READ SpeechCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* focusSearchBarCommand READ FocusSearchBarCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* scannerCommand READ ScannerCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clearHistoryCommand READ ClearHistoryCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* settingsCommand READ SettingsCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* aboutCommand READ AboutCommand CONSTANT)

public:
    /// `kavloViewModel` is the home page, absent while the app has none; `noticePresenter` and
    /// `confirmationPresenter` are the views' short notice and yes/no question.
    MainViewModel(Mvvm::NavigationService& navigationService, Mvvm::EventAggregator& eventAggregator,
                  Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningModelRepository,
                  Serp::ISerpManager& serpManager, Suggest::IHistoryManager& historyManager,
                  Http::INetworkInformationProvider& networkInformationProvider,
                  Common::ISpeechRecognizerLauncher& speechRecognizerLauncher,
                  std::shared_ptr<IKavloViewModel> kavloViewModel, SuggestViewModel& suggestViewModel,
                  Platform::INoticePresenter& noticePresenter, IConfirmationPresenter& confirmationPresenter);
    ~MainViewModel() override;

    const QString& Text() const noexcept { return _text; }
    /// A line break becomes a space; an empty text clears the results.
    void SetText(QString text);
    bool IsSearchBarFocused() const noexcept { return _isSearchBarFocused; }
    /// The suggestion panel follows the focus; losing it on the home page empties the text.
    void SetIsSearchBarFocused(bool focused);
    bool IsSearchBarVisible() const noexcept { return _isSearchBarVisible; }
    int SearchBarSelectionStart() const noexcept { return _searchBarSelectionStart; }
    void SetSearchBarSelectionStart(int start);
    int SearchBarSelectionLength() const noexcept { return _searchBarSelectionLength; }
    void SetSearchBarSelectionLength(int length);
    /// The selection as the view reports it: both values are stored before either is announced,
    /// so that what the view reads back on the first announcement is the pair it wrote.
    Q_INVOKABLE void setSearchBarSelection(int start, int length);
    RequestState State() const noexcept { return _state; }
    /// The request-state control shows exactly while State is not Idle.
    bool StateVisibility() const noexcept { return _stateVisibility; }
    int SelectedVerticalIndex() const noexcept { return _selectedVerticalIndex; }
    /// Also kept in the tombstoning model.
    void SetSelectedVerticalIndex(int index);
    bool KavloVisibility() const noexcept { return _kavloVisibility; }
    bool SuggestVisibility() const noexcept { return _suggestVisibility; }
    bool IsSuggestVisible() const noexcept { return _suggestVisibility; }
    /// The window's back button: hidden on the home page, where back leaves the app.
    bool BackButtonVisibility() const noexcept { return _backButtonVisibility; }
    /// The page's back button, shown while BackButtonVisibility: what a back request does here
    /// past a highlighted suggestion.
    Q_INVOKABLE void goBack();
    bool HasResults() const noexcept { return !_verticals.IsEmpty(); }
    bool IsSpeechRecognizerAvailable() const { return _speechRecognizerLauncher.IsAvailable(); }

    /// The results tabs; each item is an IVerticalViewModel.
    const Mvvm::ObjectListModel& Verticals() const noexcept { return _verticals; }
    /// Whether a tab made for the vertical model of that simple type name is shown.
    bool HasVertical(QStringView modelTypeName) const;
    IKavloViewModel* Kavlo() const noexcept { return _kavlo.get(); }
    SuggestViewModel& Suggest() const noexcept { return _suggest; }
    Models::MainViewTombstoningModel& TombstoningModel() const
    {
        return *_tombstoningModelRepository.Model();
    }
    /// The first results page received since the last search, if any.
    std::optional<Serp::Models::SerpResultModel> GetFirstResultModel() const;

    Mvvm::Command* SearchCommand() { return &_searchCommand; }
    Mvvm::Command* ClearTextCommand() { return &_clearTextCommand; }
    Mvvm::Command* SpeechCommand() { return &_speechCommand; }
    Mvvm::Command* FocusSearchBarCommand() { return &_focusSearchBarCommand; }
    Mvvm::Command* ScannerCommand() { return &_scannerCommand; }
    Mvvm::Command* ClearHistoryCommand() { return &_clearHistoryCommand; }
    Mvvm::Command* SettingsCommand() { return &_settingsCommand; }
    Mvvm::Command* AboutCommand() { return &_aboutCommand; }

    /// Searches the current text from that source.
    void Search(Serp::QuerySource source);
    /// Cancels what runs; then, unless the text is blank, saves it in the history, clears the
    /// results and requests the page (Error at once without network).
    void Search(Serp::SerpParameters parameters);
    /// Adds the vertical of that type as a tab, requested for the first page's query.
    void RequestVertical(Serp::RequestType type);
    /// Rebuilds the page from the tombstoning model.
    void Restore();
    /// Back to the empty home page, after a long suspension; a running search is cancelled.
    void Reset();
    /// A highlighted suggestion is let go first; then, off the home page, back to it.
    void OnBack(CancelEventArgs& args) override;

    void Handle(const SearchMessage& message) override;
    void Handle(const InsertTextMessage& message) override;
    void Handle(const FocusSearchBarMessage& message) override;
    void Handle(const SearchMisspelledMessage& message) override;

signals:
    void textChanged();
    void isSearchBarFocusedChanged();
    void isSearchBarVisibleChanged();
    void searchBarSelectionStartChanged();
    void searchBarSelectionLengthChanged();
    void stateChanged();
    void stateVisibilityChanged();
    void selectedVerticalIndexChanged();
    void kavloVisibilityChanged();
    void suggestVisibilityChanged();
    void backButtonVisibilityChanged();
    void hasResultsChanged();

protected:
    void OnViewLoaded() override;

private:
    struct Tab
    {
        QString modelTypeName; ///< empty for the More tab
        std::shared_ptr<QObject> viewModel;
    };

    Mvvm::ObjectListModel* VerticalsModel() noexcept { return &_verticals; }
    SuggestViewModel* SuggestObject() const noexcept { return &_suggest; }

    void OnTextChanged(const QString& text);
    void SetState(RequestState state);
    void SetIsSuggestVisible(bool visible);
    void UpdateKavloVisibility();
    void UpdateSearchBarVisibility();
    void ClearSearchResult();
    void FocusSearchBar();
    void MoveCursorToEnd();

    QCoro::Task<> InitializeChildrenAsync();
    QCoro::Task<> RequestAsync(Serp::SerpParameters parameters,
                               std::function<void(Serp::Models::SerpResultModel)> onResult,
                               std::function<void(std::exception_ptr)> onError);
    void OnSearchResult(const Serp::Models::SerpResultModel& result);
    void OnSearchError(const std::exception_ptr& error);
    void OnRequestVerticalResult(Serp::Models::SerpResultModel result);
    void OnRequestVerticalError(const std::exception_ptr& error);
    QCoro::Task<> RebuildMoreVerticalAsync(std::shared_ptr<QObject> more);

    void InitializeVerticals(const Serp::Models::SerpResultModel& result);
    void AddVerticals(const Serp::Models::SerpResultModel& result, std::vector<Tab>& tabs) const;
    void AddDataToVerticals(const Serp::Models::SerpResultModel& result, bool restoring);
    void AddMoreVertical();
    std::shared_ptr<QObject> MakeMoreVertical();
    void SetTabs(std::vector<Tab> tabs);
    void InsertTab(int index, Tab tab);
    void RemoveTab(int index);
    int IndexOfMoreTab() const;

    Mvvm::NavigationService& _navigationService;
    Mvvm::EventAggregator& _eventAggregator;
    Storage::IRepository<Models::MainViewTombstoningModel>& _tombstoningModelRepository;
    Serp::ISerpManager& _serpManager;
    Suggest::IHistoryManager& _historyManager;
    Http::INetworkInformationProvider& _networkInformationProvider;
    Common::ISpeechRecognizerLauncher& _speechRecognizerLauncher;
    std::shared_ptr<IKavloViewModel> _kavlo;
    SuggestViewModel& _suggest;
    Platform::INoticePresenter& _noticePresenter;
    IConfirmationPresenter& _confirmationPresenter;

    QString _text;
    bool _isSearchBarFocused = false;
    bool _isSearchBarVisible = true;
    int _searchBarSelectionStart = 0;
    int _searchBarSelectionLength = 0;
    RequestState _state = RequestState::Idle;
    bool _stateVisibility = false;
    int _selectedVerticalIndex = 0;
    bool _kavloVisibility = true;
    bool _suggestVisibility = false;
    bool _backButtonVisibility = false;
    Mvvm::ObjectListModel _verticals;
    std::vector<Tab> _tabs; ///< what _verticals shows, with the vertical model kind of each tab

    Tovrin::Common::RelayCommand _searchCommand;
    Tovrin::Common::RelayCommand _clearTextCommand;
    Tovrin::Common::RelayCommand _speechCommand;
    Tovrin::Common::RelayCommand _focusSearchBarCommand;
    Tovrin::Common::RelayCommand _scannerCommand;
    Tovrin::Common::RelayCommand _clearHistoryCommand;
    Tovrin::Common::RelayCommand _settingsCommand;
    Tovrin::Common::RelayCommand _aboutCommand;
};

} // namespace Tovrin::Search::App::ViewModels
