// The users who lead in one figure or another, for the statistics and filepoints screens.
#pragma once

#include <string>
#include <vector>

#include "platform/file.h"

namespace misc {

struct UserFiles {
  File users, extensions;
};

struct UserFigures {
  int32_t kbUploaded, kbDownloaded, calls, messagesPosted, filePoints;
};

using Figure = int32_t UserFigures::*;

struct RankedUser {
  std::string name;
  UserFigures figures;
  int64_t place;  // in the sorted user base, the lowest figure being 1
};

// In record order, for the users who are whole in both files.
std::vector<UserFigures> LoadUserFigures(const UserFiles& files);

// The highest first; sixteen of them, if there are as many.
std::vector<RankedUser> TopUsers(const UserFiles& files, const std::vector<UserFigures>& users,
                                 Figure figure);

}  // namespace misc
