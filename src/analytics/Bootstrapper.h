#pragma once

#include <QString>

namespace Tovrin::Tessavo {

/// Activates the SDK when its key is set, for apps that declare the SDK in markup rather than
/// calling TovrinTessavo::Activate.
class Bootstrapper
{
public:
    const QString& ApiKey() const { return _apiKey; }
    /// ArgumentException when the key is empty or not a GUID; an unchanged key does nothing.
    void SetApiKey(const QString& apiKey);

private:
    QString _apiKey;
};

} // namespace Tovrin::Tessavo
