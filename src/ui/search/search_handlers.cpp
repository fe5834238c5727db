#include "ui/search/search_handlers.h"

#include <string>
#include <variant>
#include <vector>

#include "help/help.h"
#include "search/search.h"
#include "text/translate.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/window/app_window.h"
#include "ui/window/language_texts.h"
#include "ui/pages/pages_handlers.h"
#include "ui/window/ui_state.h"

namespace pm {

namespace {

QString qt(const std::string& s) { return QString::fromStdString(s); }

// A UI message in the window's language, as the palette's QML shows it.
std::string ui_message(const UiState& ui, const char* key) {
    return ui.ui_text(QString::fromUtf8(key), ui.ui_lang()).toStdString();
}

std::vector<SearchCandidate> palette_candidates(const UiState& ui) {
    std::vector<SearchCandidate> out;
    for (const PalettePage& p : palette_pages())
        out.push_back({SearchGroup::Pages, ui_message(ui, p.title), {}, std::string("page:") + p.id});
    // A site shows its title (its domain when it has none) over its address;
    // choosing it searches the sites page for that address. Addresses are
    // never translated: the one shown is the one the sites page finds.
    for (const SiteItem& site : cached_sites())
        out.push_back({SearchGroup::Sites, site.title.empty() ? card_domain(site) : site.title, site.url,
                       "site:" + site.url});
    for (const HelpSearchEntry& e : help_search_entries())
        out.push_back({SearchGroup::Help, translate(e.question), translate(e.section_title),
                       "faq:" + std::to_string(e.section) + ":" + std::to_string(e.article)});
    return out;
}

const char* group_key(SearchGroup g) {
    switch (g) {
    case SearchGroup::Pages: return "Pages";
    case SearchGroup::Sites: return "Sites";
    case SearchGroup::Help: return "Aide";
    }
    return "";
}

// The results for `query` among the pages, sites and help articles in the
// UI language; a change of language searches them again in the new one.
void show_palette_results(AppWindow& window, const QString& query) {
    UiState& ui = window.ui();
    std::vector<SearchResult> rows;
    for (const SearchCandidate& c : palette_search(query.toStdString(), palette_candidates(ui)))
        rows.push_back({qt(ui_message(ui, group_key(c.group))), qt(c.subtitle), qt(c.target), qt(c.title)});
    const int count = static_cast<int>(rows.size());
    ui.search_results_list().replace(std::move(rows));
    if (ui.search_selected() >= count) ui.set_search_selected(0);
    keep_language_rebuild("search-palette", [query](AppWindow& w) { show_palette_results(w, query); });
}

}  // namespace

void run_palette_search(AppWindow& window, const HandlerContext&, const QString& query) {
    show_palette_results(window, query);
}

void open_search_result(AppWindow& window, const HandlerContext&, const QString& target) {
    UiState& ui = window.ui();
    ui.set_search_palette_open(false);
    const SearchRoute route = parse_search_route(target.toStdString());
    if (const auto* page = std::get_if<OpenPageRoute>(&route)) {
        emit ui.open_page(qt(page->page));
    } else if (const auto* sites = std::get_if<SitesSearchRoute>(&route)) {
        emit ui.set_sites_list_filter(qt(sites->filter));
        emit ui.set_sites_list_search(qt(sites->search));
        emit ui.open_page(QStringLiteral("sites"));
    } else if (const auto* help = std::get_if<HelpCentreRoute>(&route)) {
        // The rows are rebuilt once the article is marked open: opening a
        // page that is already shown rebuilds nothing.
        if (help->article) {
            open_help_article(help_state(), help->article->first, help->article->second);
            keep_help_query(window, QString());
        }
        emit ui.open_page(QStringLiteral("faq"));
    }
}

}  // namespace pm
