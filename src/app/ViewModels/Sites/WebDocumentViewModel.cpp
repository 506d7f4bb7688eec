/*
 * Fills a web result's texts from its model and later replaces the snippet on request. The more
 * command starts LoadMoreAsync as a detached task, which reports the action, hides "more", shows
 * the loading state and awaits the longer text. The card may be destroyed during that wait, so the
 * owner guard decides whether the task may go on touching it.
 */
#include "app/ViewModels/Sites/WebDocumentViewModel.h"

#include "app/Container.h"
#include "app/Resources/SitesStrings.h"
#include "backend/serp/ISerpManager.h"
#include "base/Globalization/Format.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::App::ViewModels {

using Globalization::Culture;
using Globalization::Format;

WebDocumentViewModel::WebDocumentViewModel(const std::optional<QString>& parentElementId,
                                           std::shared_ptr<const Serp::Models::Sites::WebDocumentModel> model)
    : SiteItemViewModel(u"WebDocumentViewModel", parentElementId, RequireModel(model))
    , ModelOf(std::move(model))
    , _moreCommand([this] { Async::Detach(LoadMoreAsync()); })
{
    const auto& document = Model();
    SetText(GetValue(document.Text));
    // A date takes precedence: the extended text is used only when there is none.
    if (document.Date)
        _additionalText =
            Format(Culture::Current(), Resources::SitesStrings::DateSnippetFormat(), document.Date->Value);
    else
        _additionalText = GetValue(document.ExtendedText);
    if (document.Fact)
        _fact = Format(Culture::Current(), Resources::SitesStrings::FactSnippetFormat(),
                       GetValue(document.Fact->Property), GetValue(document.Fact->Value));
    _moreVisibility = !document.AjaxUrl.isEmpty();
}

void WebDocumentViewModel::SetText(QString text)
{
    // Visibility is updated after the text is stored, because it is computed from the new _text.
    if (SetProperty(_text, std::move(text), &WebDocumentViewModel::textChanged))
        SetProperty(_textVisibility, !_text.isEmpty(), &WebDocumentViewModel::textVisibilityChanged);
}

bool WebDocumentViewModel::HasSubitems() const
{
    // Must agree with the rows the list adds after the card: an organization counts even without
    // phones, since its address row is always added.
    return !Model().Links.empty() || Model().Organization.has_value();
}

QCoro::Task<> WebDocumentViewModel::LoadMoreAsync()
{
    const Async::OwnerGuard alive(this);
    ReportActionEvent(Logs::ViewportActionType::AJAX, Model().RequestId);
    // Hidden before the wait, so the action is no longer offered while the request runs.
    SetMoreVisibility(false);
    SetLoadingVisibility(true);
    try {
        auto manager = Container::Get<Serp::ISerpManager>();
        auto text = co_await alive(manager->RequestExtraSnippetAsync(Model().AjaxUrl));
        // An empty reply keeps the current snippet.
        if (!text.isEmpty())
            SetText(std::move(text));
    } catch (const OperationCanceledException&) {
        // If the card is gone, rethrowing leaves before the loading flag below is written to a
        // destroyed object. A cancellation while it is alive falls through and ends the loading
        // state.
        if (!alive.IsAlive())
            throw;
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the snippet stays as it was
    }
    SetLoadingVisibility(false);
}

} // namespace Tovrin::Search::App::ViewModels
