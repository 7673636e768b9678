#include "mirrorword.h"

int main()
{
    MIRRORWORD();
}
