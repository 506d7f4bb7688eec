/*
 * Checks the form of an API key and holds the current key for several threads. The check looks at
 * length and characters only; storing does not call it, so GetApiKey may return a key that would
 * not pass.
 */
#include "analytics/ApiKeyValidator.h"

namespace Tovrin::Tessavo {
namespace {

bool IsHyphenatedGuid(QStringView text)
{
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The hyphens follow groups of 8, 4, 4 and 4 digits, hence 8, 13, 18 and 23; with 32
        // digits that makes 36.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // ASCII first: a Latin-1 byte above 0x7f is a negative char where char is signed.
        if (hyphen ? text[i] != u'-' : text[i].unicode() > 0x7f || !isxdigit(text[i].toLatin1()))
            return false;
    }
    return true;
}

} // namespace

bool ApiKeyValidator::IsApiKeyValid(const std::optional<QString>& apiKey)
{
    if (!apiKey)
        return false;
    // Space around the key is ignored, and an empty key fails the length test at the end.
    const QStringView key = QStringView(*apiKey).trimmed();
    if (key.size() == 32) {
        for (const QChar c : key)
            if (c.unicode() > 0x7f || !isxdigit(c.toLatin1()))
                return false;
        return true;
    }
    if (key.size() == 38 &&
        ((key.front() == u'{' && key.back() == u'}') || (key.front() == u'(' && key.back() == u')')))
        return IsHyphenatedGuid(key.mid(1, 36));
    return IsHyphenatedGuid(key);
}

void ApiKeyProvider::SetApiKey(std::optional<QString> apiKey)
{
    const std::lock_guard lock(_mutex);
    _apiKey = std::move(apiKey);
}

std::optional<QString> ApiKeyProvider::GetApiKey() const
{
    // The copy is made under the lock, so the caller's value is unaffected by a later SetApiKey.
    const std::lock_guard lock(_mutex);
    return _apiKey;
}

} // namespace Tovrin::Tessavo
