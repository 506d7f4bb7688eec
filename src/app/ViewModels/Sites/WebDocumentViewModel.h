/*
 * Declares the web result card, whose properties fall into two groups. The snippet, the "more"
 * action and the loading state change after construction and have notify signals; the additional
 * and fact lines are set once in the constructor and are therefore constant. Changes go through
 * setters that compare and notify, so writing a field directly after construction would leave
 * bound QML stale.
 */
#pragma once

#include <qcoro/qcorotask.h>

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A web result: title, address, snippet, an optional date or extended line and fact line, and
/// a "show more" action that swaps in the extended snippet.
class WebDocumentViewModel : public Tovrin::Search::App::ViewModels::SiteItemViewModel,
                             public ModelOf<Serp::Models::Sites::WebDocumentModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(bool textVisibility READ TextVisibility NOTIFY textVisibilityChanged)
    Q_PROPERTY(bool moreVisibility READ MoreVisibility NOTIFY moreVisibilityChanged)
    Q_PROPERTY(bool loadingVisibility READ LoadingVisibility NOTIFY loadingVisibilityChanged)
    Q_PROPERTY(QString additionalText READ AdditionalText CONSTANT)
    Q_PROPERTY(bool additionalTextVisibility READ AdditionalTextVisibility CONSTANT)
    Q_PROPERTY(QString fact READ Fact CONSTANT)
    Q_PROPERTY(bool factVisibility READ FactVisibility CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* moreCommand READ MoreCommand CONSTANT)

public:
    // A null model throws ArgumentNullException from RequireModel before any member is set.
    WebDocumentViewModel(const std::optional<QString>& parentElementId,
                         std::shared_ptr<const Serp::Models::Sites::WebDocumentModel> model);

    const QString& Text() const { return _text; }
    // Updates the text's visibility as well, so callers need not do it.
    void SetText(QString text);
    bool TextVisibility() const { return _textVisibility; }
    bool MoreVisibility() const { return _moreVisibility; }
    bool LoadingVisibility() const { return _loadingVisibility; }
    const QString& AdditionalText() const { return _additionalText; }
    bool AdditionalTextVisibility() const { return !_additionalText.isEmpty(); }
    const QString& Fact() const { return _fact; }
    bool FactVisibility() const { return !_fact.isEmpty(); }
    Mvvm::Command* MoreCommand() { return &_moreCommand; }

    // Read by Margin, which drops the gap below the card when rows follow.
    bool HasSubitems() const override;

    /// Loads the extended snippet. A failed request leaves the text as it was and "more" hidden.
    QCoro::Task<> LoadMoreAsync();

signals:
    void textChanged();
    void textVisibilityChanged();
    void moreVisibilityChanged();
    void loadingVisibilityChanged();

private:
    void SetMoreVisibility(bool visible)
    {
        SetProperty(_moreVisibility, visible, &WebDocumentViewModel::moreVisibilityChanged);
    }
    void SetLoadingVisibility(bool visible)
    {
        SetProperty(_loadingVisibility, visible, &WebDocumentViewModel::loadingVisibilityChanged);
    }

    QString _text;
    // Starts false to match the empty _text, so setting an empty snippet first changes nothing.
    bool _textVisibility = false;
    // Set in the constructor from the presence of an AJAX address; LoadMoreAsync then turns it off
    // and nothing turns it back on.
    bool _moreVisibility = false;
    // True only between the start of a request and its end, whether that succeeds or fails.
    bool _loadingVisibility = false;
    QString _additionalText;
    QString _fact;
    // Its callback captures this, so the command must not outlive the card.
    Tovrin::Common::RelayCommand _moreCommand;
};

} // namespace Tovrin::Search::App::ViewModels
