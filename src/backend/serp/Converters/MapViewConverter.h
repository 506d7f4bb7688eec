#pragma once

#include <memory>

#include "backend/serp/Converters/ViewConverterBase.h"
#include "backend/serp/Dto/MapView.h"
#include "backend/serp/Models/Maps/MapsVerticalModel.h"

namespace Tovrin::Search::Serp::Converters {

class MapViewConverter : public ViewConverterBase
{
public:
    using ViewConverterBase::ViewConverterBase;
    /// No vertical without a map header, or without any address or organization.
    std::shared_ptr<Models::Maps::MapsVerticalModel> Convert(const Dto::MapView* dto) const;
    /// An organization, with the phone of `phone` when given; an absent block is
    /// ArgumentNullException("dto").
    Models::Maps::OrganizationModel ConvertOrganization(const std::optional<Dto::OrganizationBlock>& dto,
                                                        const std::optional<Dto::PhoneBlock>& phone) const;

private:
    Models::Maps::OrganizationModel ConvertOrganizationCard(const Dto::OrganizationCard& card) const;
    Models::Maps::PhoneModel ConvertPhone(const Dto::PhoneBlock& block) const;
};

} // namespace Tovrin::Search::Serp::Converters
