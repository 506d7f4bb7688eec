#pragma once

#include <map>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringView>

#include "backend/common/HostType.h"
#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Startup {

/// The last start-up answer that was accepted, stored as JSON under the property names.
struct StartupModel
{
    /// The name of the speech engine's section of the answer.
    static constexpr QStringView ParlotuneSettingsPath = u"parlotune";

    /// The partner identifier of search requests.
    QString Clid;
    /// The enabled services, in answer order.
    std::vector<QString> Features;
    std::map<Common::HostType, QString> Hosts;
    /// When the answer was stored (UTC); invalid until then, which counts as long ago.
    QDateTime LastUpdateTime;
    /// The whole text of the answer.
    QString Xml;
};

/// Stored under its full type name, which therefore never changes.
inline auto DescribeRecord(Serialization::RecordTag<StartupModel>)
{
    using Serialization::Field;
    return Serialization::Record<StartupModel>(
               Field("Clid", &StartupModel::Clid), Field("Features", &StartupModel::Features),
               Field("Hosts", &StartupModel::Hosts), Field("LastUpdateTime", &StartupModel::LastUpdateTime),
               Field("Xml", &StartupModel::Xml))
        .Named("Tovrin.Search.Startup.StartupModel, Tovrin.Search.Startup");
}

} // namespace Tovrin::Search::Startup
