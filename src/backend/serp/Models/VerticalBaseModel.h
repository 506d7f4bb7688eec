#pragma once

#include <QString>

#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Serp::Models {

/// The base of the vertical models; stored results keep each vertical's kind through "$type".
struct VerticalBaseModel
{
    virtual ~VerticalBaseModel() = default;
    /// The address of the next page, for the `RequestUrl` of a request; null on the last page.
    QString NextPageUrl;
};
/// Lists every vertical kind; defined beside the result model, which knows them all.
Serialization::Record<VerticalBaseModel> DescribeRecord(Serialization::RecordTag<VerticalBaseModel>);

} // namespace Tovrin::Search::Serp::Models
