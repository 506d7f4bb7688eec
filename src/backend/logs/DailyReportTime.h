#pragma once

#include <chrono>

#include <QDateTime>
#include <QString>

#include "base/App/IApplicationSettings.h"

namespace Tovrin::Search::Logs {

/// When a daily report is due: the time of the last one is kept in the settings under its key
/// (written only after reporting, so a failure before that leaves the report due).
class DailyReportTime
{
public:
    static constexpr std::chrono::hours OutdatePeriod{24};

    DailyReportTime(Tovrin::App::IApplicationSettings& settings, QString key)
        : _settings(settings)
        , _key(std::move(key))
    {}

    /// No stored time, a stored time later than now, or one more than a day ago.
    bool IsOutdated(const QDateTime& now) const;
    void Store(const QDateTime& now) { _settings.SetValue(_key, now); }

private:
    Tovrin::App::IApplicationSettings& _settings;
    QString _key;
};

} // namespace Tovrin::Search::Logs
