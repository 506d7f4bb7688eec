#pragma once

#include "backend/common/IClidProvider.h"
#include "backend/startup/StartupModel.h"
#include "base/Storage/IRepository.h"

namespace Tovrin::Search::App {

/// The client identifier of search requests: the stored start-up answer's.
class ClidProvider final : public Common::IClidProvider
{
public:
    explicit ClidProvider(Storage::IRepository<Startup::StartupModel>& startupRepository)
        : _startupRepository(startupRepository)
    {}

    QString Clid() const override { return _startupRepository.Model()->Clid; }

private:
    Storage::IRepository<Startup::StartupModel>& _startupRepository;
};

} // namespace Tovrin::Search::App
