/*
 * Builds the identity text in one pass: the free and total bytes of a folder's volume and the
 * system's start time go straight into a fixed template. Failed queries do not stop it, since each
 * helper falls back to a plain number.
 */
#include "analytics/Platform/DeviceFingerprintProvider.h"

#include <ctime>

#include <QStorageInfo>

#include "analytics/Common/UnixTimestampConverter.h"

namespace Tovrin::Tessavo::Platform {

DeviceFingerprintProvider::DiskSpace DeviceFingerprintProvider::GetDiskSpace(const QString& localFolder)
{
    const QStorageInfo storage(localFolder);
    if (!storage.isValid() || !storage.isReady())
        return {};
    // Qt reports an unknown size as -1; clamping first keeps the unsigned cast from turning it
    // into a huge number.
    return {static_cast<std::uint64_t>(std::max<qint64>(storage.bytesTotal(), 0)),
            static_cast<std::uint64_t>(std::max<qint64>(storage.bytesFree(), 0))};
}

std::uint64_t DeviceFingerprintProvider::UnixBootTime()
{
    timespec sinceBoot{};
    const std::uint64_t now = Common::UnixTimestampConverter::Now();
    // Without a usable uptime the current time stands in, as if the system had just started.
    if (clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0 || sinceBoot.tv_sec < 0)
        return now;
    const auto uptime = static_cast<std::uint64_t>(sinceBoot.tv_sec);
    // At 1000 with an uptime of 300 the result is 700; an uptime not below the clock gives 0
    // instead of wrapping.
    return uptime < now ? now - uptime : 0;
}

QString DeviceFingerprintProvider::Format(const DiskSpace& space, std::uint64_t bootTime)
{
    // Sizes are divided down to whole KiB, so 1535 bytes become 1.
    return QStringLiteral("{\n"
                          "    dfid: {\n"
                          "        \"tds\": %1,\n"
                          "        \"fds\": %2,\n"
                          "        \"boot_time\": %3,\n"
                          "        \"apps\": {\n"
                          "                \"version\": 0,\n"
                          "                \"names\": []\n"
                          "                }\n"
                          "    }\n"
                          "}")
        .arg(space.TotalSpace / 1024)
        .arg(space.FreeSpace / 1024)
        .arg(bootTime);
}

QCoro::Task<QString> DeviceFingerprintProvider::DeviceFingerprintAsync(QString localFolder)
{
    co_return Format(GetDiskSpace(localFolder), UnixBootTime());
}

} // namespace Tovrin::Tessavo::Platform
