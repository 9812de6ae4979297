#include "support/handler_recorder.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // An assertion or alert that a test does not expect fails that test
    // instead of ending the process; tests that expect one install a recorder.
    velk::testing::install_failing_handlers();
    const int result = RUN_ALL_TESTS();
    velk::testing::remove_handlers();
    return result;
}
