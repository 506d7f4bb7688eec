#include "app/Program/CommandLine.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>

namespace Tovrin::Search::Program {

std::variant<StartOptions, int> ParseCommandLine(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tovrin Search"));
    parser.addHelpOption();
    parser.addVersionOption();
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
