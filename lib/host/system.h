// The host's constants and configuration, and the rule by which it names an area's files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "lib/dos/error_report.h"
#include "lib/dos/fields.h"

// The start of CONSTANT.EZY.
struct HostConstantsRecord {
  HostString<8> hostVersion;
  Reserved<150> reserved{};
  Le<uint16_t> messageAreaSlots;
  Le<uint16_t> maxFileAreas;
};
static_assert(sizeof(HostConstantsRecord) == 163);

// The start of CONFIG.1 or CONFIG.EZY.
struct HostConfigRecord {
  Reserved<452> reserved{};
  HostString<60> messageBasePath;
  HostString<60> fileBasePath;
};
static_assert(sizeof(HostConfigRecord) == 574);

// Sets A to D of a security level's flags. Flag 1 of a set is its lowest bit.
using FlagSets = std::array<uint8_t, 4>;

// A failure is a fatal report.
HostConstantsRecord ReadHostConstants(std::string_view hostDir, CallSite open = {},
                                      CallSite read = {});

bool IsSupportedVersion(const HostConstantsRecord& constants);

// Ends the program with a message on a host that is too old.
void RequireHostVersion(const HostConstantsRecord& constants);

// "CONFIG.1" if that exists, else "CONFIG.EZY" if that does.
std::optional<std::string> HostConfigName(std::string_view hostDir);

// How messages name whichever of the two it is.
constexpr std::string_view kHostConfigLabel = "CONFIG.<node>";

// Nothing when neither file exists; any other failure is a fatal report.
std::optional<HostConfigRecord> ReadHostConfig(std::string_view hostDir, CallSite open = {},
                                               CallSite read = {});

// AREA1 under the base path holds areas 1 to 100, AREA2 the next hundred, and so on.
std::string AreaDirectory(std::string_view basePath, int64_t area);
std::string AreaFileName(std::string_view basePath, int64_t area, std::string_view prefix,
                         std::string_view extension);

// The host's own colour sequence for its display files.
std::string ColourCode(int attribute);
