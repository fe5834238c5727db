// Replies of the stand-in service for files: a body with the headers given
// and no content type unless one is among them.
#pragma once

#include <string>
#include <vector>

#include "fake_api.h"

namespace pm::test {

inline fakeapi::Reply file_reply(int status, std::string body, std::vector<fakeapi::Header> headers = {}) {
    fakeapi::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

}  // namespace pm::test
