#pragma once

#include <QString>

namespace Tovrin::Platform {

/// Shows a short notice that hides itself, such as "Link copied". The views implement it.
class INoticePresenter
{
public:
    virtual ~INoticePresenter() = default;
    virtual void ShowNotice(const QString& text) = 0;
};

} // namespace Tovrin::Platform
