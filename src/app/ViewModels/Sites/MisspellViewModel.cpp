/*
 * Turns a click on the row into a reported action and a published message.
 */
#include "app/ViewModels/Sites/MisspellViewModel.h"

#include "app/Container.h"
#include "app/ViewModels/SearchMisspelledMessage.h"
#include "platform/mvvm/EventAggregator.h"

namespace Tovrin::Search::App::ViewModels {

// Reporting comes first and publishing last, so nothing here touches the row after subscribers
// have reacted.
void MisspellViewModel::OnClick()
{
    ReportActionEvent(Logs::ViewportActionType::AJAX, Model().RequestId);
    Container::Get<Mvvm::EventAggregator>()->Publish(SearchMisspelledMessage{Model().AjaxUrl},
                                                     Mvvm::Delivery::PublishingThread);
}

} // namespace Tovrin::Search::App::ViewModels
