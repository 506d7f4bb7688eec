#pragma once

#include <memory>

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app/ViewModels/Suggest/HistoryItemViewModel.h"
#include "app/ViewModels/Suggest/SuggestItemViewModel.h"
#include "app/ViewModels/Suggest/SuggestWordViewModel.h"
#include "backend/suggest/IHistoryManager.h"
#include "backend/suggest/ISuggestManager.h"
#include "platform/mvvm/ObjectListModel.h"
#include "platform/mvvm/PropertyChangedBase.h"

namespace Tovrin::Search::App::ViewModels {

/// The suggestion panel under the search bar: the search history while the text is empty,
/// otherwise the words that complete the query and at most one fact or navigation row. Asks for
/// suggestions on every change of the text once initialized. The keyboard moves a highlight over
/// the rows while the focus stays in the search bar. Of the words, the first MaxWords are shown:
/// a phone shows a few rows of them, whatever the size of the answer. UI thread only.
class SuggestViewModel final : public Tovrin::Mvvm::PropertyChangedBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(Tovrin::Search::App::ViewModels::SuggestItemViewModel* fact READ FactObject NOTIFY factChanged)
    Q_PROPERTY(bool historyVisibility READ HistoryVisibility NOTIFY historyVisibilityChanged)
    Q_PROPERTY(bool suggestVisibility READ SuggestVisibility NOTIFY suggestVisibilityChanged)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* historyItems READ HistoryItemsModel CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* words READ WordsModel CONSTANT)
    Q_PROPERTY(int highlightedIndex READ HighlightedIndex NOTIFY highlightChanged)
    Q_PROPERTY(QObject* highlightedRow READ HighlightedRow NOTIFY highlightChanged)

public:
    SuggestViewModel(Suggest::IHistoryManager& historyManager, Suggest::ISuggestManager& suggestManager);

    const QString& Text() const noexcept { return _text; }
    /// A different text asks for suggestions, once initialized.
    void SetText(QString text);
    const std::shared_ptr<SuggestItemViewModel>& Fact() const noexcept { return _fact; }
    bool HistoryVisibility() const noexcept { return _historyVisibility; }
    bool SuggestVisibility() const noexcept { return _suggestVisibility; }
    Mvvm::BindableCollection<HistoryItemViewModel>& HistoryItems() noexcept { return _historyItems; }
    Mvvm::BindableCollection<SuggestWordViewModel>& Words() noexcept { return _words; }

    /// The highlighted row among the rows in the order shown (the history, the words, then the
    /// fact or site row), or -1; its view model, or none.
    int HighlightedIndex() const noexcept { return _highlighted; }
    QObject* HighlightedRow() const;
    /// Moves the highlight by `step` rows (Down 1, Up -1), passing through none (the bar's own
    /// text) at either end. False when there is no row, so that the key keeps its own meaning.
    Q_INVOKABLE bool moveHighlight(int step);
    /// Does what a tap on the highlighted row does; false when none is highlighted.
    Q_INVOKABLE bool activateHighlighted();
    /// Drops the highlight; whether there was one. A new text and new rows drop it too.
    Q_INVOKABLE bool clearHighlight();

    /// From now on text changes ask for suggestions; asks once for the current text.
    QCoro::Task<> InitializeAsync();

    /// Three or four rows of words on a phone, many times what an answer holds.
    static constexpr int MaxWords = 20;

    /// The part of a suggestion that completes the typed head, trimmed, or a null text when there
    /// is none: "how t" and "how to cook" give "to cook". Prefixes are compared ignoring case.
    static QString TrimSuggestText(QString head, const QString& suggest);

signals:
    void textChanged();
    void factChanged();
    void historyVisibilityChanged();
    void suggestVisibilityChanged();
    void highlightChanged();

private:
    SuggestItemViewModel* FactObject() const noexcept { return _fact.get(); }
    Mvvm::ObjectListModel* HistoryItemsModel() noexcept { return &_historyItems; }
    Mvvm::ObjectListModel* WordsModel() noexcept { return &_words; }

    /// Asks for the suggestions of the current text; a failure (a newer request among them) keeps
    /// what the panel shows.
    QCoro::Task<> RequestAsync();
    void Update(const Suggest::Models::SuggestModel& model, const QString& query);
    void SetFact(std::shared_ptr<SuggestItemViewModel> fact);
    void UpdateVisibilities();
    int RowCount() const;
    void SetHighlighted(int index);

    Suggest::ISuggestManager& _suggestManager;
    QString _text;
    std::shared_ptr<SuggestItemViewModel> _fact;
    bool _historyVisibility = false;
    bool _suggestVisibility = true;
    Mvvm::BindableCollection<HistoryItemViewModel> _historyItems;
    Mvvm::BindableCollection<SuggestWordViewModel> _words;
    bool _isInitialized = false;
    int _highlighted = -1;
};

} // namespace Tovrin::Search::App::ViewModels
