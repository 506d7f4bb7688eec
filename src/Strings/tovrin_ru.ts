<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="Resources.AppName">
        <source>Tovrin</source>
        <translation>Tovrin</translation>
    </message>
    <message id="Resources.Yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message id="Resources.No">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="Resources.LanguageId">
        <source>en</source>
        <translation>ru</translation>
    </message>
    <message id="Controls.SearchPlaceholder">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="Controls.Clear">
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message id="Controls.Speech">
        <source>Voice search</source>
        <translation>Голосовой поиск</translation>
    </message>
    <message id="Controls.Loading">
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message id="Controls.NoData">
        <source>Nothing found</source>
        <translation>Ничего не нашлось</translation>
    </message>
    <message id="Controls.NoDataHint">
        <source>Try other words or check the spelling.</source>
        <translation>Попробуйте другие слова или проверьте написание.</translation>
    </message>
    <message id="Controls.Error">
        <source>Could not load</source>
        <translation>Не удалось загрузить</translation>
    </message>
    <message id="Controls.ErrorHint">
        <source>Check the connection and try again.</source>
        <translation>Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message id="Controls.Retry">
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message id="Controls.Sections">
        <source>Sections</source>
        <translation>Разделы</translation>
    </message>
    <message id="Templates.ShowMore">
        <source>Show more</source>
        <translation>Показать ещё</translation>
    </message>
    <message id="Templates.LoadingMore">
        <source>Loading…</source>
        <translation>Загружаем…</translation>
    </message>
    <message id="Templates.Advertisement">
        <source>Ad</source>
        <translation>Реклама</translation>
    </message>
    <message id="Templates.AllEvents">
        <source>All showtimes</source>
        <translation>Всё расписание</translation>
    </message>
    <message id="Templates.FullTimetable">
        <source>Full timetable</source>
        <translation>Полное расписание</translation>
    </message>
    <message id="Templates.RouteGroup">
        <source>Route group</source>
        <translation>Направление</translation>
    </message>
</context>
</TS>
