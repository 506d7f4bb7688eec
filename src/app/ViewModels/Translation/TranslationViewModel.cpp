/*
 * Builds the display texts of one meaning in the constructor, so that the getters have nothing
 * left to work out.
 */
#include "app/ViewModels/Translation/TranslationViewModel.h"

#include "app/ViewModels/ShownRows.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

QString Joined(const std::vector<QString>& texts)
{
    return QStringList(texts.begin(), texts.end()).join(u", ");
}

} // namespace

// A number of 1 gives "1." and may carry the part of speech; 2 gives "2." and leaves it unset.
TranslationViewModel::TranslationViewModel(const Serp::Models::Translation::TranslationModel& model,
                                           int number)
    : BlockViewModelBase(u"TranslationViewModel")
    , _number(QString::number(number) + u'.')
    , _translations(Joined(model.Translations))
    , _examples(model.Examples.begin(), model.Examples.begin() + std::ptrdiff_t(ShownRows(model.Examples)))
{
    // A run without a part of speech names none, rather than an empty "//".
    if (const auto partOfSpeech = GetValue(model.PartOfSpeech); number == 1 && !partOfSpeech.isEmpty())
        _partOfSpeech = u'/' + partOfSpeech + u'/';
    // Brackets go only around a list that has entries, because SynonymsVisibility takes an empty
    // text to mean none. Synonyms a and b give "(a, b)".
    if (!model.Synonyms.empty())
        _synonyms = u'(' + Joined(model.Synonyms) + u')';
}

} // namespace Tovrin::Search::App::ViewModels
