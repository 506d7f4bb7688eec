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
    <message id="Templates.ShowMore">
        <source>Show more</source>
        <translation>Show more</translation>
    </message>
    <message id="Templates.LoadingMore">
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message id="Templates.Advertisement">
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message id="Templates.AllEvents">
        <source>All showtimes</source>
        <translation>All showtimes</translation>
    </message>
    <message id="Templates.FullTimetable">
        <source>Full timetable</source>
        <translation>Full timetable</translation>
    </message>
    <message id="Templates.RouteGroup">
        <source>Route group</source>
        <translation>Route group</translation>
    </message>
</context>
</TS>
