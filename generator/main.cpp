#include "generator/generator.h"
#include "lib/suite/program.h"

int main(int argc, char** argv) { return ProgramMain(argc, argv, generator::RunGenerator); }
