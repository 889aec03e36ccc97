#include "lib/host/system.h"

#include "lib/dos/checked_files.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "platform/file_system.h"

HostConstantsRecord ReadHostConstants(std::string_view hostDir, CallSite open, CallSite read) {
  const File file = OpenOrFail(hostDir, "CONSTANT.EZY", Access::Read, open);
  return ReadOrFail<HostConstantsRecord>(file, 1, read);
}

bool IsSupportedVersion(const HostConstantsRecord& constants) {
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
  return JoinPath(basePath, "AREA" + Decimal((area - 1) / 100 + 1));
}

std::string AreaFileName(std::string_view basePath, int64_t area, std::string_view prefix,
                         std::string_view extension) {
  // Put together in one piece, as each area's files are named on every run.
  std::string name = AreaDirectory(basePath, area);
  const std::string number = ZeroPadded(area, 5);
  name.reserve(name.size() + 1 + prefix.size() + number.size() + extension.size());
  return name.append("\\").append(prefix).append(number).append(extension);
}

std::string ColourCode(int attribute) {
  const uint8_t colours = attribute;
  return "\vb" + Decimal(colours / 16) + "0123456789ABCDEF"[colours % 16];
}
