#pragma once

#include <cstdint>

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::App::ViewModels {

/// The meta-namespace that shows the enumeration to QML as RequestState.Loading and so on.
namespace RequestStateNamespace {
Q_NAMESPACE
QML_NAMED_ELEMENT(RequestState)

/// The state of a page's or a tab's request, shared by the pages and the result tabs.
enum class RequestState : std::int32_t // NOLINT(performance-enum-size): an int for the views
{
    Idle = 0,
    Loading = 1,
    NoData = 2,
    Error = 3,
};
Q_ENUM_NS(RequestState)
} // namespace RequestStateNamespace

using RequestStateNamespace::RequestState;

} // namespace Tovrin::Search::App::ViewModels
