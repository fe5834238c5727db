// The vault test program logs into a private configuration folder.
#include <gtest/gtest.h>

#include <memory>

#include "app/logger.h"
#include "test_support.h"

namespace {

class PrivateConfig : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<pm::test::TempDir>();
        env_ = std::make_unique<pm::test::ScopedEnv>("XDG_CONFIG_HOME", folder_->path());
        pm::start_logging();
    }
    void TearDown() override {
        env_.reset();
        folder_.reset();
    }

private:
    std::unique_ptr<pm::test::TempDir> folder_;
    std::unique_ptr<pm::test::ScopedEnv> env_;
};

[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new PrivateConfig);

}  // namespace
