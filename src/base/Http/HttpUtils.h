#pragma once

#include <exception>

#include <QString>

#include "base/Http/INetworkInformationProvider.h"
#include "base/Http/QueryParameters.h"

namespace Tovrin::Http {

class HttpUtils
{
public:
    HttpUtils() = delete;

    /// Throws NoConnectionException when the provider reports no network.
    static void ThrowIfNetworkUnavailable(const INetworkInformationProvider& networkInformationProvider);

    /// Reports a swallowed failure to the logger's error channel; cancellations and missing
    /// connections are how work stops, so they are dropped.
    static void SendError(const std::exception_ptr& error);

    /// The prefix, then "key=value" pairs joined with "&" in the parameters' order. Keys are
    /// written as they are, values through FormatValue; pairs with an absent value are left out.
    static QString ToQueryString(const QueryParameters& parameters, const QString& prefix);

    /// The value in the invariant culture (booleans as True and False), form-encoded: ASCII
    /// letters, digits and - _ . ! * ( ) stay, a blank becomes "+", every other UTF-8 byte "%XX".
    static QString FormatValue(const QueryValue& value);
};

} // namespace Tovrin::Http
