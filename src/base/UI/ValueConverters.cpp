#include "base/UI/ValueConverters.h"

#include "base/Common/Logger.h"
#include "platform/Errors.h"

namespace Tovrin::UI {
namespace {

bool IsText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

} // namespace

bool ValueConverters::IsObjectVisible(const QVariant& value)
{
    return !value.isNull();
}

bool ValueConverters::IsStringVisible(const QVariant& value)
{
    return IsText(value) && !value.toString().isEmpty();
}

QUrl ValueConverters::ToImageSource(const QVariant& value)
{
    if (!IsText(value))
        return {};
    const QString text = value.toString();
    if (text.isEmpty())
        return {};
    // Pictures come from the web only: a local file or a resource address is never loaded.
    QUrl url(text, QUrl::StrictMode);
    const bool isWeb = url.scheme() == u"http" || url.scheme() == u"https";
    if (url.isValid() && isWeb && !url.host().isEmpty())
        return url;
    Common::Logger::SendError(
        std::make_exception_ptr(FormatException("The picture address is not an http or https URI")));
    return {};
}

} // namespace Tovrin::UI
