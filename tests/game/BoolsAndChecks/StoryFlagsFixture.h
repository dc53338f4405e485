#pragma once
// A small authored world for the flag and condition tests: two flags, a flag asset outside
// "Bools", items, a deduction, characters and conversations, with the process-wide stores
// that the conditions read emptied before and after each test.
#include <string>

#include "tests/support/EngineFixture.h"

namespace testsupport {

class StoryFlagsFixture : public EngineFixture {
protected:
    StoryFlagsFixture();
    ~StoryFlagsFixture() override;

    /// Writes a record file under content/resources.
    void Record(const std::string& relativePath, const std::string& type, const std::string& fields = "{}");
    /// Loads the flags and conditions, and fills the stores the conditions read.
    void SetupWorld();

private:
    static void ClearStores();
};

}  // namespace testsupport
