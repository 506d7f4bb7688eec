#include "app/Program/CommandLine.h"

#include <algorithm>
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

// Qt's own help and version options need an application object, which the program must not make
// before its real one: one made and destroyed here would take Qt's accessibility factories with it,
// and the window would show assistive technology nothing. These work without one.
struct OwnOptions
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("help-all")},
                            QStringLiteral("Displays help on commandline options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};
    QCommandLineOption deployment{QStringLiteral("deployment"),
                                  QStringLiteral("Override the built-in deployment settings with <file>."),
                                  QStringLiteral("file")};
    QCommandLineOption dataDir{
        QStringLiteral("data-dir"),
        QStringLiteral("Keep settings and state in <folder> (one instance per folder)."),
        QStringLiteral("folder")};

    QList<QCommandLineOption> All() const { return {help, version, deployment, dataDir}; }
};

QString OptionSynopsis(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString synopsis = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        synopsis += QStringLiteral(" <%1>").arg(option.valueName());
    return synopsis;
}

QString HelpText(const QString& program, const QList<QCommandLineOption>& options)
{
    qsizetype width = 0;
    for (const QCommandLineOption& option : options)
        width = std::max(width, OptionSynopsis(option).size());
    QString text = QStringLiteral("Usage: %1 [options]\nTovrin Search\n\nOptions:\n").arg(program);
    for (const QCommandLineOption& option : options)
        text +=
            QStringLiteral("  %1  %2\n").arg(OptionSynopsis(option), -int(width)).arg(option.description());
    return text;
}

} // namespace

std::variant<StartOptions, int> ParseCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    // Qt's own options are written with one dash as well as with two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddGuiApplicationOptions(parser);
    const OwnOptions own;
    parser.addOptions(own.All());
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (parser.isSet(own.help)) {
        std::fputs(qPrintable(HelpText(arguments.value(0), own.All())), stdout);
        return 0;
    }
    if (parser.isSet(own.version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }

    StartOptions options;
    try {
        options.deployment = Platform::LoadDeployment(
            parser.isSet(own.deployment) ? std::optional(parser.value(own.deployment)) : std::nullopt);
    } catch (const Platform::DeploymentException& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    if (parser.isSet(own.dataDir))
        options.dataFolder = parser.value(own.dataDir);
    return options;
}

} // namespace Tovrin::Search::Program
