#pragma once

#include <memory>

#include <QCommandLineParser>
#include <QGuiApplication>

#include "Themes/ThemeMode.h"
#include "base/Globalization/ResourceLoader.h"

namespace Tovrin::Search::Testing {

/// What every gallery program takes: --out FILE [--dark] [--width W] [--height H] [--lang ID],
/// and options of its own. Sets the language, the theme and the app's face, as the program does; the theme
/// source it returns must live as long as the pictures are taken.
inline std::unique_ptr<Platform::ThemeSource> ParseGalleryOptions(QGuiApplication& application,
                                                                  QCommandLineParser& parser, int height,
                                                                  const QList<QCommandLineOption>& own)
{
    parser.addOptions({{"out", "PNG file", "file"},
                       {"dark", "dark theme"},
                       {"width", "window width", "px", "360"},
                       {"height", "window height", "px", QString::number(height)},
                       {"lang", "language", "id", "en"}});
    parser.addOptions(own);
    parser.process(application);
    Globalization::ResourceLoader::SetLanguage(parser.value("lang"));
    auto theme = std::make_unique<Platform::ThemeSource>(parser.isSet("dark") ? Platform::ThemeChoice::Dark
                                                                              : Platform::ThemeChoice::Light);
    Themes::ThemeMode::Instance().Follow(*theme);
    Themes::ThemeMode::UseFontFamily();
    return theme;
}

} // namespace Tovrin::Search::Testing
