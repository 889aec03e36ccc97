// How a program finds the product and host directories and its configuration.
#pragma once

#include <string>
#include <string_view>

#include "lib/suite/config.h"
#include "platform/screen.h"

enum class EnvStatus { Found, Unset, BadSyntax, BadDrive, Failed };

struct EnvDir {
  EnvStatus status;
  std::string directory;            // ends in "\" when found; empty when unset; else the name
  DosError error = DosError::None;  // of the directory test
};

// Only a directory that is not there is a status; any other failure to look is the fatal report.
EnvDir GetEnvDir(const char* name, CallSite site = {});

// The points in which the batch programs' start-ups differ.
struct StartupRules {
  Attribute refusalColour = LightRed;

  // A variable that names a missing directory gets the fatal report rather than a one-line refusal.
  bool reportsBadDirectory = false;

  // The refusal when there is no configuration file; without one, that is a fatal report.
  std::string_view noConfigMessage;

  CallSite configOpen, configRead;
};

// The directories end in "\". Each comes from its variable, else from the configuration; failing
// that, the product directory is the current one and the host's is the product's.
struct Suite {
  std::string productDir;
  std::string hostDir;
  std::string configDir;  // where the configuration was found: empty for the current directory
  ConfigRecord config;
};

// Ends the program when a variable is bad or the configuration cannot be read.
Suite StartSuite(const StartupRules& rules);
