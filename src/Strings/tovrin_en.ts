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
    <message id="About.Title">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="About.Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="About.Review">
        <source>Rate the app</source>
        <translation>Rate the app</translation>
    </message>
    <message id="About.Feedback">
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message id="About.OtherApps">
        <source>Our other apps</source>
        <translation>Our other apps</translation>
    </message>
    <message id="About.License">
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message id="Browser.Back">
        <source>Back</source>
        <translation>Back</translation>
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
        <translation>Version {0}.{1}, built on {2:MMMM d, yyyy}</translation>
    </message>
    <message id="Kavlo.TemperatureFormat">
        <source>{0}°</source>
        <translation>{0}°</translation>
    </message>
    <message id="Images.SavingCompleted">
        <source>Picture saved</source>
        <translation>Picture saved</translation>
    </message>
    <message id="Images.SavingFailed">
        <source>Could not save the picture</source>
        <translation>Could not save the picture</translation>
    </message>
    <message id="Main.Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Main.Converter">
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message id="Main.Images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="Main.Maps">
        <source>Maps</source>
        <translation>Maps</translation>
    </message>
    <message id="Main.More">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="Main.News">
        <source>News</source>
        <translation>News</translation>
    </message>
    <message id="Main.Sites">
        <source>Sites</source>
        <translation>Sites</translation>
    </message>
    <message id="Main.Translation">
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message id="Main.Video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="Main.Weather">
        <source>Weather</source>
        <translation>Weather</translation>
    </message>
    <message id="Main.Ovalta">
        <source>Ovalta</source>
        <translation>Ovalta</translation>
    </message>
    <message id="Main.OvaltaUrlFormat">
        <source>https://ovalta.tovrin.example/search?text={0}</source>
        <translation>https://ovalta.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.Auto">
        <source>Cars</source>
        <translation>Cars</translation>
    </message>
    <message id="Main.AutoUrlFormat">
        <source>https://auto.tovrin.example/search?text={0}</source>
        <translation>https://auto.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.Market">
        <source>Shopping</source>
        <translation>Shopping</translation>
    </message>
    <message id="Main.MarketUrlFormat">
        <source>https://market.tovrin.example/search?text={0}</source>
        <translation>https://market.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.Verbix">
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message id="Main.VerbixUrlFormat">
        <source>https://verbix.tovrin.example/search?text={0}</source>
        <translation>https://verbix.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.ClearHistoryMessage">
        <source>Clear your search history?</source>
        <translation>Clear your search history?</translation>
    </message>
    <message id="Main.ErrorMessage">
        <source>Something went wrong. Check your connection and try again.</source>
        <translation>Something went wrong. Check your connection and try again.</translation>
    </message>
    <message id="Main.NoDataMessage">
        <source>Nothing found for this query</source>
        <translation>Nothing found for this query</translation>
    </message>
    <message id="Maps.Distance1Format">
        <source>{0} m</source>
        <translation>{0} m</translation>
    </message>
    <message id="Maps.Distance2Format">
        <source>{0} km</source>
        <translation>{0} km</translation>
    </message>
    <message id="Maps.Distance3Format">
        <source>{0} km</source>
        <translation>{0} km</translation>
    </message>
    <message id="News.DateFormat">
        <source>{0:MMMM d, h:mm tt}</source>
        <translation>{0:MMMM d, h:mm tt}</translation>
    </message>
    <message id="News.TodayDateFormat">
        <source>Today, {0:h:mm tt}</source>
        <translation>Today, {0:h:mm tt}</translation>
    </message>
    <message id="News.YesterdayDateFormat">
        <source>Yesterday, {0:h:mm tt}</source>
        <translation>Yesterday, {0:h:mm tt}</translation>
    </message>
    <message id="Scanner.InitializingMessage">
        <source>Starting the camera…</source>
        <translation>Starting the camera…</translation>
    </message>
    <message id="Scanner.FailureMessage">
        <source>The camera could not be started</source>
        <translation>The camera could not be started</translation>
    </message>
    <message id="Scanner.ScanningMessage">
        <source>Point the camera at a QR code or barcode</source>
        <translation>Point the camera at a QR code or barcode</translation>
    </message>
    <message id="Scanner.Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Scanner.Open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="Scanner.Search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="Scanner.Copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="Sites.DateSnippetFormat">
        <source>{0:MMM d, yyyy}</source>
        <translation>{0:MMM d, yyyy}</translation>
    </message>
    <message id="Sites.FactSnippetFormat">
        <source>{0}: {1}</source>
        <translation>{0}: {1}</translation>
    </message>
    <message id="Sites.DirectorsFormat">
        <source>Directed by {0}</source>
        <translation>Directed by {0}</translation>
    </message>
    <message id="Sites.StarringFormat">
        <source>Starring {0}</source>
        <translation>Starring {0}</translation>
    </message>
    <message id="Sites.NoShowtimes">
        <source>No showtimes today</source>
        <translation>No showtimes today</translation>
    </message>
    <message id="Sites.TimetableDurationFormat">
        <source>Travel time {0}</source>
        <translation>Travel time {0}</translation>
    </message>
    <message id="Sites.TimetableDurationDaysFormat">
        <source>{0} d</source>
        <translation>{0} d</translation>
    </message>
    <message id="Sites.TimetableDurationHoursFormat">
        <source>{0} h</source>
        <translation>{0} h</translation>
    </message>
    <message id="Sites.TimetableDurationMinutesFormat">
        <source>{0} min</source>
        <translation>{0} min</translation>
    </message>
    <message id="Sites.TimetableRoutesCountFormat">
        <source>{0} route|{0} routes</source>
        <translation>{0} route|{0} routes</translation>
    </message>
    <message id="Sites.TimetableStopsFormat">
        <source>Stops: {0}</source>
        <translation>Stops: {0}</translation>
    </message>
    <message id="Video.DateFormat">
        <source>{0:MMMM d, yyyy}</source>
        <translation>{0:MMMM d, yyyy}</translation>
    </message>
    <message id="Video.TodayDateFormat">
        <source>Today, {0:h:mm tt}</source>
        <translation>Today, {0:h:mm tt}</translation>
    </message>
    <message id="Video.YesterdayDateFormat">
        <source>Yesterday, {0:h:mm tt}</source>
        <translation>Yesterday, {0:h:mm tt}</translation>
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
        <translation>{0:dddd, MMMM d}</translation>
    </message>
    <message id="Weather.TomorrowDateFormat">
        <source>Tomorrow, {0:MMMM d}</source>
        <translation>Tomorrow, {0:MMMM d}</translation>
    </message>
    <message id="Weather.AtDay">
        <source>Afternoon</source>
        <translation>Afternoon</translation>
    </message>
    <message id="Weather.AtEvening">
        <source>Evening</source>
        <translation>Evening</translation>
    </message>
    <message id="Weather.AtMorning">
        <source>Morning</source>
        <translation>Morning</translation>
    </message>
    <message id="Weather.AtNight">
        <source>Night</source>
        <translation>Night</translation>
    </message>
    <message id="Location.ConsentMessage">
        <source>Allow Tovrin Search to use your location? Results, the weather and the home page then fit where you are.</source>
        <translation>Allow Tovrin Search to use your location? Results, the weather and the home page then fit where you are.</translation>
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
    <message id="Templates.Picture">
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message id="Images.Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Images.Position">
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message id="Images.Previous">
        <source>Previous picture</source>
        <translation>Previous picture</translation>
    </message>
    <message id="Images.Next">
        <source>Next picture</source>
        <translation>Next picture</translation>
    </message>
    <message id="Images.OpenSite">
        <source>Open site</source>
        <translation>Open site</translation>
    </message>
    <message id="Images.Share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="Images.Save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="Images.NoPictures">
        <source>No pictures to show</source>
        <translation>No pictures to show</translation>
    </message>
    <message id="Images.LoadingFailed">
        <source>The picture could not be loaded</source>
        <translation>The picture could not be loaded</translation>
    </message>
    <message id="Converter.Amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="Converter.From">
        <source>Convert from</source>
        <translation>Convert from</translation>
    </message>
    <message id="Converter.To">
        <source>Convert to</source>
        <translation>Convert to</translation>
    </message>
    <message id="Converter.Result">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="Weather.Today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="Translation.From">
        <source>Translate from</source>
        <translation>Translate from</translation>
    </message>
    <message id="Translation.To">
        <source>Translate into</source>
        <translation>Translate into</translation>
    </message>
    <message id="Translation.Swap">
        <source>Swap languages</source>
        <translation>Swap languages</translation>
    </message>
    <message id="Translation.Placeholder">
        <source>Text to translate</source>
        <translation>Text to translate</translation>
    </message>
    <message id="Translation.Translate">
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message id="Translation.NotFound">
        <source>No translation found</source>
        <translation>No translation found</translation>
    </message>
    <message id="Maps.ShowMap">
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
    <message id="Kavlo.Title">
        <source>Home page</source>
        <translation>Home page</translation>
    </message>
    <message id="Kavlo.Services">
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message id="Services.Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Platform.LinkCopied">
        <source>Link copied</source>
        <translation>Link copied</translation>
    </message>
    <message id="Platform.LinkRefused">
        <source>This kind of link is not opened</source>
        <translation>This kind of link is not opened</translation>
    </message>
    <message id="Platform.NoAppForLink">
        <source>No app on this computer opens this link</source>
        <translation>No app on this computer opens this link</translation>
    </message>
    <message id="Settings.Title">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="Settings.Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Settings.Region">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="Settings.RegionDetection">
        <source>Detect my region automatically</source>
        <translation>Detect my region automatically</translation>
    </message>
    <message id="Settings.RegionDetectionHint">
        <source>Local results and the home page follow where you are. Turn it off to choose a region yourself.</source>
        <translation>Local results and the home page follow where you are. Turn it off to choose a region yourself.</translation>
    </message>
    <message id="Settings.ChosenRegion">
        <source>Current region</source>
        <translation>Current region</translation>
    </message>
    <message id="Settings.LocationPrivacy">
        <source>Location privacy</source>
        <translation>Location privacy</translation>
    </message>
    <message id="Settings.RegionSearchPlaceholder">
        <source>Region or city</source>
        <translation>Region or city</translation>
    </message>
    <message id="Settings.RecentRegions">
        <source>Recent regions</source>
        <translation>Recent regions</translation>
    </message>
    <message id="Settings.NoRegions">
        <source>No region by that name</source>
        <translation>No region by that name</translation>
    </message>
    <message id="Settings.RegionSearchHint">
        <source>Type the name of a city or region</source>
        <translation>Type the name of a city or region</translation>
    </message>
</context>
</TS>
