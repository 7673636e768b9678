#include "cubesum.h"

int main()
{
    CUBESUM();
}
