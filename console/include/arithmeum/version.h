// SPDX-License-Identifier: MIT
// The version of the console library a program is compiled against, for a
// program that needs a feature of a later release to test it in #if. A
// test keeps it equal to the project's version.
#pragma once

#define ARITHMEUM_CONSOLE_VERSION_MAJOR 2
#define ARITHMEUM_CONSOLE_VERSION_MINOR 0
#define ARITHMEUM_CONSOLE_VERSION_PATCH 0
