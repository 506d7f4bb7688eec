#pragma once

#include <memory>
#include <string>

#include "parlotune/api/HostInterfaces.h"

namespace Tovrin::Parlotune {

/// One HTTP GET for the engine (http and https only, redirects followed, certificates checked,
/// given up after 60 s without progress). It runs on a thread of its own and reports from there,
/// in order and one at a time: OnResponseReceived(headers, size, 200), then the whole body in one
/// OnDataReceived and OnClosed(200); or OnError. A non-success status, an unknown length, or a body
/// that ends before its declared length is OnError (after the head when that was reported).
class HttpGetRequest final : public IGetRequest
{
public:
    /// A null listener is ArgumentNullException("listener").
    explicit HttpGetRequest(std::shared_ptr<IRequestListener> listener);

    /// Returns at once. A malformed or relative URL or another scheme is OnError.
    void RequestAsync(const std::string& url) override;

private:
    std::shared_ptr<IRequestListener> _listener;
};

} // namespace Tovrin::Parlotune
