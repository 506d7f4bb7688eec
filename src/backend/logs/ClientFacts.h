#pragma once

#include <array>
#include <cstdint>

#include <QString>

namespace Tovrin::Search::Logs {

/// What the log says of the app and the device it runs on; fixed for the life of the process.
struct ClientFacts
{
    QString Platform;                       ///< "wp"
    QString AppId;                          ///< the package name
    std::array<std::uint16_t, 4> Version{}; ///< major, minor, build, revision
    QString DeviceId;                       ///< pid: the advertising identifier, or empty
    QString DeviceId2;                      ///< pid2: "7:" and pid, or empty

    /// "major.minor.build.revision".
    QString VersionText() const
    {
        return QStringLiteral("%1.%2.%3.%4").arg(Version[0]).arg(Version[1]).arg(Version[2]).arg(Version[3]);
    }
};

} // namespace Tovrin::Search::Logs
