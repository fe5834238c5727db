pragma Singleton
import QtQuick

// The program's pictures. A line icon is an "image://icon/" source that the
// icon provider draws tinted (Icon appends the colour); logos, marks and
// wordmarks are embedded pictures shown as they are. Line icon names are the
// Lucide names with "_" ("package", a word JavaScript reserves, is
// package_box).
QtObject {
    readonly property string activity: "image://icon/activity"
    readonly property string arrow_down: "image://icon/arrow-down"
    readonly property string arrow_left: "image://icon/arrow-left"
    readonly property string arrow_right_left: "image://icon/arrow-right-left"
    readonly property string arrow_right: "image://icon/arrow-right"
    readonly property string arrow_up_down: "image://icon/arrow-up-down"
    readonly property string arrow_up_right: "image://icon/arrow-up-right"
    readonly property string arrow_up: "image://icon/arrow-up"
    readonly property string ban: "image://icon/ban"
    readonly property string bell: "image://icon/bell"
    readonly property string book_open: "image://icon/book-open"
    readonly property string bot: "image://icon/bot"
    readonly property string brain: "image://icon/brain"
    readonly property string briefcase: "image://icon/briefcase"
    readonly property string building_2: "image://icon/building-2"
    readonly property string calendar_check: "image://icon/calendar-check"
    readonly property string calendar: "image://icon/calendar"
    readonly property string chart_column: "image://icon/chart-column"
    readonly property string chart_line: "image://icon/chart-line"
    readonly property string chart_pie: "image://icon/chart-pie"
    readonly property string check: "image://icon/check"
    readonly property string chevron_down: "image://icon/chevron-down"
    readonly property string chevron_left: "image://icon/chevron-left"
    readonly property string chevron_right: "image://icon/chevron-right"
    readonly property string chevron_up: "image://icon/chevron-up"
    readonly property string circle_check: "image://icon/circle-check"
    readonly property string circle_help: "image://icon/circle-help"
    readonly property string circle_plus: "image://icon/circle-plus"
    readonly property string circle_x: "image://icon/circle-x"
    readonly property string clock: "image://icon/clock"
    readonly property string cog: "image://icon/cog"
    readonly property string copy: "image://icon/copy"
    readonly property string cpu: "image://icon/cpu"
    readonly property string credit_card: "image://icon/credit-card"
    readonly property string crown: "image://icon/crown"
    readonly property string download: "image://icon/download"
    readonly property string external_link: "image://icon/external-link"
    readonly property string eye_off: "image://icon/eye-off"
    readonly property string eye: "image://icon/eye"
    readonly property string file_code: "image://icon/file-code"
    readonly property string file_text: "image://icon/file-text"
    readonly property string folder_open: "image://icon/folder-open"
    readonly property string gift: "image://icon/gift"
    readonly property string globe: "image://icon/globe"
    readonly property string handshake: "image://icon/handshake"
    readonly property string headset: "image://icon/headset"
    readonly property string heart_pulse: "image://icon/heart-pulse"
    readonly property string history: "image://icon/history"
    readonly property string image: "image://icon/image"
    readonly property string info: "image://icon/info"
    readonly property string key: "image://icon/key"
    readonly property string layout_dashboard: "image://icon/layout-dashboard"
    readonly property string leaf: "image://icon/leaf"
    readonly property string life_buoy: "image://icon/life-buoy"
    readonly property string link: "image://icon/link"
    readonly property string loader_circle: "image://icon/loader-circle"
    readonly property string lock_open: "image://icon/lock-open"
    readonly property string lock: "image://icon/lock"
    readonly property string sign_in: "image://icon/log-in"
    readonly property string log_out: "image://icon/log-out"
    readonly property string mail_open: "image://icon/mail-open"
    readonly property string mail: "image://icon/mail"
    readonly property string map_pin: "image://icon/map-pin"
    readonly property string menu: "image://icon/menu"
    readonly property string message_square: "image://icon/message-square"
    readonly property string monitor: "image://icon/monitor"
    readonly property string moon: "image://icon/moon"
    readonly property string network: "image://icon/network"
    readonly property string package_box: "image://icon/package"
    readonly property string panel_left_close: "image://icon/panel-left-close"
    readonly property string panel_left_open: "image://icon/panel-left-open"
    readonly property string paperclip: "image://icon/paperclip"
    readonly property string party_popper: "image://icon/party-popper"
    readonly property string pause: "image://icon/pause"
    readonly property string phone_call: "image://icon/phone-call"
    readonly property string phone: "image://icon/phone"
    readonly property string plane: "image://icon/plane"
    readonly property string play: "image://icon/play"
    readonly property string plug: "image://icon/plug"
    readonly property string radio_tower: "image://icon/radio-tower"
    readonly property string receipt: "image://icon/receipt"
    readonly property string refresh_cw: "image://icon/refresh-cw"
    readonly property string rocket: "image://icon/rocket"
    readonly property string route: "image://icon/route"
    readonly property string satellite_dish: "image://icon/satellite-dish"
    readonly property string save: "image://icon/save"
    readonly property string search_check: "image://icon/search-check"
    readonly property string search: "image://icon/search"
    readonly property string send: "image://icon/send"
    readonly property string server: "image://icon/server"
    readonly property string settings: "image://icon/settings"
    readonly property string shield_check: "image://icon/shield-check"
    readonly property string shield_half: "image://icon/shield-half"
    readonly property string sliders_horizontal: "image://icon/sliders-horizontal"
    readonly property string smartphone: "image://icon/smartphone"
    readonly property string sparkles: "image://icon/sparkles"
    readonly property string square_pen: "image://icon/square-pen"
    readonly property string star_filled: "image://icon/star-filled"
    readonly property string star: "image://icon/star"
    readonly property string stethoscope: "image://icon/stethoscope"
    readonly property string store: "image://icon/store"
    readonly property string sun: "image://icon/sun"
    readonly property string table_2: "image://icon/table-2"
    readonly property string tablet: "image://icon/tablet"
    readonly property string thumbs_down: "image://icon/thumbs-down"
    readonly property string thumbs_up: "image://icon/thumbs-up"
    readonly property string timer: "image://icon/timer"
    readonly property string trash_2: "image://icon/trash-2"
    readonly property string trending_up: "image://icon/trending-up"
    readonly property string triangle_alert: "image://icon/triangle-alert"
    readonly property string trophy: "image://icon/trophy"
    readonly property string upload: "image://icon/upload"
    readonly property string user_cog: "image://icon/user-cog"
    readonly property string user: "image://icon/user"
    readonly property string users: "image://icon/users"
    readonly property string speaker_low: "image://icon/volume-1"
    readonly property string speaker_high: "image://icon/volume-2"
    readonly property string speaker_off: "image://icon/volume-x"
    readonly property string wand_sparkles: "image://icon/wand-sparkles"
    readonly property string wrench: "image://icon/wrench"
    readonly property string x: "image://icon/x"
    readonly property string zap: "image://icon/zap"

    // The flags of the billing pickers: 16 x 15 cells of 44 x 33 px; one
    // flag by its cell, cut from the sheet decoded once.
    readonly property string flags: "qrc:/Pivomark/assets/flag_sheet.png"
    function flag(cell) { return "image://flag/" + cell }

    // Search and answer engines.
    readonly property string logo_baidu: "qrc:/Pivomark/assets/logos/baidu.png"
    readonly property string logo_bing: "qrc:/Pivomark/assets/logos/bing.png"
    readonly property string logo_chatgpt: "qrc:/Pivomark/assets/logos/chatgpt.png"
    readonly property string logo_gemini: "qrc:/Pivomark/assets/logos/gemini.png"
    readonly property string logo_google: "qrc:/Pivomark/assets/logos/google.png"
    readonly property string logo_perplexity: "qrc:/Pivomark/assets/logos/perplexity.png"
    readonly property string logo_yahoo: "qrc:/Pivomark/assets/logos/yahoo.png"
    readonly property string logo_yandex: "qrc:/Pivomark/assets/logos/yandex.png"

    // Marks in their own colours; the three "_mono" ones are black.
    readonly property string ai_sparkle: "qrc:/Pivomark/assets/logos/brand/ai-sparkle.svg"
    readonly property string brand_google_mono: "qrc:/Pivomark/assets/logos/brand/google-mono.svg"
    readonly property string brand_windows_mono: "qrc:/Pivomark/assets/logos/brand/windows-mono.svg"
    readonly property string brand_yahoo_mono: "qrc:/Pivomark/assets/logos/brand/yahoo-mono.svg"
    readonly property string brand_gemini: "qrc:/Pivomark/assets/logos/brand/gemini.svg"
    readonly property string brand_google: "qrc:/Pivomark/assets/logos/brand/google.svg"
    readonly property string brand_microsoft: "qrc:/Pivomark/assets/logos/brand/microsoft.svg"

    // The product's logo and wordmarks; a "_dark" wordmark is for the dark theme.
    readonly property string app_logo: "image://brand/app-logo"
    readonly property string logo_pivomark: "qrc:/Pivomark/assets/logos/brand/pivomark-wordmark-light.png"
    readonly property string logo_pivomark_dark: "qrc:/Pivomark/assets/logos/brand/pivomark-wordmark-dark.png"
    readonly property string logo_pivomark_cloud: "qrc:/Pivomark/assets/logos/brand/pivomark-cloud-wordmark.png"
    readonly property string logo_quillstone: "qrc:/Pivomark/assets/logos/brand/quillstone-wordmark-light.png"
    readonly property string logo_quillstone_dark: "qrc:/Pivomark/assets/logos/brand/quillstone-wordmark-dark.png"

    // What a job's site window shows while the site has no screenshot.
    readonly property string screenshot_placeholder: "qrc:/Pivomark/assets/logos/brand/screenshot-placeholder.svg"

    // Social networks; the white X is for the dark theme.
    readonly property string social_facebook: "qrc:/Pivomark/assets/logos/brand/facebook.png"
    readonly property string social_instagram: "qrc:/Pivomark/assets/logos/brand/instagram.png"
    readonly property string social_x_black: "qrc:/Pivomark/assets/logos/brand/x.png"
    readonly property string social_x_white: "qrc:/Pivomark/assets/logos/brand/x-dark.png"
    readonly property string social_youtube: "qrc:/Pivomark/assets/logos/brand/youtube.png"

    // The source that draws a line icon in `color` (a colour value); any
    // other source is returned as it is.
    function tinted(source, color) {
        if (source.indexOf("image://icon/") !== 0) return source
        function hex(v) {
            var s = Math.round(v * 255).toString(16).toUpperCase()
            return s.length < 2 ? "0" + s : s
        }
        return source + "?c=" + hex(color.a) + hex(color.r) + hex(color.g) + hex(color.b)
    }

    // The logo of a search or answer engine; the globe for any other key
    // (compared exactly, so "ChatGPT" gives the globe).
    function engine_logo(key) {
        switch (key) {
        case "google": return logo_google
        case "bing": return logo_bing
        case "yahoo": return logo_yahoo
        case "yandex": return logo_yandex
        case "baidu": return logo_baidu
        case "chatgpt": return logo_chatgpt
        case "gemini": return logo_gemini
        case "perplexity": return logo_perplexity
        default: return globe
        }
    }

    // The pictogram that help articles and help-centre entries name by key;
    // the question mark for any other key.
    function icon_by_name(name) {
        switch (name) {
        case "star": return star
        case "rocket": return rocket
        case "toolbox": return wrench
        case "chart-pie": return chart_pie
        case "user-cog": return user_cog
        case "cpu": return cpu
        case "server": return server
        case "shield": return shield_half
        case "timer": return timer
        case "brain": return brain
        case "bot": return bot
        case "wand": return wand_sparkles
        case "sliders": return sliders_horizontal
        case "smartphone": return smartphone
        case "table": return table_2
        case "menu": return menu
        case "pen": return square_pen
        case "file-text": return file_text
        case "globe": return globe
        case "stethoscope": return stethoscope
        case "cog": return cog
        case "bell": return bell
        case "sitemap": return network
        case "card": return credit_card
        case "phone": return phone_call
        case "search": return search_check
        default: return circle_help
        }
    }
}
