/*
 * Builds the maps vertical from a map view and supplies single organizations to other converters.
 * Convert checks the header first, converts the address and organization lists, and adds the map
 * last, once there is something to show on it. Organization cards go through ConvertOrganization,
 * which the sites converter also calls for its own cards, so a change there alters both results.
 */
#include "backend/serp/Converters/MapViewConverter.h"

namespace Tovrin::Search::Serp::Converters {

using namespace Models::Maps;

std::shared_ptr<MapsVerticalModel> MapViewConverter::Convert(const Dto::MapView* dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    if (!dto->header || !dto->header->header)
        return nullptr;
    auto model = std::make_shared<MapsVerticalModel>();
    model->Addresses = Each(dto->addresses, "addresses", [this](const Dto::AddressCard& card) {
        // Create throws on an absent address block, so it has to run before the lines that read
        // through card.address.
        auto address = Create<AddressModel>(card.address);
        // The Convert declared in this class hides the base overloads, so field conversions have
        // to name ViewConverterBase.
        address.Coordinate = ViewConverterBase::Convert(card.address->coordinate);
        address.Title = ViewConverterBase::Convert(card.address->title);
        address.Zoom = ViewConverterBase::Convert(card.address->zoom);
        return address;
    });
    model->Organizations =
        Each(dto->organizations, "organizations",
             [this](const Dto::OrganizationCard& card) { return ConvertOrganizationCard(card); });
    // Looks at the converted lists, so it has to follow both conversions; one address and no
    // organizations is enough to keep the vertical.
    if (model->Addresses.empty() && model->Organizations.empty())
        return nullptr;
    const auto& header = *dto->header->header;
    auto map = Create<MapModel>(header);
    map.Image = ViewConverterBase::Convert(header.image);
    map.Title = ViewConverterBase::Convert(header.title);
    model->Map = std::move(map);
    return model;
}

OrganizationModel MapViewConverter::ConvertOrganization(const std::optional<Dto::OrganizationBlock>& dto,
                                                        const std::optional<Dto::PhoneBlock>& phone) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    auto organization = Create<OrganizationModel>(*dto);
    // The short address wins when both are present; the full one is used only when the short one
    // is absent.
    organization.Address = ViewConverterBase::Convert(dto->shortAddress ? dto->shortAddress : dto->address);
    organization.Coordinate = ViewConverterBase::Convert(dto->location);
    organization.Id = ViewConverterBase::Convert(dto->objectId);
    organization.Title = ViewConverterBase::Convert(dto->name);
    organization.WorkingHours = ViewConverterBase::Convert(dto->workingHours);
    if (phone)
        organization.Phones.push_back(ConvertPhone(*phone));
    return organization;
}

OrganizationModel MapViewConverter::ConvertOrganizationCard(const Dto::OrganizationCard& card) const
{
    // ConvertOrganization refuses a card without its organization.
    auto organization = ConvertOrganization(card.organization, std::nullopt);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    organization.Categories = Texts(card.organization->categories, "categories");
    // Assigns the whole list: ConvertOrganization was given no phone above, so nothing is lost
    // here.
    organization.Phones =
        Each(card.phones, "phones", [this](const Dto::PhoneBlock& block) { return ConvertPhone(block); });
    if (card.webSite)
        organization.VisibleUrl = ViewConverterBase::Convert(card.webSite->visibleUrl);
    return organization;
}

PhoneModel MapViewConverter::ConvertPhone(const Dto::PhoneBlock& block) const
{
    auto phone = Create<PhoneModel>(block);
    phone.Phone = ViewConverterBase::Convert(block.phone);
    return phone;
}

} // namespace Tovrin::Search::Serp::Converters
