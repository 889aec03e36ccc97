#include "lib/suite/program.h"
#include "misc/maintenance.h"

int main(int argc, char** argv) { return ProgramMain(argc, argv, misc::RunMaintenance); }
