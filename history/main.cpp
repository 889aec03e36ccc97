/*
 * Entry point: runs RunHistory through ProgramMain, whose result is the exit code.
 */
#include "history/history.h"
#include "lib/suite/program.h"

int main(int argc, char** argv) { return ProgramMain(argc, argv, history::RunHistory); }
