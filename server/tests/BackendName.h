#pragma once
// The backend's name in the names of the tests that run on each ("…/SQLite", "…/PostgreSQL").

#include "server/core/dialect/SqlDialect.h"

#include <gtest/gtest.h>

#include <string>

inline std::string backendName(const ::testing::TestParamInfo<vx::sql::Backend> &info)
{
    return info.param == vx::sql::Backend::SQLite ? "SQLite" : "PostgreSQL";
}
