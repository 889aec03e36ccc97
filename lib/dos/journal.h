// A journal: one note, on the disk whole before the changes that it announces begin, from which the
// next start finishes changes that were stopped. It is held while they run, so that another shell's
// program, opened meanwhile, leaves them to their own shell.
#pragma once

#include <optional>

#include "lib/dos/checked_files.h"

// Refused with error 58 while another journal of the name is there. A failure is a fatal report,
// after which no journal is left, since nothing it announces has begun.
File WriteJournal(std::string_view directory, std::string_view name, std::string_view bytes,
                  CallSite site);

// Nothing when there is none, or when another program holds it and we are not to wait. One that
// its holder deletes while we wait is none.
std::optional<File> HoldJournal(std::string_view directory, std::string_view name, CallSite site,
                                WhenBusy whenBusy = WhenBusy::Fail);

// Lets go of the journal and deletes it.
void ForgetJournal(std::string_view directory, std::string_view name, File& journal, CallSite site);
