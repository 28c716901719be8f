#include "core/methods.h"

void openPartCountMethod() {}

void openPartStressMethod() {}
