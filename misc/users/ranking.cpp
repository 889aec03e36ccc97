#include "misc/users/ranking.h"

#include "lib/host/users.h"
#include "misc/common.h"

namespace misc {
namespace {

constexpr size_t kUsersShown = 16;

struct Entry {
  int32_t figure;
  uint32_t user;
};

// A Shell sort with halving gaps. The order in which it leaves equal figures shows on the screens,
// so another sort, or other gaps, would change who is ahead.
void SortAscending(std::vector<Entry>& entries) {
  for (size_t gap = entries.size() / 2; gap > 0; gap /= 2) {
    for (size_t i = gap; i < entries.size(); ++i) {
      const Entry entry = entries[i];
      size_t at = i;
      for (; at >= gap && entries[at - gap].figure > entry.figure; at -= gap) {
        entries[at] = entries[at - gap];
      }
      entries[at] = entry;
    }
  }
}

}  // namespace

std::vector<UserFigures> LoadUserFigures(const UserFiles& files) {
  const size_t named = WholeRecordCount<UserRecord>(files.users);
  std::vector<UserFigures> users;
  ForEachRecord<UserExtRecord>(files.extensions, [&](const UserExtRecord& user) {
    if (users.size() == named) return;
    // The host counts in 16 bits without a sign: 65,535 filepoints are the most, not -1.
    users.push_back(
        {user.kbUploaded, user.kbDownloaded, user.calls, user.messagesPosted, user.filePoints});
  });
  return users;
}

std::vector<RankedUser> TopUsers(const UserFiles& files, const std::vector<UserFigures>& users,
                                 Figure figure) {
  std::vector<Entry> entries;
  entries.reserve(users.size());
  for (uint32_t user = 0; user < users.size(); ++user)
    entries.push_back({users[user].*figure, user});
  SortAscending(entries);

  std::vector<RankedUser> top;
  for (int64_t place = entries.size(); place > 0 && top.size() < kUsersShown; --place) {
    const uint32_t user = entries[place - 1].user;
    top.push_back(
        {ReadOrFail<UserRecord>(files.users, user + 1).userName.Text(), users[user], place});
  }
  return top;
}

}  // namespace misc
