/*
 * Turns the backend's quote tables from rows into columns: each quote of a group gives one cell to
 * each of four lists, and the block gathers the groups.
 */
#include "app/ViewModels/Kavlo/QuotesViewModel.h"

namespace Tovrin::Search::App::ViewModels {

// The caller picks the text, so one class serves the name and both value columns, while the base
// takes the whole quote.
QuoteTextViewModel::QuoteTextViewModel(const Kavlo::Models::QuoteModel& model, QString text)
    : KavloBlockViewModel(model, u"QuoteTextViewModel")
    , _text(std::move(text))
{}

// "+0,5" is kept in green and a U+2212 change in red. Any other text, an ASCII hyphen's too,
// leaves the value empty and the colour transparent.
QuoteValueChangeViewModel::QuoteValueChangeViewModel(const Kavlo::Models::QuoteModel& model)
    : KavloBlockViewModel(model, u"QuoteValueChangeViewModel")
{
    // The backend's changes come signed, their minus as U+2212.
    if (model.Change.startsWith(u'+')) {
        _value = model.Change;
        _color = QColor::fromRgba(PositiveColor);
    } else if (model.Change.startsWith(QChar(0x2212))) {
        _value = model.Change;
        _color = QColor::fromRgba(NegativeColor);
    }
}

QuoteGroupViewModel::QuoteGroupViewModel(const Kavlo::Models::QuoteGroupModel& model, bool isNotLast)
    : _name(model.Name)
    , _text1(model.Text1)
    , _text2(model.Text2)
    , _isNotLast(isNotLast)
{
    // The four lists share one source and order, so row 2 is the same quote in each. A filter on
    // one list alone would break the rows.
    FillList(_names, model.Items,
             [](const auto& quote) { return std::make_shared<QuoteTextViewModel>(quote, quote.Name); });
    FillList(_values1, model.Items,
             [](const auto& quote) { return std::make_shared<QuoteTextViewModel>(quote, quote.Value1); });
    FillList(_values2, model.Items,
             [](const auto& quote) { return std::make_shared<QuoteTextViewModel>(quote, quote.Value2); });
    FillList(_valueChanges, model.Items,
             [](const auto& quote) { return std::make_shared<QuoteValueChangeViewModel>(quote); });
}

QuotesViewModel::QuotesViewModel(const Kavlo::Models::QuotesModel& model)
    : _title(model.Title)
{
    std::vector<std::shared_ptr<QuoteGroupViewModel>> groups;
    const std::size_t count = model.Items.size();
    groups.reserve(count);
    // With three groups the flags are true, true, false.
    for (std::size_t i = 0; i < count; ++i)
        groups.push_back(std::make_shared<QuoteGroupViewModel>(model.Items[i], i + 1 < count));
    _items.AppendRange(std::move(groups));
}

} // namespace Tovrin::Search::App::ViewModels
