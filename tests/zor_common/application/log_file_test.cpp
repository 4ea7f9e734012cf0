/*
 * Exercises how the application data object opens, writes, locks, syncs and rotates its log file.
 * The fixture gives a test a fresh object and a temporary directory; the test sets the log
 * directory, opens with a program name and a file base, prints, and then looks at the files on
 * disk, the captured output or the object's own fields. A failed open is expected to switch the
 * stream to standard output. Cases that could hang or that need an ordinary user run in a child
 * process. The rotation fixture adds helpers that create files and control their change times.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "zor_common/support/log_test_support.h"
#include "zor_common/base/log.h"
#include "zor_common/os/child_process.h"
#include "zor_common/os/time.h"
#include "zor_common/application/application_data.h"
#include "zor_common/text/string.h"

namespace {

using zor_test::exists;
using zor_test::listNames;
using zor_test::modeOf;
using zor_test::readFile;
using zor_test::writeFile;

// An application data object that is not installed: the operations are called on it directly, as
// the logger does.
class LogFile : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so the log file is closed while the temporary
  // directory still exists.
  ~LogFile() override { zor_closeLogFile(&m_applicationData); }

  std::string path() const { return m_directory.path(); }
  void setLogDirectory(const std::string& p_directory) {
    m_applicationData.setLogDirectory(zor::String(p_directory.c_str()));
  }
  // The file base becomes the file name once ".log" is added. The program name stays separate, and
  // rotation uses it to find the files that belong together.
  void open(const std::string& p_name, const std::string& p_fileBase) {
    m_applicationData.openLogFile(zor::String(p_name.c_str()), zor::String(p_fileBase.c_str()));
  }
  void print(const std::string& p_text) { m_applicationData.printStringOnLogFile(zor::String(p_text.c_str())); }
  std::string logFilePath() {
    zor::String out;
    m_applicationData.getLogFilePath(out);
    return out.getData();
  }
  // True when another open file description can take an exclusive lock on the file right now.
  static bool canLockExclusively(const std::string& p_path) {
    // An flock lock belongs to the open file description, so this second open conflicts with the
    // logger's lock even within one process. LOCK_NB makes the answer immediate, and closing the
    // descriptor drops a lock just gained. A file that cannot be opened also gives false.
    const int descriptor = ::open(p_path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool locked = descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    if (descriptor >= 0) {
      close(descriptor);
    }
    return locked;
  }

  zor_test::TemporaryDirectory m_directory;
  zor::ApplicationData m_applicationData{TRUE, FALSE};
};

TEST_F(LogFile, SettingsStartAtTheirDefaultsAndKeepWhatIsSet) {
  EXPECT_EQ(m_applicationData.getLogLevel(), zor::LogLevelEnum::DEBUG);
  zor::String directory;
  m_applicationData.getLogDirectory(directory);
  EXPECT_EQ(std::string(directory.getData()), "log/");
  EXPECT_FALSE(m_applicationData.hasLogRotation());
  EXPECT_EQ(m_applicationData.getLogMaxNumOfFiles(), 64u);
  EXPECT_TRUE(m_applicationData.isLogFileStdout());

  m_applicationData.setLogLevel(zor::LogLevelEnum::TRACE);
  m_applicationData.setLogRotation(TRUE);
  m_applicationData.setLogMaxNumOfFiles(3);
  EXPECT_EQ(m_applicationData.getLogLevel(), zor::LogLevelEnum::TRACE);
  EXPECT_TRUE(m_applicationData.hasLogRotation());
  EXPECT_EQ(m_applicationData.getLogMaxNumOfFiles(), 3u);
}

TEST_F(LogFile, RelativeDirectoryLiesBelowTheResourcesDirectory) {
  // The path is built by plain joining, so the trailing slash matters: ".../res/" + "log/" + the
  // file base + ".log".
  m_applicationData.m_resourcesDirectory = zor::String((path() + "/res/").c_str());
  ASSERT_EQ(mkdir((path() + "/res").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((path() + "/res/log").c_str(), 0700), 0);
  open("viewer", "viewer_2024-01-02_030405006");
  const std::string file = path() + "/res/log/viewer_2024-01-02_030405006.log";
  ASSERT_TRUE(exists(file));
  EXPECT_EQ(modeOf(file), 0600u);
  // The path handed out keeps the directory as configured, without the extension.
  EXPECT_EQ(logFilePath(), "log/viewer_2024-01-02_030405006");
  EXPECT_TRUE(m_applicationData.isLogFileStdout());

  print("one\n");
  print("two\n");
  // The stream is still open here, so each print must have pushed its text out of the stdio buffer
  // for this read to see it.
  EXPECT_EQ(readFile(file), "one\ntwo\n");
}

// Preparing the directories belongs to the application data, which knows the permission each
// level wants; the log file's open creates none and fails like any other open.
TEST_F(LogFile, MissingDirectoryIsAnOpenFailureAndCreatesNothing) {
  m_applicationData.m_resourcesDirectory = zor::String((path() + "/res/").c_str());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  open("viewer", "base");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "fopen() failed: No such file or directory\n");
  EXPECT_EQ(out, "ERROR: Cannot open " + path() + "/res/log/base.log file for writing. Use stdout instead\n");
  EXPECT_EQ(m_applicationData.m_logStream, stdout);
  EXPECT_FALSE(exists(path() + "/res"));
  // A second capture shows that later prints really follow the fallback, beyond the stream pointer
  // having changed.
  testing::internal::CaptureStdout();
  print("then here\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "then here\n");
}

TEST_F(LogFile, AbsoluteDirectoryIsJoinedToTheFileBaseAsItStands) {
  // This directory does not exist, so the open would fail if it were put in front of the absolute
  // log directory.
  m_applicationData.m_resourcesDirectory = zor::String("/nonexistent/");
  // The missing trailing slash is deliberate: "/pre" + "base" + ".log" gives "/prebase.log", which
  // shows that no separator is inserted.
  setLogDirectory(path() + "/pre");
  open("viewer", "base");
  EXPECT_TRUE(exists(path() + "/prebase.log"));
  EXPECT_EQ(logFilePath(), path() + "/prebase");
}

TEST_F(LogFile, ExistingFileIsTruncatedAndMadePrivate) {
  setLogDirectory(path() + "/");
  writeFile(path() + "/base.log", "old content");
  // The mode passed to an open applies only to a file it creates. Starting from 0644 proves that
  // an existing file is explicitly changed to 0600.
  chmod((path() + "/base.log").c_str(), 0644);
  open("viewer", "base");
  print("new\n");
  EXPECT_EQ(readFile(path() + "/base.log"), "new\n");
  EXPECT_EQ(modeOf(path() + "/base.log"), 0600u);
}

TEST_F(LogFile, RefusesAnythingButARegularFileAtThePathAndFallsBackToStandardOutput) {
  struct Case {
    // The planting functions capture nothing, so they convert to plain function pointers. The
    // reason is the system's error text: opening a link without following it gives the symbolic
    // link message, and opening a directory for writing gives the directory one.
    const char* name;
    void (*plant)(const std::string& p_path, const std::string& p_target);
    const char* reason;
  } cases[] = {
      {"link to a file",
       [](const std::string& p, const std::string& t) { ASSERT_EQ(symlink(t.c_str(), p.c_str()), 0); },
       "Too many levels of symbolic links"},
      {"dangling link",
       [](const std::string& p, const std::string& t) { ASSERT_EQ(symlink((t + "-missing").c_str(), p.c_str()), 0); },
       "Too many levels of symbolic links"},
      {"directory", [](const std::string& p, const std::string&) { ASSERT_EQ(mkdir(p.c_str(), 0700), 0); },
       "Is a directory"},
  };
  setLogDirectory(path() + "/");
  const std::string target = path() + "/target";
  writeFile(target, "keep");
  int index = 0;
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // Gives base0, base1 and base2, so that each planted object has a path of its own.
    const std::string base = "base" + std::to_string(index++);
    const std::string file = path() + "/" + base + ".log";
    testCase.plant(file, target);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    open("viewer", base);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("fopen() failed: ") + testCase.reason + "\n");
    EXPECT_EQ(out, "ERROR: Cannot open " + file + " file for writing. Use stdout instead\n");
    // Across these tests the flag is true before an open and after a successful one, and false
    // once an open has fallen back to standard output.
    EXPECT_FALSE(m_applicationData.isLogFileStdout());
    // Following the link would have truncated the target, or created the missing one in the
    // dangling case.
    EXPECT_EQ(readFile(target), "keep");
    EXPECT_FALSE(exists(target + "-missing"));
  }
}

TEST_F(LogFile, FifoAtThePathIsRefusedWithoutBlocking) {
  setLogDirectory(path() + "/");
  ASSERT_EQ(mkfifo((path() + "/base.log").c_str(), 0600), 0);
  // Without a reader the open would block for ever; the child's alarm turns that into a failure.
  const int status = zor_test::runInChild(false, [this]() {
    // Sends the expected error messages of the fallback to /dev/null, keeping them out of the test
    // output.
    const int quiet = ::open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    alarm(10);
    open("viewer", "base");
    return m_applicationData.m_logStream == stdout ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(LogFile, UnwritableDirectoryFallsBackToStandardOutputForAnOrdinaryUser) {
  // Lets another user pass through the temporary directory, so that the refusal comes from the
  // 0555 directory below it and the later existence check can see inside.
  ASSERT_EQ(chmod(path().c_str(), 0755), 0);
  ASSERT_EQ(mkdir((path() + "/locked").c_str(), 0555), 0);
  setLogDirectory(path() + "/locked/");
  // Root ignores the missing write permission, hence the unprivileged child. It returns 1 if there
  // was no fallback and 2 if a file was created all the same.
  const int status = zor_test::runAsUnprivilegedChild([this]() {
    const int quiet = ::open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    open("viewer", "base");
    if (m_applicationData.m_logStream != stdout) {
      return 1;
    }
    return exists(path() + "/locked/base.log") ? 2 : 0;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(LogFile, HoldsASharedLockOnTheOpenFileAndMovesItOnReopen) {
  setLogDirectory(path() + "/");
  open("viewer", "first");
  print("kept\n");
  EXPECT_TRUE(m_applicationData.m_logLockHeld);
  EXPECT_FALSE(canLockExclusively(path() + "/first.log"));

  // Opening again must close the first file, which releases its lock, and must leave its content
  // alone.
  open("viewer", "second");
  EXPECT_TRUE(m_applicationData.m_logLockHeld);
  EXPECT_TRUE(canLockExclusively(path() + "/first.log"));
  EXPECT_FALSE(canLockExclusively(path() + "/second.log"));
  EXPECT_EQ(readFile(path() + "/first.log"), "kept\n");
  EXPECT_EQ(logFilePath(), path() + "/second");
}

TEST_F(LogFile, RefusedSharedLockIsReportedAndTheFileStillWritten) {
  setLogDirectory(path() + "/");
  writeFile(path() + "/base.log", "");
  // This separate description holds the exclusive lock, so the logger's shared request has to fail
  // at once; waiting would hang, since the holder is closed only at the end of the test.
  const int holder = ::open((path() + "/base.log").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  testing::internal::CaptureStderr();
  open("viewer", "base");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "flock(LOCK_SH) failed: Resource temporarily unavailable\n");
  EXPECT_FALSE(m_applicationData.m_logLockHeld);
  // flock is advisory, so the refused lock does not stop the write.
  print("written\n");
  EXPECT_EQ(readFile(path() + "/base.log"), "written\n");
  close(holder);
}

TEST_F(LogFile, ReopeningFromStandardOutputLeavesStandardOutputOpen) {
  // "plain" is created as a regular file, so a path below it cannot be opened. That forces the
  // fallback this test starts from.
  setLogDirectory(path() + "/plain/");
  writeFile(path() + "/plain", "");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  open("viewer", "base");
  // Ends both captures and discards the expected messages before the real check begins.
  testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(m_applicationData.m_logStream, stdout);

  setLogDirectory(path() + "/");
  open("viewer", "base");
  EXPECT_NE(m_applicationData.m_logStream, stdout);
  // fcntl returns -1 for a closed descriptor, so this fails if the second open closed the previous
  // stream without sparing standard output.
  EXPECT_NE(fcntl(STDOUT_FILENO, F_GETFD), -1);
  testing::internal::CaptureStdout();
  fputs("still open\n", stdout);
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "still open\n");
}

TEST_F(LogFile, WritesNothingBeforeTheFirstOpen) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // With no open yet, the text is dropped silently: it reaches neither standard output nor
  // standard error.
  print("lost\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(LogFile, SyncsAtMostFourTimesASecond) {
  setLogDirectory(path() + "/");
  open("viewer", "base");
  // A sync happened "just now": the next write does not sync again.
  const int64_t future = zor_getCurrentTime() + 3600000000000LL;
  // The times are in nanoseconds, so this lies one hour ahead. However slowly the test runs, the
  // interval cannot have passed, and an unchanged value means no sync took place.
  m_applicationData.m_logLastSyncTime = future;
  print("a\n");
  EXPECT_EQ(m_applicationData.m_logLastSyncTime, future);
  // The last sync lies more than a quarter of a second back: this write syncs.
  const int64_t before = zor_getCurrentTime();
  // One nanosecond more than the quarter second of 250000000.
  m_applicationData.m_logLastSyncTime = before - 250000001;
  print("b\n");
  EXPECT_GE(m_applicationData.m_logLastSyncTime, before);
  // Both lines are in the file, although only the second print synced: the limit applies to
  // syncing, not to writing.
  EXPECT_EQ(readFile(path() + "/base.log"), "a\nb\n");
}

// Log rotation works on the change time of whole seconds; the files of one second go in name order.
class LogRotation : public LogFile {
 protected:
  void SetUp() override { setLogDirectory(path() + "/"); }

  void create(const std::vector<std::string>& p_names) {
    for (const std::string& name : p_names) {
      writeFile(path() + "/" + name, "x");
    }
  }
  // lstat reads a link's own time instead of its target's. A missing file gives -1, which is older
  // than any real time.
  static int64_t changeTime(const std::string& p_path) {
    struct stat status;
    return lstat(p_path.c_str(), &status) == 0 ? static_cast<int64_t>(status.st_ctime) : -1;
  }
  // Gives p_path a change time later than that of p_older. The file-system clock has no event to
  // wait on, so it is polled until its second turns.
  void touchLater(const std::string& p_path, const std::string& p_older) {
    const int64_t older = changeTime(p_older);
    // chmod renews the change time even when the mode stays the same, whereas that time cannot be
    // set directly. 300 rounds of 10 ms allow about three seconds, enough for the second to turn:
    // from 100 the loop ends once the file shows 101.
    for (int attempt = 0; attempt < 300 && changeTime(p_path) <= older; ++attempt) {
      const struct timespec pause = {0, 10000000};
      nanosleep(&pause, nullptr);
      ASSERT_EQ(chmod(p_path.c_str(), 0600), 0);
    }
    ASSERT_GT(changeTime(p_path), older);
  }
};

TEST_F(LogRotation, KeepsTheNewestFilesOfTheProgramByChangeTimeThenName) {
  // Names that must survive without counting towards the maximum: another prefix, another
  // extension or letter case, no underscore after the program name, a further suffix, and a
  // directory with a fitting name.
  const std::vector<std::string> others = {"viewerx_1.log", "other_1.log",     "viewer_1.txt", "viewer_1.LOG",
                                           "viewer.log",    "viewer_f.log.gz", "viewer_g.log"};
  create({"viewer_a.log", "viewer_b.log", "viewer_c.log", "viewer_d_framerate.log", "viewer_e.log"});
  create({"viewerx_1.log", "other_1.log", "viewer_1.txt", "viewer_1.LOG", "viewer.log", "viewer_f.log.gz"});
  ASSERT_EQ(mkdir((path() + "/viewer_g.log").c_str(), 0700), 0);
  ASSERT_EQ(symlink((path() + "/other_1.log").c_str(), (path() + "/viewer_h.log").c_str()), 0);
  // The first by name becomes the newest by change time.
  touchLater(path() + "/viewer_a.log", path() + "/viewer_e.log");
  // Set by hand because cleanup is called here without an open.
  m_applicationData.m_logName = zor::String("viewer");
  const std::vector<std::string> everything = listNames(path());

  // Rotation off, or a maximum of 0: nothing goes.
  m_applicationData.setLogMaxNumOfFiles(3);
  m_applicationData.cleanupLogFiles();
  EXPECT_EQ(listNames(path()), everything);
  m_applicationData.setLogRotation(TRUE);
  m_applicationData.setLogMaxNumOfFiles(0);
  m_applicationData.cleanupLogFiles();
  EXPECT_EQ(listNames(path()), everything);

  m_applicationData.setLogMaxNumOfFiles(3);
  m_applicationData.cleanupLogFiles();
  // Oldest first, the candidates are b, c, d, e, a, since a was touched last. A maximum of 3
  // removes b and c. The link viewer_h.log fits the pattern but is neither removed nor counted.
  std::vector<std::string> expected = {"viewer_a.log", "viewer_d_framerate.log", "viewer_e.log", "viewer_h.log"};
  expected.insert(expected.end(), others.begin(), others.end());
  // The vectors are compared element by element, so the joined list has to be in sorted order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listNames(path()), expected);
}

TEST_F(LogRotation, ProgramNameWithUnderscoreFindsItsOwnFiles) {
  // The program name itself contains an underscore, so files must be matched against the whole
  // name plus "_". Neither my_1.log nor my_progx_1.log belongs to it, and of the three that do,
  // the last by name stays.
  create({"my_prog_1.log", "my_prog_2.log", "my_prog_3.log", "my_progx_1.log", "my_1.log"});
  m_applicationData.m_logName = zor::String("my_prog");
  m_applicationData.setLogRotation(TRUE);
  m_applicationData.setLogMaxNumOfFiles(1);
  m_applicationData.cleanupLogFiles();
  EXPECT_EQ(listNames(path()), (std::vector<std::string>{"my_1.log", "my_prog_3.log", "my_progx_1.log"}));
}

TEST_F(LogRotation, OpeningRotatesAndKeepsTheNewFile) {
  create({"viewer_2000-01-01_000000000.log", "viewer_2000-01-02_000000000.log", "viewer_2000-01-03_000000000.log"});
  m_applicationData.setLogRotation(TRUE);
  m_applicationData.setLogMaxNumOfFiles(2);
  // The new file counts towards the maximum: three old files and this one make four, so the two
  // oldest go. Its name also sorts last, which keeps it even if all four share one second.
  open("viewer", "viewer_2030-01-01_000000000");
  EXPECT_EQ(listNames(path()),
            (std::vector<std::string>{"viewer_2000-01-03_000000000.log", "viewer_2030-01-01_000000000.log"}));
}

TEST_F(LogRotation, MissingDirectoryLeavesNothingToRotate) {
  setLogDirectory(path() + "/missing/");
  m_applicationData.m_logName = zor::String("viewer");
  m_applicationData.setLogRotation(TRUE);
  m_applicationData.setLogMaxNumOfFiles(1);
  // Cleanup must cope with a directory it cannot list, and must not create it.
  m_applicationData.cleanupLogFiles();
  EXPECT_FALSE(exists(path() + "/missing"));
}

}  // namespace
