// SPDX-License-Identifier: MIT
// The cycle check's fixture: this object and cycle_first.cpp need each other.
int FIRST(int n);

int SECOND(int n)
{
    return FIRST(n);
}
