// sample_board: lays out the sample board on drive C.
#include "lib/suite/program.h"
#include "tools/board/sample.h"

int main(int argc, char** argv) {
  return ProgramMain(argc, argv, [](const std::string&) { LayOutSampleBoard(); });
}
