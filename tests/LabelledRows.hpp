#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// A table of test cases names each row by its `label`: in the test's name and
// in failure output, instead of dumping the row's bytes. A test file takes
// PrintTo into its own namespace (`using labelledRows::PrintTo;`), where
// GoogleTest looks for it beside the row's type (by argument-dependent
// lookup, which clang-tidy does not follow, hence a NOLINT there), and names
// its rows with labelOf.
namespace labelledRows {

template <typename Row>
requires requires(const Row& row) {
    row.label;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.label;
}

inline constexpr auto labelOf = [](const auto& info) { return std::string(info.param.label); };

}  // namespace labelledRows
