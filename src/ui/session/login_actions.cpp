#include "ui/session/login_actions.h"

#include <string>

#include "text/brand.h"
#include "ui/desktop/links.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

// The account-creation page of the service, marked as coming from the
// program's sign-in screen.
constexpr std::string_view kAccountCreationPath = "/inscription?utm_source=logiciel&utm_campaign=CONNEXION";

}  // namespace

void open_account_creation(AppWindow& window, const HandlerContext&) {
    const LinkOutcome outcome =
        open_link(QString::fromStdString(std::string(PIVOMARK_SITE) + std::string(kAccountCreationPath)));
    if (outcome == LinkOutcome::opened)
        show_toast(window, "La création de votre compte s'est ouverte dans votre navigateur.", "info");
}

}  // namespace pm
