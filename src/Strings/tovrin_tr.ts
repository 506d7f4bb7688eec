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
    <message id="About.Title">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="About.Back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="About.Review">
        <source>Rate the app</source>
        <translation>Uygulamayı değerlendir</translation>
    </message>
    <message id="About.Feedback">
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message id="About.OtherApps">
        <source>Our other apps</source>
        <translation>Diğer uygulamalarımız</translation>
    </message>
    <message id="About.License">
        <source>Licence</source>
        <translation>Lisans</translation>
    </message>
    <message id="Browser.Back">
        <source>Back</source>
        <translation>Geri</translation>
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
        <translation>Sürüm {0}.{1}, {2:d MMMM yyyy} tarihli</translation>
    </message>
    <message id="Kavlo.TemperatureFormat">
        <source>{0}°</source>
        <translation>{0}°</translation>
    </message>
    <message id="Images.SavingCompleted">
        <source>Picture saved</source>
        <translation>Görsel kaydedildi</translation>
    </message>
    <message id="Images.SavingFailed">
        <source>Could not save the picture</source>
        <translation>Görsel kaydedilemedi</translation>
    </message>
    <message id="Main.Back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="Main.Converter">
        <source>Converter</source>
        <translation>Dönüştürücü</translation>
    </message>
    <message id="Main.Images">
        <source>Images</source>
        <translation>Görseller</translation>
    </message>
    <message id="Main.Maps">
        <source>Maps</source>
        <translation>Haritalar</translation>
    </message>
    <message id="Main.More">
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message id="Main.News">
        <source>News</source>
        <translation>Haberler</translation>
    </message>
    <message id="Main.Sites">
        <source>Sites</source>
        <translation>Siteler</translation>
    </message>
    <message id="Main.Translation">
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message id="Main.Video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="Main.Weather">
        <source>Weather</source>
        <translation>Hava durumu</translation>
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
        <translation>Otomobil</translation>
    </message>
    <message id="Main.AutoUrlFormat">
        <source>https://auto.tovrin.example/search?text={0}</source>
        <translation>https://auto.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.Market">
        <source>Shopping</source>
        <translation>Alışveriş</translation>
    </message>
    <message id="Main.MarketUrlFormat">
        <source>https://market.tovrin.example/search?text={0}</source>
        <translation>https://market.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.Verbix">
        <source>Dictionary</source>
        <translation>Sözlük</translation>
    </message>
    <message id="Main.VerbixUrlFormat">
        <source>https://verbix.tovrin.example/search?text={0}</source>
        <translation>https://verbix.tovrin.example/search?text={0}</translation>
    </message>
    <message id="Main.ClearHistoryMessage">
        <source>Clear your search history?</source>
        <translation>Arama geçmişiniz temizlensin mi?</translation>
    </message>
    <message id="Main.ErrorMessage">
        <source>Something went wrong. Check your connection and try again.</source>
        <translation>Bir sorun oluştu. Bağlantınızı kontrol edip yeniden deneyin.</translation>
    </message>
    <message id="Main.NoDataMessage">
        <source>Nothing found for this query</source>
        <translation>Bu arama için sonuç bulunamadı</translation>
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
        <translation>{0:d MMMM, HH:mm}</translation>
    </message>
    <message id="News.TodayDateFormat">
        <source>Today, {0:h:mm tt}</source>
        <translation>Bugün {0:HH:mm}</translation>
    </message>
    <message id="News.YesterdayDateFormat">
        <source>Yesterday, {0:h:mm tt}</source>
        <translation>Dün {0:HH:mm}</translation>
    </message>
    <message id="Scanner.InitializingMessage">
        <source>Starting the camera…</source>
        <translation>Kamera açılıyor…</translation>
    </message>
    <message id="Scanner.FailureMessage">
        <source>The camera could not be started</source>
        <translation>Kamera açılamadı</translation>
    </message>
    <message id="Scanner.ScanningMessage">
        <source>Point the camera at a QR code or barcode</source>
        <translation>Kamerayı bir QR koduna veya barkoda tutun</translation>
    </message>
    <message id="Scanner.Back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="Scanner.Open">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="Scanner.Search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="Scanner.Copy">
        <source>Copy</source>
        <translation>Kopyala</translation>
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
        <translation>Yönetmen: {0}</translation>
    </message>
    <message id="Sites.StarringFormat">
        <source>Starring {0}</source>
        <translation>Oyuncular: {0}</translation>
    </message>
    <message id="Sites.NoShowtimes">
        <source>No showtimes today</source>
        <translation>Bugün seans yok</translation>
    </message>
    <message id="Sites.TimetableDurationFormat">
        <source>Travel time {0}</source>
        <translation>Yolculuk {0}</translation>
    </message>
    <message id="Sites.TimetableDurationDaysFormat">
        <source>{0} d</source>
        <translation>{0} gün</translation>
    </message>
    <message id="Sites.TimetableDurationHoursFormat">
        <source>{0} h</source>
        <translation>{0} sa</translation>
    </message>
    <message id="Sites.TimetableDurationMinutesFormat">
        <source>{0} min</source>
        <translation>{0} dk</translation>
    </message>
    <message id="Sites.TimetableRoutesCountFormat">
        <source>{0} route|{0} routes</source>
        <translation>{0} sefer|{0} sefer</translation>
    </message>
    <message id="Sites.TimetableStopsFormat">
        <source>Stops: {0}</source>
        <translation>Duraklar: {0}</translation>
    </message>
    <message id="Video.DateFormat">
        <source>{0:MMMM d, yyyy}</source>
        <translation>{0:d MMMM yyyy}</translation>
    </message>
    <message id="Video.TodayDateFormat">
        <source>Today, {0:h:mm tt}</source>
        <translation>Bugün {0:HH:mm}</translation>
    </message>
    <message id="Video.YesterdayDateFormat">
        <source>Yesterday, {0:h:mm tt}</source>
        <translation>Dün {0:HH:mm}</translation>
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
        <translation>{0:d MMMM dddd}</translation>
    </message>
    <message id="Weather.TomorrowDateFormat">
        <source>Tomorrow, {0:MMMM d}</source>
        <translation>Yarın, {0:d MMMM}</translation>
    </message>
    <message id="Weather.AtDay">
        <source>Afternoon</source>
        <translation>Öğlen</translation>
    </message>
    <message id="Weather.AtEvening">
        <source>Evening</source>
        <translation>Akşam</translation>
    </message>
    <message id="Weather.AtMorning">
        <source>Morning</source>
        <translation>Sabah</translation>
    </message>
    <message id="Weather.AtNight">
        <source>Night</source>
        <translation>Gece</translation>
    </message>
    <message id="Location.ConsentMessage">
        <source>Allow Tovrin Search to use your location? Results, the weather and the home page then fit where you are.</source>
        <translation>Tovrin Search konumunuzu kullanabilsin mi? Böylece sonuçlar, hava durumu ve ana sayfa bulunduğunuz yere göre uyarlanır.</translation>
    </message>
    <message id="Parlotune.ButtonFinish">
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message id="Parlotune.ButtonRetry">
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="Parlotune.StatusInitializing">
        <source>Getting ready…</source>
        <translation>Hazırlanıyor…</translation>
    </message>
    <message id="Parlotune.StatusProcessing">
        <source>Recognizing…</source>
        <translation>Tanınıyor…</translation>
    </message>
    <message id="Parlotune.StatusRecording">
        <source>Speak now</source>
        <translation>Şimdi konuşun</translation>
    </message>
    <message id="Parlotune.StatusResults">
        <source>Did you mean</source>
        <translation>Şunu mu demek istediniz</translation>
    </message>
    <message id="Parlotune.ErrorNetwork">
        <source>No connection. Check the network and try again.</source>
        <translation>Bağlantı yok. Ağı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="Parlotune.ErrorNoResults">
        <source>Nothing was recognized. Try again.</source>
        <translation>Hiçbir şey tanınmadı. Tekrar deneyin.</translation>
    </message>
    <message id="Parlotune.ErrorNoVoice">
        <source>We didn't hear you. Speak a little louder.</source>
        <translation>Sizi duyamadık. Biraz daha yüksek sesle konuşun.</translation>
    </message>
    <message id="Parlotune.ErrorUnknown">
        <source>Something went wrong. Try again.</source>
        <translation>Bir şeyler ters gitti. Tekrar deneyin.</translation>
    </message>
    <message id="Speech.Back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="Main.Search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="Main.Scanner">
        <source>Scan a code</source>
        <translation>Kod tara</translation>
    </message>
    <message id="Main.Speech">
        <source>Search by voice</source>
        <translation>Sesle ara</translation>
    </message>
    <message id="Main.ClearHistory">
        <source>Clear search history</source>
        <translation>Arama geçmişini temizle</translation>
    </message>
    <message id="Main.Settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="Main.About">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="Main.Commands">
        <source>Commands</source>
        <translation>Komutlar</translation>
    </message>
    <message id="Suggest.History">
        <source>Search history</source>
        <translation>Arama geçmişi</translation>
    </message>
    <message id="Suggest.Words">
        <source>Suggestions</source>
        <translation>Öneriler</translation>
    </message>
    <message id="Templates.Picture">
        <source>Picture</source>
        <translation>Görsel</translation>
    </message>
    <message id="Images.Back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="Images.Position">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="Images.Previous">
        <source>Previous picture</source>
        <translation>Önceki görsel</translation>
    </message>
    <message id="Images.Next">
        <source>Next picture</source>
        <translation>Sonraki görsel</translation>
    </message>
    <message id="Images.OpenSite">
        <source>Open site</source>
        <translation>Siteye git</translation>
    </message>
    <message id="Images.Share">
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message id="Images.Save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="Images.NoPictures">
        <source>No pictures to show</source>
        <translation>Gösterilecek görsel yok</translation>
    </message>
    <message id="Images.LoadingFailed">
        <source>The picture could not be loaded</source>
        <translation>Görsel yüklenemedi</translation>
    </message>
    <message id="Converter.Amount">
        <source>Amount</source>
        <translation>Miktar</translation>
    </message>
    <message id="Converter.From">
        <source>Convert from</source>
        <translation>Kaynak birim</translation>
    </message>
    <message id="Converter.To">
        <source>Convert to</source>
        <translation>Hedef birim</translation>
    </message>
    <message id="Converter.Result">
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message id="Weather.Today">
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message id="Translation.From">
        <source>Translate from</source>
        <translation>Kaynak dil</translation>
    </message>
    <message id="Translation.To">
        <source>Translate into</source>
        <translation>Hedef dil</translation>
    </message>
    <message id="Translation.Swap">
        <source>Swap languages</source>
        <translation>Dillerin yerini değiştir</translation>
    </message>
    <message id="Translation.Placeholder">
        <source>Text to translate</source>
        <translation>Çevrilecek metin</translation>
    </message>
    <message id="Translation.Translate">
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message id="Translation.NotFound">
        <source>No translation found</source>
        <translation>Çeviri bulunamadı</translation>
    </message>
    <message id="Maps.ShowMap">
        <source>Show on map</source>
        <translation>Haritada göster</translation>
    </message>
    <message id="Kavlo.Title">
        <source>Home page</source>
        <translation>Ana sayfa</translation>
    </message>
    <message id="Kavlo.Services">
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message id="Services.Back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="Platform.LinkCopied">
        <source>Link copied</source>
        <translation>Bağlantı kopyalandı</translation>
    </message>
    <message id="Platform.LinkRefused">
        <source>This kind of link is not opened</source>
        <translation>Bu tür bağlantılar açılmaz</translation>
    </message>
    <message id="Platform.NoAppForLink">
        <source>No app on this computer opens this link</source>
        <translation>Bu bilgisayarda bu bağlantıyı açan bir uygulama yok</translation>
    </message>
    <message id="Settings.Title">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="Settings.Back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="Settings.Region">
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message id="Settings.RegionDetection">
        <source>Detect my region automatically</source>
        <translation>Bölgemi otomatik olarak algıla</translation>
    </message>
    <message id="Settings.RegionDetectionHint">
        <source>Local results and the home page follow where you are. Turn it off to choose a region yourself.</source>
        <translation>Yerel sonuçlar ve ana sayfa bulunduğunuz yere göre seçilir. Bölgeyi kendiniz seçmek için kapatın.</translation>
    </message>
    <message id="Settings.ChosenRegion">
        <source>Current region</source>
        <translation>Geçerli bölge</translation>
    </message>
    <message id="Settings.LocationPrivacy">
        <source>Location privacy</source>
        <translation>Konum gizliliği</translation>
    </message>
    <message id="Settings.RegionSearchPlaceholder">
        <source>Region or city</source>
        <translation>Bölge veya şehir</translation>
    </message>
    <message id="Settings.RecentRegions">
        <source>Recent regions</source>
        <translation>Son bölgeler</translation>
    </message>
    <message id="Settings.NoRegions">
        <source>No region by that name</source>
        <translation>Bu adda bir bölge bulunamadı</translation>
    </message>
    <message id="Settings.RegionSearchHint">
        <source>Type the name of a city or region</source>
        <translation>Bir şehir veya bölge adı yazın</translation>
    </message>
</context>
</TS>
