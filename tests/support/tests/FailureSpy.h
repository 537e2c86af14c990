#pragma once
// Collects the failures the harness reports while it is alive, instead of failing the test,
// so tests can check that the harness fails when it should and what it says.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class FailureSpy {
public:
    FailureSpy()
        : reporter_(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                    &results_)
    {
    }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> list;
        for (int i = 0; i < results_.size(); ++i)
            list.push_back(results_.GetTestPartResult(i).message());
        return list;
    }
    int count() const { return results_.size(); }
    std::string all() const
    {
        std::string text;
        for (const auto &message : messages())
            text += message + "\n";
        return text;
    }

private:
    ::testing::TestPartResultArray results_;
    ::testing::ScopedFakeTestPartResultReporter reporter_;
};
