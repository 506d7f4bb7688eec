/*
 * Turns the backend's answer into the models that the rest of the code uses. The overload for a
 * whole answer runs the one for a single item and drops its null results, so the list can be
 * shorter than the answer but never holds a null pointer.
 */
#include "backend/suggest/SuggestAdapter.h"

namespace Tovrin::Search::Suggest {

Models::SuggestModel SuggestAdapter::Convert(const std::optional<Dto::SuggestResponse>& dto)
{
    Models::SuggestModel model;
    if (!dto)
        return model;
    model.RequestId = dto->request_id;
    for (const auto& item : dto->suggests) {
        if (auto converted = Convert(item))
            model.Items.push_back(std::move(converted));
    }
    return model;
}

std::shared_ptr<Models::SuggestItemModel> SuggestAdapter::Convert(const Dto::SuggestItem& dto)
{
    if (dto.query.isEmpty())
        return nullptr;
    // The link is tested before the description, as an item with both must become a navigation
    // suggestion, which carries the two.
    if (!dto.link.isNull()) {
        auto item = std::make_shared<Models::NavSuggestItemModel>();
        item->Text = dto.query;
        item->Description = dto.description;
        item->Link = dto.link;
        item->VisibleLink = dto.visibleLink;
        return item;
    }
    if (!dto.description.isNull()) {
        auto item = std::make_shared<Models::FactSuggestItemModel>();
        item->Text = dto.query;
        item->Description = dto.description;
        return item;
    }
    return std::make_shared<Models::SuggestItemModel>(dto.query);
}

} // namespace Tovrin::Search::Suggest
