#include "fractcalc.h"

int main()
{
    FRACTCALC();
}
