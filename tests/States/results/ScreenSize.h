#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace results_test {

// A screen size to run a test at, named "800x480" in the test's name and its messages.
struct ScreenSize {
    int width;
    int height;
};

inline std::string nameOf(const ScreenSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

inline void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << nameOf(size);
}

// For INSTANTIATE_TEST_SUITE_P's naming argument.
inline std::string sizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return nameOf(info.param);
}

}  // namespace results_test
