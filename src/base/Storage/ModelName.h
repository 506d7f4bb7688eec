#pragma once

#include <QString>

#include "base/Serialization/JsonMapping.h"
#include "platform/Errors.h"

namespace Tovrin::Storage {

/// The full type name of a stored model ("Tovrin.Search.App.Models.MainModel"), as its record
/// declaration spells it with Named("<full name>, <module>"). Stored keys and file names are
/// made from it, so it must never change.
template <class T> QString FullModelName()
{
    const std::string& typeName = Serialization::RecordOf<T>().typeName;
    if (typeName.empty())
        throw InvalidOperationException("A stored model needs a type name in its record declaration: " +
                                        Serialization::RecordOf<T>().cppName);
    return QString::fromStdString(typeName.substr(0, typeName.find(',')));
}

/// The last part of the full name ("MainModel").
template <class T> QString SimpleModelName()
{
    const QString full = FullModelName<T>();
    return full.mid(full.lastIndexOf(QLatin1Char('.')) + 1);
}

} // namespace Tovrin::Storage
