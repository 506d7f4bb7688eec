#include "app/Program/CommandLine.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>

namespace Tovrin::Search::Program {
namespace {

// The options of the GUI application object, which takes them out of the command line only
// when it is made, after this parser: they are known here and left to it.
void AddGuiApplicationOptions(QCommandLineParser& parser)
{
    const QStringList withValue =
        QStringLiteral(
            "platform platformpluginpath platformtheme plugin qmljsdebugger qwindowgeometry geometry "
            "qwindowtitle title qwindowicon icon display name session style stylesheet dialogs")
            .split(u' ');
    const QStringList flags =
        QStringLiteral("reverse sync nograb dograb widgetcount testability").split(u' ');
    for (const QString& name : withValue) {
        QCommandLineOption option(name);
        option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : flags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

std::variant<StartOptions, int> ParseCommandLine(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tovrin Search"));
    // Qt's own options are written with one dash as well as with two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    AddGuiApplicationOptions(parser);
    const QCommandLineOption deployment(
        QStringLiteral("deployment"),
        QStringLiteral("Override the built-in deployment settings with <file>."), QStringLiteral("file"));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep settings and state in <folder> (one instance per folder)."),
        QStringLiteral("folder"));
    parser.addOptions({deployment, dataDir});
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }

    StartOptions options;
    try {
        options.deployment = Platform::LoadDeployment(
            parser.isSet(deployment) ? std::optional(parser.value(deployment)) : std::nullopt);
    } catch (const Platform::DeploymentException& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    if (parser.isSet(dataDir))
        options.dataFolder = parser.value(dataDir);
    return options;
}

} // namespace Tovrin::Search::Program
