/*
 * Joins, trims and checks DOS paths as text, asking the system only for the current drive and
 * directory.
 */
#include "lib/dos/paths.h"

#include "lib/text/strings.h"
#include "platform/drives.h"

std::string JoinPath(std::string_view directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  // For a directory of slashes alone the search gives npos, and adding 1 wraps to 0, so "\" and
  // "A" make "\A".
  std::string path(directory.substr(0, directory.find_last_not_of("\\/") + 1));
  path.append("\\").append(name);
  return path;
}

std::string WithoutBackslash(std::string_view directory) {
  return std::string(directory.substr(0, directory.size() - directory.ends_with('\\')));
}

std::string CurrentPath() { return std::string{CurrentDrive(), ':'} + CurrentDir(); }

char DriveOf(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' ? UpperCase(path[0]) : CurrentDrive();
}

bool ValidFileName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.ends_with(':') || name.ends_with('\\')) return false;
  bool partHasDot = false;
  for (size_t at = 0; at < name.size(); ++at) {
    const char c = name[at], before = at > 0 ? name[at - 1] : '\0';
    // Without the cast, bytes above 127 would be negative where char is signed, and be refused
    // like control characters.
    if (static_cast<unsigned char>(c) <= ' ' || Contains("\"/*?|<>+=;,[]", c)) return false;
    if (c == ':' && (at != 1 || UpperCase(before) < 'A' || UpperCase(before) > 'Z')) return false;
    if (c == '\\' && before == '\\') return false;
    if (c == '.' && (at == 0 || before == '\\' || before == ':' || partHasDot)) return false;
    // A backslash starts a new part: "A.B\C.D" passes, while "A.B.C" fails at its second dot.
    partHasDot = c == '.' || (partHasDot && c != '\\');
  }
  return true;
}
