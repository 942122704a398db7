#include "data/ProgramFlags.h"

std::atomic<bool> AppExiting{false};
bool YwTablesPending = false;
