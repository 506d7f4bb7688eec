/*
 * Shows the completing part of a suggestion but inserts the whole of it: for "how t" the row reads
 * "to cook", and its command publishes "how to cook".
 */
#include "app/ViewModels/Suggest/SuggestWordViewModel.h"

#include "app/Container.h"
#include "app/ViewModels/InsertTextMessage.h"
#include "app/ViewModels/StatLogger.h"
#include "backend/logs/Event.h"
#include "platform/Errors.h"
#include "platform/mvvm/EventAggregator.h"

namespace Tovrin::Search::App::ViewModels {

SuggestWordViewModel::SuggestWordViewModel(std::shared_ptr<const Suggest::Models::SuggestItemModel> model,
                                           QString text)
    : _model(std::move(model))
    , _text(std::move(text))
    , _selectedCommand([this] { OnSelectedCommand(); })
{
    // The checks read the members because the parameters have already been moved from.
    if (!_model)
        throw ArgumentNullException("model");
    // Only a null text is refused; an empty one that is not null passes.
    if (_text.isNull())
        throw ArgumentNullException("text");
}

void SuggestWordViewModel::OnSelectedCommand()
{
    auto event = std::make_shared<Logs::SuggestEvent>();
    event->ActionType = Logs::SuggestActionType::INSERT;
    event->SourceType = Logs::SuggestSourceType::NONE;
    StatLogger::ReportEvent(std::move(event));

    // Sends the model's text, not _text, which lacks the head already typed.
    Container::Get<Mvvm::EventAggregator>()->Publish(InsertTextMessage{_model->Text},
                                                     Mvvm::Delivery::UiThread);
}

} // namespace Tovrin::Search::App::ViewModels
