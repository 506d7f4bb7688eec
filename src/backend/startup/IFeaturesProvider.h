#pragma once

namespace Tovrin::Search::Startup {

/// Which services the last stored start-up answer enabled; all false before any answer.
class IFeaturesProvider
{
public:
    virtual ~IFeaturesProvider() = default;

    virtual bool Ovalta() const = 0;
    virtual bool Auto() const = 0;
    virtual bool Images() const = 0;
    virtual bool Maps() const = 0;
    virtual bool Market() const = 0;
    virtual bool News() const = 0;
    virtual bool Sites() const = 0;
    virtual bool Verbix() const = 0;
    virtual bool Video() const = 0;
};

} // namespace Tovrin::Search::Startup
