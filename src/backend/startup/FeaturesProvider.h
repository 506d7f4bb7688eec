#pragma once

#include <QStringView>

#include "backend/startup/Features.h"
#include "backend/startup/IFeaturesProvider.h"
#include "backend/startup/StartupModel.h"
#include "base/Storage/IRepository.h"

namespace Tovrin::Search::Startup {

/// Reads the flags from the stored start-up model on every call.
class FeaturesProvider final : public IFeaturesProvider
{
public:
    explicit FeaturesProvider(Storage::IRepository<StartupModel>& startupRepository);

    /// True when the stored answer enabled the service of exactly that name.
    bool IsAvailable(QStringView feature) const;

    bool Ovalta() const override { return IsAvailable(Features::Ovalta); }
    bool Auto() const override { return IsAvailable(Features::Auto); }
    bool Images() const override { return IsAvailable(Features::Images); }
    bool Maps() const override { return IsAvailable(Features::Maps); }
    bool Market() const override { return IsAvailable(Features::Market); }
    bool News() const override { return IsAvailable(Features::News); }
    bool Sites() const override { return IsAvailable(Features::Sites); }
    bool Verbix() const override { return IsAvailable(Features::Verbix); }
    bool Video() const override { return IsAvailable(Features::Video); }

private:
    Storage::IRepository<StartupModel>& _startupRepository;
};

} // namespace Tovrin::Search::Startup
