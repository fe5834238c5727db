// The package download: streamed to a file with its digest, over https with
// the certificate checked, http only to this computer, redirects only to
// https, and a size cap.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "fake_api.h"
#include "app/fileio.h"
#include "update/update_download.h"
#include "update_support.h"

using namespace pm;
using namespace pm::test;

namespace {

struct Fetched {
    DownloadResult result;
    std::string file;
};

Fetched fetch(const std::string& url, DownloadOptions options = {}) {
    TempDir dir;
    const std::string path = dir.file("package");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    DownloadResult result = download_to_fd(url, fd, options);
    ::close(fd);
    return {std::move(result), read_file(path).value_or("")};
}

std::string failure(const DownloadResult& r) {
    auto* f = std::get_if<DownloadFailure>(&r);
    return f ? f->text : "(no failure)";
}

DownloadOptions trusting_test_authority() {
    DownloadOptions o;
    o.ca_file = HttpsFileServer::ca_file();
    return o;
}

}  // namespace

TEST(Download, HttpsBodyWrittenAndHashedAsItArrives) {
    HttpsFileServer server;
    std::string package(300000, '\0');
    for (size_t i = 0; i < package.size(); ++i) package[i] = static_cast<char>(i * 7 % 251);
    const std::string url = server.serve("pivomark-14.0.7", package);

    Fetched got = fetch(url, trusting_test_authority());
    ASSERT_TRUE(std::holds_alternative<DownloadDone>(got.result)) << failure(got.result);
    const auto& done = std::get<DownloadDone>(got.result);
    EXPECT_EQ(done.sha256, sha256_hex(package));
    EXPECT_EQ(done.bytes, package.size());
    EXPECT_FALSE(done.over_limit);
    EXPECT_EQ(got.file, package);
}

TEST(Download, CertificateIsCheckedAgainstTheTrustedAuthorities) {
    HttpsFileServer server;
    const std::string url = server.serve("package", "bytes");
    // The system's authorities do not know the test one: the transfer fails.
    Fetched got = fetch(url);
    EXPECT_EQ(failure(got.result).rfind("téléchargement : ", 0), 0u) << failure(got.result);
    EXPECT_EQ(got.file, "");
    // An address that the certificate does not name fails as well.
    std::string by_other_name = url;
    by_other_name.replace(by_other_name.find("localhost"), 9, "127.0.0.1");
    EXPECT_EQ(failure(fetch(by_other_name, trusting_test_authority()).result).rfind("téléchargement : ", 0), 0u);
}

TEST(Download, AddressesAndRedirects) {
    HttpsFileServer secure;
    const std::string secure_url = secure.serve("package", "from https");
    fakeapi::FakeApi plain;
    plain.on("GET", "/package", bytes_reply(200, "from http"));
    plain.on("GET", "/to-https", fakeapi::redirect(302, secure_url));
    plain.on("GET", "/to-http", fakeapi::redirect(302, plain.base_url() + "/package"));
    plain.on("GET", "/missing", fakeapi::empty(404));

    struct Case {
        std::string url;
        std::string want_body;     // on success
        std::string want_failure;  // start of the failure text
    } cases[] = {
        {plain.base_url() + "/package", "from http", ""},  // plain http to this computer
        {plain.base_url() + "/to-https", "from https", ""},
        {plain.base_url() + "/to-http", "", "téléchargement : "},
        {plain.base_url() + "/missing", "", "téléchargement : "},
        {"http://downloads.example/package", "", "téléchargement : adresse refusée"},
        {"ftp://127.0.0.1/package", "", "téléchargement : adresse refusée"},
        {"", "", "téléchargement : adresse refusée"},
    };
    for (const Case& c : cases) {
        Fetched got = fetch(c.url, trusting_test_authority());
        if (c.want_failure.empty()) {
            EXPECT_TRUE(std::holds_alternative<DownloadDone>(got.result)) << c.url << ": " << failure(got.result);
            EXPECT_EQ(got.file, c.want_body) << c.url;
        } else {
            EXPECT_EQ(failure(got.result).rfind(c.want_failure, 0), 0u) << c.url << ": " << failure(got.result);
        }
    }
    // The package request carries no User-Agent of the program's own.
    for (const auto& request : plain.requests()) EXPECT_FALSE(request.header("User-Agent").has_value());
}

TEST(Download, StopsAtTheSizeCap) {
    fakeapi::FakeApi plain;
    plain.on("GET", "/big", bytes_reply(200, std::string(5000, 'x')));
    DownloadOptions options;
    options.max_bytes = 1000;
    Fetched got = fetch(plain.base_url() + "/big", options);
    ASSERT_TRUE(std::holds_alternative<DownloadDone>(got.result)) << failure(got.result);
    EXPECT_TRUE(std::get<DownloadDone>(got.result).over_limit);
    EXPECT_EQ(got.file.size(), 1000u);
}

TEST(Download, WriteFailureIsAWritingFailure) {
    fakeapi::FakeApi plain;
    plain.on("GET", "/p", bytes_reply(200, "bytes"));
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    DownloadResult result = download_to_fd(plain.base_url() + "/p", fd, {});
    ::close(fd);
    EXPECT_EQ(failure(result).rfind("écriture : ", 0), 0u) << failure(result);
}

TEST(Download, FileDigest) {
    TempDir dir;
    EXPECT_EQ(sha256_of_file(dir.write("a", "abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256_of_file(dir.file("missing")), std::nullopt);
}

// What stands at the path may have been swapped for something else since it
// was looked at: a link to an endless device, or a FIFO whose writer waits
// for a reader to hand it the bytes of a package. Neither is digested.
TEST(Download, FileDigestOfNoRegularFileIsNothing) {
    TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] {
        // A reader that opens and leaves at once makes the write fail:
        // no SIGPIPE for that.
        sigset_t pipe_signal;
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return;
        (void)!::write(fd, "abc", 3);
        ::close(fd);
    });
    EXPECT_EQ(sha256_of_file(fifo), std::nullopt) << "a FIFO";
    // The writer may still wait for a reader: this one lets it finish.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    ::close(reader);

    const std::string link = dir.file("link");
    ASSERT_EQ(::symlink("/dev/zero", link.c_str()), 0);
    EXPECT_EQ(sha256_of_file(link), std::nullopt) << "a link to /dev/zero";
}
