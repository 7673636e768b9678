#include "digisort.h"

int main()
{
    DIGISORT();
}
