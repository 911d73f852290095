// The window tests run inside the Qt application that the program's start
// would make (on the offscreen platform that vt_add_test sets). Compiled
// into each test executable that asks for it, under that executable's name.

#include "platform/testseam/TestSeam.h"

#include <gtest/gtest.h>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { uitest::EnsureApplication(VT_TEST_PROGRAM_NAME); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
