#pragma once

#include "backend/serp/Dto/VideoView.h"

namespace Tovrin::Search::Serp::Dto {

/// The extra text of a result, fetched on demand; it is not converted into a vertical.
struct ExtraSnippetBlock : Block
{
    std::optional<TextCell> text;
};
TOVRIN_DERIVED_RECORD(ExtraSnippetBlock, Block, text)

struct ExtraSnippetCard : Card
{
    std::optional<ExtraSnippetBlock> snippet;
};
TOVRIN_RECORD(ExtraSnippetCard, snippet)

struct ExtraSnippetView : ViewOf<ExtraSnippetView>
{
    static constexpr std::string_view Name = "ExtraSnippetView";
    std::optional<ExtraSnippetCard> snippet;
};
TOVRIN_DERIVED_RECORD(ExtraSnippetView, View, snippet)

} // namespace Tovrin::Search::Serp::Dto
