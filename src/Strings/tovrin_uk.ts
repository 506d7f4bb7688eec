<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name></name>
    <message id="Resources.AppName">
        <source>Tovrin</source>
        <translation>Tovrin</translation>
    </message>
    <message id="Resources.Yes">
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message id="Resources.No">
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message id="Resources.LanguageId">
        <source>en</source>
        <translation>uk</translation>
    </message>
    <message id="Controls.SearchPlaceholder">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="Controls.Clear">
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message id="Controls.Speech">
        <source>Voice search</source>
        <translation>Голосовий пошук</translation>
    </message>
    <message id="Controls.Loading">
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message id="Controls.NoData">
        <source>Nothing found</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message id="Controls.NoDataHint">
        <source>Try other words or check the spelling.</source>
        <translation>Спробуйте інші слова або перевірте написання.</translation>
    </message>
    <message id="Controls.Error">
        <source>Could not load</source>
        <translation>Не вдалося завантажити</translation>
    </message>
    <message id="Controls.ErrorHint">
        <source>Check the connection and try again.</source>
        <translation>Перевірте з’єднання і спробуйте ще раз.</translation>
    </message>
    <message id="Controls.Retry">
        <source>Try again</source>
        <translation>Повторити</translation>
    </message>
    <message id="Controls.Sections">
        <source>Sections</source>
        <translation>Розділи</translation>
    </message>
    <message id="Templates.ShowMore">
        <source>Show more</source>
        <translation>Показати ще</translation>
    </message>
    <message id="Templates.LoadingMore">
        <source>Loading…</source>
        <translation>Завантажуємо…</translation>
    </message>
    <message id="Templates.Advertisement">
        <source>Ad</source>
        <translation>Реклама</translation>
    </message>
    <message id="Templates.AllEvents">
        <source>All showtimes</source>
        <translation>Увесь розклад</translation>
    </message>
    <message id="Templates.FullTimetable">
        <source>Full timetable</source>
        <translation>Повний розклад</translation>
    </message>
    <message id="Templates.RouteGroup">
        <source>Route group</source>
        <translation>Напрямок</translation>
    </message>
</context>
</TS>
