// The demo mailbox: two e-mails whose subjects stay French and whose bodies
// are complete HTML documents in the UI language (their one outside address
// to load is the mailing's web-font style sheet), and the replies of
// GET /emails and GET /emails/<n>.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_reply.h"

namespace pm {

struct DemoMail {
    std::string subject;  // French in every language
    std::string type;     // "Mise à jour", "Conseil"
    int64_t days_ago = 0;
    std::string html;  // the whole document, in the chosen language
};

// The mailbox, oldest concern first, with the bodies of `lang` (the French
// ones for a code without bodies of its own).
std::vector<DemoMail> demo_mailbox(std::string_view lang);

// GET /emails: the e-mails whose lower-cased subject holds the decoded,
// lower-cased q parameter, each with its position in the whole mailbox.
DemoAnswer reply_mail_list(DemoCall& call);

// GET /emails/<n>: the n-th e-mail, the first one for any other n.
DemoAnswer reply_mail_detail(DemoCall& call);

}  // namespace pm
