#include "demo/demo_la_series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "demo/demo_dates.h"
#include "demo/demo_visits.h"
#include "demo/demo_reply.h"

namespace pm {
namespace {

// Page views to visitors: about one visitor for 2.3 views now, 2.4 before.
int64_t visitors(int64_t views, int64_t per_ten) {
    return std::max<int64_t>(views * 10 / per_ten, views >= 1 ? 1 : 0);
}

// The integer nearest to v, halves away from zero, within 64 bits.
int64_t nearest(double v) {
    const double r = std::round(v);
    if (!(r > -9.2e18)) return std::numeric_limits<int64_t>::min();
    if (!(r < 9.2e18)) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(r);
}

// One decimal; null when not finite.
nlohmann::json tenth(double v) {
    const double t = static_cast<double>(nearest(v * 10)) / 10;
    return std::isfinite(v * 10) ? nlohmann::json(t) : nlohmann::json(nullptr);
}

nlohmann::json ratio_or_null(double v) { return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json(nullptr); }

nlohmann::json series_point(int64_t day, int64_t views, int64_t per_ten) {
    return {{"date", iso_day_text(day)},
            {"label", weekday_day_month_text(day)},
            {"court", day_month_text(day)},
            {"vues", views},
            {"visiteurs", visitors(views, per_ten)}};
}

nlohmann::json speed(int64_t measures, int64_t lcp, int64_t inp, int64_t ttfb, int64_t lcp_good) {
    return {{"mesures", measures}, {"lcp", lcp}, {"inp", inp}, {"cls", 0.05}, {"ttfb", ttfb}, {"lcp_bon", lcp_good}};
}

// A cross line with the origin and named source its visits came from; none
// for a line of pages.
struct SourcedLine {
    DemoCrossLine line;
    std::string_view source, detail;
};

// The block of the lines whose source the window keeps. A block that lost
// lines loses its sentences too: they speak of the sources left out.
nlohmann::json sourced_block(std::string_view id, std::string_view title, std::string_view help,
                             std::string_view first_column, std::string_view second_column,
                             const std::vector<SourcedLine>& lines, std::string sentence, const DemoWindow& window) {
    std::vector<DemoCrossLine> kept;
    for (const SourcedLine& l : lines)
        if (l.source.empty() || ((window.source.empty() || l.source == window.source) &&
                                 (window.detail.empty() || l.detail == window.detail)))
            kept.push_back(l.line);
    std::vector<std::string> sentences;
    if (kept.size() == lines.size()) sentences.push_back(std::move(sentence));
    return demo_cross_block(id, title, help, first_column, second_column, kept, sentences);
}

// The closing sentence of each cross-analysis block, in each language the
// service writes: about the AIs, the contacts, the bounces and the cities.
struct CrossSentences {
    std::string_view lang, ia, sources, bounce, cities;
};

constexpr CrossSentences CROSS_SENTENCES[] = {
    {"fr", "ChatGPT est l'IA qui vous envoie le plus de visiteurs, surtout vers la page droit des affaires.",
     "Google amène le plus de demandes de contact, devant l'accès direct.",
     "La page honoraires fait partir plus d'un visiteur sur deux : ajoutez-y un bouton de contact.",
     "Paris reste votre première ville, surtout via Google."},
    {"en", "ChatGPT is the AI that sends you the most visitors, mostly to the business law page.",
     "Google brings the most contact requests, ahead of direct access.",
     "The fees page loses more than one visitor in two: add a contact button to it.",
     "Paris remains your top city, mostly through Google."},
    {"de", "ChatGPT ist die KI, die Ihnen die meisten Besucher schickt, vor allem auf die Seite Wirtschaftsrecht.",
     "Google bringt die meisten Kontaktanfragen, vor dem Direktzugriff.",
     "Auf der Seite Honorare geht mehr als jeder zweite Besucher wieder: Fügen Sie dort einen Kontakt-Button hinzu.",
     "Paris bleibt Ihre wichtigste Stadt, vor allem über Google."},
    {"es", "ChatGPT es la IA que más visitantes le envía, sobre todo a la página de derecho mercantil.",
     "Google aporta más solicitudes de contacto que ninguna otra fuente, por delante del acceso directo.",
     "La página de honorarios hace marcharse a más de un visitante de cada dos: añádale un botón de contacto.",
     "París sigue siendo su primera ciudad, sobre todo a través de Google."},
    {"he", "ChatGPT היא הבינה המלאכותית ששולחת אליכם הכי הרבה מבקרים, בעיקר לדף המשפט המסחרי.",
     "Google מביאה הכי הרבה פניות ליצירת קשר, לפני הכניסה הישירה.",
     "דף שכר הטרחה מבריח יותר ממחצית המבקרים: הוסיפו בו כפתור יצירת קשר.",
     "פריז נשארת העיר המובילה שלכם, בעיקר דרך Google."},
    {"it", "ChatGPT è l'IA che le invia più visitatori, soprattutto verso la pagina di diritto commerciale.",
     "Google porta più richieste di contatto di ogni altra fonte, davanti all'accesso diretto.",
     "La pagina degli onorari fa andar via più di un visitatore su due: aggiunga un pulsante di contatto.",
     "Parigi resta la sua prima città, soprattutto tramite Google."},
    {"ja", "ChatGPTは最も多くの訪問者を送ってくれるAIで、特に企業法務のページへの訪問が多くなっています。",
     "お問い合わせが最も多い流入元はGoogleで、直接アクセスがそれに続きます。",
     "料金ページでは訪問者の半数以上が離脱しています。お問い合わせボタンを追加しましょう。",
     "パリは引き続き訪問者が最も多い都市で、特にGoogle経由の訪問が中心です。"},
    {"pt", "O ChatGPT é a IA que lhe envia mais visitantes, sobretudo para a página de direito empresarial.",
     "O Google traz mais pedidos de contacto do que qualquer outra origem, à frente do acesso direto.",
     "A página de honorários faz sair mais de um visitante em cada dois: adicione-lhe um botão de contacto.",
     "Paris continua a ser a sua primeira cidade, sobretudo através do Google."},
};

// The sentences of `lang`; the French ones for a language the service does
// not write.
const CrossSentences& cross_sentences(std::string_view lang) {
    for (const CrossSentences& sentences : CROSS_SENTENCES)
        if (sentences.lang == lang) return sentences;
    return CROSS_SENTENCES[0];
}

nlohmann::json cross_analysis(const DemoWindow& window) {
    const int64_t n = static_cast<int64_t>(window.times.size());
    // The value reads "{} vues" or "{} contacts" whatever the count, as the
    // service writes it.
    const auto scaled = [n](std::string_view label, double share, std::string_view unit, std::string_view source,
                            std::string_view detail) {
        const int64_t count = std::max<int64_t>(1, nearest(static_cast<double>(n) * share));
        return SourcedLine{{std::string(label), count, fill_placeholders(unit, {std::to_string(count)})}, source, detail};
    };
    const auto bounce = [](std::string_view page, int64_t percent) {
        return SourcedLine{{std::string(page), percent, fill_placeholders("{} % de rebond", {std::to_string(percent)})}};
    };
    constexpr std::string_view VIEWS = "{} vues", CONTACTS = "{} contacts";
    const CrossSentences& sentences = cross_sentences(window.lang);
    nlohmann::json blocks = nlohmann::json::object();
    blocks["x_ia"] = sourced_block(
        "x_ia", "Pages trouvées grâce aux IA", "Quelle IA envoie des visiteurs, et vers quelle page.", "IA → page",
        "Vues",
        {scaled("ChatGPT → /avocat-droit-des-affaires", 0.021, VIEWS, "ia", "ChatGPT"),
         scaled("Perplexity → /avocat-droit-du-travail", 0.013, VIEWS, "ia", "Perplexity"),
         scaled("ChatGPT → /contact", 0.011, VIEWS, "ia", "ChatGPT"),
         scaled("Gemini → /avocat-divorce-paris", 0.009, VIEWS, "ia", "Gemini"),
         scaled("Copilot → /honoraires", 0.004, VIEWS, "ia", "Copilot")},
        std::string(sentences.ia), window);
    blocks["x_sources"] = sourced_block(
        "x_sources", "Contacts par source", "Les sources qui amènent des demandes de contact.", "Source", "Contacts",
        {scaled("Google", 0.039, CONTACTS, "google", "Google"), scaled("Accès direct", 0.018, CONTACTS, "direct", ""),
         scaled("ChatGPT", 0.012, CONTACTS, "ia", "ChatGPT"), scaled("Bing", 0.007, CONTACTS, "bing", "Bing"),
         scaled("LinkedIn", 0.004, CONTACTS, "social", "LinkedIn")},
        std::string(sentences.sources), window);
    blocks["x_rebond"] = sourced_block(
        "x_rebond", "Pages qui font partir les visiteurs", "Taux de rebond des pages d'entrée.", "Page", "Rebond",
        {bounce("/honoraires", 58), bounce("/blog/rupture-conventionnelle", 51), bounce("/avocat-divorce-paris", 37),
         bounce("/", 29), bounce("/contact", 12)},
        std::string(sentences.bounce), window);
    blocks["x_villes"] = sourced_block(
        "x_villes", "Villes et sources", "D'où viennent vos visiteurs, ville par ville.", "Ville · source", "Vues",
        {scaled("Paris · Google", 0.16, VIEWS, "google", "Google"), scaled("Paris · ChatGPT", 0.03, VIEWS, "ia", "ChatGPT"),
         scaled("Boulogne-Billancourt · Google", 0.025, VIEWS, "google", "Google"),
         scaled("Neuilly-sur-Seine · Accès direct", 0.018, VIEWS, "direct", ""),
         scaled("Versailles · Bing", 0.011, VIEWS, "bing", "Bing")},
        std::string(sentences.cities), window);
    return {{"ok", true}, {"ia", true}, {"blocs", std::move(blocks)}};
}

}  // namespace

nlohmann::json demo_cross_block(std::string_view id, std::string_view title, std::string_view help,
                                std::string_view first_column, std::string_view second_column,
                                const std::vector<DemoCrossLine>& lines, const std::vector<std::string>& sentences) {
    int64_t largest = 1;
    for (const DemoCrossLine& line : lines) largest = std::max(largest, line.count);
    nlohmann::json rows = nlohmann::json::array();
    for (const DemoCrossLine& line : lines)
        rows.push_back({{"c", {line.label, line.count}},
                        {"l", line.label},
                        {"r", ratio_or_null(static_cast<double>(line.count) / static_cast<double>(largest))},
                        {"v", line.value}});
    return {{"id", id},
            {"titre", title},
            {"aide", help},
            {"colonnes", {first_column, second_column}},
            {"lignes", std::move(rows)},
            {"phrases", sentences}};
}

void add_period_figures(nlohmann::json& stats, const DemoWindow& window) {
    static constexpr std::array<double, 7> PREVIOUS_FACTORS = {0.62, 0.95, 0.78, 0.7, 1.05, 0.84, 0.74};
    const int64_t n = static_cast<int64_t>(window.times.size());
    const int64_t days = window.days;
    const int64_t today = demo_local_day(window.now);

    std::map<int64_t, int64_t> per_day;
    int64_t last_24h = 0;
    for (Instant t : window.times) {
        ++per_day[demo_local_day(t)];
        if (t > window.now - DAY_SECONDS) ++last_24h;
    }

    nlohmann::json series = nlohmann::json::array();
    nlohmann::json previous_series = nlohmann::json::array();
    int64_t previous_views = 0;
    for (int64_t k = 0; k < days; ++k) {
        const int64_t day = today - days + 1 + k;
        const auto found = per_day.find(day);
        const int64_t views = found == per_day.end() ? 0 : found->second;
        series.push_back(series_point(day, views, 23));
        const double factor = PREVIOUS_FACTORS[static_cast<std::size_t>((5 * k + 3) % 7)];
        const int64_t before = nearest(factor * static_cast<double>(views));
        previous_views += before;
        previous_series.push_back(series_point(today - 2 * days + 1 + k, before, 24));
    }

    const int64_t c = window.conversions;
    const int64_t v = std::max<int64_t>(1, n * 10 / 23);
    stats["serie"] = std::move(series);
    stats["resume"] = {
        {"vues", n},
        {"visiteurs", visitors(n, 23)},
        {"vues_24h", last_24h},
        {"en_direct", last_24h >= 1 ? 2 : 0},
        {"duree_moyenne", n == 0 ? 0 : window.duration_sum / n},
        {"pages_par_visite", n == 0 ? nlohmann::json(0.0) : tenth(static_cast<double>(n) / static_cast<double>(v))},
        {"conversions", c},
        {"taux_conversion",
         n == 0 ? nlohmann::json(0.0) : tenth(std::min(static_cast<double>(c) * 100 / static_cast<double>(v), 100.0))},
    };
    stats["vitesse"] = speed(visitors(n, 23), 1850, 140, 320, 82);

    const int64_t pv = visitors(previous_views, 24);
    const int64_t pc = previous_views >= 1 ? c + c / 4 + 1 : 0;
    const int64_t average = n == 0 ? 0 : window.duration_sum / n;
    nlohmann::json previous = {
        {"jours", days},
        {"du", previous_series.empty() ? nlohmann::json(nullptr) : previous_series.front()["date"]},
        {"au", previous_series.empty() ? nlohmann::json(nullptr) : previous_series.back()["date"]},
        {"vitesse", speed(pv, 2150, 125, 380, 74)},
        {"resume",
         {{"vues", previous_views},
          {"visiteurs", pv},
          {"duree_moyenne", average * 9 / 10},
          {"pages_par_visite",
           pv == 0 ? nlohmann::json(0.0) : tenth(static_cast<double>(previous_views) / static_cast<double>(pv))},
          {"conversions", pc},
          {"taux_conversion",
           pv == 0 ? nlohmann::json(0.0) : tenth(std::min(static_cast<double>(pc) * 100 / static_cast<double>(pv), 100.0))}}},
    };
    previous["serie"] = std::move(previous_series);
    stats["precedent"] = std::move(previous);
    stats["croisements"] = cross_analysis(window);
}

}  // namespace pm
