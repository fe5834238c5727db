#include "session.h"

#include <atomic>
#include <nlohmann/json.hpp>

namespace pm {
namespace {

std::atomic<bool>& remember_cell() {
    static std::atomic<bool> cell{true};
    return cell;
}

// Reads one flat object: the five fields must be texts, given once each;
// other members are skipped whatever they hold.
class StoredSessionSax : public nlohmann::json_sax<nlohmann::json> {
public:
    StoredSession record;
    unsigned seen = 0;
    bool ok = true;

    bool null() override { return value_not_text(); }
    bool boolean(bool) override { return value_not_text(); }
    bool number_integer(number_integer_t) override { return value_not_text(); }
    bool number_unsigned(number_unsigned_t) override { return value_not_text(); }
    bool number_float(number_float_t, const string_t&) override { return value_not_text(); }
    bool binary(binary_t&) override { return value_not_text(); }
    bool string(string_t& v) override {
        if (depth_ == 1 && field_) {
            *field_ = v;
            field_ = nullptr;
        } else if (depth_ == 0) {
            return fail();
        }
        return true;
    }
    bool start_object(std::size_t) override {
        if (depth_ == 1 && field_) return fail();
        ++depth_;
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 0 || (depth_ == 1 && field_)) return fail();
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool key(string_t& k) override {
        if (depth_ != 1) return true;
        static const char* names[] = {"email", "access_token", "refresh_token", "prenom", "pack_label"};
        std::string* fields[] = {&record.email, &record.access_token, &record.refresh_token, &record.prenom,
                                 &record.pack_label};
        field_ = nullptr;
        for (unsigned i = 0; i < 5; ++i) {
            if (k == names[i]) {
                if (seen & (1u << i)) return fail();
                seen |= 1u << i;
                field_ = fields[i];
            }
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return fail(); }

private:
    int depth_ = 0;
    std::string* field_ = nullptr;

    bool fail() {
        ok = false;
        return false;
    }
    bool value_not_text() {
        if (depth_ == 0 || (depth_ == 1 && field_)) return fail();
        return true;
    }
};

}  // namespace

std::optional<StoredSession> read_stored_session(std::string_view json) {
    StoredSessionSax sax;
    bool parsed = nlohmann::json::sax_parse(json.begin(), json.end(), &sax);
    if (!parsed || !sax.ok || sax.seen != 0x1f) return std::nullopt;
    return sax.record;
}

void set_remember_flag(bool on) { remember_cell().store(on); }
bool remember_flag() { return remember_cell().load(); }

}  // namespace pm
