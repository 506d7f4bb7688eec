<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name></name>
    <message id="Resources.AppName">
        <source>Tovrin</source>
        <translation>Tovrin</translation>
    </message>
    <message id="Resources.Yes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message id="Resources.No">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="Resources.LanguageId">
        <source>en</source>
        <translation>tr</translation>
    </message>
    <message id="Controls.SearchPlaceholder">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="Controls.Clear">
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message id="Controls.Speech">
        <source>Voice search</source>
        <translation>Sesli arama</translation>
    </message>
    <message id="Controls.Loading">
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message id="Controls.NoData">
        <source>Nothing found</source>
        <translation>Hiçbir şey bulunamadı</translation>
    </message>
    <message id="Controls.NoDataHint">
        <source>Try other words or check the spelling.</source>
        <translation>Başka kelimeler deneyin veya yazımı kontrol edin.</translation>
    </message>
    <message id="Controls.Error">
        <source>Could not load</source>
        <translation>Yüklenemedi</translation>
    </message>
    <message id="Controls.ErrorHint">
        <source>Check the connection and try again.</source>
        <translation>Bağlantıyı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="Controls.Retry">
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="Controls.Sections">
        <source>Sections</source>
        <translation>Bölümler</translation>
    </message>
    <message id="Templates.ShowMore">
        <source>Show more</source>
        <translation>Daha fazla göster</translation>
    </message>
    <message id="Templates.LoadingMore">
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message id="Templates.Advertisement">
        <source>Ad</source>
        <translation>Reklam</translation>
    </message>
    <message id="Templates.AllEvents">
        <source>All showtimes</source>
        <translation>Tüm seanslar</translation>
    </message>
    <message id="Templates.FullTimetable">
        <source>Full timetable</source>
        <translation>Tüm sefer saatleri</translation>
    </message>
    <message id="Templates.RouteGroup">
        <source>Route group</source>
        <translation>Güzergâh</translation>
    </message>
</context>
</TS>
