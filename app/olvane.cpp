/*
 * Starts the shared program as the Olvane edition with the command line and returns its exit
 * status.
 */
#include "core/program.h"

int main(int argc, char **argv) { return runProgram(argc, argv, Edition::Olvane); }
