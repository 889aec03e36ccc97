/*
 * Runs the DOS-style file layer against real files and compares its DosError results, contents and
 * directory entries with what DOS programs expect. Tests make files either through the layer or
 * behind its back with native calls, so that its idea of a folder is checked against a disk that
 * others change. Failures and races come from FailOn or a seam.beforeFileOperation hook, which
 * stays in force until replaced or cleared, so a test clears it before it expects plain success.
 * Conflicts with other programs are played by forked children, native locks and leases.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "lib/dos/paths.h"
#include "platform/child.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/replacement.h"
#include "tests/support/board_test.h"

namespace {

namespace fs = std::filesystem;

class Files : public BoardTest {
 protected:
  // Behind the layer's back, as another program would.
  void Put(const std::string& path, const std::string& bytes) {
    // Parents are made first, so a test may name a folder that is not there yet. The unnamed
    // stream closes at the end of its statement, so the bytes are written before the next line
    // looks, and a file already there is emptied first.
    fs::create_directories(Native(path).parent_path());
    std::ofstream(Native(path)) << bytes;
  }

  // Reads the exact spelling on disk, without the layer's matching. A file that cannot be opened
  // gives an empty string, so a missing file looks like an empty one here.
  std::string ReadNative(const std::string& path) const {
    std::ifstream file(Native(path));
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

// Two entries that differ only in case show that an exact spelling wins over any other match:
// doom.zip gives "lower" and Doom.zip gives "mixed". More ".." than there are levels stop at the
// root, and Ü matches ü just as plain letters match.
TEST_F(Files, AreFoundWhateverTheirCaseAndSeparators) {
  Put("Files/Games/Doom.zip", "mixed");
  Put("Files/Games/doom.zip", "lower");
  Put("Files/" + ToUtf8("müller.txt"), "accent");
  // Lies above the directory that stands for C:, so only a path that climbs out of the drive could
  // reach it.
  Put("../outside", "secret");
  const struct {
    const char *path, *bytes;
  } cases[] = {
      {"c:\\FILES\\games\\doom.zip", "lower"},
      {"\\files//GAMES/Doom.zip", "mixed"},
      {"..\\..\\..\\files\\MÜLLER.TXT", "accent"},
      {"C:..\\Files\\.\\Games\\doom.zip", "lower"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.path), c.bytes) << c.path;

  // A missing last part is FileNotFound, while a missing folder, or a file used as one, is
  // PathNotFound. The name with a NUL in it needs its length of 13 spelt out (11 + 1 + 1), because
  // a plain literal would end at the NUL and name the real file.
  const struct {
    std::string path;
    DosError error;
  } failures[] = {
      {"..\\..\\outside", DosError::FileNotFound},
      {"NOWHERE\\A", DosError::PathNotFound},
      {"ORVANTA.CFG\\A", DosError::PathNotFound},
      {"Q:\\A", DosError::InvalidDrive},
      {"", DosError::BadFilename},
      {std::string(65, 'A'), DosError::BadFilename},
      {std::string("ORVANTA.CFG\0x", 13), DosError::BadFilename},
      {"ORVANTA.*", DosError::BadFilename},
      {"\\FILES", DosError::AccessDenied},
  };
  for (const auto& c : failures)
    EXPECT_EQ(OpenFile(c.path, Access::Read).Error(), c.error) << c.path;
}

// Files are mostly opened one after another from one folder, which is then taken apart once. A
// change of directory or drive moves it, and a name is still refused as in any other path.
TEST_F(Files, FollowTheCurrentDirectoryAndDriveFromOneFolderToTheNext) {
  // Both files answer to ONE\A, the second once ONE is the current directory, so a folder
  // remembered by its text alone would give the wrong one.
  Put("ORVANTA/ONE/A", "one");
  Put("ORVANTA/ONE/ONE/A", "inner");
  std::ofstream(AddDrive('E') / "A") << "drive E";
  EXPECT_EQ(Read("ONE\\A"), "one");
  EXPECT_FALSE(Failed(ChangeDir("ONE")));
  EXPECT_EQ(Read("ONE\\A"), "inner");
  Put("A", "drive C");
  EXPECT_EQ(Read("\\A"), "drive C");
  // The root folder was used just before, and the colon must still be refused rather than be taken
  // as part of a file name.
  EXPECT_EQ(OpenFile("\\:A", Access::Read).Error(), DosError::InvalidDrive);
  EXPECT_FALSE(Failed(ChangeDrive('E')));
  EXPECT_EQ(Read("\\A"), "drive E");

  EXPECT_FALSE(Failed(ChangeDrive('C')));
  // Uses the folder once successfully, so that the bad names below follow a good one from the same
  // place. The 60 letters make a path of 73 characters with the 13 of the folder in front.
  EXPECT_EQ(Read("\\ORVANTA\\ONE\\A"), "one");
  const struct {
    std::string path;
    DosError error;
  } failures[] = {
      {"\\ORVANTA\\ONE\\A*", DosError::BadFilename},
      {"\\ORVANTA\\ONE\\" + std::string(60, 'A'), DosError::BadFilename},
      {"\\ORVANTA\\ONE\\B", DosError::FileNotFound},
  };
  for (const auto& c : failures)
    EXPECT_EQ(OpenFile(c.path, Access::Read).Error(), c.error) << c.path;
}

// A name that matches an entry in another case works on that entry and leaves its spelling alone.
// Only a name that matches nothing is created, in upper case whatever the caller wrote.
TEST_F(Files, KeepTheirSpellingAndNewOnesAreUpperCase) {
  Put("ORVANTA/News.txt", "old");
  EXPECT_FALSE(Failed(CreateEmptyFile("NEWS.TXT")));
  EXPECT_FALSE(Failed(ReplaceFile("news.TXT", "new")));
  EXPECT_FALSE(Failed(CreateEmptyFile("OrvOver.Ans")));
  EXPECT_EQ(fs::file_size(Native("ORVANTA/News.txt")), 3u);
  EXPECT_FALSE(fs::exists(Native("ORVANTA/NEWS.TXT")));
  EXPECT_TRUE(fs::exists(Native("ORVANTA/ORVOVER.ANS")));
  // The target is on disk as News.txt, so a rename that compared exact spellings would miss the
  // clash and leave two entries for one DOS name.
  EXPECT_EQ(RenameFile("ORVOVER.ANS", "NEWS.TXT"), DosError::FileAlreadyExists);
}

TEST_F(Files, LookUpsSeeWhatOthersDoAtOnce) {
  // Enough rounds for the folder to go from being scanned to being watched, to be let go, and to
  // be watched again.
  for (int round = 0; round < 50; ++round) {
    if (round == 25) StopWatchingFolders();
    const std::string number = Decimal(round);
    // Asked before the name exists, so that a "missing" kept from this look-up would show as wrong
    // after Put.
    EXPECT_FALSE(FileExists("NEW" + number));
    EXPECT_FALSE(Failed(CreateEmptyFile("OURS" + number)));
    Put("ORVANTA/New" + number, "x");
    EXPECT_TRUE(FileExists("NEW" + number));
    // Opened or created, the name stands for the entry there in its other spelling.
    auto opened = OpenOrCreateFile("NEW" + number);
    ASSERT_TRUE(opened) << number;
    // Writing starts at the beginning of the file, so "y" takes the place of the single "x" and
    // the content shows which entry was opened.
    EXPECT_FALSE(Failed(opened->WriteString("y")));
    EXPECT_FALSE(Failed(opened->CloseFile()));
    EXPECT_EQ(ReadNative("ORVANTA/New" + number), "y") << number;
    EXPECT_FALSE(fs::exists(Native("ORVANTA/NEW" + number))) << number;
    // Renamed natively, so both the loss of the old name and the arrival of the new one must be
    // noticed without any call to the layer. The delete then clears the entry, and a round leaves
    // only its OURS file.
    fs::rename(Native("ORVANTA/New" + number), Native("ORVANTA/Old" + number));
    EXPECT_FALSE(FileExists("NEW" + number));
    EXPECT_FALSE(Failed(DeleteFile("OLD" + number)));
  }
}

// A name with several spellings on disk, none of them its own, stands for the first in byte order,
// also as others add and remove spellings in a folder that is watched.
TEST_F(Files, ANameStandsForTheFirstOfItsOtherSpellings) {
  // Repeated look-ups in one folder come first, so that the spellings below change after it has
  // been looked at often enough to be watched.
  for (int round = 0; round < 10; ++round) EXPECT_FALSE(FileExists("NONE" + Decimal(round)));
  Put("ORVANTA/mIX", "mIX");
  Put("ORVANTA/miX", "miX");
  // No entry is spelt MIX, so byte order decides. "I" (0x49) comes before "i" (0x69), which puts
  // mIX before miX, and MiX goes before both because "M" (0x4D) is below "m" (0x6D).
  EXPECT_EQ(Read("MIX"), "mIX");
  // An exact spelling stands for itself, even when another one comes first in byte order.
  EXPECT_EQ(Read("miX"), "miX");
  Put("ORVANTA/MiX", "MiX");
  EXPECT_EQ(Read("MIX"), "MiX");
  // Takes away the current first choice and the next one, so the answer must move on to the
  // spelling that is left.
  fs::remove(Native("ORVANTA/MiX"));
  fs::remove(Native("ORVANTA/mIX"));
  EXPECT_EQ(Read("MIX"), "miX");
  fs::remove(Native("ORVANTA/miX"));
  EXPECT_EQ(OpenFile("MIX", Access::Read).Error(), DosError::FileNotFound);
}

TEST_F(Files, LookUpsHoldInMoreFoldersThanAreRemembered) {
  for (int visit = 0; visit < 80; ++visit) {
    // Forty folders are visited twice in turn, so visits 0 and 40 both use DIR0 with 39 others
    // between them. The file numbers go on counting (0 to 9, then 400 to 409), so the second visit
    // asks for names that an old listing cannot hold.
    const std::string folder = "DIR" + Decimal(visit % 40);
    fs::create_directories(Native(folder));
    for (int file = 0; file < 10; ++file) {
      const std::string number = Decimal(visit * 10 + file);
      Put(folder + "/New" + number, "x");
      EXPECT_TRUE(FileExists("C:\\" + folder + "\\NEW" + number)) << number;
    }
  }
}

TEST_F(Files, MatchWildcardsAndProgramNames) {
  Put("EZY/orvmisc", "program");
  Put("EZY/OrvHist", "program");
  Put("EZY/Config.1", "1");
  for (const char* found :
       {"ORVMISC.*", "ORVMISC.EXE", "orvhist.exe", "config.*", "CONFIG.???", "C*.1", "*"}) {
    EXPECT_TRUE(FileExists(JoinPath("C:\\EZY", found))) << found;
  }
  // Without a dot a pattern asks for a name without extension, so C* does not find Config.1,
  // although C*.1 does.
  for (const char* missing : {"ORVANTA.EXE", "CONFIG", "CONFIG.E*", "C*", ""}) {
    EXPECT_FALSE(FileExists(JoinPath("C:\\EZY", missing))) << missing;
  }
}

// A look-up that could not be made must hand on its own error. If it were taken for "missing", a
// caller could create over a file that is there, and if taken for "there", it could rely on one
// that is not.
TEST_F(Files, ALookUpThatFailsIsNeitherThereNorMissing) {
  Put("EZY/Config.1", "1");
  Put("ORVANTA/Games/a", "x");
  Put("elsewhere/real", "old");
  fs::create_symlink(Native("elsewhere/real"), Native("ORVANTA/LINKED"));
  Put("ORVANTA/ORVANTA.NOW", "");
  Put("ORVANTA/ORVCLEAN.JNL", "");
  const struct {
    FileOperation failing;
    const char* pathEnd;
    std::function<DosError()> lookUp;
  } cases[] = {
      {FileOperation::Stat, "CONFIG.1", [] { return LookUpFile("C:\\EZY\\CONFIG.1").Error(); }},
      {FileOperation::DirRead, "EZY", [] { return LookUpFile("C:\\EZY\\CONFIG.*").Error(); }},
      {FileOperation::Stat, "NONE", [] { return LookUpName("NONE").Error(); }},
      {FileOperation::Stat, "GAMES", [] { return DirExists("GAMES"); }},
      {FileOperation::Stat, "GAMES\\A", [] { return OpenFile("GAMES\\A", Access::Read).Error(); }},
      {FileOperation::Stat, "A", [] { return LeadToOneFile("A", "B").Error(); }},
      {FileOperation::Stat, "ORVANTA.CFG",
       [] { return OpenFile("ORVANTA.CFG", Access::Read)->FileLength().Error(); }},
      {FileOperation::Stat, "LINKED", [] { return ReplaceFile("LINKED", "new"); }},
      {FileOperation::Stat, "ORVANTA.NOW", [] { return CreateEmptyFile("ORVANTA.NOW"); }},
      {FileOperation::Stat, "ORVCLEAN.JNL",
       [] { return OpenOrCreateOwnFile("ORVCLEAN.JNL").Error(); }},
  };
  // AccessDenied is tried as well as a device error because the layer also gives it for ordinary
  // refusals and might translate it on the way.
  for (DosError error : {DosError::DeviceIoError, DosError::AccessDenied}) {
    for (const auto& c : cases) {
      FailOn(c.failing, c.pathEnd, error);
      EXPECT_EQ(c.lookUp(), error) << c.pathEnd;
    }
  }
  seam.beforeFileOperation = {};
  // The same calls succeed without a fault, which shows that the errors above came from the
  // injected failure and not from the set-up. That includes the look-up of NONE, since a missing
  // name is an answer and no error.
  for (const auto& c : cases) EXPECT_FALSE(Failed(c.lookUp())) << c.pathEnd;
  EXPECT_EQ(*LookUpFile("C:\\EZY\\CONFIG.*"), Presence::There);
  EXPECT_EQ(*LookUpName("NONE"), Presence::Missing);
  // A missing folder and an unknown drive also mean Missing, so callers need no separate check of
  // the path in front.
  EXPECT_EQ(*LookUpName("NONE\\A"), Presence::Missing);
  EXPECT_EQ(*LookUpName("Q:\\A"), Presence::Missing);
  EXPECT_EQ(*LookUpFile("GAMES"), Presence::Missing);  // a directory is no file
  EXPECT_EQ(*LookUpName("GAMES"), Presence::There);
}

TEST_F(Files, TheCurrentDriveIsTheDeepestThatHoldsTheWorkingDirectory) {
  fs::create_directories(Native("bbs/door/lord"));
  fs::current_path(Native("bbs/door/lord"));
  // E: now lies inside C:, so the working directory can be named on either drive, as
  // C:\BBS\DOOR\LORD or E:\DOOR\LORD. The longer root must win.
  SetVariable("ORVANTA_DRIVE_E", Native("bbs"));
  // Drives are worked out from the variables and the working directory at this call, so it has to
  // follow each change of them.
  MountDrives();
  EXPECT_EQ(CurrentPath(), "E:\\DOOR\\LORD");
  EXPECT_EQ(DirExists("E:DOOR"), DosError::None);
  EXPECT_EQ(DirExists("C:DOOR"), DosError::PathNotFound);
  EXPECT_EQ(ChangeDrive('q'), DosError::InvalidDrive);

  // The root lies outside bbs, so E: can no longer name it and C: is the only choice.
  fs::current_path(root);
  MountDrives();
  EXPECT_EQ(CurrentPath(), "C:\\");

  // With no variable the working directory is C:\, also for a child that starts further down.
  SetVariable("ORVANTA_DRIVE_C", "");
  SetVariable("ORVANTA_DRIVE_E", "");
  fs::current_path(Native("bbs"));
  MountDrives();
  EXPECT_FALSE(Failed(ChangeDir("DOOR")));
  // The shell starts in bbs/door, yet the variable it inherits must still name bbs, or a child
  // would take its own start directory for C:\. Its exit code 3 comes back as the result.
  EXPECT_EQ(*RunChild({"/bin/sh"}, {"-c", "printf %s \"$ORVANTA_DRIVE_C\" >seen; exit 3"}), 3);
  EXPECT_EQ(Read("C:\\DOOR\\SEEN"), Native("bbs"));
  // A program that cannot be started is an error, kept apart from any exit code that a child could
  // return.
  EXPECT_EQ(RunChild({"/no/such/program"}, {}).Error(), DosError::FileNotFound);
}

TEST_F(Files, ReadOnlyOnesAreNeverChanged) {
  Write("A", "keep");
  Write("B", "other");
  // The name is relative because the process itself works in the ORVANTA directory, where the
  // layer has just created the file.
  fs::permissions("A", fs::perms::owner_read);
  // Whatever makes a file or directory of the name says that the name is read-only.
  const struct {
    const char* what;
    DosError error, expected;
  } cases[] = {
      {"open", OpenFileRW("A").Error(), DosError::AccessDenied},
      {"create", CreateEmptyFile("A"), DosError::ReadOnlyConflict},
      {"rewrite", OpenToRewrite("A").Error(), DosError::ReadOnlyConflict},
      {"delete", DeleteFile("A"), DosError::AccessDenied},
      {"replace", ReplaceFile("A", "new"), DosError::ReadOnlyConflict},
      {"copy", CopyFile("B", "A"), DosError::ReadOnlyConflict},
      {"append", OpenForAppending("A").Error(), DosError::AccessDenied},
      {"make directory", MakeDir("A"), DosError::ReadOnlyConflict},
  };
  // The calls were already made, in order, while the table was filled, so this loop only compares.
  // Each ran against the file as the ones before had left it.
  for (const auto& c : cases) EXPECT_EQ(c.error, c.expected) << c.what;
  EXPECT_EQ(Read("A"), "keep");
}

TEST_F(Files, ARefusedCreateSaysWhetherTheNameIsThere) {
  // Refused where nothing has the name, the directory would take no more; a name that is there and
  // may be written stays refused.
  fs::create_directory(Native("ORVANTA/SUB"));
  // SUB exists and may be written, so the refusal is reported as it came and becomes neither
  // ReadOnlyConflict nor DirectoryFull.
  EXPECT_EQ(MakeDir("SUB"), DosError::AccessDenied);
  // The same AccessDenied from the system becomes DirectoryFull once the layer finds that nothing
  // has the name. Each way of creating a file must make that check.
  FailOn(FileOperation::Create, "NEW", DosError::AccessDenied);
  EXPECT_EQ(CreateEmptyFile("NEW"), DosError::DirectoryFull);
  EXPECT_EQ(CopyFile("ORVANTA.CFG", "NEW"), DosError::DirectoryFull);
  EXPECT_EQ(OpenOrCreateFile("NEW").Error(), DosError::DirectoryFull);
  EXPECT_EQ(OpenForAppending("NEW").Error(), DosError::DirectoryFull);
  EXPECT_EQ(OpenToRewrite("NEW").Error(), DosError::DirectoryFull);
  FailOn(FileOperation::MakeDir, "NEW", DosError::AccessDenied);
  EXPECT_EQ(MakeDir("NEW"), DosError::DirectoryFull);
  // Only a refusal of access is translated; an error that already says what happened passes
  // through unchanged.
  FailOn(FileOperation::Create, "NEW", DosError::DiskFull);
  EXPECT_EQ(CreateEmptyFile("NEW"), DosError::DiskFull);
  EXPECT_FALSE(fs::exists(Native("ORVANTA/NEW")));
}

TEST_F(Files, SharingModesHoldWhileAFileIsOpen) {
  Write("A", "x");
  // An open is refused when either side denies what the other one does. In the third case the
  // second open denies writing while the first may write, so it fails; in the fourth the first
  // only reads, so the same denial is harmless.
  const struct {
    Access first;
    Sharing firstDenies;
    Access second;
    Sharing secondDenies;
    bool refused;
  } cases[] = {
      {Access::ReadWrite, Sharing::DenyWrite, Access::Read, Sharing::DenyNone, false},
      {Access::ReadWrite, Sharing::DenyWrite, Access::Write, Sharing::Compatibility, true},
      {Access::ReadWrite, Sharing::DenyNone, Access::Read, Sharing::DenyWrite, true},
      {Access::Read, Sharing::DenyNone, Access::ReadWrite, Sharing::DenyWrite, false},
      {Access::Read, Sharing::DenyWrite, Access::Read, Sharing::DenyWrite, false},
      {Access::Read, Sharing::DenyWrite, Access::ReadWrite, Sharing::DenyNone, true},
      {Access::ReadWrite, Sharing::Compatibility, Access::ReadWrite, Sharing::Compatibility, false},
  };
  for (const auto& c : cases) {
    // The first file is held for one turn of the loop only, so that its mode cannot affect the
    // next case.
    const auto first = OpenFile("A", c.first, c.firstDenies);
    ASSERT_TRUE(first) << DosErrorCode(first.Error());
    EXPECT_EQ(OpenFile("A", c.second, c.secondDenies).Error(),
              c.refused ? DosError::SharingConflict : DosError::None);
  }
  // Denying writes also keeps others from deleting or emptying the file, while a plain read still
  // gets through.
  const auto held = OpenFile("A", Access::Read, Sharing::DenyWrite);
  EXPECT_EQ(DeleteFile("A"), DosError::SharingConflict);
  EXPECT_EQ(CreateEmptyFile("A"), DosError::SharingConflict);
  EXPECT_EQ(Read("A"), "x");
}

// Another program's record lock that reaches from the data into the modes' marks hides none of
// them.
TEST_F(Files, SharingModesHoldBesideAnotherProgramsRecordLock) {
  Write("A", "x");
  // Opened natively, so this descriptor leaves no sharing mark of its own and stands for a program
  // that knows nothing of the layer.
  const int other = open(Native("ORVANTA/A").c_str(), O_RDWR);
  // A length of 2^62 + 1 from byte 0 covers byte 2^62 as well, beyond any real data. The members
  // not named are zero, which an open file description lock requires of l_pid.
  struct flock lock = {
      .l_type = F_RDLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = (off_t{1} << 62) + 1};
  // This kind of lock belongs to the open file, not to the process, so it conflicts with the
  // layer's own locks although both are in one process. An ordinary record lock here would play
  // another program only if it were taken in another process.
  ASSERT_EQ(fcntl(other, F_OFD_SETLK, &lock), 0);
  const auto writer = OpenFile("A", Access::ReadWrite);
  // The writer's mark must be found behind the foreign lock. The plain read after it must succeed,
  // so the foreign lock may not be taken for a mark either.
  EXPECT_EQ(OpenFile("A", Access::Read, Sharing::DenyWrite).Error(), DosError::SharingConflict);
  EXPECT_EQ(OpenFile("A", Access::Read).Error(), DosError::None);
  close(other);
}

// A file server that lends a file to its clients holds a lease on it, and lets go when asked.
TEST_F(Files, OneThatAFileServerHoldsIsOpenedOnceTheServerLetsGo) {
  Write("A", "x");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t server = fork();
  if (server == 0) {
    // Static, because the signal handler may capture nothing and still needs the descriptor.
    static int lent = open(Native("ORVANTA/A").c_str(), O_RDONLY);
    // The kernel sends SIGIO to the holder when another open conflicts with the lease, and makes
    // that open wait until the lease is given up.
    std::signal(SIGIO, [](int) { fcntl(lent, F_SETLEASE, F_UNLCK); });
    const char leased = fcntl(lent, F_SETLEASE, F_RDLCK) == 0;
    // The byte goes out only after the lease was tried, so the parent cannot open too early. The
    // signal cuts the sleep short; without one it bounds how long the child lives.
    if (write(ready[1], &leased, 1) == 1) sleep(10);
    _exit(0);
  }
  char leased = 0;
  ASSERT_EQ(read(ready[0], &leased, 1), 1);
  // Opening for writing is what breaks a read lease; opening for reading would not disturb it.
  const DosError opened = leased ? OpenFile("A", Access::Write).Error() : DosError::None;
  // The child is stopped and reaped before anything is checked or skipped, so it is not left
  // behind on any of the ways out below.
  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);
  for (int end : ready) close(end);
  if (!leased) GTEST_SKIP() << "this file system lends no leases";
  EXPECT_EQ(opened, DosError::None);
}

TEST_F(Files, AShortReadLeavesTheRecordAndASizeLimitIsAFullDisk) {
  Write("A", "abcde");
  auto file = OpenFileRW("A");
  std::array<char, 3> record{'x', 'y', 'z'};
  // Positions count records as long as the buffer, starting from 1. Record 2 of three bytes starts
  // at byte 3 of "abcde" and finds only "de", and there is no record 0. Neither call may leave
  // part of a record in the buffer.
  EXPECT_EQ(file->ReadAt(2, record), DosError::InputPastEnd);
  EXPECT_EQ(file->ReadAt(0, record), DosError::InputPastEnd);
  EXPECT_THAT(record, ElementsAre('x', 'y', 'z'));

  // By default the signal for passing the size limit would end the test program; ignored, it lets
  // the write come back with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered. A process without privileges could not raise the hard one
  // again.
  const rlimit small{8, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  // Record 3 takes bytes 6 to 8, and a limit of 8 ends after byte 7, so the last byte does not
  // fit.
  const DosError error = file->WriteAt(3, record);
  // Put back before the result is checked, since the limit holds for every file that the process
  // writes, including any output of the test itself.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(error, DosError::DiskFull);
}

TEST_F(Files, AReplacedOneKeepsItsLinkOwnerAndPermissions) {
  Put("elsewhere/log", "old");
  const fs::path real = Native("elsewhere/log");
  fs::permissions(real, fs::perms(0640));
  // Giving a file away normally needs root, so the owner is checked at the end only if this
  // worked.
  const bool givenAway = chown(real.c_str(), 1234, 4321) == 0;
  fs::create_symlink(real, "Orvanta.Log");

  // The content arrives in a new file, so owner and permissions must be carried over, and the new
  // file must take the place of the link's target and not of the link.
  EXPECT_FALSE(Failed(ReplaceFile("ORVANTA.LOG", "new")));
  EXPECT_TRUE(fs::is_symlink("Orvanta.Log"));
  EXPECT_EQ(Read("\\ELSEWHERE\\LOG"), "new");
  struct stat status;
  stat(real.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_TRUE(!givenAway || (status.st_uid == 1234 && status.st_gid == 4321));
}

// A work file of a stopped run that may not be removed is no "file already exists": the sysop must
// learn why it stays.
TEST_F(Files, AWorkFileLeftThatCannotBeRemovedGivesItsOwnError) {
  Write("A", "old");
  const std::string work = Native("ORVANTA/.A.orvanta-new");
  Put("ORVANTA/.A.orvanta-new", "left");
  // Opened before the file is pinned, and kept open because the same descriptor is needed to take
  // the flag off again.
  const int descriptor = open(work.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  int flags = 0;
  const auto setFlags = [&](int set) { return ioctl(descriptor, FS_IOC_SETFLAGS, &set) == 0; };
  // An immutable file cannot be unlinked even by root. Setting the flag needs a privilege and a
  // file system that has it, so a failure here skips the test.
  const bool pinned =
      ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 && setFlags(flags | FS_IMMUTABLE_FL);
  if (pinned) {
    EXPECT_EQ(ReplaceFile("A", "new"), DosError::AccessDenied);
    // The flag has to go, or the leftover could not be removed by the replacement below or when
    // the directory is cleared.
    EXPECT_TRUE(setFlags(flags));
  }
  close(descriptor);
  if (!pinned) GTEST_SKIP() << "this file system or user cannot make a file undeletable";
  EXPECT_EQ(Read("A"), "old");
  // A leftover that can be removed does not stand in the way of the next replacement.
  EXPECT_FALSE(Failed(ReplaceFile("A", "new")));
  EXPECT_EQ(Read("A"), "new");
}

// A new file takes the old one's name only once it is on the disk and its close has not failed.
TEST_F(Files, AReplacementIsSyncedAndClosedBeforeItTakesTheName) {
  Write("A", "old");
  auto replacement = Replacement::Begin("A");
  ASSERT_TRUE(replacement);
  std::vector<std::pair<FileOperation, bool>> done;  // with whether the new file was open
  // Set only after Begin, so the list starts with the write. The hook runs before each operation,
  // which lets it see whether the new file is still open at that moment.
  seam.beforeFileOperation = [&](FileOperation operation, std::string_view) {
    done.emplace_back(operation, replacement->Content().IsOpen());
    return DosError::None;
  };
  EXPECT_FALSE(Failed(replacement->Content().WriteString("new")));
  EXPECT_FALSE(Failed(replacement->Commit()));
  // The hook refers to local variables and would also record the read below.
  seam.beforeFileOperation = {};
  EXPECT_THAT(
      done, ElementsAre(std::pair{FileOperation::Write, true}, std::pair{FileOperation::Sync, true},
                        std::pair{FileOperation::Rename, false}));
  EXPECT_EQ(Read("A"), "new");
}

TEST_F(Files, AnAppenderWaitsForAReplacementAndWritesToTheNewFile) {
  Write("A.LOG", "old ");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  if (fork() == 0) {
    auto replacement = Replacement::Begin("A.LOG");
    // Closing the pipe is the signal that the replacement has begun; no byte is sent.
    close(ready[1]);
    // Leaves the parent time to reach its open while the replacement is still unfinished.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Ignore(replacement->Content().WriteString("new "));
    _exit(DosErrorCode(replacement->Commit()));
  }
  // The read below ends only when no write end is left, so the parent's own must be closed first.
  close(ready[1]);
  char none;
  ASSERT_EQ(read(ready[0], &none, 1), 0);
  // An appender that did not wait would add to the old file, and its line would be lost when the
  // new one took the name.
  EXPECT_FALSE(Failed(OpenForAppending("A.LOG")->WriteString("line")));
  EXPECT_EQ(Read("A.LOG"), "new line");
}

// Another program may put a new file in the name's place just as we open it, before we have
// claimed it. What we write then goes to the one under the name, not to the discarded one.
TEST_F(Files, AWriterOfAFileReplacedAsItOpensWritesToTheNewOne) {
  Write("A.DAT", "old");
  Put("ORVANTA/NEWER", "new");
  bool replaced = false;
  seam.beforeFileOperation = [&](FileOperation operation, std::string_view path) {
    // The swap is made once. The layer opens the name again after noticing the change, and a
    // second rename would throw because NEWER is gone.
    if (operation == FileOperation::Open && path == "A.DAT" && !std::exchange(replaced, true)) {
      fs::rename(Native("ORVANTA/NEWER"), Native("ORVANTA/A.DAT"));
    }
    return DosError::None;
  };
  auto file = OpenFile("A.DAT", Access::ReadWrite);
  seam.beforeFileOperation = {};
  ASSERT_TRUE(replaced && file);
  EXPECT_FALSE(Failed(file->WriteString("NEW")));
  EXPECT_FALSE(Failed(file->CloseFile()));
  // Read natively by name, so it shows the file that others will find and not whatever the writer
  // had open.
  EXPECT_EQ(ReadNative("ORVANTA/A.DAT"), "NEW");
}

TEST_F(Files, ACopyIsWholeOrNotThere) {
  const std::string bytes(600'000, 'x');
  Write("FROM", bytes);
  Write("TO", "earlier");
  fs::permissions("FROM", fs::perms(0600));
  // Moved well into the past, so that a time copied from FROM cannot be mistaken for the time of
  // the copying.
  fs::last_write_time("FROM", fs::last_write_time("FROM") - std::chrono::hours(1000));
  // Both names lead to the same file, and copying it onto itself could destroy the only content.
  // The layer must notice this although the names differ.
  fs::create_hard_link("FROM", "ALIAS");
  EXPECT_EQ(CopyFile("FROM", "alias"), DosError::AccessDenied);
  EXPECT_EQ(CopyFile("FROM", "TO", Existing::Refuse), DosError::FileAlreadyExists);

  // Counted before the faults, so that a work file left behind shows as one too many.
  const size_t fileCount = TakeSnapshot().size();
  ForEachFault(
      [] { return DosErrorCode(CopyFile("FROM", "TO")); },
      [&](const Outcome& outcome) {
        // A copy that fails must return the injected error and tidy up by itself. One that is
        // killed cannot, so its leftovers are allowed until the next copy, which must succeed and
        // clear them.
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
        EXPECT_TRUE(outcome.killed || TakeSnapshot().size() == fileCount);
        EXPECT_EQ(Read("TO"), "earlier");
        EXPECT_FALSE(Failed(CopyFile("FROM", "TO")));
        EXPECT_EQ(TakeSnapshot().size(), fileCount);
      });
  // Compared inside EXPECT_TRUE, so that a failure does not print 600,000 characters twice.
  EXPECT_TRUE(Read("TO") == bytes);
  EXPECT_EQ(fs::status("TO").permissions(), fs::perms(0600));
  EXPECT_EQ(fs::last_write_time("TO"), fs::last_write_time("FROM"));
}

}  // namespace
