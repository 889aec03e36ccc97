/*
 * Checks which language lines are refused, with file and line, and how the accepted ones are laid
 * out in bytes.
 */
#include "tools/language/language_source.h"

#include <gmock/gmock.h>

namespace {

TEST(LanguageSource, GivesFixedLinesAndRefusesWhatDoesNotFit) {
  LanguageSource language;
  language.Add("a", "# comment\n\n2| \xC3\x9F|\n562|" + std::string(79, 'x') + '\n');
  language.Add("b", "3|" + std::string(80, 'x') + "\n4|\xE2\x82\xAC\n2|again\n563|x\n");
  EXPECT_THAT(language.Faults(),
              testing::ElementsAre("b:1: too long", "b:2: not in code page 437", "b:3: given twice",
                                   "b:4: no valid line number"));
  const std::string bytes = language.FileBytes();
  EXPECT_EQ(bytes.size(), 562u * 81);
  EXPECT_EQ(bytes.substr(81, 81), " ß|" + std::string(76, ' ') + "\r\n");
}

}  // namespace
