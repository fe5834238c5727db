// GTK and WebKit first: their headers use names that other headers define
// as macros.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "modules/mail_web_module.h"

#include <cstring>

namespace pm {
namespace {

constexpr const char* kBlankPage = "<!DOCTYPE html><html><body></body></html>";
// Every request of the page is blocked but its own generated and inlined
// content.
constexpr const char* kRefuseEveryRequest =
    R"([{"trigger":{"url-filter":".*"},"action":{"type":"block"}},)"
    R"({"trigger":{"url-filter":"^about:"},"action":{"type":"ignore-previous-rules"}},)"
    R"({"trigger":{"url-filter":"^data:"},"action":{"type":"ignore-previous-rules"}}])";

// The one web view of the process, created with the first original view and
// kept to the end (UI thread only).
struct MailWebView {
    MailWebHooks hooks{};
    GtkWidget* window = nullptr;
    GtkWidget* layout = nullptr;
    GtkWidget* box = nullptr;
    WebKitWebView* view = nullptr;
    WebKitUserContentManager* content = nullptr;
    // The request filter is compiled once, before the first page loads;
    // a page given meanwhile waits for it.
    bool filter_pending = false;
    std::optional<std::string> waiting_page;
    // Over the viewer's area (X11), or a window of its own (Wayland).
    bool glued = true;
    // The user closed the window of its own; it stays closed for this e-mail.
    bool dismissed = false;
    // A page given is being loaded: the one navigation that may load until
    // it is committed.
    bool own_load = false;
};

MailWebView& web_view() {
    static auto* state = new MailWebView;
    return *state;
}

std::optional<std::string> start_gtk(bool x11) {
    static bool started = false;
    if (started) return std::nullopt;
    if (x11) gdk_set_allowed_backends("x11");
    GError* error = nullptr;
    if (!gtk_init_with_args(nullptr, nullptr, nullptr, nullptr, nullptr, &error)) {
        std::string reason = error && error->message ? error->message : "initialisation refusée";
        g_clear_error(&error);
        return "gtk: " + reason;
    }
    started = true;
    return std::nullopt;
}

void hide_window() {
    MailWebView& state = web_view();
    if (state.window && gtk_widget_is_visible(state.window)) gtk_widget_hide(state.window);
}

void fail(const std::string& why) {
    hide_window();
    web_view().hooks.failed(why);
}

void load_page(const std::string& page) {
    MailWebView& state = web_view();
    if (state.filter_pending) {
        state.waiting_page = page;
        return;
    }
    state.own_load = true;
    webkit_web_view_load_html(state.view, page.c_str(), nullptr);
}

void on_filter_saved(GObject* store, GAsyncResult* result, gpointer) {
    MailWebView& state = web_view();
    GError* error = nullptr;
    if (WebKitUserContentFilter* filter =
            webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &error)) {
        webkit_user_content_manager_add_filter(state.content, filter);
        webkit_user_content_filter_unref(filter);
    } else {
        // The page's own security policy still refuses every load.
        state.hooks.warn(std::string("e-mail: filtre des requêtes indisponible (") +
                         (error && error->message ? error->message : "compilation refusée") + ")");
    }
    g_clear_error(&error);
    g_object_unref(store);
    state.filter_pending = false;
    if (state.waiting_page) {
        const std::string page = std::move(*state.waiting_page);
        state.waiting_page.reset();
        load_page(page);
    }
}

// Compiles the filter into the given folder (WebKit keeps it there).
void start_request_filter(const std::string& folder) {
    MailWebView& state = web_view();
    WebKitUserContentFilterStore* store = webkit_user_content_filter_store_new(folder.c_str());
    GBytes* rules = g_bytes_new_static(kRefuseEveryRequest, std::strlen(kRefuseEveryRequest));
    state.filter_pending = true;
    webkit_user_content_filter_store_save(store, "refuse-every-request", rules, nullptr, on_filter_saved, nullptr);
    g_bytes_unref(rules);
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const bool clicked = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
    MailWebView& state = web_view();
    const bool own = state.own_load && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && !clicked;
    // A new window is never opened, whatever it would show.
    if (state.hooks.navigate(uri ? uri : "", clicked, own) && own) return FALSE;
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer) {
    fail(reason == WEBKIT_WEB_PROCESS_CRASHED ? "processus web arrêté" : "processus web sans mémoire");
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_COMMITTED) web_view().own_load = false;
}

gboolean on_load_failed(WebKitWebView*, WebKitLoadEvent, char*, GError* error, gpointer) {
    // A navigation refused by the policy above reports itself as cancelled.
    if (g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE) ||
        g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED))
        return FALSE;
    fail(error && error->message ? error->message : "chargement impossible");
    return FALSE;
}

gboolean on_own_window_closed(GtkWidget* widget, GdkEvent*, gpointer) {
    web_view().dismissed = true;
    gtk_widget_hide(widget);
    return TRUE;
}

// The engine's features that open a connection ahead of time: to the host
// of a clicked link while the click is decided, and for the hints a page
// may give (<link rel=dns-prefetch>, preconnect, prefetch, preload).
constexpr const char* kAheadOfTimeFeatures[] = {"LinkPreconnect", "LinkDNSPrefetch", "LinkPrefetch", "LinkPreload",
                                                "LinkPreconnectEarlyHints"};

void switch_off_ahead_of_time_connections(WebKitSettings* settings) {
    WebKitFeatureList* features = webkit_settings_get_all_features();
    for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
        WebKitFeature* feature = webkit_feature_list_get(features, i);
        const char* identifier = webkit_feature_get_identifier(feature);
        for (const char* wanted : kAheadOfTimeFeatures)
            if (identifier && std::strcmp(identifier, wanted) == 0) webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
    webkit_feature_list_unref(features);
}

WebKitSettings* locked_down_settings() {
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_javascript(settings, FALSE);
    webkit_settings_set_enable_javascript_markup(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_html5_local_storage(settings, FALSE);
    webkit_settings_set_enable_html5_database(settings, FALSE);
    webkit_settings_set_enable_page_cache(settings, FALSE);
    webkit_settings_set_enable_webgl(settings, FALSE);
    webkit_settings_set_enable_webaudio(settings, FALSE);
    webkit_settings_set_enable_media(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    webkit_settings_set_auto_load_images(settings, TRUE);  // the inlined pictures
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    switch_off_ahead_of_time_connections(settings);
    return settings;
}

std::optional<std::string> create_web_view(const MailWebHooks& hooks, bool glued, const std::string& filter_folder,
                                           const std::string& proxy) {
    MailWebView& state = web_view();
    if (state.view) return std::nullopt;
    if (std::optional<std::string> failed = start_gtk(glued)) return failed;
    state.hooks = hooks;
    state.glued = glued;
    GtkWidget* window = gtk_window_new(glued ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(window), glued ? FALSE : TRUE);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(window), glued ? TRUE : FALSE);
    gtk_window_set_default_size(GTK_WINDOW(window), 10, 10);
    if (!glued) g_signal_connect(window, "delete-event", G_CALLBACK(on_own_window_closed), nullptr);
    GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_layout_put(GTK_LAYOUT(layout), box, 0, 0);
    gtk_container_add(GTK_CONTAINER(window), layout);

    // Nothing kept between e-mails: no cache, no cookies, no storage.
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    // No host is left out of the proxy, the machine's own included.
    const char* const no_exceptions[] = {nullptr};
    WebKitNetworkProxySettings* every_connection = webkit_network_proxy_settings_new(proxy.c_str(), no_exceptions);
    webkit_website_data_manager_set_network_proxy_settings(webkit_web_context_get_website_data_manager(context),
                                                           WEBKIT_NETWORK_PROXY_MODE_CUSTOM, every_connection);
    webkit_network_proxy_settings_free(every_connection);
    WebKitSettings* settings = locked_down_settings();
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                              "user-content-manager", content, nullptr));
    g_object_unref(settings);
    g_object_unref(context);
    if (!view) {
        g_object_unref(content);
        gtk_widget_destroy(window);
        return std::string("vue web impossible à créer");
    }
    state.content = content;  // the view holds it too; kept for the filter
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), nullptr);
    g_signal_connect(view, "load-failed", G_CALLBACK(on_load_failed), nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
    gtk_box_pack_start(GTK_BOX(box), view, TRUE, TRUE, 0);
    gtk_widget_set_size_request(view, 1, 1);
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), kBlankPage, nullptr);
    gtk_layout_set_size(GTK_LAYOUT(layout), 1, 1);
    gtk_widget_show_all(layout);

    state.window = window;
    state.layout = layout;
    state.box = box;
    state.view = WEBKIT_WEB_VIEW(view);
    if (!filter_folder.empty()) start_request_filter(filter_folder);
    return std::nullopt;
}

void show_page(const std::string& page, const std::string& title) {
    MailWebView& state = web_view();
    state.dismissed = false;
    if (!state.glued) {
        // GTK reads the title up to its first NUL.
        std::string shown_title = title;
        std::erase(shown_title, '\0');
        gtk_window_set_title(GTK_WINDOW(state.window), shown_title.c_str());
    }
    load_page(page);
}

void reset() {
    MailWebView& state = web_view();
    if (!state.view) return;
    gtk_widget_hide(GTK_WIDGET(state.view));
    hide_window();
    load_page(kBlankPage);
}

// The window's shape, for drawing and for the pointer: all of it but the
// corner that stays clear, or all of it.
void keep_corner_clear(GtkWidget* window, const MailWebPlacement& at) {
    if (at.clear_width <= 0 || at.clear_height <= 0) {
        gtk_widget_shape_combine_region(window, nullptr);
        gtk_widget_input_shape_combine_region(window, nullptr);
        return;
    }
    const cairo_rectangle_int_t whole{0, 0, at.width, at.visible_height};
    const cairo_rectangle_int_t corner{at.clear_x, at.clear_y, at.clear_width, at.clear_height};
    cairo_region_t* shape = cairo_region_create_rectangle(&whole);
    cairo_region_subtract_rectangle(shape, &corner);
    gtk_widget_shape_combine_region(window, shape);
    gtk_widget_input_shape_combine_region(window, shape);
    cairo_region_destroy(shape);
}

// Over the viewer's area, the visible slice of the page; the window of its
// own shows the whole e-mail at the area's size, where the desktop puts it.
void place(const MailWebPlacement& at) {
    MailWebView& state = web_view();
    gtk_widget_set_size_request(state.box, at.width, at.full_height);
    gtk_layout_move(GTK_LAYOUT(state.layout), state.box, 0, state.glued ? -at.scroll_offset : 0);
    gtk_layout_set_size(GTK_LAYOUT(state.layout), static_cast<guint>(at.width), static_cast<guint>(at.full_height));
    if (state.glued) {
        gtk_window_move(GTK_WINDOW(state.window), at.x, at.y);
        // The request first: the window never shrinks below the one it has.
        gtk_widget_set_size_request(state.window, at.width, at.visible_height);
        gtk_window_resize(GTK_WINDOW(state.window), at.width, at.visible_height);
        keep_corner_clear(state.window, at);
    } else {
        gtk_window_resize(GTK_WINDOW(state.window), at.width, at.full_height);
    }
    if (!gtk_widget_is_visible(state.window)) gtk_widget_show_all(state.window);
}

void run_pending_events() {
    for (int slice = 0; slice < 64 && gtk_events_pending(); ++slice) gtk_main_iteration_do(FALSE);
}

int scale_factor() {
    const MailWebView& state = web_view();
    return state.window ? gtk_widget_get_scale_factor(state.window) : 1;
}

bool visible() {
    const MailWebView& state = web_view();
    return state.window && gtk_widget_is_visible(state.window);
}

bool loading() {
    const MailWebView& state = web_view();
    return state.view && (state.filter_pending || webkit_web_view_is_loading(state.view));
}

bool dismissed() { return web_view().dismissed; }

constexpr MailWebModule kModule{MAIL_WEB_MODULE_VERSION,
                                create_web_view,
                                show_page,
                                reset,
                                hide_window,
                                place,
                                run_pending_events,
                                scale_factor,
                                visible,
                                loading,
                                dismissed};

}  // namespace
}  // namespace pm

extern "C" __attribute__((visibility("default"))) const pm::MailWebModule* pivomark_mail_web_module() {
    return &pm::kModule;
}
