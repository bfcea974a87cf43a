// The main of every kernel test program: the tests run in the pinned environment of
// support/test_environment.h, so they give the same answers on every machine.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_environment.h"

int main(int argc, char** argv) {
    ravelo::test::PinTestEnvironment();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
