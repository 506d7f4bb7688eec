#pragma once

#include <memory>
#include <vector>

#include "app/AppTesting.h"
#include "app/PluralsFactory.h"
#include "backend/common/ILocaleProvider.h"
#include "base/Common/IDialer.h"
#include "base/Common/ILauncher.h"

// What the tests of the sites tab share: the services its rows resolve when tapped.
namespace Tovrin::Search::Testing {

/// Keeps the numbers that rows ask to call. An empty number is refused, as the real dialer does.
class RecordingDialer final : public Tovrin::Common::IDialer
{
public:
    void Dial(const QString& phone, const QString& name) override
    {
        if (phone.isEmpty())
            throw ArgumentException("Phone number is empty", "phone");
        dialed.push_back(phone + u'|' + name);
    }

    std::vector<QString> dialed;
};

class EnglishLocale final : public Search::Common::ILocaleProvider
{
public:
    QString GetLocale() const override { return QStringLiteral("en-US"); }
    QString GetLanguageId() const override { return QStringLiteral("en"); }
};

/// The services of the sites tab in the app's container, with the rows' taps recorded.
struct SitesServices
{
    explicit SitesServices(App::Container& container)
    {
        App::Container::Init(container, [this](Mvvm::Container& c) {
            c.Instance<Logs::ILogsService>(logs);
            c.Instance<Tovrin::Common::ILauncher>(launcher);
            c.Instance<Tovrin::Common::IDialer>(dialer);
            c.Instance<Serp::ISerpManager>(serp);
            c.Instance<App::PluralsFactory>(std::make_shared<App::PluralsFactory>(locale));
        });
    }

    EnglishLocale locale;
    std::shared_ptr<RecordingLogs> logs = std::make_shared<RecordingLogs>();
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<RecordingDialer> dialer = std::make_shared<RecordingDialer>();
    std::shared_ptr<ScriptedSerpManager> serp = std::make_shared<ScriptedSerpManager>();
    TombstoningRepository tombstoning;
};

} // namespace Tovrin::Search::Testing
