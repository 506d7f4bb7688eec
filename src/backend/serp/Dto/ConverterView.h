/*
 * Records of a unit or currency conversion: the view holds one card and the card one block. Each
 * level is optional, so a reader must test it before going a level deeper.
 */
#pragma once

#include "backend/serp/Dto/VideoView.h"

namespace Tovrin::Search::Serp::Dto {

struct ConverterBlock : Block
{
    std::optional<TextCell> dataUrl; ///< the address of the rates
    // A quantity brings its own unit, so the two sides can differ in unit as well as in number.
    std::optional<QuantityCell> fromValue;
    std::optional<TextCell> source;
    std::optional<QuantityCell> toValue;
};
TOVRIN_DERIVED_RECORD(ConverterBlock, Block, dataUrl, fromValue, source, toValue)

struct ConverterCard : Card
{
    std::optional<ConverterBlock> converter;
};
TOVRIN_RECORD(ConverterCard, converter)

struct ConverterView : ViewOf<ConverterView>
{
    static constexpr std::string_view Name = "ConverterView";
    std::optional<ConverterCard> converter;
};
TOVRIN_DERIVED_RECORD(ConverterView, View, converter)

} // namespace Tovrin::Search::Serp::Dto
