// Invoices (GET /invoices), e-mails the service sent (GET /emails, GET
// /emails/<id>) and the support conversation (GET and POST /support).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

struct InvoiceDto {
    std::int32_t id = 0;
    std::string name;
    std::string date_label;
    std::string year;   // text, the key of the year groups
    std::string month;  // display word
    std::string file_name;
    bool operator==(const InvoiceDto&) const = default;
};

struct MailItem {
    std::int32_t id = 0;
    std::string date_label;
    std::string sujet;
    std::string type;
    bool has_body = false;
    std::string html;
    std::string text;
    bool operator==(const MailItem&) const = default;
};

struct SupportMessageDto {
    std::int64_t id = 0;
    bool from_support = false;
    std::string author;
    std::string text;
    std::string date_label;
    std::string html;
    bool operator==(const SupportMessageDto&) const = default;
};

template <>
struct RecordDecl<InvoiceDto> {
    static constexpr std::string_view name = "InvoiceDto";
    static constexpr std::tuple fields{
        Field{"id", &InvoiceDto::id},
        Field{"name", &InvoiceDto::name},
        Field{"date_label", &InvoiceDto::date_label},
        Field{"year", &InvoiceDto::year},
        Field{"month", &InvoiceDto::month},
        Field{"file_name", &InvoiceDto::file_name},
    };
};

template <>
struct RecordDecl<MailItem> {
    static constexpr std::string_view name = "MailItem";
    static constexpr std::tuple fields{
        Field{"id", &MailItem::id},
        Field{"date_label", &MailItem::date_label},
        Field{"sujet", &MailItem::sujet},
        Field{"type", &MailItem::type},
        Field{"has_body", &MailItem::has_body},
        Field{"html", &MailItem::html},
        Field{"text", &MailItem::text},
    };
};

template <>
struct RecordDecl<SupportMessageDto> {
    static constexpr std::string_view name = "SupportMessageDto";
    static constexpr std::tuple fields{
        Field{"id", &SupportMessageDto::id},
        Field{"from_support", &SupportMessageDto::from_support},
        Field{"author", &SupportMessageDto::author},
        Field{"text", &SupportMessageDto::text},
        Field{"date_label", &SupportMessageDto::date_label},
        Field{"html", &SupportMessageDto::html},
    };
};

PM_LIST_READERS(InvoiceDto, invoice_dto);
PM_FIELD_MATCHER(InvoiceDto, invoice_dto)
PM_RECORD_READERS(MailItem, mail_item);
PM_FIELD_MATCHER(MailItem, mail_item)
PM_LIST_READERS(SupportMessageDto, support_message_dto);
PM_FIELD_MATCHER(SupportMessageDto, support_message_dto)

}  // namespace pm
