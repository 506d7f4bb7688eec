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
    <message id="Parlotune.ButtonFinish">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="Parlotune.ButtonRetry">
        <source>Try again</source>
        <translation>Повторити</translation>
    </message>
    <message id="Parlotune.StatusInitializing">
        <source>Getting ready…</source>
        <translation>Підготовка…</translation>
    </message>
    <message id="Parlotune.StatusProcessing">
        <source>Recognizing…</source>
        <translation>Розпізнаємо…</translation>
    </message>
    <message id="Parlotune.StatusRecording">
        <source>Speak now</source>
        <translation>Говоріть</translation>
    </message>
    <message id="Parlotune.StatusResults">
        <source>Did you mean</source>
        <translation>Можливо, ви сказали</translation>
    </message>
    <message id="Parlotune.ErrorNetwork">
        <source>No connection. Check the network and try again.</source>
        <translation>Немає з’єднання. Перевірте мережу й спробуйте ще раз.</translation>
    </message>
    <message id="Parlotune.ErrorNoResults">
        <source>Nothing was recognized. Try again.</source>
        <translation>Нічого не розпізнано. Спробуйте ще раз.</translation>
    </message>
    <message id="Parlotune.ErrorNoVoice">
        <source>We didn't hear you. Speak a little louder.</source>
        <translation>Вас не чути. Говоріть трохи гучніше.</translation>
    </message>
    <message id="Parlotune.ErrorUnknown">
        <source>Something went wrong. Try again.</source>
        <translation>Щось пішло не так. Спробуйте ще раз.</translation>
    </message>
    <message id="Speech.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Main.Search">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="Main.Scanner">
        <source>Scan a code</source>
        <translation>Сканувати код</translation>
    </message>
    <message id="Main.Speech">
        <source>Search by voice</source>
        <translation>Голосовий пошук</translation>
    </message>
    <message id="Main.ClearHistory">
        <source>Clear search history</source>
        <translation>Очистити історію пошуку</translation>
    </message>
    <message id="Main.Settings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="Main.About">
        <source>About</source>
        <translation>Про застосунок</translation>
    </message>
    <message id="Main.Commands">
        <source>Commands</source>
        <translation>Команди</translation>
    </message>
    <message id="Suggest.History">
        <source>Search history</source>
        <translation>Історія пошуку</translation>
    </message>
    <message id="Suggest.Words">
        <source>Suggestions</source>
        <translation>Підказки</translation>
    </message>
</context>
</TS>
