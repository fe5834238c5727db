#include "api/records_account.h"

namespace pm {

PM_DEFINE_RECORD_READERS(AccountDto, account_dto)
PM_DEFINE_LIST_READERS(PhoneCodeDto, phone_code_dto)
PM_DEFINE_RECORD_READERS(AccountResponse, account_response)

}  // namespace pm
