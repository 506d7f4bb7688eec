/*
 * Decodes bytes by their byte-order mark, taking UTF-8 when there is none; ToUtf8() goes through
 * DecodeText() only for other encodings.
 */
#include "base/Serialization/Serializers.h"

#include <QStringDecoder>

namespace Tovrin::Serialization {

QString DecodeText(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    QStringDecoder decoder(encoding, QStringConverter::Flag::Default); // drops the byte-order mark
    return decoder.decode(bytes);
}

QByteArray ToUtf8(QByteArray bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    // Unmarked or UTF-8 input skips the decoder, so its bytes stay as they are apart from the
    // mark.
    if (!encoding || *encoding == QStringConverter::Utf8) {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        return bytes;
    }
    return DecodeText(bytes).toUtf8();
}

} // namespace Tovrin::Serialization
