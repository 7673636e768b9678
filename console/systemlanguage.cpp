// SPDX-License-Identifier: MIT
// What the system tells of the reader's language, for the dialogue helpers.
#include <arithmeum/dialogue.h>
#include "platform.h"

const char* SYSTEMLANGUAGE()
{
    static char name[86]; // LOCALE_NAME_MAX_LENGTH, the longest Windows name
    DISPLAYLANGUAGE(name, sizeof name);
    return name;
}

void WAITLINE(std::string_view text)
{
    SETWAITLINE(text.data(), static_cast<uint16_t>(text.size() < UINT16_MAX ? text.size() : UINT16_MAX));
}
