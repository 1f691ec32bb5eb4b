#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// Whether two texts, often too long to print whole, are the same; where they
// differ, the failure gives both sizes, the first offset at which they part,
// and a few bytes of each from there.
inline testing::AssertionResult sameText(std::string_view actual, std::string_view expected) {
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    const std::size_t common = std::min(actual.size(), expected.size());
    const std::size_t parted = static_cast<std::size_t>(
        std::mismatch(actual.begin(), actual.begin() + static_cast<std::ptrdiff_t>(common),
                      expected.begin())
            .first -
        actual.begin());
    constexpr std::size_t shown = 40;
    return testing::AssertionFailure()
           << actual.size() << " bytes where " << expected.size()
           << " were expected, parting at byte " << parted << ": "
           << testing::PrintToString(std::string(actual.substr(parted, shown))) << " where "
           << testing::PrintToString(std::string(expected.substr(parted, shown)))
           << " was expected";
}
