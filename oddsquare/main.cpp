#include "oddsquare.h"

int main()
{
    ODDSQUARE();
}
