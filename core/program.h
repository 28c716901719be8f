#pragma once
// The program's start: the layers joined, the data source opened, the
// environment window shown.
#include "core/partstress/menu.h"
#include "core/runvalues.h"

#include <vector>

// Joins the windows that open one another across the layers and rooms: the
// environment window's two methods (the first part-count step, the
// part-stress menu), the summary after the last part-count step, and the
// menu's table of model windows, which `models/` holds.
void connectWindows(const std::vector<ModelWindow> &modelWindows);

// Starts one of the two programs in a running QApplication: opens the data
// source "vokar" and shows the environment window. When the data source
// cannot be opened, shows a critical message with the driver's reason and
// what creates the data source; when its first statement (the environment
// list) fails, a critical message with the driver's reason. Either returns
// false; no window is shown.
bool startProgram(Edition which);

// main() of the two programs: joins the windows, then runs until the last
// visible window closes; exits with 1 when the start fails.
int runProgram(int argc, char **argv, Edition which, const std::vector<ModelWindow> &modelWindows);
