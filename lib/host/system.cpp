/*
 * Reads the first record of the host's constants and configuration files, checks the host's
 * version, and builds the folder and file names of its areas. ReadHostConfig gets its file name
 * from HostConfigName, and RequireHostVersion its verdict from IsSupportedVersion. No state is
 * kept between calls.
 */
#include "lib/host/system.h"

#include <algorithm>
#include <charconv>

#include "lib/dos/checked_files.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "platform/file_system.h"

HostConstantsRecord ReadHostConstants(std::string_view hostDir, CallSite open, CallSite read) {
  const File file = OpenOrFail(hostDir, "CONSTANT.EZY", Access::Read, open);
  return ReadOrFail<HostConstantsRecord>(file, 1, read);
}

bool IsSupportedVersion(const HostConstantsRecord& constants) {
  // Compared as a number made from the first four characters: "1.02" is refused and "2.00" passes.
  return NumericValue(constants.hostVersion.Whole().substr(0, 4)) >= 1.1;
}

void RequireHostVersion(const HostConstantsRecord& constants) {
  if (IsSupportedVersion(constants)) return;
  PlayTune(Tune::Refusal);
  PrintLine("■ This product requires Ezycom 1.10 or greater");
  EndProgram();
}

std::optional<std::string> HostConfigName(std::string_view hostDir) {
  for (const char* name : {"CONFIG.1", "CONFIG.EZY"}) {
    if (FileExists(JoinPath(hostDir, name))) return name;
  }
  return std::nullopt;
}

std::optional<HostConfigRecord> ReadHostConfig(std::string_view hostDir, CallSite open,
                                               CallSite read) {
  const auto name = HostConfigName(hostDir);
  if (!name) return std::nullopt;
  const File file = Labelled(OpenFile(JoinPath(hostDir, *name), Access::Read), open,
                             {std::string(hostDir), std::string(kHostConfigLabel)});
  return ReadOrFail<HostConfigRecord>(file, 1, read);
}

std::string AreaDirectory(std::string_view basePath, int64_t area) {
  // Areas count from 1, hence the subtraction: area 100 gives 99 / 100 + 1 = 1, and area 101 gives
  // 2.
  return JoinPath(basePath, "AREA" + Decimal((area - 1) / 100 + 1));
}

std::string AreaFileName(std::string_view basePath, int64_t area, std::string_view prefix,
                         std::string_view extension) {
  // Put together in one piece, with no text made on the way, as each area's files are named on
  // every run: the folder as AreaDirectory joins it, and the number in at least five digits.
  constexpr std::string_view kFolder = "AREA";
  constexpr ptrdiff_t kDigits = 5;
  char folderNumber[24], number[24];
  const std::string_view folderDigits(
      folderNumber, std::to_chars(folderNumber, std::end(folderNumber), (area - 1) / 100 + 1).ptr);
  const std::string_view digits(number, std::to_chars(number, std::end(number), area).ptr);
  // Area 7 gets four zeros. Six digits give -1, which max raises to 0; in unsigned arithmetic it
  // would wrap to a huge count.
  const size_t zeros = std::max(kDigits - std::ssize(digits), ptrdiff_t{0});
  // For an empty path or one of slashes alone, npos + 1 wraps to 0 and base is empty.
  const std::string_view base = basePath.substr(0, basePath.find_last_not_of("\\/") + 1);
  std::string name;
  name.reserve(base.size() + kFolder.size() + folderDigits.size() + prefix.size() + zeros +
               digits.size() + extension.size() + 2);
  // Tests basePath and not base, so that the root "\" keeps its separator while an empty path
  // gives a relative name.
  if (!basePath.empty()) name.append(base).append("\\");
  name.append(kFolder)
      .append(folderDigits)
      .append("\\")
      .append(prefix)
      .append(zeros, '0')
      .append(digits)
      .append(extension);
  return name;
}

std::string ColourCode(int attribute) {
  // Keeping the low eight bits holds the index below within 0 to 15. Attribute 30 gives 1 and 14,
  // so the code ends in "1E".
  const uint8_t colours = attribute;
  return "\vb" + Decimal(colours / 16) + "0123456789ABCDEF"[colours % 16];
}
