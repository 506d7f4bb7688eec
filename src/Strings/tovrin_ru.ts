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
    <message id="About.Title">
        <source>About</source>
        <translation>О приложении</translation>
    </message>
    <message id="About.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="About.Review">
        <source>Rate the app</source>
        <translation>Оценить приложение</translation>
    </message>
    <message id="About.Feedback">
        <source>Send feedback</source>
        <translation>Написать отзыв</translation>
    </message>
    <message id="About.OtherApps">
        <source>Our other apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message id="About.License">
        <source>Licence</source>
        <translation>Лицензия</translation>
    </message>
    <message id="Browser.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="About.FeedbackUrl">
        <source>https://feedback.tovrin.example/search-app</source>
        <translation>https://feedback.tovrin.example/search-app</translation>
    </message>
    <message id="About.LicenseUrl">
        <source>https://tovrin.example/legal/search-app/license</source>
        <translation>https://tovrin.example/legal/search-app/license</translation>
    </message>
    <message id="About.VersionFormat">
        <source>Version {0}.{1}, built on {2:MMMM d, yyyy}</source>
        <translation>Версия {0}.{1} от {2:d MMMM yyyy}</translation>
    </message>
    <message id="Kavlo.TemperatureFormat">
        <source>{0}°</source>
        <translation>{0}°</translation>
    </message>
    <message id="Images.SavingCompleted">
        <source>Picture saved</source>
        <translation>Картинка сохранена</translation>
    </message>
    <message id="Images.SavingFailed">
        <source>Could not save the picture</source>
        <translation>Не удалось сохранить картинку</translation>
    </message>
    <message id="Main.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Main.Converter">
        <source>Converter</source>
        <translation>Конвертер</translation>
    </message>
    <message id="Main.Images">
        <source>Images</source>
        <translation>Картинки</translation>
    </message>
    <message id="Main.Maps">
        <source>Maps</source>
        <translation>Карты</translation>
    </message>
    <message id="Main.More">
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message id="Main.News">
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message id="Main.Sites">
        <source>Sites</source>
        <translation>Сайты</translation>
    </message>
    <message id="Main.Translation">
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message id="Main.Video">
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message id="Main.Weather">
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message id="Main.Ovalta">
        <source>Ovalta</source>
        <translation>Овальта</translation>
    </message>
    <message id="Main.OvaltaUrlFormat">
        <source>https://ovalta.tovrin.example/search?text={0}</source>
        <translation>https://ovalta.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.Auto">
        <source>Cars</source>
        <translation>Авто</translation>
    </message>
    <message id="Main.AutoUrlFormat">
        <source>https://auto.tovrin.example/search?text={0}</source>
        <translation>https://auto.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.Market">
        <source>Shopping</source>
        <translation>Маркет</translation>
    </message>
    <message id="Main.MarketUrlFormat">
        <source>https://market.tovrin.example/search?text={0}</source>
        <translation>https://market.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.Verbix">
        <source>Dictionary</source>
        <translation>Словари</translation>
    </message>
    <message id="Main.VerbixUrlFormat">
        <source>https://verbix.tovrin.example/search?text={0}</source>
        <translation>https://verbix.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.ClearHistoryMessage">
        <source>Clear your search history?</source>
        <translation>Очистить историю поиска?</translation>
    </message>
    <message id="Main.ErrorMessage">
        <source>Something went wrong. Check your connection and try again.</source>
        <translation>Что-то пошло не так. Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message id="Main.NoDataMessage">
        <source>Nothing found for this query</source>
        <translation>По этому запросу ничего не нашлось</translation>
    </message>
    <message id="Maps.Distance1Format">
        <source>{0} m</source>
        <translation>{0} м</translation>
    </message>
    <message id="Maps.Distance2Format">
        <source>{0} km</source>
        <translation>{0} км</translation>
    </message>
    <message id="Maps.Distance3Format">
        <source>{0} km</source>
        <translation>{0} км</translation>
    </message>
    <message id="News.DateFormat">
        <source>{0:MMMM d, h:mm tt}</source>
        <translation>{0:d MMMM, H:mm}</translation>
    </message>
    <message id="News.TodayDateFormat">
        <source>Today, {0:h:mm tt}</source>
        <translation>Сегодня в {0:H:mm}</translation>
    </message>
    <message id="News.YesterdayDateFormat">
        <source>Yesterday, {0:h:mm tt}</source>
        <translation>Вчера в {0:H:mm}</translation>
    </message>
    <message id="Scanner.InitializingMessage">
        <source>Starting the camera…</source>
        <translation>Включаем камеру…</translation>
    </message>
    <message id="Scanner.FailureMessage">
        <source>The camera could not be started</source>
        <translation>Не удалось включить камеру</translation>
    </message>
    <message id="Scanner.ScanningMessage">
        <source>Point the camera at a QR code or barcode</source>
        <translation>Наведите камеру на QR-код или штрихкод</translation>
    </message>
    <message id="Scanner.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Scanner.Open">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="Scanner.Search">
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message id="Scanner.Copy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="Sites.DateSnippetFormat">
        <source>{0:MMM d, yyyy}</source>
        <translation>{0:d MMMM yyyy}</translation>
    </message>
    <message id="Sites.FactSnippetFormat">
        <source>{0}: {1}</source>
        <translation>{0}: {1}</translation>
    </message>
    <message id="Sites.DirectorsFormat">
        <source>Directed by {0}</source>
        <translation>Режиссёр: {0}</translation>
    </message>
    <message id="Sites.StarringFormat">
        <source>Starring {0}</source>
        <translation>В ролях: {0}</translation>
    </message>
    <message id="Sites.NoShowtimes">
        <source>No showtimes today</source>
        <translation>Сегодня сеансов нет</translation>
    </message>
    <message id="Sites.TimetableDurationFormat">
        <source>Travel time {0}</source>
        <translation>В пути {0}</translation>
    </message>
    <message id="Sites.TimetableDurationDaysFormat">
        <source>{0} d</source>
        <translation>{0} дн.</translation>
    </message>
    <message id="Sites.TimetableDurationHoursFormat">
        <source>{0} h</source>
        <translation>{0} ч</translation>
    </message>
    <message id="Sites.TimetableDurationMinutesFormat">
        <source>{0} min</source>
        <translation>{0} мин</translation>
    </message>
    <message id="Sites.TimetableRoutesCountFormat">
        <source>{0} route|{0} routes</source>
        <translation>{0} рейс|{0} рейса|{0} рейсов</translation>
    </message>
    <message id="Sites.TimetableStopsFormat">
        <source>Stops: {0}</source>
        <translation>Остановки: {0}</translation>
    </message>
    <message id="Video.DateFormat">
        <source>{0:MMMM d, yyyy}</source>
        <translation>{0:d MMMM yyyy}</translation>
    </message>
    <message id="Video.TodayDateFormat">
        <source>Today, {0:h:mm tt}</source>
        <translation>Сегодня в {0:H:mm}</translation>
    </message>
    <message id="Video.YesterdayDateFormat">
        <source>Yesterday, {0:h:mm tt}</source>
        <translation>Вчера в {0:H:mm}</translation>
    </message>
    <message id="Video.LongDurationFormat">
        <source>{0}:{1:00}:{2:00}</source>
        <translation>{0}:{1:00}:{2:00}</translation>
    </message>
    <message id="Video.ShortDurationFormat">
        <source>{0}:{1:00}</source>
        <translation>{0}:{1:00}</translation>
    </message>
    <message id="Weather.TemperatureFormat">
        <source>{0}°</source>
        <translation>{0}°</translation>
    </message>
    <message id="Weather.DateFormat">
        <source>{0:dddd, MMMM d}</source>
        <translation>{0:dddd, d MMMM}</translation>
    </message>
    <message id="Weather.TomorrowDateFormat">
        <source>Tomorrow, {0:MMMM d}</source>
        <translation>Завтра, {0:d MMMM}</translation>
    </message>
    <message id="Weather.AtDay">
        <source>Afternoon</source>
        <translation>Днём</translation>
    </message>
    <message id="Weather.AtEvening">
        <source>Evening</source>
        <translation>Вечером</translation>
    </message>
    <message id="Weather.AtMorning">
        <source>Morning</source>
        <translation>Утром</translation>
    </message>
    <message id="Weather.AtNight">
        <source>Night</source>
        <translation>Ночью</translation>
    </message>
    <message id="Location.ConsentMessage">
        <source>Allow Tovrin Search to use your location? Results, the weather and the home page then fit where you are.</source>
        <translation>Разрешить Tovrin Search определять ваше местоположение? Тогда результаты, погода и главная страница будут учитывать, где вы находитесь.</translation>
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
    <message id="Templates.Picture">
        <source>Picture</source>
        <translation>Картинка</translation>
    </message>
    <message id="Images.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Images.Position">
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message id="Images.Previous">
        <source>Previous picture</source>
        <translation>Предыдущая картинка</translation>
    </message>
    <message id="Images.Next">
        <source>Next picture</source>
        <translation>Следующая картинка</translation>
    </message>
    <message id="Images.OpenSite">
        <source>Open site</source>
        <translation>На сайт</translation>
    </message>
    <message id="Images.Share">
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message id="Images.Save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="Images.NoPictures">
        <source>No pictures to show</source>
        <translation>Здесь нет картинок</translation>
    </message>
    <message id="Images.LoadingFailed">
        <source>The picture could not be loaded</source>
        <translation>Не удалось загрузить картинку</translation>
    </message>
    <message id="Converter.Amount">
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message id="Converter.From">
        <source>Convert from</source>
        <translation>Исходная единица</translation>
    </message>
    <message id="Converter.To">
        <source>Convert to</source>
        <translation>Целевая единица</translation>
    </message>
    <message id="Converter.Result">
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message id="Weather.Today">
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message id="Translation.From">
        <source>Translate from</source>
        <translation>С языка</translation>
    </message>
    <message id="Translation.To">
        <source>Translate into</source>
        <translation>На язык</translation>
    </message>
    <message id="Translation.Swap">
        <source>Swap languages</source>
        <translation>Поменять языки местами</translation>
    </message>
    <message id="Translation.Placeholder">
        <source>Text to translate</source>
        <translation>Текст для перевода</translation>
    </message>
    <message id="Translation.Translate">
        <source>Translate</source>
        <translation>Перевести</translation>
    </message>
    <message id="Translation.NotFound">
        <source>No translation found</source>
        <translation>Перевод не найден</translation>
    </message>
    <message id="Maps.ShowMap">
        <source>Show on map</source>
        <translation>На карте</translation>
    </message>
    <message id="Kavlo.Title">
        <source>Home page</source>
        <translation>Главная</translation>
    </message>
    <message id="Kavlo.Services">
        <source>Services</source>
        <translation>Сервисы</translation>
    </message>
    <message id="Services.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Platform.LinkCopied">
        <source>Link copied</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message id="Platform.LinkRefused">
        <source>This kind of link is not opened</source>
        <translation>Такие ссылки не открываются</translation>
    </message>
    <message id="Platform.NoAppForLink">
        <source>No app on this computer opens this link</source>
        <translation>На этом компьютере нет приложения, которое открывает такие ссылки</translation>
    </message>
    <message id="Settings.Title">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="Settings.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Settings.Region">
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message id="Settings.RegionDetection">
        <source>Detect my region automatically</source>
        <translation>Определять регион автоматически</translation>
    </message>
    <message id="Settings.RegionDetectionHint">
        <source>Local results and the home page follow where you are. Turn it off to choose a region yourself.</source>
        <translation>Местные результаты и главная страница подбираются по тому, где вы находитесь. Выключите, чтобы выбрать регион самостоятельно.</translation>
    </message>
    <message id="Settings.ChosenRegion">
        <source>Current region</source>
        <translation>Текущий регион</translation>
    </message>
    <message id="Settings.LocationPrivacy">
        <source>Location privacy</source>
        <translation>Доступ к местоположению</translation>
    </message>
    <message id="Settings.RegionSearchPlaceholder">
        <source>Region or city</source>
        <translation>Регион или город</translation>
    </message>
    <message id="Settings.RecentRegions">
        <source>Recent regions</source>
        <translation>Недавние регионы</translation>
    </message>
    <message id="Settings.NoRegions">
        <source>No region by that name</source>
        <translation>Регион с таким названием не найден</translation>
    </message>
    <message id="Settings.RegionSearchHint">
        <source>Type the name of a city or region</source>
        <translation>Введите название города или региона</translation>
    </message>
</context>
</TS>
