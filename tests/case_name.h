// SPDX-License-Identifier: MIT
// GoogleTest names for the cases of a table, so that listings show a case by its name.
#pragma once
#include <string>
#include <type_traits>

// The name generator for INSTANTIATE_TEST_SUITE_P: a case's own NAME, or
// for a range of numbers the number itself.
struct CASENAME {
    template <class INFO>
    std::string operator()(const INFO& info) const
    {
        if constexpr (std::is_integral_v<std::decay_t<decltype(info.param)>>)
            return std::to_string(info.param);
        else
            return std::string(info.param.NAME);
    }
};
