#include "api/api_error.h"

namespace pm {

ApiHttpError http_error_from_body(std::uint16_t status, ApiErrorBody body) {
    ApiHttpError e;
    e.status = status;
    if (body.code) e.code = std::move(*body.code);
    else if (body.error) e.code = std::move(*body.error);
    if (body.message) e.message = std::move(*body.message);
    if (body.errors) e.errors = std::move(*body.errors);
    if (body.duplicate_site_id) e.duplicate_site_id = *body.duplicate_site_id;
    return e;
}

std::string describe_api_error(const ApiError& error) {
    struct Describe {
        std::string operator()(const ApiNetworkError& e) const { return "network: " + e.text; }
        std::string operator()(const ApiHttpError& e) const {
            return "HTTP " + std::to_string(e.status) + " [" + e.code + "] " + e.message;
        }
        std::string operator()(const ApiDecodeError& e) const { return "decode: " + e.text; }
        std::string operator()(const ApiSessionError& e) const { return "decode: " + e.text; }
        std::string operator()(const ApiUserTextError& e) const { return "decode: " + e.text; }
    };
    return std::visit(Describe{}, error);
}

}  // namespace pm
