/*
 * Keeps a row's text and description and turns its command into a log event followed by a search
 * message.
 */
#include "app/ViewModels/Suggest/SuggestItemViewModel.h"

#include "app/Container.h"
#include "app/ViewModels/SearchMessage.h"
#include "app/ViewModels/StatLogger.h"
#include "platform/mvvm/EventAggregator.h"

namespace Tovrin::Search::App::ViewModels {

// Checked throws on a null model before the other constructor runs, which does no check itself.
SuggestItemViewModel::SuggestItemViewModel(
    const std::shared_ptr<const Suggest::Models::SuggestItemModel>& model)
    : SuggestItemViewModel(model, Checked(model).Text, QString())
{}

SuggestItemViewModel::SuggestItemViewModel(std::shared_ptr<const Suggest::Models::SuggestItemModel> model,
                                           QString text, QString description)
    : _model(std::move(model))
    , _text(std::move(text))
    , _description(std::move(description))
    , _searchCommand([this] { OnSearchCommand(); })
{}

// Type and Source are virtual, so one handler serves the derived rows: a history row reports
// SEARCH_HISTORY and history, a fact row FACT and suggest.
void SuggestItemViewModel::OnSearchCommand()
{
    auto event = std::make_shared<Logs::SuggestEvent>();
    event->ActionType = Logs::SuggestActionType::SEARCH;
    event->SourceType = Type();
    StatLogger::ReportEvent(std::move(event));

    Container::Get<Mvvm::EventAggregator>()->Publish(SearchMessage(_text, Source()),
                                                     Mvvm::Delivery::UiThread);
}

} // namespace Tovrin::Search::App::ViewModels
