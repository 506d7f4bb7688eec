/*
 * Keeps the installed translators behind one mutex and looks texts up through Qt. SetLanguage
 * swaps the translators and the current culture, which later GetString calls then read through
 * qtTrId.
 */
#include "base/Globalization/ResourceLoader.h"

#include <memory>
#include <mutex>

#include <QCoreApplication>
#include <QTranslator>

#include "base/Globalization/Culture.h"
#include "platform/Errors.h"

namespace Tovrin::Globalization {
namespace {

struct Catalogues
{
    std::mutex mutex;
    QString language;
    // Stays installed once loaded.
    std::unique_ptr<QTranslator> english;
    // Null when English is chosen or its catalogue did not load.
    std::unique_ptr<QTranslator> chosen;
};

Catalogues& TheCatalogues()
{
    static Catalogues catalogues;
    return catalogues;
}

std::unique_ptr<QTranslator> Load(const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/tovrin_") + language + QStringLiteral(".qm")))
        return nullptr;
    return translator;
}

} // namespace

void ResourceLoader::SetLanguage(const QString& language)
{
    auto& catalogues = TheCatalogues();
    const std::lock_guard lock(catalogues.mutex);
    if (!catalogues.english) {
        catalogues.english = Load(QStringLiteral("en"));
        if (catalogues.english)
            QCoreApplication::installTranslator(catalogues.english.get());
    }
    if (catalogues.chosen) {
        // The application holds only a raw pointer, so the translator is removed before it is
        // destroyed.
        QCoreApplication::removeTranslator(catalogues.chosen.get());
        catalogues.chosen.reset();
    }
    // Translators installed later are asked first, so English only fills the gaps.
    if (language != u"en") {
        catalogues.chosen = Load(language);
        // When loading fails the English texts remain, yet the language and culture still change.
        if (catalogues.chosen)
            QCoreApplication::installTranslator(catalogues.chosen.get());
    }
    catalogues.language = language;
    Culture::SetCurrent(Culture::ForName(language));
}

QString ResourceLoader::Language()
{
    // Empty until SetLanguage has run.
    auto& catalogues = TheCatalogues();
    const std::lock_guard lock(catalogues.mutex);
    return catalogues.language;
}

QString ResourceLoader::GetString(QStringView map, QStringView key)
{
    if (key.isEmpty())
        throw ArgumentException("name", "name");
    const QByteArray id =
        (map.isEmpty() ? QStringLiteral("Resources") : map.toString()).toUtf8() + '.' + key.toUtf8();
    // qtTrId returns the id itself when no translator knows it, which is how a missing text is
    // recognised below.
    const QString text = qtTrId(id.constData());
    return text == QLatin1String(id) ? QString() : text;
}

} // namespace Tovrin::Globalization
