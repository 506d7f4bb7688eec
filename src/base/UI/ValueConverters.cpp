#include "base/UI/ValueConverters.h"

#include "base/Common/Logger.h"
#include "platform/Errors.h"
#include "platform/WebUrl.h"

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
    if (Platform::IsWebUrl(url))
        return url;
    Common::Logger::SendError(
        std::make_exception_ptr(FormatException("The picture address is not an http or https URI")));
    return {};
}

} // namespace Tovrin::UI
