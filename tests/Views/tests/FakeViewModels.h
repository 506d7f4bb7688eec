/*
 * Gives the main page's views plain objects to bind to, with state that a test sets and reads
 * directly. MainViewModel is the root: it holds the suggestions, the tabs and the commands as
 * members and hands QML pointers to them. Most of its changing state is in public fields exposed
 * as properties, and a view hears of a change from C++ only when the matching signal is emitted,
 * which Set does. Commands are test commands, and a few counters record what the views called.
 * Since the objects are members, a view must not outlive the view model it is bound to.
 */
#pragma once

#include <QObject>
#include <QString>

#include "Controls/tests/TestCommand.h"
#include "platform/mvvm/ObjectListModel.h"
#include "platform/mvvm/Screen.h"

// Small stand-ins for the view models that the main page binds, with the names and members the
// views read. Their class names end in ViewModel, so that the views are located as in the app.
namespace Tovrin::Search::Views::Testing {

using Controls::Testing::TestCommand;

/// Sets a field and emits its change signal when the value differs, as the app's setters do.
template <class Owner, class T> void Set(Owner& owner, T& field, T value, void (Owner::*changed)())
{
    // An equal value emits nothing, so bindings that write back the value they have just read do
    // not go round in a loop. The field is changed before the signal, so handlers already read the
    // new value.
    if (field == value)
        return;
    field = std::move(value);
    (owner.*changed)();
}

// The text is a constant property: QML does not watch it, so a change after a view has bound to it
// would not be shown.
class HistoryItemViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* searchCommand READ SearchCommand CONSTANT)

public:
    explicit HistoryItemViewModel(QString text)
        : text(std::move(text))
    {}
    // The command is a member of the item, so the pointer is valid only as long as the item is.
    Mvvm::Command* SearchCommand() { return &search; }
    QString text;
    TestCommand search;
};

// Like the history item, but its command is exposed as selectedCommand, the name that the view of
// a word binds to.
class SuggestWordViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* selectedCommand READ SelectedCommand CONSTANT)

public:
    explicit SuggestWordViewModel(QString text)
        : text(std::move(text))
    {}
    Mvvm::Command* SelectedCommand() { return &selected; }
    QString text;
    TestCommand selected;
};

// The base of the fact and navigation suggestions below, which inherit its text, description and
// command.
class SuggestItemViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* searchCommand READ SearchCommand CONSTANT)

public:
    SuggestItemViewModel(QString text, QString description)
        : text(std::move(text))
        , description(std::move(description))
    {}
    Mvvm::Command* SearchCommand() { return &search; }
    QString text;
    QString description;
    TestCommand search;
};

// Adds no members. The class exists for its name, by which a different view is located for it.
class FactSuggestItemViewModel : public SuggestItemViewModel
{
    Q_OBJECT

public:
    using SuggestItemViewModel::SuggestItemViewModel;
};

class NavSuggestItemViewModel : public SuggestItemViewModel
{
    Q_OBJECT

public:
    using SuggestItemViewModel::SuggestItemViewModel;
    // Called from QML as a method and not through a command, so a counter takes the place of a
    // test command.
    Q_INVOKABLE void navigate() { ++navigations; }
    int navigations = 0;
};

// Writing one of the MEMBER properties from QML emits its signal, but assigning the field in C++
// does not. To show the history, for example, a test calls Set(suggest, suggest.historyVisibility,
// true, &SuggestViewModel::historyVisibilityChanged).
class SuggestViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool suggestVisibility MEMBER suggestVisibility NOTIFY suggestVisibilityChanged)
    Q_PROPERTY(bool historyVisibility MEMBER historyVisibility NOTIFY historyVisibilityChanged)
    Q_PROPERTY(QObject* fact MEMBER fact NOTIFY factChanged)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* historyItems READ HistoryItems CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* words READ Words CONSTANT)

public:
    // The property is constant because the pointer to the list never changes; added and removed
    // items reach the view through the model's own signals.
    Mvvm::ObjectListModel* HistoryItems() { return &history; }
    Mvvm::ObjectListModel* Words() { return &wordList; }
    Mvvm::BindableCollection<HistoryItemViewModel> history;
    Mvvm::BindableCollection<SuggestWordViewModel> wordList;

public:
    bool suggestVisibility{};
    bool historyVisibility{};
    // Not owned: whoever sets it keeps the object alive while it is shown. Null means that there
    // is no fact.
    QObject* fact{};

signals:
    void suggestVisibilityChanged();
    void historyVisibilityChanged();
    void factChanged();
};

// Stands for one tab of results. The title is constant, so it is given at construction.
class SitesVerticalViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title CONSTANT)

public:
    explicit SitesVerticalViewModel(QString title)
        : title(std::move(title))
    {}
    QString title;
};

// Derives from Screen, as it needs the view callbacks that are counted below. The properties
// marked CONSTANT have to be set before a view binds to them; the others may change at any time
// through Set.
class MainViewModel : public Mvvm::Screen
{
    Q_OBJECT
    Q_PROPERTY(int selectedVerticalIndex MEMBER selectedVerticalIndex NOTIFY selectedVerticalIndexChanged)
    Q_PROPERTY(int state MEMBER state NOTIFY stateChanged)
    Q_PROPERTY(bool stateVisibility MEMBER stateVisibility NOTIFY stateVisibilityChanged)
    Q_PROPERTY(bool kavloVisibility MEMBER kavloVisibility NOTIFY kavloVisibilityChanged)
    Q_PROPERTY(bool suggestVisibility MEMBER suggestVisibility NOTIFY suggestVisibilityChanged)
    Q_PROPERTY(bool isSearchBarVisible MEMBER isSearchBarVisible NOTIFY isSearchBarVisibleChanged)
    Q_PROPERTY(bool isSearchBarFocused MEMBER isSearchBarFocused NOTIFY isSearchBarFocusedChanged)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(
        int searchBarSelectionStart MEMBER searchBarSelectionStart NOTIFY searchBarSelectionStartChanged)
    Q_PROPERTY(
        int searchBarSelectionLength MEMBER searchBarSelectionLength NOTIFY searchBarSelectionLengthChanged)
    Q_PROPERTY(bool isSpeechRecognizerAvailable MEMBER isSpeechRecognizerAvailable CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* verticals READ Verticals CONSTANT)
    Q_PROPERTY(QObject* suggest READ Suggest CONSTANT)
    Q_PROPERTY(QObject* kavlo MEMBER kavlo CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* searchCommand READ SearchCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clearTextCommand READ ClearTextCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* speechCommand READ SpeechCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* focusSearchBarCommand READ FocusSearchBarCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* scannerCommand READ ScannerCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clearHistoryCommand READ ClearHistoryCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* settingsCommand READ SettingsCommand CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* aboutCommand READ AboutCommand CONSTANT)

public:
    // Runs after the field initialisers, so the search bar starts visible although its initialiser
    // is false. The other visibility flags start false.
    MainViewModel() { isSearchBarVisible = true; }

    Mvvm::ObjectListModel* Verticals() { return &verticalList; }
    // Returned as a plain QObject, so QML finds the properties by name at run time.
    QObject* Suggest() { return &suggest; }
    Mvvm::Command* SearchCommand() { return &search; }
    Mvvm::Command* ClearTextCommand() { return &clearText; }
    Mvvm::Command* SpeechCommand() { return &speech; }
    Mvvm::Command* FocusSearchBarCommand() { return &focusSearchBar; }
    Mvvm::Command* ScannerCommand() { return &scanner; }
    Mvvm::Command* ClearHistoryCommand() { return &clearHistory; }
    Mvvm::Command* SettingsCommand() { return &settings; }
    Mvvm::Command* AboutCommand() { return &about; }

    bool isSpeechRecognizerAvailable = true;
    // Not owned, and constant for QML, so a test that needs it assigns it before the window is
    // made.
    QObject* kavlo = nullptr;
    Mvvm::BindableCollection<SitesVerticalViewModel> verticalList;
    SuggestViewModel suggest;
    TestCommand search, clearText, speech, focusSearchBar, scanner, clearHistory, settings, about;
    // The two counters tell how often the view reported that it was loaded and ready. They start
    // at 0, so a test can check that each happened exactly once.
    int loads = 0;
    int readies = 0;

protected:
    // Screen's callbacks are overridden only to be counted; the base versions are not called.
    void OnViewLoaded() override { ++loads; }
    void OnViewReady() override { ++readies; }

public:
    int selectedVerticalIndex{};
    // A plain number here, so a test can put the page into a state without running a search.
    int state{};
    bool stateVisibility{};
    bool kavloVisibility{};
    bool suggestVisibility{};
    bool isSearchBarVisible{};
    bool isSearchBarFocused{};
    QString text{};
    int searchBarSelectionStart{};
    int searchBarSelectionLength{};

signals:
    void selectedVerticalIndexChanged();
    void stateChanged();
    void stateVisibilityChanged();
    void kavloVisibilityChanged();
    void suggestVisibilityChanged();
    void isSearchBarVisibleChanged();
    void isSearchBarFocusedChanged();
    void textChanged();
    void searchBarSelectionStartChanged();
    void searchBarSelectionLengthChanged();
};

} // namespace Tovrin::Search::Views::Testing
