pragma Singleton
import QtQuick
import Tovrin.Search.Themes

// Every colour, size and duration of the app, light and dark. Sizes sit on an 8 px grid; text
// colours keep a contrast of at least 4.5:1 on the backgrounds they are used on. No name begins
// with "on" and a capital: QML takes such a member for a signal handler and leaves it unset.
QtObject {
    readonly property bool dark: ThemeMode.dark

    // Colours
    readonly property color background: dark ? "#121816" : "#F6F3EE"
    readonly property color surface: dark ? "#1B2321" : "#FFFDF9"
    readonly property color surfaceSunken: dark ? "#232D2A" : "#EFEAE2"
    readonly property color divider: dark ? "#2E3A37" : "#E3DCD1"
    readonly property color outline: dark ? "#4A5955" : "#CFC6B8"
    readonly property color accent: dark ? "#6CCABF" : "#0E5A5A"
    readonly property color accentPressed: dark ? "#8AD8CE" : "#0A4646"
    readonly property color accentSoft: dark ? "#1F3A37" : "#DCEBE7"
    readonly property color textOnAccent: dark ? "#06211F" : "#FFFFFF"
    readonly property color textPrimary: dark ? "#ECE7DF" : "#1C2625"
    readonly property color textSecondary: dark ? "#B1BAB6" : "#4F5C5A"
    readonly property color textOnSoft: dark ? "#A6E3DA" : "#0B4848"
    readonly property color error: dark ? "#F19A8E" : "#A4352A"
    readonly property color errorSoft: dark ? "#3A2522" : "#F6E3DE"
    readonly property color hover: dark ? "#14FFFFFF" : "#0D0E5A5A"
    readonly property color pressed: dark ? "#24FFFFFF" : "#1A0E5A5A"
    readonly property color focusRing: accent
    readonly property color placeholder: dark ? "#26302D" : "#ECE6DC"
    readonly property color placeholderIcon: dark ? "#55625E" : "#BDB3A4"
    readonly property color scrim: dark ? "#99000000" : "#66262A28"
    readonly property color noticeBackground: dark ? "#ECE7DF" : "#1C2625"
    readonly property color noticeText: dark ? "#1C2625" : "#F6F3EE"
    // Text on a colour that the backend chooses (the forecast's panel), in either theme.
    readonly property color inkOnBright: "#1C2625"
    readonly property color inkOnDeep: "#FFFFFF"
    // A video's duration over its picture.
    readonly property color mediaBadge: "#CC000000"
    readonly property color mediaBadgeText: "#FFFFFF"
    // The image page stays dark in both themes, as a picture is best seen on it.
    readonly property color viewerBackground: "#0E1414"
    readonly property color viewerText: "#FFFFFF"
    readonly property color viewerTextSecondary: "#D9FFFFFF"
    readonly property color viewerIcon: "#99FFFFFF"
    readonly property color viewerBar: "#B3000000"
    readonly property color viewerBarStrong: "#CC000000"
    readonly property color viewerFade: "#00000000"
    readonly property color viewerDisc: "#66000000"
    readonly property color viewerHover: "#1FFFFFFF"
    readonly property color viewerPressed: "#33FFFFFF"
    // The camera's stage is dark in both themes.
    readonly property color cameraBackground: "#0B0F0E"
    readonly property color cameraShade: "#B3000000"
    readonly property color cameraPlaceholder: "#66FFFFFF"
    readonly property color textOnCamera: "#FFFFFF"

    // Type
    readonly property string fontFamily: ThemeMode.fontFamily
    readonly property string iconFontFamily: "Material Icons"
    readonly property int fontBadge: 11
    readonly property int fontCaption: 13
    readonly property int fontBody: 15
    readonly property int fontSubtitle: 17
    readonly property int fontTitle: 20
    readonly property int fontHeadline: 24
    readonly property int fontWordmark: 22
    readonly property int fontDisplay: 44
    readonly property real lineHeight: 1.25

    // Grid and sizes
    readonly property int grid: 8
    readonly property int spacingTiny: 4
    readonly property int spacingSmall: 8
    readonly property int spacing: 16
    readonly property int spacingLarge: 24
    readonly property int spacingHuge: 48
    readonly property int pageMargin: 16
    readonly property int columnMaxWidth: 720
    readonly property int touchTarget: 44
    readonly property int controlHeight: 48
    readonly property int iconSizeSmall: 18
    readonly property int iconSize: 24
    readonly property int iconSizeLarge: 48
    readonly property int radiusSmall: 8
    readonly property int radius: 16
    readonly property int radiusPill: 24
    readonly property int borderWidth: 1
    readonly property int focusRingWidth: 2
    readonly property int progressBarHeight: 3
    readonly property int scrollBarWidth: 6
    readonly property int pivotHeaderHeight: 48
    readonly property int spinnerSize: 40
    // A film's poster on the home page, in the posters' own proportions.
    readonly property int posterWidth: 104
    readonly property int posterHeight: 151

    // Durations (ms)
    readonly property int durationFast: 120
    readonly property int durationNormal: 220
    readonly property int durationSlow: 400
    readonly property int durationIndeterminate: 1400
    // How long a scroll bar stays after its list has come to rest.
    readonly property int scrollBarLingers: 450
    readonly property int noticeVisibleFor: 2600
}
