#include "api/records_login.h"

namespace pm {

PM_DEFINE_RECORD_READERS(Tokens, tokens)
PM_DEFINE_RECORD_READERS(UserProfile, user_profile)
PM_DEFINE_RECORD_READERS(LoginResponse, login_response)

}  // namespace pm
