#include "sites/site_key.h"

#include <gtest/gtest.h>

namespace pm {
namespace {

// The host a job's screen writes in its site window: every leading
// "https://", then "http://", then "www." goes, repeated ones too, and every
// trailing "/"; nothing else of the address changes.
TEST(JobSiteHost, DropsTheWebPrefixesAndTrailingSlashes) {
    struct Case {
        const char* address;
        const char* host;
    } cases[] = {
        {"https://www.boulangerie.fr/", "boulangerie.fr"},
        {"http://boulangerie.fr", "boulangerie.fr"},
        {"www.boulangerie.fr///", "boulangerie.fr"},
        {"https://https://www.www.boulangerie.fr", "boulangerie.fr"},
        {"https://http://www.boulangerie.fr/pains/", "boulangerie.fr/pains"},
        // "https://" after "http://" is no longer leading once its turn has passed.
        {"http://https://boulangerie.fr", "https://boulangerie.fr"},
        {"ftp://boulangerie.fr", "ftp://boulangerie.fr"},
        {"HTTPS://Boulangerie.fr", "HTTPS://Boulangerie.fr"},
        {"https://", ""},
        {"/", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(job_site_host(c.address), c.host) << c.address;
}

}  // namespace
}  // namespace pm
