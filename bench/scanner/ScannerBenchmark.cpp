#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/ViewModels/Scanner/BarcodeReader.h"

// The scanner's decoding of one camera frame against a bare library call on the same pixels
// with the same options. The frame is 1280 x 720, a soft grey gradient with a QR code of a link
// off its centre, as a webcam sees a code held up to it.
namespace {

using Tovrin::Search::App::ViewModels::BarcodeReader;

QImage Frame()
{
    const auto matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                            .setMargin(4)
                            .encode(std::string("https://tovrin.example/scan?id=42"), 240, 240);
    QImage code(matrix.width(), matrix.height(), QImage::Format_RGB32);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            code.setPixel(x, y, matrix.get(x, y) ? 0xFF202020 : 0xFFF0F0F0);

    QImage frame(1280, 720, QImage::Format_RGB32);
    QPainter painter(&frame);
    QLinearGradient gradient(0, 0, 1280, 720);
    gradient.setColorAt(0, QColor(0x9A, 0x96, 0x90));
    gradient.setColorAt(1, QColor(0x4A, 0x48, 0x44));
    painter.fillRect(frame.rect(), gradient);
    painter.drawImage(QPoint(700, 260), code);
    painter.end();
    return frame;
}

const QImage& TheFrame()
{
    static const QImage frame = Frame();
    return frame;
}

void BareLibrary(benchmark::State& state)
{
    const QImage& frame = TheFrame();
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    for (auto _ : state) {
        const ZXing::ImageView view(frame.constBits(), frame.width(), frame.height(),
                                    ZXing::ImageFormat::BGRX, static_cast<int>(frame.bytesPerLine()));
        auto result = ZXing::ReadBarcode(view, hints);
        if (!result.isValid())
            state.SkipWithError("no code found");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BareLibrary)->Unit(benchmark::kMillisecond);

void ScannerReader(benchmark::State& state)
{
    const QImage& frame = TheFrame();
    const BarcodeReader reader;
    for (auto _ : state) {
        auto code = reader.Decode(frame);
        if (!code)
            state.SkipWithError("no code found");
        benchmark::DoNotOptimize(code);
    }
}
BENCHMARK(ScannerReader)->Unit(benchmark::kMillisecond);

} // namespace
