#pragma once

#include <QString>

#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Common::Vml {

/// A name and a value that pages and blocks of the home page carry in lists.
struct Meta
{
    QString name;
    QString value;
};
TOVRIN_RECORD(Meta, name, value)

} // namespace Tovrin::Search::Common::Vml
