<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="Resources.AppName">
        <source>Tovrin</source>
        <translation>Tovrin</translation>
    </message>
    <message id="Resources.Yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="Resources.No">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="Resources.LanguageId">
        <source>en</source>
        <translation>en</translation>
    </message>
    <message id="Controls.SearchPlaceholder">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="Controls.Clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="Controls.Speech">
        <source>Voice search</source>
        <translation>Voice search</translation>
    </message>
    <message id="Controls.Loading">
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="Controls.NoData">
        <source>Nothing found</source>
        <translation>Nothing found</translation>
    </message>
    <message id="Controls.NoDataHint">
        <source>Try other words or check the spelling.</source>
        <translation>Try other words or check the spelling.</translation>
    </message>
    <message id="Controls.Error">
        <source>Could not load</source>
        <translation>Could not load</translation>
    </message>
    <message id="Controls.ErrorHint">
        <source>Check the connection and try again.</source>
        <translation>Check the connection and try again.</translation>
    </message>
    <message id="Controls.Retry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="Controls.Sections">
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message id="Parlotune.ButtonFinish">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="Parlotune.ButtonRetry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="Parlotune.StatusInitializing">
        <source>Getting ready…</source>
        <translation>Getting ready…</translation>
    </message>
    <message id="Parlotune.StatusProcessing">
        <source>Recognizing…</source>
        <translation>Recognizing…</translation>
    </message>
    <message id="Parlotune.StatusRecording">
        <source>Speak now</source>
        <translation>Speak now</translation>
    </message>
    <message id="Parlotune.StatusResults">
        <source>Did you mean</source>
        <translation>Did you mean</translation>
    </message>
    <message id="Parlotune.ErrorNetwork">
        <source>No connection. Check the network and try again.</source>
        <translation>No connection. Check the network and try again.</translation>
    </message>
    <message id="Parlotune.ErrorNoResults">
        <source>Nothing was recognized. Try again.</source>
        <translation>Nothing was recognized. Try again.</translation>
    </message>
    <message id="Parlotune.ErrorNoVoice">
        <source>We didn't hear you. Speak a little louder.</source>
        <translation>We didn't hear you. Speak a little louder.</translation>
    </message>
    <message id="Parlotune.ErrorUnknown">
        <source>Something went wrong. Try again.</source>
        <translation>Something went wrong. Try again.</translation>
    </message>
    <message id="Speech.Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Main.Search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="Main.Scanner">
        <source>Scan a code</source>
        <translation>Scan a code</translation>
    </message>
    <message id="Main.Speech">
        <source>Search by voice</source>
        <translation>Search by voice</translation>
    </message>
    <message id="Main.ClearHistory">
        <source>Clear search history</source>
        <translation>Clear search history</translation>
    </message>
    <message id="Main.Settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="Main.About">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="Main.Commands">
        <source>Commands</source>
        <translation>Commands</translation>
    </message>
    <message id="Suggest.History">
        <source>Search history</source>
        <translation>Search history</translation>
    </message>
    <message id="Suggest.Words">
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
</context>
</TS>
