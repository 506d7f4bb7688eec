/*
 * Declares the converter that turns a translation view into a vertical with its languages and
 * translations.
 */
#pragma once

#include <memory>

#include "backend/serp/Converters/ViewConverterBase.h"
#include "backend/serp/Dto/TranslationView.h"
#include "backend/serp/Models/Translation/TranslationVerticalModel.h"

namespace Tovrin::Search::Serp::Converters {

class TranslationViewConverter : public ViewConverterBase
{
public:
    using ViewConverterBase::ViewConverterBase;
    std::shared_ptr<Models::Translation::TranslationVerticalModel>
    Convert(const Dto::TranslationView* dto) const;

private:
    // Handles one entry of the card's translation list, including the text lists nested in it.
    Models::Translation::TranslationModel ConvertTranslation(const Dto::TranslationBlock& block) const;
};

} // namespace Tovrin::Search::Serp::Converters
