#include "analytics/TovrinTessavo.h"

#include <atomic>
#include <mutex>

#include "analytics/ApiKeyValidator.h"
#include "analytics/Common/ExceptionText.h"
#include "analytics/TessavoBootstrapper.h"
#include "platform/Errors.h"

namespace Tovrin::Tessavo {
namespace {

using EventType = DTO::ReportMessage::Session::Event::EventType;

std::atomic<Interface::ITessavoService*> tessavoService = nullptr;
std::mutex tessavoServiceLock;

} // namespace

Interface::ITessavoService& TovrinTessavo::TessavoService()
{
    if (auto* service = tessavoService.load())
        return *service;
    const std::lock_guard lock(tessavoServiceLock);
    if (auto* service = tessavoService.load())
        return *service;
    auto& service = TessavoBootstrapper::GetTessavoService();
    tessavoService = &service;
    return service;
}

Interface::ICounterConfig& TovrinTessavo::Options()
{
    // The one service implements both.
    return dynamic_cast<Interface::ICounterConfig&>(TessavoService());
}

void TovrinTessavo::Activate(const QString& apiKey)
{
    if (!ApiKeyValidator::IsApiKeyValid(apiKey))
        throw ArgumentException("apiKey", "apiKey");
    Options().SetApiKey(apiKey);
    TessavoService().Start();
}

void TovrinTessavo::ReportEvent(const QString& eventName)
{
    TessavoService().ReportEvent(eventName, std::optional<QString>());
}

void TovrinTessavo::ReportEvent(const QString& eventName, const QString& jsonInfoString)
{
    TessavoService().ReportEvent(eventName, std::optional(jsonInfoString));
}

void TovrinTessavo::ReportEvent(const QString& eventName, const QVariantMap& infoDictionary)
{
    TessavoService().ReportEvent(eventName, infoDictionary);
}

void TovrinTessavo::ReportUnhandledException(std::exception_ptr ex)
{
    TessavoService().ReportCrash(std::move(ex));
}

void TovrinTessavo::ReportError(const std::optional<QString>& message, std::exception_ptr ex)
{
    TessavoService().ReportEvent(EventType::EVENT_ERROR, Common::ExceptionText(ex), message);
}

void TovrinTessavo::ReportExit()
{
    TessavoService().Stop();
}

void TovrinTessavo::SetTrackLocationEnabled(bool enabled)
{
    Options().SetTrackLocationEnabled(enabled);
}

void TovrinTessavo::SetCustomAppVersion(QVersionNumber version)
{
    Options().SetCustomAppVersion(std::move(version));
}

void TovrinTessavo::SetLocation(double latitude, double longitude)
{
    Options().SetCustomLocation(DL::Config::Location{latitude, longitude});
}

void TovrinTessavo::SetSessionTimeout(std::chrono::milliseconds timeout)
{
    Options().SetSessionTimeout(timeout);
}

void TovrinTessavo::SetReportCrashesEnabled(bool enabled)
{
    Options().SetReportCrashesEnabled(enabled);
}

bool TovrinTessavo::ServerInteractionEnabled()
{
    return Options().ServerInteractionEnabled();
}

void TovrinTessavo::SetServerInteractionEnabled(bool enabled)
{
    Options().SetServerInteractionEnabled(enabled);
}

void TovrinTessavo::Start(std::uint32_t)
{
    throw ArgumentException("apiKey", "apiKey");
}

} // namespace Tovrin::Tessavo
