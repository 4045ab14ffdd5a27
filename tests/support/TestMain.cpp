// The tests' main: before every test the data folder is a fresh folder of this process's own, so a
// test that makes the application without choosing a folder never reads or writes the player's.

#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace {

class FreshDataFolder : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_.reset();
        folder_ = std::make_unique<fhtest::TempFolder>("tests");
        engine::DataFolder::Init(folder_->path());
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { folder_.reset(); }

private:
    std::unique_ptr<fhtest::TempFolder> folder_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolder);
    return RUN_ALL_TESTS();
}
