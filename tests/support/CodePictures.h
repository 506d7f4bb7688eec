#pragma once

#include <stdexcept>

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace Tovrin::Testing {

/// Pictures of codes made by the system's own encoders (qrencode for QR, zint for EAN-13) and
/// reworked by ImageMagick (turned, shrunk, noisy, framed), as files in a folder of their own.
class CodePictures
{
public:
    /// A QR code of the text, `module` pixels to a module, with the usual quiet zone.
    QString Qr(const QString& text, int module = 4)
    {
        const QString path = Next();
        Run(u"qrencode"_qs, {u"-s"_qs, QString::number(module), u"-m"_qs, u"4"_qs, u"-o"_qs, path, text});
        return path;
    }
    /// An EAN-13 code of the twelve digits (zint adds the check digit), `scale` times its least size.
    QString Ean13(const QString& digits, int scale = 2)
    {
        const QString path = Next();
        Run(u"zint"_qs,
            {u"-b"_qs, u"13"_qs, u"--scale="_qs + QString::number(scale), u"-d"_qs, digits, u"-o"_qs, path});
        return path;
    }
    /// The picture run through ImageMagick's `convert` with these operations.
    QString Convert(const QString& path, const QStringList& operations)
    {
        const QString out = Next();
        Run(u"convert"_qs, QStringList{path} + operations + QStringList{out});
        return out;
    }
    /// The picture in the middle of a camera-sized white frame.
    QString Framed(const QString& path, int width = 1280, int height = 720)
    {
        return Convert(path, {u"-background"_qs, u"white"_qs, u"-gravity"_qs, u"center"_qs, u"-extent"_qs,
                              QStringLiteral("%1x%2").arg(width).arg(height)});
    }
    static QImage Load(const QString& path)
    {
        QImage image(path);
        if (image.isNull())
            throw std::runtime_error("unreadable picture " + path.toStdString());
        return image;
    }

private:
    QString Next() { return _folder.filePath(QStringLiteral("code-%1.png").arg(++_count)); }
    static void Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            throw std::runtime_error(
                (program + u" failed: "_qs + QString::fromLocal8Bit(process.readAllStandardError()))
                    .toStdString());
    }

    QTemporaryDir _folder;
    int _count = 0;
};

} // namespace Tovrin::Testing
