#pragma once
// Every model window of the part-stress method, one row each: the menu's
// list or button that opens it, its key text there, its opener and its one
// instance. The start-up hands this table to the menu, which builds its
// offers from it, and the tests reach every window through it. A new window
// is its family's declaration, its formula and one row here.
#include "core/partstress/menu.h"

#include <vector>

const std::vector<ModelWindow> &modelWindows();
