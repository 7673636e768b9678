// SPDX-License-Identifier: MIT
// The cycle check's fixture: needed by cycle_first.cpp, needing nothing.
int LEAF(int n)
{
    return n;
}
