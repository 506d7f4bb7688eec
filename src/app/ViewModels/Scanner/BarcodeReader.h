#pragma once

#include <optional>

#include <QImage>
#include <QString>

namespace Tovrin::Search::App::ViewModels {

/// A code found in a picture.
struct DecodedCode
{
    QString text;
    QString format; ///< the symbology, as "QRCode" or "EAN-13"
};

/// Reads barcodes and QR codes of every format from pictures, turned any way and trying hard.
/// Stateless: one reader may decode on several threads at once.
class BarcodeReader
{
public:
    /// The first code found, or none. 32-bit and greyscale pictures are read in place; others are
    /// converted first.
    std::optional<DecodedCode> Decode(const QImage& picture) const;
};

} // namespace Tovrin::Search::App::ViewModels
