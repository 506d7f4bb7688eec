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
</context>
</TS>
