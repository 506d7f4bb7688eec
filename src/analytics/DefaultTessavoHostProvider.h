#pragma once

#include "analytics/ITessavoHostProvider.h"

namespace Tovrin::Tessavo {

/// The start-up host of the deployment, with the root path.
class DefaultTessavoHostProvider final : public ITessavoHostProvider
{
public:
    explicit DefaultTessavoHostProvider(QUrl startupHost);
    QUrl GetStartupBaseUri() const override;

private:
    QUrl _startupHost;
};

} // namespace Tovrin::Tessavo
