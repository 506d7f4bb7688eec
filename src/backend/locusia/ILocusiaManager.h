#pragma once

#include <memory>

#include <QString>
#include <qcoro/qcorotask.h>

#include "backend/locusia/LocusiaResponse.h"

namespace Tovrin::Locusia {

class ILocusiaManager
{
public:
    virtual ~ILocusiaManager() = default;

    /// The regions whose names match the text. Only the newest lookup gets an answer: a newer
    /// one cancels it.
    virtual QCoro::Task<std::shared_ptr<const LocusiaResponse>> RequestAsync(QString query) = 0;
};

} // namespace Tovrin::Locusia
