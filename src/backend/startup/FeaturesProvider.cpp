/*
 * Tells whether a service is enabled by searching the stored model's feature names. The comparison
 * is case-sensitive, and an empty list gives false.
 */
#include "backend/startup/FeaturesProvider.h"

#include <algorithm>

namespace Tovrin::Search::Startup {

FeaturesProvider::FeaturesProvider(Storage::IRepository<StartupModel>& startupRepository)
    : _startupRepository(startupRepository)
{}

bool FeaturesProvider::IsAvailable(QStringView feature) const
{
    const auto model = _startupRepository.Model();
    return std::ranges::any_of(model->Features, [&](const QString& name) { return name == feature; });
}

} // namespace Tovrin::Search::Startup
