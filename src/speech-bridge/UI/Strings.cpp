/*
 * Looks up each of the dialog's texts by its id through qtTrId and keeps no copy, so a call gives
 * whatever the translators installed at that moment hold. An id that no installed translator knows
 * comes back as the id itself: a missing entry shows as "Parlotune.ButtonRetry" on the button, not
 * as an empty text.
 */
#include "speech-bridge/UI/Strings.h"

#include <QtGlobal>

namespace Tovrin::Parlotune::Resources {

// The catalogue is chosen at start, so each text is looked up when asked for.
QString Strings::ButtonFinish()
{
    return qtTrId("Parlotune.ButtonFinish");
}

QString Strings::ButtonRetry()
{
    return qtTrId("Parlotune.ButtonRetry");
}

QString Strings::StatusInitializing()
{
    return qtTrId("Parlotune.StatusInitializing");
}

QString Strings::StatusProcessing()
{
    return qtTrId("Parlotune.StatusProcessing");
}

QString Strings::StatusRecording()
{
    return qtTrId("Parlotune.StatusRecording");
}

QString Strings::StatusResults()
{
    return qtTrId("Parlotune.StatusResults");
}

QString Strings::ErrorNetwork()
{
    return qtTrId("Parlotune.ErrorNetwork");
}

QString Strings::ErrorNoResults()
{
    return qtTrId("Parlotune.ErrorNoResults");
}

QString Strings::ErrorNoVoice()
{
    return qtTrId("Parlotune.ErrorNoVoice");
}

QString Strings::ErrorUnknown()
{
    return qtTrId("Parlotune.ErrorUnknown");
}

} // namespace Tovrin::Parlotune::Resources
