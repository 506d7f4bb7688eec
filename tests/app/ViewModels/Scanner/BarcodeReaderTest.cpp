/*
 * Draws QR and EAN-13 codes, spoils them in various ways and checks that the reader returns the
 * encoded text and format, or nothing where no code can be read. Each table entry carries a
 * function that makes its picture inside the running test, and one parameterized body loads,
 * decodes and compares. A separate test repeats a single picture across pixel layouts, row padding
 * and a null image.
 */
#include "app/ViewModels/Scanner/BarcodeReader.h"

#include <functional>
#include <gtest/gtest.h>

#include "support/CodePictures.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Testing::CodePictures;

const QString Link = u"https://tovrin.example/scan?id=42"_qs;
// The pictures are made from the first twelve digits. Weighted 1 and 3 in turn they add up to 89,
// so the check digit is 1, which completes 90.
const QString Ean = u"4006381333931"_qs; // zint adds the final check digit

struct Case
{
    // Becomes the test's name suffix, so it must be unique in the table and use only characters
    // GoogleTest accepts in names, without spaces or dashes.
    const char* name;
    std::function<QString(CodePictures&)> make;
    std::optional<QString> text; ///< none: no code may be found
    QString format;
};

class BarcodeReaderTest : public ::testing::TestWithParam<Case>
{};

TEST_P(BarcodeReaderTest, ReadsWhatTheEncoderWrote)
{
    CodePictures pictures;
    const QImage picture = CodePictures::Load(GetParam().make(pictures));
    const auto code = BarcodeReader().Decode(picture);
    if (!GetParam().text) {
        // The message is evaluated only if the check fails, that is when a code was found, so
        // reading its text here does not touch an empty optional.
        EXPECT_FALSE(code) << code->text.toStdString();
        return;
    }
    ASSERT_TRUE(code);
    EXPECT_EQ(code->text, *GetParam().text);
    EXPECT_EQ(code->format, GetParam().format);
}

// The background must be set before the rotation, as it fills the corners that a turn such as 33
// degrees opens up.
QStringList Rotate(int degrees)
{
    return {u"-background"_qs, u"white"_qs, u"-rotate"_qs, QString::number(degrees)};
}
const QStringList Noise{u"-attenuate"_qs, u"0.5"_qs, u"+noise"_qs, u"Gaussian"_qs};

INSTANTIATE_TEST_SUITE_P(
    Pictures, BarcodeReaderTest,
    ::testing::Values(
        Case{"QrPlain", [](CodePictures& p) { return p.Qr(Link); }, Link, u"QRCode"_qs},
        Case{"QrUtf8Text", [](CodePictures& p) { return p.Qr(u"Привет, мир"_qs); }, u"Привет, мир"_qs,
             u"QRCode"_qs},
        Case{"QrSmallInACameraFrame", [](CodePictures& p) { return p.Framed(p.Qr(Link, 2)); }, Link,
             u"QRCode"_qs},
        Case{"QrOffCentreInACameraFrame",
             [](CodePictures& p) {
                 // Splicing at the northwest corner pushes the code 900 pixels right and 400 down;
                 // the extent then fixes the frame at 1280x720, leaving 380x320 for the code.
                 return p.Convert(p.Qr(Link, 3),
                                  {u"-background"_qs, u"white"_qs, u"-gravity"_qs, u"northwest"_qs,
                                   u"-splice"_qs, u"900x400"_qs, u"-extent"_qs, u"1280x720"_qs});
             },
             Link, u"QRCode"_qs},
        Case{"QrTurnedAQuarter", [](CodePictures& p) { return p.Convert(p.Qr(Link), Rotate(90)); }, Link,
             u"QRCode"_qs},
        Case{"QrAskew", [](CodePictures& p) { return p.Framed(p.Convert(p.Qr(Link), Rotate(33))); }, Link,
             u"QRCode"_qs},
        Case{"QrNoisy", [](CodePictures& p) { return p.Convert(p.Qr(Link), Noise); }, Link, u"QRCode"_qs},
        Case{"QrBlurredAndDim",
             [](CodePictures& p) {
                 // The last level value is a gamma; below 1 it darkens the grey edges that the
                 // blur has just produced.
                 return p.Convert(p.Qr(Link, 6), {u"-blur"_qs, u"0x1.5"_qs, u"-level"_qs, u"0%,100%,0.6"_qs});
             },
             Link, u"QRCode"_qs},
        Case{"EanPlain", [](CodePictures& p) { return p.Ean13(u"400638133393"_qs); }, Ean, u"EAN-13"_qs},
        Case{"EanSmallInACameraFrame",
             [](CodePictures& p) { return p.Framed(p.Ean13(u"400638133393"_qs, 1)); }, Ean, u"EAN-13"_qs},
        Case{"EanUpright", [](CodePictures& p) { return p.Convert(p.Ean13(u"400638133393"_qs), Rotate(90)); },
             Ean, u"EAN-13"_qs},
        Case{"EanUpsideDown",
             [](CodePictures& p) { return p.Convert(p.Ean13(u"400638133393"_qs), Rotate(180)); }, Ean,
             u"EAN-13"_qs},
        Case{"EanNoisy", [](CodePictures& p) { return p.Convert(p.Ean13(u"400638133393"_qs, 3), Noise); },
             Ean, u"EAN-13"_qs},
        Case{"EmptyFrame",
             [](CodePictures& p) {
                 // Painting fully over with white keeps the picture's size but leaves no code in
                 // it.
                 return p.Convert(p.Qr(Link), {u"-fill"_qs, u"white"_qs, u"-colorize"_qs, u"100"_qs});
             },
             std::nullopt,
             {}},
        Case{"QrHalfCut",
             [](CodePictures& p) { return p.Convert(p.Qr(Link), {u"-crop"_qs, u"50%x100%+0+0"_qs}); },
             std::nullopt,
             {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The reader takes 32-bit and greyscale pixels in place and converts the others: every layout
// must give the same answer.
TEST(BarcodeReaderFormats, EveryPixelLayoutReadsTheSame)
{
    CodePictures pictures;
    const QImage source = CodePictures::Load(pictures.Framed(pictures.Qr(Link, 3), 640, 480));
    for (const auto format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
          QImage::Format_RGBX8888, QImage::Format_RGBA8888, QImage::Format_Grayscale8, QImage::Format_RGB888,
          QImage::Format_Indexed8, QImage::Format_RGB16}) {
        const auto code = BarcodeReader().Decode(source.convertToFormat(format));
        ASSERT_TRUE(code) << "format " << format;
        EXPECT_EQ(code->text, Link) << "format " << format;
    }
    // An odd width pads every row of a greyscale picture past its last pixel.
    const QImage padded = CodePictures::Load(pictures.Framed(pictures.Qr(Link, 3), 1283, 480))
                              .convertToFormat(QImage::Format_Grayscale8);
    // Guards the premise: greyscale rows are aligned to four bytes, so 1283 pixels take 1284. A
    // reader that took the width as the row length would slip one byte further on every row.
    ASSERT_GT(padded.bytesPerLine(), padded.width());
    ASSERT_TRUE(BarcodeReader().Decode(padded));
    EXPECT_FALSE(BarcodeReader().Decode(QImage()));
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
