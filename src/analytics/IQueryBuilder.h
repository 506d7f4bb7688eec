#pragma once

#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

namespace Tovrin::Tessavo {

/// The addresses of the analytics service with the device and application facts in their query.
class IQueryBuilder
{
public:
    virtual ~IQueryBuilder() = default;
    virtual QCoro::Task<QUrl> GetStartupUriAsync() = 0;
    /// The report address with the facts that hold now.
    virtual QCoro::Task<QUrl> GetReportUriAsync() = 0;
    /// The report address with facts recorded earlier; TessavoConfigException without a report host.
    virtual QCoro::Task<QUrl>
    GetReportUriAsyncForServerIndependentRequestParameters(QString serverIndependentRequestParameters) = 0;
    /// The device, application and key facts as query text, without uuid.
    virtual QCoro::Task<QString> GetServerIndependentRequestParametersAsync() = 0;
};

} // namespace Tovrin::Tessavo
