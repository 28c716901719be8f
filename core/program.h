#pragma once
#include "core/runvalues.h"

// Starts one of the two programs in a running QApplication: opens the data
// source "vokar" and shows the environment window. When the data source
// cannot be opened, or its first statement (the environment list) fails,
// shows a critical message with the driver's reason and returns false; no
// window is shown.
bool startProgram(Edition which);

// main() of the two programs: runs until the last visible window closes;
// exits with 1 when the start fails.
int runProgram(int argc, char **argv, Edition which);
