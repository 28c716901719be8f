#pragma once
// Every model window of the part-stress method by its class name: the
// start-up hands this table to the menu, which opens a window through it, and
// the tests reach every window through it. A new window is one line here.
#include "core/partstress/menu.h"

#include <vector>

template <class T>
ModelWindow modelWindow(const char *window)
{
    return {window, &showWindow<T>, &formRef<T>};
}

const std::vector<ModelWindow> &modelWindows();

// The opener of the named window; null where it is not in the table.
WindowOpener modelWindowOpener(const char *window);
