#pragma once

#include <cstdint>

#include <QString>
#include <qcoro/qcorotask.h>

namespace Tovrin::Tessavo::Platform {

/// The text of the daily identity event: disk space of the local folder and the boot time.
class DeviceFingerprintProvider
{
public:
    DeviceFingerprintProvider() = delete;

    struct DiskSpace
    {
        std::uint64_t TotalSpace = 0;
        std::uint64_t FreeSpace = 0;
    };

    static QCoro::Task<QString> DeviceFingerprintAsync(QString localFolder);

    /// Zeros when the folder's volume cannot be asked.
    static DiskSpace GetDiskSpace(const QString& localFolder);
    /// Unix seconds of the system's start, in 64 bits so that long uptimes do not wrap.
    static std::uint64_t UnixBootTime();
    /// The identity text, lines separated by a line feed; `dfid` stands without quotes.
    static QString Format(const DiskSpace& space, std::uint64_t bootTime);
};

} // namespace Tovrin::Tessavo::Platform
