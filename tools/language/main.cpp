// make_language OUTPUT SOURCE...
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/language/language_source.h"

int main(int argc, char** argv) {
  LanguageSource language;
  for (int i = 2; i < argc; ++i) {
    std::ostringstream source;
    // Inserting no characters at all sets the stream's fail state, so an empty source stops here
    // just like a missing one.
    if (!(source << std::ifstream(argv[i]).rdbuf())) {
      std::cerr << argv[i] << ": cannot be read\n";
      return 1;
    }
    language.Add(argv[i], source.str());
  }
  for (const std::string& fault : language.Faults()) std::cerr << fault << '\n';
  // Comes before the output is opened, so that faulty sources leave an existing file as it was.
  if (argc < 2 || !language.Faults().empty()) return 1;
  return std::ofstream(argv[1], std::ios::binary) << language.FileBytes() << std::flush ? 0 : 1;
}
