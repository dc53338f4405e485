#pragma once
// A small authored world for the flag and condition tests: two flags, a flag asset outside
// "Bools", items, a deduction, characters and conversations.
#include <string>

#include "tests/support/EngineFixture.h"

namespace testsupport {

class StoryFlagsFixture : public EngineFixture {
protected:
    StoryFlagsFixture();

    /// Writes a record file under content/resources.
    void Record(const std::string& relativePath, const std::string& type, const std::string& fields = "{}");
    /// Loads the flags and conditions, and fills the stores the conditions read.
    void SetupWorld();
};

}  // namespace testsupport
