#pragma once

#include <QString>

namespace Tovrin::Search::Common {

class IClidProvider
{
public:
    virtual ~IClidProvider() = default;

    /// The client identifier that results requests carry, from the stored start-up answer.
    virtual QString Clid() const = 0;
};

} // namespace Tovrin::Search::Common
