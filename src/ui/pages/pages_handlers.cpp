#include "ui/pages/pages_handlers.h"

#include "ui/admin/admin_results.h"
#include "ui/dialogs/dialog_handlers.h"
#include "ui/session/discovery_results.h"
#include "help/help.h"
#include "ui/nav/nav_hooks.h"
#include "ui/mail/invoice_groups.h"
#include "ui/session/session_results.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"

namespace pm {
namespace {

QVariantMap help_block_map(const HelpBlockRow& b) {
    return QVariantMap{{QStringLiteral("kind"), qs(b.kind)},   {QStringLiteral("number"), b.number},
                       {QStringLiteral("text"), qs(b.text)},   {QStringLiteral("text2"), qs(b.text2)},
                       {QStringLiteral("title"), qs(b.title)}, {QStringLiteral("title2"), qs(b.title2)}};
}

QVariantMap help_article_map(const HelpArticleRow& a) {
    QVariantList blocks;
    for (const HelpBlockRow& b : a.blocks) blocks.append(help_block_map(b));
    return QVariantMap{{QStringLiteral("id"), qs(help_article_id(static_cast<size_t>(a.section),
                                                                 static_cast<size_t>(a.article)))},
                       {QStringLiteral("section"), a.section},
                       {QStringLiteral("article"), a.article},
                       {QStringLiteral("tag"), qs(a.tag)},
                       {QStringLiteral("question"), qs(a.question)},
                       {QStringLiteral("open"), a.open},
                       {QStringLiteral("blocks"), blocks}};
}

}  // namespace

void render_help_centre(UiState& ui) {
    const HelpRows rows = build_help_rows(help_state());
    std::vector<HelpSectionItem> sections;
    for (const HelpSectionRow& section : rows.sections) {
        QVariantList articles;
        for (const HelpArticleRow& a : section.articles) articles.append(help_article_map(a));
        sections.push_back(HelpSectionItem{qs(section.title), qs(section.description), qs(section.icon),
                                           section.number, std::move(articles)});
    }
    // A section whose rows did not change keeps its card.
    ui.help_sections_list().replace(std::move(sections));
    ui.set_help_result_count(rows.count);
}

void toggle_help_question(UiState& ui, int section, int article) {
    toggle_help_article(help_state(), section, article);
    render_help_centre(ui);
}

void keep_help_query(AppWindow& window, const QString& query) {
    set_help_query(help_state(), query.toStdString());
    window.ui().set_help_query(query);
    render_help_centre(window.ui());
}

void open_live_admin_page(AppWindow& window, const HandlerContext& ctx) {
    open_page(window, ctx, "admin");
    if (window.ui().current_page() == QLatin1String("admin")) start_admin_live_timer(window, ctx);
}

void install_pages_handlers(AppWindow& window, const HandlerContext& ctx) {
    install_handler(window, &UiState::help_search, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& query) { keep_help_query(w, query); });
    install_handler(window, &UiState::admin_live_refresh, ctx,
                    [](AppWindow& w, const HandlerContext& c) { refresh_admin_live(w, c); });
    install_handler(window, &UiState::open_live_admin_page, ctx, open_live_admin_page);
    install_handler(window, &UiState::help_toggle, ctx,
                    [](AppWindow& w, const HandlerContext&, int section, int article) {
                        toggle_help_question(w.ui(), section, article);
                    });
    // The help centre's rows are rebuilt from the kept state each time it
    // opens (the search palette may have opened an article meanwhile).
    UiState* ui = &window.ui();
    QObject::connect(ui, &UiState::current_page_changed, ui, [ui]() {
        if (ui->current_page() == QLatin1String("faq")) render_help_centre(*ui);
    });
    install_handler(window, &UiState::toggle_invoice_year, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& year) { toggle_invoice_year(w.ui(), year); });
    install_handler(window, &UiState::toggle_invoice_month, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& key) { toggle_invoice_month(w.ui(), key); });
    install_handler(window, &UiState::postpone_discovery_email, ctx, postpone_discovery_email);
    install_handler(window, &UiState::quit_after_discovery_email, ctx, finish_discovery_email_prompt);
    install_handler(window, &UiState::close_company_number_prompt, ctx,
                    [](AppWindow& w, const HandlerContext&) { reset_company_lookup_form(w.ui()); });
}

}  // namespace pm
