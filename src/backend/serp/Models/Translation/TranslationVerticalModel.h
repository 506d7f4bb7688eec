/*
 * Holds the translation vertical: the current language pair, the languages on offer and the
 * translated entries with their synonyms and examples. Texts that come as cells are optional,
 * while the word lists are bare strings and may be empty.
 */
#pragma once

#include <vector>

#include "backend/serp/Models/BlockModel.h"
#include "backend/serp/Models/VerticalBaseModel.h"

namespace Tovrin::Search::Serp::Models::Translation {

/// A language the user can pick, named as a source and as a target.
struct LanguageModel
{
    std::optional<TextCellModel> Code;
    // Two names for one code, so a selector should take the one that fits its side of the pair.
    std::optional<TextCellModel> NameFrom;
    std::optional<TextCellModel> NameTo;
};
TOVRIN_RECORD(LanguageModel, Code, NameFrom, NameTo)

struct TranslationModel
{
    std::optional<TextCellModel> Text;
    std::optional<TextCellModel> Transcription;
    std::optional<TextCellModel> PartOfSpeech;
    std::vector<QString> Translations;
    std::vector<QString> Synonyms;
    std::vector<QString> Examples;
};
TOVRIN_RECORD(TranslationModel, Text, Transcription, PartOfSpeech, Translations, Synonyms, Examples)

struct TranslationVerticalModel : VerticalBaseModel
{
    // Meant to be matched with the `Code` of a language; nothing here ensures that the list
    // contains it.
    std::optional<TextCellModel> FromLanguageCode;
    std::optional<TextCellModel> ToLanguageCode;
    std::vector<LanguageModel> Languages;
    // Entries, each of which has its own `Translations` list of strings.
    std::vector<TranslationModel> Translations;
};
TOVRIN_NAMED_RECORD(TranslationVerticalModel, VerticalBaseModel,
                    "Tovrin.Search.Serp.Models.Translation.TranslationVerticalModel, Tovrin.Search.Serp",
                    FromLanguageCode, ToLanguageCode, Languages, Translations)

} // namespace Tovrin::Search::Serp::Models::Translation
