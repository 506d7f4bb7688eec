/*
 * Implements phone rows that differ only in where number and name come from. Each derived
 * constructor extracts its strings and passes them to the shared base, which keeps them for the
 * call.
 */
#include "app/ViewModels/Sites/PhoneBaseViewModel.h"

#include "app/Container.h"
#include "base/Common/IDialer.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

// Checks before front(), which is undefined on an empty vector. The reference points into the
// model and is used only while the row is being built.
const Serp::Models::Maps::PhoneModel& FirstPhone(const Serp::Models::Maps::OrganizationModel& model)
{
    if (model.Phones.empty())
        throw ArgumentException("Organization has no phones", "model");
    return model.Phones.front();
}

// Removes just these two lowercase tags: "<b>Pizza</b> here" becomes "Pizza here", while other
// markup stays.
QString WithoutBoldMarkers(QString text)
{
    return text.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
}

} // namespace

PhoneBaseViewModel::PhoneBaseViewModel(QStringView typeName, const std::optional<QString>& parentElementId,
                                       QString requestId, QString name, QString phone, bool isLast)
    : BlockViewModelBase(typeName, parentElementId)
    , _requestId(std::move(requestId))
    , _name(std::move(name))
    , _phone(std::move(phone))
    , _margin(MarginUtils::ForRow(isLast))
{}

// The command's condition tests the same emptiness.
void PhoneBaseViewModel::Call()
{
    if (_phone.isEmpty())
        return; // nothing to call: the dialer refuses an empty number
    // Reported before dialing, so the tap is recorded whatever comes of the call.
    ReportActionEvent(Logs::ViewportActionType::CALL, _requestId);
    Container::Get<Tovrin::Common::IDialer>()->Dial(_phone, _name);
}

// FirstPhone throws while the base's arguments are evaluated, so no row comes into being without a
// phone entry.
OrganizationPhoneViewModel::OrganizationPhoneViewModel(const std::optional<QString>& parentElementId,
                                                       const Serp::Models::Maps::OrganizationModel& model)
    : PhoneBaseViewModel(u"OrganizationPhoneViewModel", parentElementId, model.RequestId,
                         GetValue(model.Title), GetPhone(FirstPhone(model).Phone), false)
{}

// The model is only read here; the base keeps strings, not a reference to it.
BannerPhoneViewModel::BannerPhoneViewModel(const std::optional<QString>& parentElementId,
                                           const Serp::Models::Sites::BannerModel& model)
    : PhoneBaseViewModel(u"BannerPhoneViewModel", parentElementId, model.RequestId,
                         WithoutBoldMarkers(GetValue(model.Title)), GetPhone(model.Phone), true)
{}

// The name comes from the caller, while the request id is the phone's own.
PhoneViewModel::PhoneViewModel(const std::optional<QString>& parentElementId,
                               const Serp::Models::Maps::PhoneModel& model, QString name)
    : PhoneBaseViewModel(u"PhoneViewModel", parentElementId, model.RequestId, std::move(name),
                         GetPhone(model.Phone), true)
{}

} // namespace Tovrin::Search::App::ViewModels
