#pragma once

#include <memory>

#include "app/AppTesting.h"
#include "backend/serp/Models/CellModel.h"
#include "base/Globalization/ResourceLoader.h"
#include "support/FakeDevice.h"

// What the tests of the media tabs share: the services their rows resolve when tapped, and
// cells made in a line.
namespace Tovrin::Search::Testing {

struct MediaServices
{
    /// The texts are the English catalogue's.
    explicit MediaServices(App::Container& container)
    {
        Globalization::ResourceLoader::SetLanguage(QStringLiteral("en"));
        App::Container::Init(container, [this](Mvvm::Container& c) {
            c.Instance<Logs::ILogsService>(logs);
            c.Instance<Tovrin::Common::ILauncher>(launcher);
        });
    }

    std::shared_ptr<RecordingLogs> logs = std::make_shared<RecordingLogs>();
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    ScriptedSerpManager serp;
    TombstoningRepository tombstoning;
};

inline Serp::Models::TextCellModel Text(QString value)
{
    Serp::Models::TextCellModel cell;
    cell.Value = std::move(value);
    return cell;
}

inline Serp::Models::ImageCellModel Picture(QString url)
{
    Serp::Models::ImageCellModel cell;
    cell.Url = std::move(url);
    return cell;
}

} // namespace Tovrin::Search::Testing
