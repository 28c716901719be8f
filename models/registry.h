#pragma once
// Every model window of the part-stress method by its class name: the menu
// opens a window through this table, and the tests reach every window
// through it. A new window is one line here.
#include "core/partstress/menu.h"

#include <vector>

struct ModelWindow {
    const char *window; // the window's class name, as the menu's keys name it
    WindowOpener open;  // shows the window's one instance
    FormRef form;       // the instance
};

template <class T>
ModelWindow modelWindow(const char *window)
{
    return {window, &showWindow<T>, &formRef<T>};
}

const std::vector<ModelWindow> &modelWindows();

// The opener of the named window; null where it is not in the table.
WindowOpener modelWindowOpener(const char *window);
