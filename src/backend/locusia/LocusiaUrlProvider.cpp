/*
 * Joins host and path once, at construction, and adds no separator between them.
 */
#include "backend/locusia/LocusiaUrlProvider.h"

namespace Tovrin::Locusia {

LocusiaUrlProvider::LocusiaUrlProvider(const QString& host)
    : _url(host + Path.toString())
{}

QString LocusiaUrlProvider::GetUrl() const
{
    return _url;
}

} // namespace Tovrin::Locusia
