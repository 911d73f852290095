// The window tests run inside the Qt application that the program's start
// would make (on the offscreen platform that vt_add_test sets).

#include "platform/ui/TestSeam.h"

#include <gtest/gtest.h>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { uitest::EnsureApplication("vt_annotations_tests"); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
