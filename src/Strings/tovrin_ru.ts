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
    <message id="Parlotune.ButtonFinish">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="Parlotune.ButtonRetry">
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message id="Parlotune.StatusInitializing">
        <source>Getting ready…</source>
        <translation>Подготовка…</translation>
    </message>
    <message id="Parlotune.StatusProcessing">
        <source>Recognizing…</source>
        <translation>Распознаём…</translation>
    </message>
    <message id="Parlotune.StatusRecording">
        <source>Speak now</source>
        <translation>Говорите</translation>
    </message>
    <message id="Parlotune.StatusResults">
        <source>Did you mean</source>
        <translation>Возможно, вы сказали</translation>
    </message>
    <message id="Parlotune.ErrorNetwork">
        <source>No connection. Check the network and try again.</source>
        <translation>Нет соединения. Проверьте сеть и попробуйте ещё раз.</translation>
    </message>
    <message id="Parlotune.ErrorNoResults">
        <source>Nothing was recognized. Try again.</source>
        <translation>Ничего не распознано. Попробуйте ещё раз.</translation>
    </message>
    <message id="Parlotune.ErrorNoVoice">
        <source>We didn't hear you. Speak a little louder.</source>
        <translation>Вас не слышно. Говорите чуть громче.</translation>
    </message>
    <message id="Parlotune.ErrorUnknown">
        <source>Something went wrong. Try again.</source>
        <translation>Что-то пошло не так. Попробуйте ещё раз.</translation>
    </message>
    <message id="Speech.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Main.Search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="Main.Scanner">
        <source>Scan a code</source>
        <translation>Сканировать код</translation>
    </message>
    <message id="Main.Speech">
        <source>Search by voice</source>
        <translation>Голосовой поиск</translation>
    </message>
    <message id="Main.ClearHistory">
        <source>Clear search history</source>
        <translation>Очистить историю поиска</translation>
    </message>
    <message id="Main.Settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="Main.About">
        <source>About</source>
        <translation>О приложении</translation>
    </message>
    <message id="Main.Commands">
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message id="Suggest.History">
        <source>Search history</source>
        <translation>История поиска</translation>
    </message>
    <message id="Suggest.Words">
        <source>Suggestions</source>
        <translation>Подсказки</translation>
    </message>
</context>
</TS>
