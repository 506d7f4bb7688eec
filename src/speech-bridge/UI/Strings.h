#pragma once

#include <QString>

namespace Tovrin::Parlotune::Resources {

/// The recognition dialog's ten texts, from the app's catalogues in the interface language.
class Strings
{
public:
    Strings() = delete;

    static QString ButtonFinish();
    static QString ButtonRetry();
    static QString StatusInitializing();
    static QString StatusProcessing();
    static QString StatusRecording();
    static QString StatusResults();
    static QString ErrorNetwork();
    static QString ErrorNoResults();
    static QString ErrorNoVoice();
    static QString ErrorUnknown();
};

} // namespace Tovrin::Parlotune::Resources
