#include "base/Function.h"

int noOpCallback()
{
    return 0;
}
