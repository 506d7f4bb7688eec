/*
 * Copies the film models into view models, one tile for each film in the model's order, and puts
 * the first letter of the premiere text in upper case on the way.
 */
#include "app/ViewModels/Kavlo/MoviesViewModel.h"

#include "base/Text/StringUtils.h"

namespace Tovrin::Search::App::ViewModels {

MovieViewModel::MovieViewModel(const Kavlo::Models::MovieModel& model)
    : KavloBlockViewModel(model, u"MovieViewModel")
    , _title(model.Title)
    , _genres(model.Genres)
    , _premiere(Text::StringUtils::UppercaseFirst(model.Premiere))
    , _posterUrl(model.PosterUrl)
{}

MoviesViewModel::MoviesViewModel(const Kavlo::Models::MoviesModel& model)
    : _title(model.Title)
{
    FillList(_items, model.Items, [](const auto& movie) { return std::make_shared<MovieViewModel>(movie); });
}

} // namespace Tovrin::Search::App::ViewModels
