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
    <message id="About.Title">
        <source>About</source>
        <translation>Про застосунок</translation>
    </message>
    <message id="About.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="About.Review">
        <source>Rate the app</source>
        <translation>Оцінити застосунок</translation>
    </message>
    <message id="About.Feedback">
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message id="About.OtherApps">
        <source>Our other apps</source>
        <translation>Інші застосунки</translation>
    </message>
    <message id="About.License">
        <source>Licence</source>
        <translation>Ліцензія</translation>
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
        <translation>Версія {0}.{1} від {2:d MMMM yyyy}</translation>
    </message>
    <message id="Kavlo.TemperatureFormat">
        <source>{0}°</source>
        <translation>{0}°</translation>
    </message>
    <message id="Images.SavingCompleted">
        <source>Picture saved</source>
        <translation>Зображення збережено</translation>
    </message>
    <message id="Images.SavingFailed">
        <source>Could not save the picture</source>
        <translation>Не вдалося зберегти зображення</translation>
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
        <translation>Зображення</translation>
    </message>
    <message id="Main.Maps">
        <source>Maps</source>
        <translation>Карти</translation>
    </message>
    <message id="Main.More">
        <source>More</source>
        <translation>Ще</translation>
    </message>
    <message id="Main.News">
        <source>News</source>
        <translation>Новини</translation>
    </message>
    <message id="Main.Sites">
        <source>Sites</source>
        <translation>Сайти</translation>
    </message>
    <message id="Main.Translation">
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message id="Main.Video">
        <source>Video</source>
        <translation>Відео</translation>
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
        <translation>Словники</translation>
    </message>
    <message id="Main.VerbixUrlFormat">
        <source>https://verbix.tovrin.example/search?text={0}</source>
        <translation>https://verbix.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.ClearHistoryMessage">
        <source>Clear your search history?</source>
        <translation>Очистити історію пошуку?</translation>
    </message>
    <message id="Main.ErrorMessage">
        <source>Something went wrong. Check your connection and try again.</source>
        <translation>Щось пішло не так. Перевірте з’єднання та спробуйте ще раз.</translation>
    </message>
    <message id="Main.NoDataMessage">
        <source>Nothing found for this query</source>
        <translation>За цим запитом нічого не знайдено</translation>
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
        <translation>Сьогодні о {0:H:mm}</translation>
    </message>
    <message id="News.YesterdayDateFormat">
        <source>Yesterday, {0:h:mm tt}</source>
        <translation>Учора о {0:H:mm}</translation>
    </message>
    <message id="Scanner.InitializingMessage">
        <source>Starting the camera…</source>
        <translation>Вмикаємо камеру…</translation>
    </message>
    <message id="Scanner.FailureMessage">
        <source>The camera could not be started</source>
        <translation>Не вдалося ввімкнути камеру</translation>
    </message>
    <message id="Scanner.ScanningMessage">
        <source>Point the camera at a QR code or barcode</source>
        <translation>Наведіть камеру на QR-код або штрихкод</translation>
    </message>
    <message id="Scanner.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Scanner.Open">
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message id="Scanner.Search">
        <source>Search</source>
        <translation>Знайти</translation>
    </message>
    <message id="Scanner.Copy">
        <source>Copy</source>
        <translation>Копіювати</translation>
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
        <translation>Режисер: {0}</translation>
    </message>
    <message id="Sites.StarringFormat">
        <source>Starring {0}</source>
        <translation>У ролях: {0}</translation>
    </message>
    <message id="Sites.NoShowtimes">
        <source>No showtimes today</source>
        <translation>Сьогодні сеансів немає</translation>
    </message>
    <message id="Sites.TimetableDurationFormat">
        <source>Travel time {0}</source>
        <translation>У дорозі {0}</translation>
    </message>
    <message id="Sites.TimetableDurationDaysFormat">
        <source>{0} d</source>
        <translation>{0} дн.</translation>
    </message>
    <message id="Sites.TimetableDurationHoursFormat">
        <source>{0} h</source>
        <translation>{0} год</translation>
    </message>
    <message id="Sites.TimetableDurationMinutesFormat">
        <source>{0} min</source>
        <translation>{0} хв</translation>
    </message>
    <message id="Sites.TimetableRoutesCountFormat">
        <source>{0} route|{0} routes</source>
        <translation>{0} рейс|{0} рейси|{0} рейсів</translation>
    </message>
    <message id="Sites.TimetableStopsFormat">
        <source>Stops: {0}</source>
        <translation>Зупинки: {0}</translation>
    </message>
    <message id="Video.DateFormat">
        <source>{0:MMMM d, yyyy}</source>
        <translation>{0:d MMMM yyyy}</translation>
    </message>
    <message id="Video.TodayDateFormat">
        <source>Today, {0:h:mm tt}</source>
        <translation>Сьогодні о {0:H:mm}</translation>
    </message>
    <message id="Video.YesterdayDateFormat">
        <source>Yesterday, {0:h:mm tt}</source>
        <translation>Учора о {0:H:mm}</translation>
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
        <translation>Удень</translation>
    </message>
    <message id="Weather.AtEvening">
        <source>Evening</source>
        <translation>Увечері</translation>
    </message>
    <message id="Weather.AtMorning">
        <source>Morning</source>
        <translation>Уранці</translation>
    </message>
    <message id="Weather.AtNight">
        <source>Night</source>
        <translation>Уночі</translation>
    </message>
    <message id="Location.ConsentMessage">
        <source>Allow Tovrin Search to use your location? Results, the weather and the home page then fit where you are.</source>
        <translation>Дозволити Tovrin Search визначати ваше місцеперебування? Тоді результати, погода й головна сторінка враховуватимуть, де ви є.</translation>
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
    <message id="Templates.Picture">
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message id="Images.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Images.Position">
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message id="Images.Previous">
        <source>Previous picture</source>
        <translation>Попереднє зображення</translation>
    </message>
    <message id="Images.Next">
        <source>Next picture</source>
        <translation>Наступне зображення</translation>
    </message>
    <message id="Images.OpenSite">
        <source>Open site</source>
        <translation>На сайт</translation>
    </message>
    <message id="Images.Share">
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message id="Images.Save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="Images.NoPictures">
        <source>No pictures to show</source>
        <translation>Тут немає зображень</translation>
    </message>
    <message id="Images.LoadingFailed">
        <source>The picture could not be loaded</source>
        <translation>Не вдалося завантажити зображення</translation>
    </message>
    <message id="Converter.Amount">
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message id="Converter.From">
        <source>Convert from</source>
        <translation>Вихідна одиниця</translation>
    </message>
    <message id="Converter.To">
        <source>Convert to</source>
        <translation>Цільова одиниця</translation>
    </message>
    <message id="Converter.Result">
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message id="Weather.Today">
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message id="Translation.From">
        <source>Translate from</source>
        <translation>З мови</translation>
    </message>
    <message id="Translation.To">
        <source>Translate into</source>
        <translation>На мову</translation>
    </message>
    <message id="Translation.Swap">
        <source>Swap languages</source>
        <translation>Поміняти мови місцями</translation>
    </message>
    <message id="Translation.Placeholder">
        <source>Text to translate</source>
        <translation>Текст для перекладу</translation>
    </message>
    <message id="Translation.Translate">
        <source>Translate</source>
        <translation>Перекласти</translation>
    </message>
    <message id="Translation.NotFound">
        <source>No translation found</source>
        <translation>Переклад не знайдено</translation>
    </message>
    <message id="Maps.ShowMap">
        <source>Show on map</source>
        <translation>На мапі</translation>
    </message>
    <message id="Kavlo.Title">
        <source>Home page</source>
        <translation>Головна</translation>
    </message>
    <message id="Kavlo.Services">
        <source>Services</source>
        <translation>Сервіси</translation>
    </message>
    <message id="Services.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Platform.LinkCopied">
        <source>Link copied</source>
        <translation>Посилання скопійовано</translation>
    </message>
    <message id="Platform.LinkRefused">
        <source>This kind of link is not opened</source>
        <translation>Такі посилання не відкриваються</translation>
    </message>
    <message id="Platform.NoAppForLink">
        <source>No app on this computer opens this link</source>
        <translation>На цьому комп’ютері немає застосунку, що відкриває такі посилання</translation>
    </message>
    <message id="Settings.Title">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="Settings.Back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="Settings.Region">
        <source>Region</source>
        <translation>Регіон</translation>
    </message>
    <message id="Settings.RegionDetection">
        <source>Detect my region automatically</source>
        <translation>Визначати регіон автоматично</translation>
    </message>
    <message id="Settings.RegionDetectionHint">
        <source>Local results and the home page follow where you are. Turn it off to choose a region yourself.</source>
        <translation>Місцеві результати й головна сторінка добираються за тим, де ви перебуваєте. Вимкніть, щоб вибрати регіон самостійно.</translation>
    </message>
    <message id="Settings.ChosenRegion">
        <source>Current region</source>
        <translation>Поточний регіон</translation>
    </message>
    <message id="Settings.LocationPrivacy">
        <source>Location privacy</source>
        <translation>Доступ до місцезнаходження</translation>
    </message>
    <message id="Settings.RegionSearchPlaceholder">
        <source>Region or city</source>
        <translation>Регіон або місто</translation>
    </message>
    <message id="Settings.RecentRegions">
        <source>Recent regions</source>
        <translation>Нещодавні регіони</translation>
    </message>
    <message id="Settings.NoRegions">
        <source>No region by that name</source>
        <translation>Регіон із такою назвою не знайдено</translation>
    </message>
    <message id="Settings.RegionSearchHint">
        <source>Type the name of a city or region</source>
        <translation>Введіть назву міста або регіону</translation>
    </message>
</context>
</TS>
