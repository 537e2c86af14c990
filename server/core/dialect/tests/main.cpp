/*
 * Registers the Postgres environment before RUN_ALL_TESTS, whose result becomes the exit code.
 */
#include <gtest/gtest.h>

namespace vx::sql::test {
void registerPostgresEnvironment();
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    vx::sql::test::registerPostgresEnvironment();
    return RUN_ALL_TESTS();
}
