/*
 * Converts a translation view into its vertical: the language pair, the list of languages and the
 * translations. Convert checks the required chain from view to card to header before it makes the
 * model, then passes each translation block to ConvertTranslation. Both name the base class
 * overloads in full, because the Convert declared in this class hides them.
 */
#include "backend/serp/Converters/TranslationViewConverter.h"

namespace Tovrin::Search::Serp::Converters {

using namespace Models::Translation;

std::shared_ptr<TranslationVerticalModel>
TranslationViewConverter::Convert(const Dto::TranslationView* dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    const auto& card = Require(dto->translation, "translation");
    const auto& header = Require(card.header, "header");
    auto model = std::make_shared<TranslationVerticalModel>();
    model->FromLanguageCode = ViewConverterBase::Convert(header.fromLanguageCode);
    model->ToLanguageCode = ViewConverterBase::Convert(header.toLanguageCode);
    model->Languages = Each(Require(card.languages, "languages"), "languages",
                            [this](const Dto::TranslationLanguageBlock& block) {
                                // Filled by position, so the order here has to match the members
                                // of LanguageModel.
                                return LanguageModel{ViewConverterBase::Convert(block.code),
                                                     ViewConverterBase::Convert(block.nameFrom),
                                                     ViewConverterBase::Convert(block.nameTo)};
                            });
    model->Translations = Each(card.translations, "translations", [this](const Dto::TranslationBlock& block) {
        return ConvertTranslation(block);
    });
    return model;
}

TranslationModel TranslationViewConverter::ConvertTranslation(const Dto::TranslationBlock& block) const
{
    TranslationModel translation;
    translation.Text = ViewConverterBase::Convert(block.text);
    translation.Transcription = ViewConverterBase::Convert(block.transcription);
    translation.PartOfSpeech = ViewConverterBase::Convert(block.partOfSpeech);
    translation.Translations = Texts(Require(block.translations, "translations"), "translations");
    // Synonyms and examples may be absent and then stay as TranslationModel made them, unlike the
    // translations above, which are required.
    if (block.synonyms)
        translation.Synonyms = Texts(*block.synonyms, "synonyms");
    if (block.examples)
        translation.Examples = Texts(*block.examples, "examples");
    return translation;
}

} // namespace Tovrin::Search::Serp::Converters
