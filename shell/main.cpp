/*
 * Hands the arguments and RunShell to ProgramMain, whose result is the exit code.
 */
#include "lib/suite/program.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  return ProgramMain(argc, argv, shell::RunShell, Role::Interactive);
}
