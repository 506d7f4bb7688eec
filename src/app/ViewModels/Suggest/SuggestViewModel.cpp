#include "app/ViewModels/Suggest/SuggestViewModel.h"

#include <QQmlEngine>
#include <QSet>

#include "app/ViewModels/Suggest/FactSuggestItemViewModel.h"
#include "app/ViewModels/Suggest/NavSuggestItemViewModel.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"
#include "platform/mvvm/ReleaseLater.h"

namespace Tovrin::Search::App::ViewModels {

using namespace Suggest::Models;

SuggestViewModel::SuggestViewModel(Suggest::IHistoryManager& historyManager,
                                   Suggest::ISuggestManager& suggestManager)
    : _suggestManager(suggestManager)
{
    connect(&historyManager, &Suggest::IHistoryManager::cleared, this,
            [this] { Async::Detach(RequestAsync()); });
    connect(&_historyItems, &Mvvm::ObjectListModel::changed, this, &SuggestViewModel::UpdateVisibilities);
    connect(&_words, &Mvvm::ObjectListModel::changed, this, &SuggestViewModel::UpdateVisibilities);
}

void SuggestViewModel::SetText(QString text)
{
    if (!SetProperty(_text, std::move(text), &SuggestViewModel::textChanged))
        return;
    clearHighlight();
    if (_isInitialized)
        Async::Detach(RequestAsync());
}

QCoro::Task<> SuggestViewModel::InitializeAsync()
{
    const Async::OwnerGuard alive(this);
    _isInitialized = true;
    co_await alive(RequestAsync());
}

QCoro::Task<> SuggestViewModel::RequestAsync()
{
    const Async::OwnerGuard alive(this);
    // Leading blanks are dropped; trailing ones tell the backend that a word is complete.
    QString query = _text.isNull() ? u""_qs : _text;
    const auto start = std::find_if_not(query.cbegin(), query.cend(), [](QChar c) { return c.isSpace(); });
    query.remove(0, start - query.cbegin());
    try {
        const auto model = co_await alive(_suggestManager.GetSuggestAsync(query));
        Update(model, query);
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // Suggestions never fail in the user's face; the panel keeps its last good state.
    }
}

void SuggestViewModel::Update(const SuggestModel& model, const QString& query)
{
    clearHighlight();
    SetFact(nullptr);

    std::vector<std::shared_ptr<HistoryItemViewModel>> history;
    for (const auto& item : model.Items)
        if (auto entry = std::dynamic_pointer_cast<const HistorySuggestItemModel>(item))
            history.push_back(std::make_shared<HistoryItemViewModel>(std::move(entry)));
    if (!history.empty()) {
        _words.Clear();
        _historyItems.Reset(std::move(history));
        return;
    }
    _historyItems.Clear();

    // One pass, each step of constant cost: a set finds the words already shown, and only the
    // last fact or site row, which replaces any earlier one, is made.
    std::vector<std::shared_ptr<SuggestWordViewModel>> words;
    QSet<QString> shown;
    std::shared_ptr<const SuggestItemModel> special;
    for (const auto& item : model.Items) {
        if (!item)
            continue;
        if (std::dynamic_pointer_cast<const FactSuggestItemModel>(item) ||
            std::dynamic_pointer_cast<const NavSuggestItemModel>(item)) {
            special = item;
        } else if (std::ssize(words) < MaxWords) {
            QString word = TrimSuggestText(query, item->Text);
            if (!word.isEmpty() && !shown.contains(word)) {
                shown.insert(word);
                words.push_back(std::make_shared<SuggestWordViewModel>(item, std::move(word)));
            }
        }
    }
    if (auto nav = std::dynamic_pointer_cast<const NavSuggestItemModel>(special))
        SetFact(std::make_shared<NavSuggestItemViewModel>(std::move(nav)));
    else if (auto fact = std::dynamic_pointer_cast<const FactSuggestItemModel>(special))
        SetFact(std::make_shared<FactSuggestItemViewModel>(std::move(fact)));
    _words.Reset(std::move(words));
}

void SuggestViewModel::SetFact(std::shared_ptr<SuggestItemViewModel> fact)
{
    if (fact == _fact)
        return;
    if (fact)
        QQmlEngine::setObjectOwnership(fact.get(), QQmlEngine::CppOwnership);
    // The old row may be the one whose tap led here, when a search's suggestions answer at once.
    if (_fact)
        Mvvm::ReleaseLater({std::move(_fact)});
    _fact = std::move(fact);
    emit factChanged();
}

void SuggestViewModel::UpdateVisibilities()
{
    const bool hasHistory = !_historyItems.IsEmpty();
    SetProperty(_historyVisibility, hasHistory, &SuggestViewModel::historyVisibilityChanged);
    SetProperty(_suggestVisibility, !hasHistory, &SuggestViewModel::suggestVisibilityChanged);
}

int SuggestViewModel::RowCount() const
{
    return _historyItems.Count() + _words.Count() + (_fact ? 1 : 0);
}

QObject* SuggestViewModel::HighlightedRow() const
{
    int index = _highlighted;
    if (index < 0)
        return nullptr;
    if (index < _historyItems.Count())
        return _historyItems.At(index);
    index -= _historyItems.Count();
    if (index < _words.Count())
        return _words.At(index);
    return _fact.get();
}

bool SuggestViewModel::moveHighlight(int step)
{
    const int rows = RowCount();
    if (rows == 0)
        return false;
    // The positions are none, then each row: -1 .. rows - 1, in a ring.
    const int positions = rows + 1;
    SetHighlighted((((_highlighted + 1 + step) % positions) + positions) % positions - 1);
    return true;
}

bool SuggestViewModel::activateHighlighted()
{
    QObject* row = HighlightedRow();
    if (!row)
        return false;
    // As a tap: a site opens its link, a word goes into the query, any other row searches. The
    // view's way of running a command, since a key of the view asks for it.
    const auto run = [](Mvvm::Command& command) {
        if (command.canExecute())
            command.execute();
    };
    if (auto* site = qobject_cast<NavSuggestItemViewModel*>(row))
        site->Navigate();
    else if (auto* word = qobject_cast<SuggestWordViewModel*>(row))
        run(*word->SelectedCommand());
    else if (auto* item = qobject_cast<SuggestItemViewModel*>(row))
        run(*item->SearchCommand());
    return true;
}

bool SuggestViewModel::clearHighlight()
{
    if (_highlighted < 0)
        return false;
    SetHighlighted(-1);
    return true;
}

void SuggestViewModel::SetHighlighted(int index)
{
    SetProperty(_highlighted, index, &SuggestViewModel::highlightChanged);
}

QString SuggestViewModel::TrimSuggestText(QString head, const QString& suggest)
{
    while (true) {
        if (head.isEmpty() || suggest.isEmpty() || head == suggest)
            return {};
        if (suggest.startsWith(head + u' ', Qt::CaseInsensitive))
            return suggest.mid(head.size()).trimmed();
        const auto space = head.lastIndexOf(u' ');
        if (space < 0)
            return suggest;
        if (suggest.startsWith(head, Qt::CaseInsensitive))
            return suggest.mid(space).trimmed();
        head.truncate(space);
    }
}

} // namespace Tovrin::Search::App::ViewModels
