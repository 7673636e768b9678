// SPDX-License-Identifier: MIT
// The typed lines of a reference dialogue as the scripted platform delivers them.
#include "dialogues.h"

std::vector<DELIVERY> TYPED(const std::vector<std::string>& lines)
{
    std::vector<DELIVERY> deliveries;
    for (const std::string& line : lines)
        deliveries.push_back({line + "\r\n"});
    return deliveries;
}
