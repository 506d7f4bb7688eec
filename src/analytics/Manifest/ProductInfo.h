#pragma once

#include <QString>
#include <QVersionNumber>
#include <qcoro/qcorotask.h>

namespace Tovrin::Tessavo::Manifest {

/// The app package's version and identifier.
struct ProductInfo
{
    QVersionNumber Version{0, 0, 0, 0};
    QString ProductId;
};

class IProductInfoProvider
{
public:
    virtual ~IProductInfoProvider() = default;
    virtual QCoro::Task<ProductInfo> GetProductInfoAsync() = 0;
};

} // namespace Tovrin::Tessavo::Manifest
