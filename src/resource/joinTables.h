#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace resource {

// One table of the rows of the first, then those of the second; usable at compile time, so a table
// can be a list of its own rows followed by rows taken from another.
template <class Row, std::size_t First, std::size_t Second>
constexpr std::array<Row, First + Second> joinTables(const std::array<Row, First>& first,
                                                     const std::array<Row, Second>& second) {
    std::array<Row, First + Second> joined{};
    std::ranges::copy(second, std::ranges::copy(first, joined.begin()).out);
    return joined;
}

}  // namespace resource
