// The running test's name, for the folders and files that belong to it alone.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace fhtest {

// "<prefix>-<suite>-<test>" (a parameterized name keeps its '/', which TempFolder turns into '_').
inline std::string TestName(std::string_view prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name(prefix);
    if (info) name += std::string("-") + info->test_suite_name() + "-" + info->name();
    return name;
}

}  // namespace fhtest
