/*
 * Checks the logging functions by the text they leave behind on standard output, on standard error
 * and in the log file. The first tests run without application data and expect a short unfiltered
 * form; most of the others use the installed fixture, log a few lines, read the file back and
 * match it against patterns built from the time stamp, process and thread ids, level tag, module
 * and function. Folding of repeated lines is stateful, so what a test may expect depends on the
 * line logged before and on whether the log was closed before the file is read. The threaded tests
 * join their workers before reading, so that the content is final.
 */
#include "zor_common/base/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "zor_common/support/log_test_support.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/log_state.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/thread.h"
#include "zor_common/zor_threading/thread_id.h"

namespace {

using zor::LogLevelEnum;
using zor_test::escapeRegex;
using zor_test::readFile;
using zor_test::splitLines;
using zor_test::TIME_PATTERN;

// The function name and parameter list are part of what is tested:
// MacrosCarryTheModuleAndThePrettyFunction matches them in the written line, so a rename has to be
// made in both places.
void logFromHelper(int p_value) { ZOR_LOG_WARN("helper %d", p_value); }

// A message template handed in by the caller and completed here, as the framework's helpers that
// log on behalf of their callers do.
void logTemplate(LogLevelEnum p_level, const char* p_template, int p_value) __attribute__((format(printf, 2, 0)));
// In the attribute, 2 marks p_template as the printf format and 0 says there are no variadic
// arguments to check against it, since p_value is an ordinary parameter.
void logTemplate(LogLevelEnum p_level, const char* p_template, int p_value) {
  ZOR_LOG_WITH_PASSED_FORMAT(p_level, FALSE, p_template, p_value);
}

// "[%6d:%-6d]" of this process and the calling thread, as a pattern.
std::string idsPattern() {
  // Two ints of at most 11 characters plus the punctuation and the terminator need 26 bytes, so 64
  // leaves room. With both ids 42 the text is "[    42:42    ]". The thread id is the caller's, so
  // the pattern fits only lines logged by the same thread.
  char ids[64];
  snprintf(ids, sizeof(ids), "[%6d:%-6d]", static_cast<int>(getpid()), static_cast<int>(gettid()));
  // Unescaped, the square brackets would be read as a character class instead of literal text.
  return escapeRegex(ids);
}

// A written line reduced to its message, a repeat summary to "... repeated N times"; anything
// else is kept as it is and so fails the comparison.
std::vector<std::string> messagesOf(const std::string& p_content) {
  // Only INFO lines of module "common" and function "f" are recognised, so tests that use this
  // helper have to log with exactly those. Group 1 must be the message, which holds as long as
  // TIME_PATTERN has no capture group of its own.
  static const std::regex written(std::string("^") + TIME_PATTERN + R"( \[[ \d]+:[\d ]+\] INFO  common f - (.*)$)");
  static const std::regex summary(std::string("^") + TIME_PATTERN + R"( (\.\.\. repeated \d+ times)$)");
  std::vector<std::string> messages;
  for (const std::string& line : splitLines(p_content)) {
    std::smatch match;
    // Both patterns fill the same match object; the second runs only if the first failed, so
    // match[1] belongs to whichever one fitted.
    if (std::regex_match(line, match, written) || std::regex_match(line, match, summary)) {
      messages.push_back(match[1]);
    } else {
      messages.push_back("unexpected: " + line);
    }
  }
  return messages;
}

TEST(LogWithoutApplicationData, PrintsTagAndMessageUnfiltered) {
  testing::internal::CaptureStdout();
  zor_printLog("common", FALSE, LogLevelEnum::WARN, ZOR_FUNCTION, "value %d", 42);
  zor_printLog("common", FALSE, LogLevelEnum::TRACE, ZOR_FUNCTION, "trace");
  // Level 7 gets the tag "NONE", which is not padded to five characters as "WARN " is, hence no
  // space before the colon. Asking for the echo does not print the line twice here.
  zor_printLog("common", TRUE, static_cast<LogLevelEnum>(7), ZOR_FUNCTION, "seven");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : value 42\nTRACE: trace\nNONE: seven\n");
}

TEST(LogWithoutApplicationData, APassedFormatPrintsLikeAnyOther) {
  testing::internal::CaptureStdout();
  logTemplate(LogLevelEnum::WARN, "value %d", 42);
  logTemplate(LogLevelEnum::TRACE, "trace %d", 5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : value 42\nTRACE: trace 5\n");
}

TEST(LogWithoutApplicationData, SettingsReadAsDefaultsAndIgnoreChanges) {
  zor_setLogLevel(LogLevelEnum::TRACE);
  // The level set just before was TRACE, so reading DEBUG shows that the change was dropped.
  EXPECT_EQ(zor_getLogLevel(), LogLevelEnum::DEBUG);
  zor_setLogDirectory(zor::String("/elsewhere/"));
  // The old content makes it visible that the getter overwrites its argument rather than leaving
  // it alone.
  zor::String directory("stale");
  zor_getLogDirectory(directory);
  EXPECT_EQ(std::string(directory.getData()), "");
}

TEST(LogDeathTest, FailedAssertionLogsConditionAndAborts) {
  // EXPECT_EXIT runs its statement in a child process, so the dup2 and the abort leave this
  // process and its standard output untouched.
  int* pointer = nullptr;
  // Standard output carries the line; send it where the death test reads.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        ZOR_ASSERT(pointer != NULL);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(pointer != NULL\\)");
}

using LogFileDeathTest = zor_test::InstalledLogFixture;

// Googletest runs suites whose name ends in "DeathTest" before the others, which is why this test
// has its own alias of the fixture and is not part of LogToFile.
TEST_F(LogFileDeathTest, FailedAssertionWritesTheErrorLineToTheFileAndEchoes) {
  const int value = 1;
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        ZOR_ASSERT(value == 2);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(value == 2\\)");
  // The line was written by the child process, so its ids are matched loosely; idsPattern() would
  // give those of the parent. The line must have reached the file before the abort, which is not
  // bound to flush buffered output.
  const std::string pattern = std::string(TIME_PATTERN) +
                              R"( \[[ \d]+:[\d ]+\] ERROR common virtual void .*TestBody\(\) - assert\(value == 2\)\n)";
  EXPECT_TRUE(std::regex_match(readFile(onlyLogFile()), std::regex(pattern))) << readFile(onlyLogFile());
}

using LogToFile = zor_test::InstalledLogFixture;

TEST_F(LogToFile, WritesTheExactLineToAFileNamedAfterTheProcessAndStartTime) {
  zor_printLog("core", FALSE, LogLevelEnum::WARN, "int main(int, char**)", "value %d of %s", 42, "x");
  const std::string path = onlyLogFile();
  // The extra 1 skips the slash between the directory and the file name.
  const std::string name = path.substr(logDirectory().size() + 1);
  const std::string process = zor_test::processName();
  EXPECT_TRUE(std::regex_match(name, std::regex(escapeRegex(process) + R"(_\d{4}-\d{2}-\d{2}_\d{9}\.log)"))) << name;
  EXPECT_TRUE(
      std::regex_match(readFile(path), std::regex(std::string(TIME_PATTERN) + " " + idsPattern() +
                                                  R"( WARN  core int main\(int, char\*\*\) - value 42 of x\n)")))
      << readFile(path);

  // The stored path has no extension, so ".log" is added before comparing it with the file found.
  zor::String filePath;
  m_applicationData->getLogFilePath(filePath);
  EXPECT_EQ(std::string(filePath.getData()) + ".log", path);
}

TEST_F(LogToFile, MacrosCarryTheModuleAndThePrettyFunction) {
  logFromHelper(7);
  // "{anonymous}" is GCC's spelling of an unnamed namespace in a pretty function name. The tag is
  // padded to five characters and followed by a space, so two spaces stand after WARN.
  EXPECT_TRUE(std::regex_match(readFile(onlyLogFile()),
                               std::regex(std::string(TIME_PATTERN) + " " + idsPattern() +
                                          R"( WARN  common void \{anonymous\}::logFromHelper\(int\) - helper 7\n)")))
      << readFile(onlyLogFile());
}

TEST_F(LogToFile, APassedFormatIsFilteredAndWrittenLikeAnyOtherLine) {
  zor_setLogLevel(LogLevelEnum::INFO);
  logTemplate(LogLevelEnum::DEBUG, "hidden %d", 1);
  // A filtered line must not even create the file, so the directory is checked before the first
  // line that passes.
  EXPECT_TRUE(zor_test::listNames(logDirectory()).empty());
  logTemplate(LogLevelEnum::WARN, "template %d", 9);
  const std::string function = R"(void \{anonymous\}::logTemplate\(zor::LogLevelEnum, const char\*, int\))";
  EXPECT_TRUE(std::regex_match(readFile(onlyLogFile()), std::regex(std::string(TIME_PATTERN) + " " + idsPattern() +
                                                                   " WARN  common " + function + " - template 9\n")))
      << readFile(onlyLogFile());
}

TEST_F(LogToFile, LevelFilterDropsLinesAboveTheConfiguredLevelAndTagsTheRest) {
  struct Case {
    // A line is written when its level is not above the configured one: {3, 4} is dropped, {3, 3}
    // is written. The same comparison lets level 0 through under 7, and both 0 and 7 are tagged
    // "NONE".
    int configured;
    int level;
    const char* tag;  // null: dropped
  } cases[] = {
      {3, 4, nullptr}, {3, 3, "INFO "}, {3, 1, "ERROR"}, {0, 1, nullptr}, {0, 5, nullptr}, {4, 4, "DEBUG"},
      {4, 5, nullptr}, {5, 5, "TRACE"}, {5, 2, "WARN "}, {7, 7, "NONE"},  {5, 7, nullptr}, {7, 0, "NONE"},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testing::Message() << "configured " << testCase.configured << ", level " << testCase.level);
    // Each case needs newly installed application data, because a closed log does not open a file
    // again and the previous case may have closed it.
    install();
    zor_setLogLevel(static_cast<LogLevelEnum>(testCase.configured));
    EXPECT_EQ(static_cast<int>(zor_getLogLevel()), testCase.configured);
    zor_printLog("common", FALSE, static_cast<LogLevelEnum>(testCase.level), "f", "m");
    if (testCase.tag == nullptr) {
      // Nothing was opened.
      EXPECT_TRUE(zor_test::listNames(logDirectory()).empty());
      // Without a file there is nothing to close or remove, so the cleanup below is skipped.
      continue;
    }
    EXPECT_TRUE(std::regex_match(readFile(onlyLogFile()), std::regex(std::string(TIME_PATTERN) + " " + idsPattern() +
                                                                     " " + testCase.tag + " common f - m\n")))
        << readFile(onlyLogFile());
    zor_closeLogFile(m_applicationData);
    // A file left here would make the next dropped case fail its check for an empty directory.
    zor_test::removeTree(logDirectory());
  }
}

TEST_F(LogToFile, FirstLineThatPassesTheFilterOpensTheFile) {
  zor_setLogLevel(LogLevelEnum::INFO);
  zor_printLog("common", FALSE, LogLevelEnum::DEBUG, "f", "hidden");
  EXPECT_TRUE(zor_test::listNames(logDirectory()).empty());
  zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "shown");
  EXPECT_EQ(messagesOf(readFile(onlyLogFile())), std::vector<std::string>{"shown"});
}

// The first line of a run is written at once and its repeats are only counted. When a different
// line arrives or the log is closed, the summary is written, followed by one more copy of the
// line. The count leaves out the first line: "a" three times and then "b" gives "a", "... repeated
// 2 times", "a", "b".
TEST_F(LogToFile, RunsOfRepeatedLinesAreFoldedAndReportedWithTheirExactCount) {
  struct Case {
    const char* name;
    std::vector<std::string> messages;
    // Whether the log is closed before the file is read. If not, a run still open at the end shows
    // only its first line.
    bool close;
    std::vector<std::string> expected;
  } cases[] = {
      {"single line", {"a"}, true, {"a"}},
      {"repeat only counted while the run is open", {"a", "a"}, false, {"a"}},
      {"one repeat", {"a", "a", "b"}, false, {"a", "... repeated 1 times", "a", "b"}},
      {"two repeats", {"a", "a", "a", "b"}, false, {"a", "... repeated 2 times", "a", "b"}},
      {"three repeats", {"a", "a", "a", "a", "b"}, false, {"a", "... repeated 3 times", "a", "b"}},
      {"alternating lines", {"a", "b", "a", "b"}, false, {"a", "b", "a", "b"}},
      {"two runs",
       {"a", "a", "b", "b", "b", "c"},
       false,
       {"a", "... repeated 1 times", "a", "b", "... repeated 2 times", "b", "c"}},
      {"open run flushed at close", {"a", "a", "a"}, true, {"a", "... repeated 2 times", "a"}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    install();
    for (const std::string& message : testCase.messages) {
      zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "%s", message.c_str());
    }
    if (testCase.close) {
      zor_closeLogFile(m_applicationData);
    }
    EXPECT_EQ(messagesOf(readFile(onlyLogFile())), testCase.expected);
    // For cases with close set this is the second close in a row, so the test relies on closing
    // twice being harmless. For the others it ends a run still open, after the comparison was
    // made.
    zor_closeLogFile(m_applicationData);
    zor_test::removeTree(logDirectory());
  }
}

TEST_F(LogToFile, RepeatSummaryCarriesTheTimeOfTheLastRepeat) {
  for (int i = 0; i < 3; ++i) {
    zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "same");
  }
  zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "other");
  const std::vector<std::string> lines = splitLines(readFile(onlyLogFile()));
  // Three equal lines and a different one also make four lines in the file: the first, the
  // summary, the copy and "other".
  ASSERT_EQ(lines.size(), 4u);
  // Width of the time stamp. Position 26 is the space after it, which is why the expected rest of
  // the summary line starts with a space.
  const size_t stampLength = 26;
  EXPECT_EQ(lines[1].substr(stampLength), " ... repeated 2 times");
  // The summary and the copy of the line after it share the time of the last repeat, which lies
  // between the first line and the next different one.
  EXPECT_EQ(lines[1].substr(0, stampLength), lines[2].substr(0, stampLength));
  EXPECT_EQ(lines[2].substr(stampLength), lines[0].substr(stampLength));
  // Comparing stamps as text gives their order in time only while they have a fixed width with the
  // largest unit first.
  EXPECT_LE(lines[0].substr(0, stampLength), lines[1].substr(0, stampLength));
  EXPECT_LE(lines[2].substr(0, stampLength), lines[3].substr(0, stampLength));
}

uint32_t logSameFromThread(void*) {
  zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "same");
  return 0;
}

// The thread belongs to what makes two lines equal. If only the message were compared, the second
// line would be counted and the file would hold one line.
TEST_F(LogToFile, SameMessageFromTwoThreadsIsNotFolded) {
  zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "same");
  zor::Thread thread;
  thread.start(logSameFromThread, nullptr, FALSE);
  ASSERT_TRUE(thread.join(nullptr));
  const std::vector<std::string> lines = splitLines(readFile(onlyLogFile()));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(messagesOf(readFile(onlyLogFile())), (std::vector<std::string>{"same", "same"}));
  // Position 27 is past the stamp and its space, so the comparison starts at the ids; the rest of
  // the two lines is the same, and only the thread id can make them differ.
  EXPECT_NE(lines[0].substr(27), lines[1].substr(27));
}

TEST_F(LogToFile, EchoPrintsTheShortFormOnStandardOutputOnlyWhenAsked) {
  testing::internal::CaptureStdout();
  zor_printLog("common", TRUE, LogLevelEnum::ERROR, "f", "boom %d", 1);
  zor_printLog("common", FALSE, LogLevelEnum::ERROR, "f", "quiet");
  zor_printLog("common", TRUE, LogLevelEnum::WARN, "f", "boom %d", 1);
  // "quiet" is missing here but present in the file below: the echo is an additional short copy,
  // and the file gets the full line either way.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: boom 1\nWARN : boom 1\n");
  const std::string content = readFile(onlyLogFile());
  EXPECT_TRUE(std::regex_match(
      content, std::regex(std::string(TIME_PATTERN) + " " + idsPattern() + " ERROR common f - boom 1\n" + TIME_PATTERN +
                          " " + idsPattern() + " ERROR common f - quiet\n" + TIME_PATTERN + " " + idsPattern() +
                          " WARN  common f - boom 1\n")))
      << content;
}

TEST_F(LogToFile, UnopenableFileFallsBackToStandardOutputWithoutEcho) {
  // A regular file where a directory is expected fails for root as for anyone.
  const std::string plain = m_directory.path() + "/plain";
  zor_test::writeFile(plain, "x");
  // The directory is put directly in front of the file name, so the value has to end with a slash.
  zor_setLogDirectory(zor::String((plain + "/").c_str()));
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  zor_printLog("common", TRUE, LogLevelEnum::ERROR, "f", "first");
  zor_printLog("common", TRUE, LogLevelEnum::ERROR, "f", "second");
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  // Two lines were logged but the error appears once: after the first failure the open is not
  // tried again.
  EXPECT_EQ(err, "fopen() failed: Not a directory\n");
  const std::string line = std::string(TIME_PATTERN) + " " + idsPattern() + " ERROR common f - ";
  // Both lines asked for the echo, yet each appears only in its full form. An echo as well would
  // show the same message twice on one stream.
  EXPECT_TRUE(std::regex_match(
      out, std::regex("ERROR: Cannot open " + escapeRegex(plain) + "/" + escapeRegex(zor_test::processName()) +
                      R"(_\d{4}-\d{2}-\d{2}_\d{9}\.log file for writing\. Use stdout instead\n)" + line + "first\n" +
                      line + "second\n")))
      << out;
  // Falling back to standard output leaves this flag as it was.
  EXPECT_FALSE(m_applicationData->isLogFileStdout());
}

TEST_F(LogToFile, LinesAfterTheLogClosedGoToStandardErrorAndNoFileIsReopened) {
  zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "before");
  const std::string path = onlyLogFile();
  zor_closeLogFile(m_applicationData);
  testing::internal::CaptureStderr();
  zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "after");
  // The second "after" is counted as a repeat and not printed, so folding still works on standard
  // error once the log is closed.
  zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "after");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(messagesOf(err), std::vector<std::string>{"after"});
  EXPECT_EQ(messagesOf(readFile(path)), std::vector<std::string>{"before"});
  EXPECT_EQ(zor_test::listNames(logDirectory()).size(), 1u);
}

// The log mutex is not recursive: a line logged by code that runs under it (an assertion failing
// during the open) must neither hang nor reach the file, and still be seen.
TEST_F(LogToFile, LineLoggedWhileTheThreadHoldsTheLogMutexGoesToStandardError) {
  zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "before");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  {
    // The print must happen on the thread that holds the guard. The inner braces release the mutex
    // before "after" is logged, which would otherwise also miss the file.
    zor::LogMutexGuard guard(*m_applicationData);
    zor_printLog("common", TRUE, LogLevelEnum::WARN, "f", "under the mutex %d", 3);
  }
  // The line comes in the short form and on standard error only, even though the echo was asked
  // for.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN : under the mutex 3\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "after");
  EXPECT_EQ(messagesOf(readFile(onlyLogFile())), (std::vector<std::string>{"before", "after"}));
}

TEST_F(LogToFile, SettingsGoThroughTheInstalledApplicationData) {
  zor_setLogLevel(LogLevelEnum::ERROR);
  // The setters that are ignored without application data take effect here, and the free functions
  // and the object have to report the same values.
  EXPECT_EQ(m_applicationData->getLogLevel(), LogLevelEnum::ERROR);
  EXPECT_EQ(zor_getLogLevel(), LogLevelEnum::ERROR);
  zor_setLogDirectory(zor::String("/var/x/"));
  zor::String directory;
  m_applicationData->getLogDirectory(directory);
  EXPECT_EQ(std::string(directory.getData()), "/var/x/");
  zor::String viaFunction("stale");
  zor_getLogDirectory(viaFunction);
  EXPECT_EQ(std::string(viaFunction.getData()), "/var/x/");
}

// Carries data both ways: the test sets index before the start, the worker fills in threadId, and
// the test reads that only after the join.
struct WorkerArgument {
  unsigned int index;
  uint32_t threadId;
};

constexpr unsigned int WORKERS = 8;
constexpr unsigned int LINES_PER_WORKER = 200;

uint32_t logManyLines(void* p_argument) {
  WorkerArgument* argument = static_cast<WorkerArgument*>(p_argument);
  argument->threadId = zor_getCurrentThreadId();
  for (unsigned int line = 0; line < LINES_PER_WORKER; ++line) {
    // Index and line number make every message different, so nothing is folded and the lines in
    // the file can be counted exactly.
    zor_printLog("common", FALSE, LogLevelEnum::INFO, "worker", "thread %u line %u %s", argument->index, line,
                 "padding that makes each line long enough to be written in more than one piece if it were split");
  }
  return 0;
}

TEST_F(LogToFile, LinesFromManyThreadsAreEachWrittenWhole) {
  // The workers receive pointers into this array, so it has to outlive them; the joins below
  // ensure that before it is read.
  WorkerArgument arguments[WORKERS];
  zor::Thread threads[WORKERS];
  for (unsigned int i = 0; i < WORKERS; ++i) {
    arguments[i] = {i, 0};
    threads[i].start(logManyLines, &arguments[i], FALSE);
  }
  for (zor::Thread& thread : threads) {
    ASSERT_TRUE(thread.join(nullptr));
  }
  // The groups are process id, thread id, worker index and line number. A line broken up by
  // another thread's output would not match from start to end.
  const std::regex pattern(std::string("^") + TIME_PATTERN +
                           R"( \[ *(\d+):(\d+) *\] INFO  common worker - thread (\d+) line (\d+) padding that makes )"
                           R"(each line long enough to be written in more than one piece if it were split$)");
  // Next line number expected from each worker. A missing entry is created as 0, the first number
  // each worker logs. Workers may interleave freely; only the order within one is checked.
  std::map<unsigned int, unsigned int> nextLine;
  size_t count = 0;
  for (const std::string& line : splitLines(readFile(onlyLogFile()))) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, pattern)) << line;
    const unsigned int worker = static_cast<unsigned int>(std::stoul(match[3]));
    // Stops the test before an index outside the array is used to look up the thread id.
    ASSERT_LT(worker, WORKERS);
    EXPECT_EQ(std::stoul(match[1]), static_cast<unsigned long>(getpid()));
    EXPECT_EQ(std::stoul(match[2]), arguments[worker].threadId);
    // One thread's lines keep their order.
    EXPECT_EQ(std::stoul(match[4]), nextLine[worker]++);
    ++count;
  }
  EXPECT_EQ(count, static_cast<size_t>(WORKERS * LINES_PER_WORKER));
}

uint32_t logEveryLineTwice(void* p_argument) {
  const unsigned int index = *static_cast<unsigned int*>(p_argument);
  for (unsigned int line = 0; line < LINES_PER_WORKER; ++line) {
    // If no other thread gets in between, the second copy is folded; otherwise both are written as
    // ordinary lines. The test has to accept either outcome.
    for (int copy = 0; copy < 2; ++copy) {
      zor_printLog("common", FALSE, LogLevelEnum::INFO, "f", "thread %u line %u", index, line);
    }
  }
  return 0;
}

// Many threads whose lines each repeat once: every run's summary and the copy of its line follow
// the line they report, with nothing of another thread in between, no time stamp is older than
// the one above it, and every line that arrived is either written or counted.
TEST_F(LogToFile, RepeatSummariesFollowTheirLineAndTimeStampsNeverGoBack) {
  unsigned int indices[WORKERS];
  zor::Thread threads[WORKERS];
  for (unsigned int i = 0; i < WORKERS; ++i) {
    indices[i] = i;
    threads[i].start(logEveryLineTwice, &indices[i], FALSE);
  }
  for (zor::Thread& thread : threads) {
    ASSERT_TRUE(thread.join(nullptr));
  }
  // Ends the last run, whose repeat would otherwise be counted but not yet reported in the file.
  zor_closeLogFile(m_applicationData);

  const std::regex summary(R"(^\.\.\. repeated (\d+) times$)");
  const std::vector<std::string> lines = splitLines(readFile(onlyLogFile()));
  const size_t stampLength = 26;
  // Number of log calls worked out from the file. A folded pair gives three lines: the first adds
  // 1, its summary adds 1 - 1 = 0 and the copy adds 1, which makes the 2 calls that were made. An
  // unfolded pair adds 1 for each line.
  unsigned long arrived = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Also guarantees that the substr calls below start inside the line or at its end.
    ASSERT_GT(lines[i].size(), stampLength) << i;
    if (i > 0) {
      EXPECT_LE(lines[i - 1].substr(0, stampLength), lines[i].substr(0, stampLength)) << "line " << i;
    }
    std::smatch match;
    const std::string text = lines[i].substr(stampLength + 1);
    if (!std::regex_match(text, match, summary)) {
      ++arrived;
      continue;
    }
    // A summary must have a line on both sides; these two checks also keep the neighbouring
    // accesses in range.
    ASSERT_GT(i, 0u);
    ASSERT_LT(i + 1, lines.size());
    EXPECT_EQ(lines[i - 1].substr(stampLength), lines[i + 1].substr(stampLength)) << "summary at " << i;
    EXPECT_EQ(lines[i].substr(0, stampLength), lines[i + 1].substr(0, stampLength)) << "summary at " << i;
    // The copy after the summary is not a line that arrived; the summary counts the ones that did.
    arrived += std::stoul(match[1]) - 1;
  }
  // 8 workers with 200 lines logged twice make 3200 calls.
  EXPECT_EQ(arrived, static_cast<unsigned long>(WORKERS * LINES_PER_WORKER * 2));
}

}  // namespace
