#include "analytics/Bootstrapper.h"

#include "analytics/ApiKeyValidator.h"
#include "analytics/TovrinTessavo.h"
#include "platform/Errors.h"

namespace Tovrin::Tessavo {

void Bootstrapper::SetApiKey(const QString& apiKey)
{
    if (apiKey.isEmpty())
        throw ArgumentException("ApiKey not specified", "ApiKey");
    if (!ApiKeyValidator::IsApiKeyValid(apiKey))
        throw ArgumentException("ApiKey must be a valid GUID(string with format "
                                "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx of hexadecimal digits)",
                                "ApiKey");
    if (apiKey == _apiKey)
        return;
    _apiKey = apiKey;
    // There is no designer here: setting the key always activates.
    TovrinTessavo::Activate(apiKey);
}

} // namespace Tovrin::Tessavo
