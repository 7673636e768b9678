// SPDX-License-Identifier: MIT
// The cycle check's fixture: this object and cycle_second.cpp need each other.
int SECOND(int n);
int LEAF(int n);

int FIRST(int n)
{
    return n > 0 ? SECOND(n - 1) : LEAF(n);
}
