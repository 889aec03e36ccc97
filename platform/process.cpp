#include "platform/process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/code_page.h"
#include "platform/drives.h"
#include "platform/native_path.h"

namespace {

intptr_t StackPosition() { return reinterpret_cast<intptr_t>(__builtin_frame_address(0)); }

const intptr_t stackStart = StackPosition();

int64_t Limit(int resource) {
  rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
  getrlimit(resource, &limit);
  return std::min<rlim_t>(limit.rlim_cur, INT64_MAX / 2);
}

}  // namespace

std::string StartProcess(int argc, char** argv) {
  // Were we started with a standard stream closed, a data file would get its number and with it
  // our messages.
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDWR);
  }
  // Neither a file size limit nor a closed pipe may stop us in the middle of a board's files.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  MountDrives();

  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + FromUtf8(argv[i]);
  return commandLine;
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? FromUtf8(value) : "";
}

std::string ProgramPath() {
  std::error_code error;
  return ToDosPath(std::filesystem::read_symlink("/proc/self/exe", error));
}

int64_t FreeStack() {
  return std::max<int64_t>(0, Limit(RLIMIT_STACK) - std::abs(stackStart - StackPosition()));
}

int64_t FreeMemory() {
  const int64_t unused = int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
  return std::min({unused, Limit(RLIMIT_AS), Limit(RLIMIT_DATA)});
}
