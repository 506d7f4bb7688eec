/*
 * Renders the picture built into the app's resources and hands it to the platform's tile.
 */
#include "app/TileManager.h"

#include <QImageReader>

#include "platform/Errors.h"

namespace Tovrin::Search::App {

namespace {

const QString TilePicture = u":/Tovrin/Search/Assets/Tile.svg"_qs;

} // namespace

TileManager::TileManager(Platform::ITile& tile)
    : _tile(tile)
{}

void TileManager::UpdatePrimaryTile()
{
    QImageReader reader(TilePicture);
    // The size must be set before read(), which then delivers the picture at 150 by 150.
    reader.setScaledSize(TileSize);
    const QImage image = reader.read();
    // A failed read gives a null image; throwing here keeps it from reaching SetImage.
    if (image.isNull())
        throw InvalidOperationException("The tile picture cannot be read: " +
                                        reader.errorString().toStdString());
    _tile.SetImage(image);
}

} // namespace Tovrin::Search::App
