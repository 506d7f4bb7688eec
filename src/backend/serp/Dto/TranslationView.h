/*
 * Records of a translation answer: one card with the language pair in its header, a list of
 * languages and the translations themselves. Each translation block is an entry with its own part
 * of speech, transcription and lists of texts.
 */
#pragma once

#include "backend/serp/Dto/VideoView.h"

namespace Tovrin::Search::Serp::Dto {

struct TranslationHeaderBlock : Block
{
    std::optional<TextCell> fromLanguageCode;
    std::optional<TextCell> toLanguageCode;
};
TOVRIN_DERIVED_RECORD(TranslationHeaderBlock, Block, fromLanguageCode, toLanguageCode)

struct TranslationLanguageBlock : Block
{
    std::optional<TextCell> code;
    std::optional<TextCell> nameFrom;
    std::optional<TextCell> nameTo;
};
TOVRIN_DERIVED_RECORD(TranslationLanguageBlock, Block, code, nameFrom, nameTo)

using TextCells = std::optional<std::vector<std::optional<TextCell>>>;

struct TranslationBlock : Block
{
    std::optional<TextCell> partOfSpeech;
    std::optional<TextCell> text;
    std::optional<TextCell> transcription;
    // Has three states, as the two lists below do: absent, empty or filled, and a filled list can
    // still hold null cells. Unwrap the optional before handing the list to a helper that takes a
    // plain vector, such as Texts.
    TextCells examples;
    TextCells synonyms;
    TextCells translations;
};
TOVRIN_DERIVED_RECORD(TranslationBlock, Block, partOfSpeech, text, transcription, examples, synonyms,
                      translations)

struct TranslationCard : Card
{
    std::optional<TranslationHeaderBlock> header;
    std::optional<std::vector<std::optional<TranslationLanguageBlock>>> languages;
    // A plain vector, unlike `languages`, so a missing list looks the same as an empty one.
    std::vector<std::optional<TranslationBlock>> translations;
};
TOVRIN_RECORD(TranslationCard, header, languages, translations)

struct TranslationView : ViewOf<TranslationView>
{
    static constexpr std::string_view Name = "TranslationView";
    std::optional<TranslationCard> translation;
};
TOVRIN_DERIVED_RECORD(TranslationView, View, translation)

} // namespace Tovrin::Search::Serp::Dto
