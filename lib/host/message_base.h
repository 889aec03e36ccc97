// The host's message areas and network addresses.
#pragma once

#include "lib/host/system.h"

// Zone 0 marks an empty entry.
struct NetAddress {
  Le<uint16_t> zone, net, node, point;
};

// The host's own addresses, further on in CONSTANT.EZY.
using AkaTable = std::array<NetAddress, 32>;
constexpr int kAkaTableOffset = 423;
static_assert(sizeof(AkaTable) == 256);

// One echomail link in ECHOMGR.EZY.
struct EchoManagerRecord {
  NetAddress linkAddress;
  Reserved<184> reserved{};
};
static_assert(sizeof(EchoManagerRecord) == 192);

// Unlike the suite's own bit sets, these count their entries from 1 and from the lowest bit.
inline int64_t BitOfAddressEntry(int entry) { return (entry - 1) ^ 7; }
inline bool HasAddressEntry(std::span<const uint8_t> mask, int entry) {
  return GetBit(mask, BitOfAddressEntry(entry));
}
inline void SetAddressEntry(std::span<uint8_t> mask, int entry, bool on) {
  SetBit(mask, BitOfAddressEntry(entry), on);
}

enum AreaType : uint8_t { kLocal, kNetmail, kEchomail, kPassthru, kWaitthru, kAllmail };

constexpr std::array<std::string_view, 6> kAreaTypes = {"Local   ", "Netmail ", "Echomail",
                                                        "Passthru", "Waitthru", "Allmail "};
constexpr std::array<std::string_view, 3> kPrivacyModes = {"Public        ", "Private       ",
                                                           "Public/Private"};

// One slot in MESSAGES.EZY. A slot without a name is unused.
struct MessageAreaRecord {
  HostString<30> areaName;
  HostString<75> upperText;
  HostString<12> shortText;
  uint8_t areaType = kLocal;
  uint8_t privacyMode = 0;
  uint8_t areaFlags = 0;
  uint8_t areaFlags2 = 0;
  Reserved<1> reserved1{};
  uint8_t byteValueA = 0;
  uint8_t byteValueB = 0;
  Le<int16_t> maxMessages;
  Le<uint16_t> wordValue;
  Le<uint16_t> readSecurity;
  FlagSets readFlags{};
  Reserved<4> reserved2{};
  Le<uint16_t> writeSecurity;
  FlagSets writeFlags{};
  Reserved<4> reserved3{};
  Le<uint16_t> thirdSecurity;
  FlagSets thirdFlags{};
  Reserved<4> reserved4{};
  uint8_t byteValueC = 0;
  HostString<50> longText;
  uint8_t akaIndex = 0;
  std::array<uint8_t, 4> seenByMask{};
  char managerGroup = 0;
  char areaGroup = 0;
  Reserved<3> reserved5{};
  uint8_t uplinkIndex = 0;
  std::array<uint8_t, 16> exportMask{};
  Reserved<32> reserved6{};
};
static_assert(sizeof(MessageAreaRecord) == 272);

// One message in an area's header file.
struct MessageHeaderRecord {
  Reserved<37> reserved1{};
  Le<int32_t> headerValue;
  Reserved<145> reserved2{};
};
static_assert(sizeof(MessageHeaderRecord) == 186);

inline std::string MessageHeaderFileName(std::string_view messageBasePath, int64_t area) {
  return AreaFileName(messageBasePath, area, "MH", ".BBS");
}
