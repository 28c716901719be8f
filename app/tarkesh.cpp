/*
 * Starts the shared program as the Tarkesh edition and adds the windows that modelWindows returns.
 */
#include "core/program.h"
#include "models/registry.h"

int main(int argc, char **argv) { return runProgram(argc, argv, Edition::Tarkesh, modelWindows()); }
