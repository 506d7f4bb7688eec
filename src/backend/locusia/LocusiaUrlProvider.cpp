#include "backend/locusia/LocusiaUrlProvider.h"

namespace Tovrin::Locusia {

LocusiaUrlProvider::LocusiaUrlProvider(QString host)
    : _url(std::move(host) + Path.toString())
{}

QString LocusiaUrlProvider::GetUrl() const
{
    return _url;
}

} // namespace Tovrin::Locusia
