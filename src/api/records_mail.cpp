#include "api/records_mail.h"

namespace pm {

PM_DEFINE_LIST_READERS(InvoiceDto, invoice_dto)
PM_DEFINE_RECORD_READERS(MailItem, mail_item)
PM_DEFINE_LIST_READERS(SupportMessageDto, support_message_dto)

}  // namespace pm
