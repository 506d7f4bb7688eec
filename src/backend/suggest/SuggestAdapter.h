#pragma once

#include <memory>
#include <optional>

#include "backend/suggest/Dto/SuggestResponse.h"
#include "backend/suggest/Models/SuggestModel.h"

namespace Tovrin::Search::Suggest {

class SuggestAdapter
{
public:
    SuggestAdapter() = delete;

    /// The suggestions of an answer in order; an absent answer (JSON null) gives the empty model.
    static Models::SuggestModel Convert(const std::optional<Dto::SuggestResponse>& dto);
    /// A navigation suggestion when `link` is present (even empty), a fact one when `description`
    /// is, else a plain one; nothing without a query text.
    static std::shared_ptr<Models::SuggestItemModel> Convert(const Dto::SuggestItem& dto);
};

} // namespace Tovrin::Search::Suggest
