// The settings handler's transfer: defaults, the system configuration file, the environment and
// the local configuration file in that order; the conversion of each type with its range, flags
// and enumeration names; which entries a file may give; and the setting records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "zor_common/settings/i_settings_handler.h"
#include "zor_common/settings/setting_value.h"
#include "zor_common/text/string.h"
#include "zor_core/parsing/parser_test_support.h"
#include "zor_core/settings/settings_test_support.h"

namespace {

using zor::String;
using zor_core_test::contains;
using zor_settings_test::none;

// Knows "FAST" (1) and "SLOW" (2); it scribbles on its value when it refuses a name.
bool_t convertMode(String& p_text, int32_t& p_value, bool_t) {
  if (p_text == "FAST") {
    p_value = 1;
  } else if (p_text == "SLOW") {
    p_value = 2;
  } else {
    // Writing a stray value on refusal checks that the handler does not hand the converter the
    // setting's own variable, or at least does not let the -99 reach it: the tests expect the
    // earlier value after an unknown name.
    p_value = -99;
    return FALSE;
  }
  return TRUE;
}

class SettingsHandlerTest : public zor_settings_test::SettingsFixture {
 protected:
  // Binds a port with default 4815 and range 1 to 65535 to a variable and to a key in section net.
  // It has no switches, so a transfer is what changes it.
  void insertPort(uint16_t* p_port, const char* p_env, const char* p_key) {
    m_handler->insertUInt16(p_port, 4815, 1, 65535, none(), none(), String(p_env), String(p_key), String("net"), none(),
                            none(), none());
  }
};

TEST_F(SettingsHandlerTest, EachSourceOverridesTheOnesBeforeIt) {
  uint16_t defaultOnly = 0;
  uint16_t system = 0;
  uint16_t environment = 0;
  uint16_t local = 0;
  uint16_t missingEverywhere = 0;
  insertPort(&defaultOnly, "", "");
  insertPort(&system, "ZOR_TEST_SYSTEM", "system");
  insertPort(&environment, "ZOR_TEST_ENVIRONMENT", "environment");
  insertPort(&local, "ZOR_TEST_LOCAL", "local");
  insertPort(&missingEverywhere, "ZOR_TEST_UNSET", "unset");
  // Each value names its source by size: units come from the system file, 20 and 21 from the
  // environment, 30 from the local file. The setting local passes through 4815, 3, 21 and 30, so a
  // wrong order of sources would end on another number.
  const String systemConf = writeConf("system.conf", "[net]\nsystem = 1\nenvironment = 2\nlocal = 3\n");
  const String localConf = writeConf("local.conf", "[net]\nlocal = 30\n");
  setEnvironment("ZOR_TEST_ENVIRONMENT", "20");
  setEnvironment("ZOR_TEST_LOCAL", "21");

  // An empty log is part of the contract: a transfer in which the values fit prints nothing.
  EXPECT_EQ(transfer(systemConf, TRUE, localConf), "");
  EXPECT_EQ(defaultOnly, 4815);
  EXPECT_EQ(system, 1);
  EXPECT_EQ(environment, 20);
  EXPECT_EQ(local, 30);
  EXPECT_EQ(missingEverywhere, 4815);

  // Without the environment, and with the files missing, earlier steps stand.
  system = environment = local = 0;
  // A file that does not exist is mentioned but is no warning, and the transfer goes on. With the
  // environment switched off, the system file's 1, 2 and 3 remain.
  const std::string log = transfer(systemConf, FALSE, String("/nonexistent/local.conf"));
  EXPECT_FALSE(contains(log, "WARN")) << log;
  EXPECT_TRUE(contains(log, "Unable to open conf file /nonexistent/local.conf for reading")) << log;
  EXPECT_EQ(system, 1);
  EXPECT_EQ(environment, 2);
  EXPECT_EQ(local, 3);

  // With no source at all only the defaults are written, so a second transfer discards what was
  // written since.
  EXPECT_EQ(transfer(none(), FALSE, none()), "");
  // The value 1 from the previous transfer is gone, since the defaults are written at the start of
  // a transfer even when no source follows.
  EXPECT_EQ(system, 4815);
  EXPECT_EQ(local, 4815);
}

TEST_F(SettingsHandlerTest, NumbersAreReadWholeAndClampedWithAWarning) {
  // One target for each width and kind of number, so that a limit handled in too narrow a type
  // shows up as a wrong value.
  int8_t int8 = 0;
  uint16_t port = 0;
  int32_t offset = 0;
  uint32_t count = 0;
  int64_t big = 0;
  uint64_t huge = 0;
  float ratio = 0;
  double scale = 0;
  int32_t inverted = 0;
  const String s("n");
  m_handler->insertInt8(&int8, 0, -100, 100, none(), none(), none(), String("int8"), s, none(), none(), none());
  m_handler->insertUInt16(&port, 1, 1, 65535, none(), none(), String("ZOR_TEST_PORT"), String("port"), s, none(),
                          none(), none());
  m_handler->insertInt32(&offset, 0, -1000, 1000, none(), none(), none(), String("offset"), s, none(), none(), none());
  m_handler->insertUInt32(&count, 7, 0, 4000000000u, none(), none(), none(), String("count"), s, none(), none(),
                          none());
  // Has a variable but no key, and takes 5000000000, which is more than 32 bits can hold.
  m_handler->insertInt64(&big, 0, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), none(),
                         none(), String("ZOR_TEST_BIG"), none(), none(), none(), none(), none());
  m_handler->insertUInt64(&huge, 0, 0, std::numeric_limits<uint64_t>::max(), none(), none(), none(), String("huge"), s,
                          none(), none(), none());
  m_handler->insertFloat(&ratio, 0, 0, 1, none(), none(), none(), String("ratio"), s, none(), none(), none());
  m_handler->insertDouble(&scale, 0, -10, 10, none(), none(), none(), String("scale"), s, none(), none(), none());
  // The minimum 50 lies above the maximum 10, and the value 30 is expected to end at 50: with such
  // a range the minimum wins.
  m_handler->insertInt32(&inverted, 0, 50, 10, none(), none(), none(), String("inverted"), s, none(), none(), none());
  // Three values separate clamping from cutting. 300 must give 100, not the 44 left in 8 bits;
  // 70000 must give 65535; and the 23-digit count, too large even for 64 bits, must give
  // 4000000000. The value of huge is the largest unsigned 64-bit number and must survive
  // unchanged.
  const String conf = writeConf("n.conf",
                                "[n]\nint8 = 300\nport = 70000\noffset = -5\ncount = 99999999999999999999999\n"
                                "huge = 18446744073709551615\nratio = 1.5\nscale = 2.25\ninverted = 30\n");
  setEnvironment("ZOR_TEST_BIG", "5000000000");

  const std::string log = transfer(conf, TRUE, none());
  EXPECT_EQ(int8, 100);
  EXPECT_EQ(port, 65535);
  EXPECT_EQ(offset, -5);
  EXPECT_EQ(count, 4000000000u);
  EXPECT_EQ(big, 5000000000);
  EXPECT_EQ(huge, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(ratio, 1.0f);
  EXPECT_EQ(scale, 2.25);
  EXPECT_EQ(inverted, 50);
  EXPECT_TRUE(contains(log, "WARN") && contains(log, "Setting n.port: value 70000 is out of range, clamped to 65535"))
      << log;
  EXPECT_TRUE(contains(log, "Setting n.int8: value 300 is out of range, clamped to 100")) << log;
  EXPECT_TRUE(contains(log, "Setting n.ratio: value 1.5 is out of range, clamped to 1")) << log;
  // A value inside its range must pass without any message, including a negative one.
  EXPECT_FALSE(contains(log, "n.offset")) << log;

  // The environment's number is clamped the same way, and named by its variable.
  setEnvironment("ZOR_TEST_PORT", "0");
  // The file still gives 70000 in this transfer, so port goes from 1 to 65535 and then back to 1
  // through the variable's 0. The message names the variable rather than n.port because that is
  // where this value came from.
  EXPECT_TRUE(contains(transfer(conf, TRUE, none()), "Setting ZOR_TEST_PORT: value 0 is out of range, clamped to 1"));
  EXPECT_EQ(port, 1);
}

TEST_F(SettingsHandlerTest, FlagsTakeNumbersAndWordsAndRefuseOtherText) {
  struct Case {
    const char* text;
    bool_t expected;
    bool refused;
  };
  // Numbers count by being zero or not: 2 ends as TRUE and is not stored as 2. Words are accepted
  // in any mix of upper and lower case shown here.
  const Case cases[] = {
      {"1", TRUE, false},    {"257", TRUE, false},  {"2", TRUE, false},     {"0", FALSE, false},
      {"true", TRUE, false}, {"YES", TRUE, false},  {"On", TRUE, false},    {"false", FALSE, false},
      {"no", FALSE, false},  {"OFF", FALSE, false}, {"maybe", FALSE, true}, {"", FALSE, true},
  };
  for (const bool fromFile : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + (fromFile ? " from a file" : " from the environment"));
      zor::ISettingsHandler* handler = zor_createObject<zor::ISettingsHandler>();
      // The fixture's transfer helper takes no handler, so the new one is put in m_handler's place
      // for this round, and the local variable keeps the fixture's own.
      std::swap(handler, m_handler);
      // The default is the opposite of the value, so a value that is applied shows; a refused one
      // leaves the default the file or the environment met.
      bool_t flag = 2;
      // For 1 the default is FALSE and for 0 it is TRUE, so an applied value changes the flag. For
      // maybe the default is TRUE, and the flag must still be TRUE afterwards.
      const bool_t initial = c.refused ? TRUE : (c.expected ? FALSE : TRUE);
      m_handler->insertBool(&flag, initial, none(), none(), String("ZOR_TEST_FLAG"), String("flag"), String("f"),
                            none(), none(), none(), none(), none(), none());
      String conf;
      if (fromFile) {
        // The quotes make the entry a text even when it holds a number, so this path tests the
        // reading of words and digits alike.
        conf = writeConf("flag.conf", std::string("[f]\nflag = \"") + c.text + "\"\n");
      } else {
        setEnvironment("ZOR_TEST_FLAG", c.text);
      }
      // The environment is consulted only in the rounds that set the variable, which keeps the two
      // sources apart.
      const std::string log = transfer(conf, fromFile ? FALSE : TRUE, none());
      EXPECT_EQ(flag, c.refused ? initial : c.expected);
      EXPECT_EQ(contains(log, std::string("value ") + c.text + " is not a Boolean, the setting keeps its value"),
                c.refused)
          << log;
      // Swapping back must come before the release; otherwise the fixture's handler would be
      // released and the temporary one left in its place.
      std::swap(handler, m_handler);
      handler->release();
      unsetenv("ZOR_TEST_FLAG");
    }
  }

  // An unquoted number in a file is a numeric entry, which a flag takes too.
  bool_t flag = FALSE;
  // This goes into the fixture's own handler, which the rounds above left without settings because
  // they worked on replacements.
  m_handler->insertBool(&flag, FALSE, none(), none(), none(), String("flag"), String("f"), none(), none(), none(),
                        none(), none(), none());
  transfer(writeConf("numeric.conf", "[f]\nflag = 257\n"), FALSE, none());
  EXPECT_EQ(flag, TRUE);
}

TEST_F(SettingsHandlerTest, EnumerationsTakeKnownNamesInAnyCase) {
  // The targets start with values the converter does not give, 7 and 5, so that an unwanted write
  // can be seen.
  int32_t mode = 0;
  int32_t fallback = 7;
  int32_t withoutConverter = 5;
  m_handler->insertEnum(&mode, String("slow"), none(), none(), String("ZOR_TEST_MODE"), String("mode"), String("m"),
                        none(), none(), none(), &convertMode);
  m_handler->insertEnum(&fallback, String("unknown"), none(), none(), none(), String("other"), String("m"), none(),
                        none(), none(), &convertMode);
  // Without a converter no name can be turned into a number, so neither the default nor the file's
  // entry changes this setting, and neither is reported.
  m_handler->insertEnum(&withoutConverter, String("fast"), none(), none(), none(), String("mode"), String("m"), none(),
                        none(), none(), nullptr);
  // A default name the converter does not know is the declaration's fault, and said.
  const std::string defaults = transfer(none(), FALSE, none());
  EXPECT_TRUE(contains(defaults, "WARN") &&
              contains(defaults, "Setting m.other: default unknown is not a known name, the setting keeps its value"))
      << defaults;
  // One line in all means that the known default slow and the setting without a converter were
  // passed over in silence.
  EXPECT_EQ(std::count(defaults.begin(), defaults.end(), '\n'), 1) << defaults;
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(fallback, 7);
  EXPECT_EQ(withoutConverter, 5);

  // The key mode serves two settings: the first becomes 1, the other has no converter and stays at
  // 5.
  const String conf = writeConf("mode.conf", "[m]\nmode = Fast\nother = sideways\n");
  std::string log = transfer(conf, FALSE, none());
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(fallback, 7);
  EXPECT_EQ(withoutConverter, 5);
  EXPECT_TRUE(contains(log, "WARN") &&
              contains(log, "Setting m.other: value sideways is not a known name, the setting keeps its value"))
      << log;

  // The refused variable must not undo the file: mode goes from 2 by default to 1 by the file and
  // stays there, rather than falling back to 2.
  setEnvironment("ZOR_TEST_MODE", "sideways");
  log = transfer(conf, TRUE, none());
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(contains(log, "Setting ZOR_TEST_MODE: value sideways is not a known name")) << log;
}

TEST_F(SettingsHandlerTest, AFileGivesOnlyEntriesOfTheSettingsKindAndItsFirstOccurrence) {
  String name;
  String quotedNumber;
  int32_t number = 0;
  int32_t quoted = 0;
  int32_t first = 0;
  int32_t sharedA = 0;
  int32_t sharedB = 0;
  int32_t noSection = 0;
  const String s("s");
  // The -1 and none used as defaults differ from the entries in the file, so a setting left at its
  // default is told apart from one that was given a value.
  m_handler->insertString(&name, String("none"), none(), none(), none(), String("name"), s, none(), none(), none());
  m_handler->insertString(&quotedNumber, String("none"), none(), none(), none(), String("id"), s, none(), none(),
                          none());
  m_handler->insertInt32(&number, -1, -100, 100, none(), none(), none(), String("word"), s, none(), none(), none());
  m_handler->insertInt32(&quoted, -1, -100, 100, none(), none(), none(), String("quoted"), s, none(), none(), none());
  m_handler->insertInt32(&first, -1, -100, 100, none(), none(), none(), String("twice"), s, none(), none(), none());
  m_handler->insertInt32(&sharedA, -1, -100, 100, none(), none(), none(), String("shared"), s, none(), none(), none());
  m_handler->insertInt32(&sharedB, -1, -100, 100, none(), none(), none(), String("shared"), s, none(), none(), none());
  // A key without a section does not match the same key inside [s], so this one keeps -1 while
  // sharedA and sharedB both receive 3.
  m_handler->insertInt32(&noSection, -1, -100, 100, none(), none(), none(), String("shared"), none(), none(), none(),
                         none());
  // Section s appears twice and so does twice; the first entry, 1, is the one that counts. The
  // name in [other] belongs to a different section and must not reach the setting s.name.
  const String conf = writeConf("kinds.conf",
                                "[s]\nname = 42\nid = \"42\"\nword = many\nquoted = \"7\"\ntwice = 1\nshared = 3\n"
                                "[s]\ntwice = 2\n[other]\nname = x\n");
  // The entries of the other kind, and a word where a number is wanted, are reported; the rest
  // is taken silently.
  const std::string log = transfer(conf, FALSE, none());
  EXPECT_TRUE(contains(log, "Setting s.name: value 42 is a number where a text is wanted")) << log;
  EXPECT_TRUE(contains(log, "Setting s.word: value many is not a whole number, the setting keeps its value")) << log;
  EXPECT_TRUE(contains(log, "Setting s.quoted: value 7 is a text where a number is wanted")) << log;
  // Exactly three lines: the repeated key, the repeated section and the unclaimed entry in [other]
  // cause no message.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
  EXPECT_EQ(std::string(name.getData()), "none");
  // The quotes turn 42 into a text, which a text setting takes; the bare 42 for name is a number
  // and is refused.
  EXPECT_EQ(std::string(quotedNumber.getData()), "42");
  EXPECT_EQ(number, -1);
  EXPECT_EQ(quoted, -1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(sharedA, 3);
  EXPECT_EQ(sharedB, 3);
  EXPECT_EQ(noSection, -1);
}

// Every value that does not read as its setting's kind, or lies outside the range, is reported
// with a WARN line naming the setting and the value, whichever source gave it. The files and the
// environment refuse such a value with that one line, and the setting keeps what came before; the
// command line takes what it reads as.
TEST_F(SettingsHandlerTest, EveryValueThatDoesNotReadAsItsKindIsReportedFromEverySource) {
  // The order of the enumerators is also the order of sourceNames below, which is indexed by them;
  // the two must change together.
  enum class Source { SYSTEM_FILE, ENVIRONMENT, LOCAL_FILE, COMMAND_LINE };
  enum class Kind { PORT, OFFSET, RATIO, NAME, MODE, FLAG };
  // A row gives one text from one source to one kind of setting. The value held afterwards is kept
  // as text, so one column serves numbers, names and flags.
  struct Case {
    Source m_source;
    Kind m_kind;
    const char* m_text;
    const char* m_value;    // what the setting holds afterwards
    const char* m_warning;  // after "Setting <name>: value <text> "; empty: no WARN at all
  };
  // The same text fares differently by source. A word for the port leaves 4815 when a file or the
  // environment gives it, but on the command line eighty is taken as 0 and then raised to 1.
  // Likewise 1.5 for a whole number leaves 7 from the file and becomes 1 from the switch.
  // Out-of-range numbers are clamped from either.
  const Case cases[] = {
      {Source::SYSTEM_FILE, Kind::PORT, "abc", "4815", "is not a whole number, the setting keeps its value"},
      {Source::LOCAL_FILE, Kind::PORT, "abcd", "4815", "is not a whole number, the setting keeps its value"},
      {Source::LOCAL_FILE, Kind::PORT, "\"80\"", "4815", "is a text where a number is wanted, the setting keeps its value"},
      {Source::LOCAL_FILE, Kind::PORT, "80", "80", ""},
      {Source::LOCAL_FILE, Kind::PORT, "80 # a comment", "80", ""},
      {Source::LOCAL_FILE, Kind::PORT, "80 90", "4815", "is not a whole number, the setting keeps its value"},
      {Source::LOCAL_FILE, Kind::PORT, "0x50", "4815", "is not a whole number, the setting keeps its value"},
      {Source::LOCAL_FILE, Kind::PORT, "70000", "65535", "is out of range, clamped to 65535"},
      {Source::ENVIRONMENT, Kind::PORT, "abc", "4815", "is not a whole number, the setting keeps its value"},
      {Source::ENVIRONMENT, Kind::PORT, "80x", "4815", "is not a whole number, the setting keeps its value"},
      {Source::ENVIRONMENT, Kind::PORT, " 80 ", "80", ""},
      {Source::COMMAND_LINE, Kind::PORT, "eighty", "1", "is not a whole number, taken as 0"},
      {Source::COMMAND_LINE, Kind::PORT, "0", "1", "is out of range, clamped to 1"},
      {Source::ENVIRONMENT, Kind::OFFSET, "xyz", "7", "is not a whole number, the setting keeps its value"},
      {Source::COMMAND_LINE, Kind::OFFSET, "-5", "-5", ""},
      {Source::SYSTEM_FILE, Kind::OFFSET, "-5", "-5", ""},
      {Source::SYSTEM_FILE, Kind::OFFSET, "1.5", "7", "is not a whole number, the setting keeps its value"},
      {Source::SYSTEM_FILE, Kind::OFFSET, "-x", "7", "is not a whole number, the setting keeps its value"},
      {Source::COMMAND_LINE, Kind::OFFSET, "1.5", "1", "is not a whole number, taken as 1"},
      {Source::ENVIRONMENT, Kind::RATIO, "half", "0.5", "is not a number, the setting keeps its value"},
      {Source::LOCAL_FILE, Kind::RATIO, "0.25x", "0.5", "is not a number, the setting keeps its value"},
      {Source::COMMAND_LINE, Kind::RATIO, "1e-1", "0.1", ""},
      {Source::LOCAL_FILE, Kind::RATIO, "0.25", "0.25", ""},
      {Source::COMMAND_LINE, Kind::RATIO, "0.3.4", "0.3", "is not a number, taken as 0.3"},
      {Source::LOCAL_FILE, Kind::NAME, "42", "none", "is a number where a text is wanted, the setting keeps its value"},
      {Source::ENVIRONMENT, Kind::NAME, "42", "42", ""},
      {Source::SYSTEM_FILE, Kind::MODE, "7", "2", "is a number where a text is wanted, the setting keeps its value"},
      {Source::COMMAND_LINE, Kind::MODE, "sideways", "2", "is not a known name, the setting keeps its value"},
      {Source::LOCAL_FILE, Kind::FLAG, "maybe", "0", "is not a Boolean, the setting keeps its value"},
      {Source::ENVIRONMENT, Kind::FLAG, "on", "1", ""},
      {Source::ENVIRONMENT, Kind::FLAG, "1x", "0", "is not a Boolean, the setting keeps its value"},
      {Source::LOCAL_FILE, Kind::FLAG, "1 x", "0", "is not a Boolean, the setting keeps its value"},
      {Source::LOCAL_FILE, Kind::NAME, "", "", ""},
  };
  const char* sourceNames[] = {"system file", "environment", "local file", "command line"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(sourceNames[static_cast<int>(c.m_source)]) + " gives \"" + c.m_text + "\"");
    zor::ISettingsHandler* handler = zor_createObject<zor::ISettingsHandler>();
    // The handler is dereferenced straight away, so the test stops here if none was created.
    ASSERT_NE(handler, nullptr);
    // One of these is bound in each case. Most start away from their declared default, for example
    // offset at 0 against 7 and flag at 2 against FALSE, so a default that was not written would
    // show.
    uint16_t port = 0;
    int32_t offset = 0;
    double ratio = 0;
    String name;
    int32_t mode = 0;
    bool_t flag = 2;
    // The setting carries the names of all sources at once, so a case picks its source merely by
    // which file, variable or argument it fills.
    const String env("ZOR_TEST_VALUE");
    const String key("value");
    const String section("s");
    const String option("--value");
    switch (c.m_kind) {
      case Kind::PORT:
        handler->insertUInt16(&port, 4815, 1, 65535, none(), none(), env, key, section, none(), option, none());
        break;
      case Kind::OFFSET:
        handler->insertInt32(&offset, 7, -100, 100, none(), none(), env, key, section, none(), option, none());
        break;
      case Kind::RATIO:
        handler->insertDouble(&ratio, 0.5, 0, 1, none(), none(), env, key, section, none(), option, none());
        break;
      case Kind::NAME:
        handler->insertString(&name, String("none"), none(), none(), env, key, section, none(), option, none());
        break;
      case Kind::MODE:
        handler->insertEnum(&mode, String("slow"), none(), none(), env, key, section, none(), option, none(),
                            &convertMode);
        break;
      case Kind::FLAG:
        // The option is placed as the long enabling switch, and the flag has no disabling one.
        handler->insertBool(&flag, FALSE, none(), none(), env, key, section, none(), none(), option, none(), none(),
                            none());
        break;
    }
    String systemConf;
    String localConf;
    // The text goes in unquoted, so the row itself decides whether the entry is a number, a word
    // or, with its own quotes, a text.
    const std::string entry = std::string("[s]\nvalue = ") + c.m_text + "\n";
    if (c.m_source == Source::SYSTEM_FILE) {
      systemConf = writeConf("system.conf", entry);
    } else if (c.m_source == Source::LOCAL_FILE) {
      localConf = writeConf("local.conf", entry);
    } else if (c.m_source == Source::ENVIRONMENT) {
      setEnvironment("ZOR_TEST_VALUE", c.m_text);
    }
    const std::string log = zor_core_test::captureStdout([&] {
      // Runs for the command line cases too, since it writes the default that a refused argument
      // has to leave in place, as with sideways, which must keep 2.
      EXPECT_EQ(handler->transfer(FALSE, systemConf, TRUE, localConf), TRUE);
      if (c.m_source == Source::COMMAND_LINE) {
        zor::Array<String> arguments;
        // The array holds the switch at 0 and its value at 1, and the index starts at the switch
        // so that the handler finds the value behind it.
        arguments.pushBack(option);
        arguments.pushBack(String(c.m_text));
        size_t index = 0;
        EXPECT_EQ(handler->selectCommandLineArgument(option, index, arguments), TRUE);
      }
    });
    // The targets are local variables that the handler merely points to, so they can still be read
    // after its release.
    handler->release();
    // The environment outlives the loop round and the transfer reads it every time, so a leftover
    // variable would override the system file in a later case.
    unsetenv("ZOR_TEST_VALUE");

    std::string value;
    switch (c.m_kind) {
      case Kind::PORT: value = std::to_string(port); break;
      case Kind::OFFSET: value = std::to_string(offset); break;
      // Stream formatting drops trailing zeros, so 0.1 is shown as 0.1, where std::to_string would
      // give 0.100000 and miss the table's text.
      case Kind::RATIO: value = (std::ostringstream() << ratio).str(); break;
      case Kind::NAME: value = name.getData(); break;
      case Kind::MODE: value = std::to_string(mode); break;
      case Kind::FLAG: value = std::to_string(flag); break;
    }
    EXPECT_EQ(value, c.m_value);
    if (c.m_warning[0] == '\0') {
      EXPECT_FALSE(contains(log, "WARN")) << log;
      continue;
    }
    // The command line may say more than once what it made of a value (taken as 0, then clamped).
    if (c.m_source != Source::COMMAND_LINE) {
      // A refused or clamped value from a file or the environment costs one line in total, so
      // nothing else may be printed during the transfer.
      EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
    // A message names the setting as its source knows it: the variable, the switch, or section and
    // key joined by a dot.
    const std::string origin = c.m_source == Source::ENVIRONMENT    ? "ZOR_TEST_VALUE"
                               : c.m_source == Source::COMMAND_LINE ? "--value"
                                                                    : "s.value";
    std::string shown = c.m_text;
    // The handler reports a quoted entry without its quotes, so a quoted 80 of four characters is
    // cut to the two in the middle. The size check keeps a lone quote from making the length wrap
    // below zero.
    if (shown.size() > 1 && shown.front() == '"') {
      shown = shown.substr(1, shown.size() - 2);
    }
    EXPECT_TRUE(contains(log, "WARN") && contains(log, "Setting " + origin + ": value " + shown + " " + c.m_warning))
        << log;
  }
}

// A declared default outside its own range is written as declared but reported, as is a default
// name the converter does not know; an empty default name is the declared way to keep the value.
TEST_F(SettingsHandlerTest, ADefaultOutsideItsRangeOrUnknownToItsConverterIsReported) {
  uint16_t port = 0;
  int32_t mode = 5;
  int32_t kept = 5;
  double ratio = 0;
  m_handler->insertUInt16(&port, 0, 1, 65535, none(), none(), none(), String("port"), String("net"), none(), none(),
                          none());
  // This setting has a variable but no key, so the report on its default uses the variable's name;
  // the port above is named by section and key, and the ratio below by its switch.
  m_handler->insertEnum(&mode, String("sideways"), none(), none(), String("ZOR_TEST_MODE"), none(), none(), none(),
                        none(), none(), &convertMode);
  m_handler->insertEnum(&kept, none(), none(), none(), none(), none(), none(), none(), String("--kept"), none(),
                        &convertMode);
  m_handler->insertDouble(&ratio, 2.5, 0, 1, none(), none(), none(), none(), none(), none(), String("--ratio"),
                          none());
  const std::string log = transfer(none(), FALSE, none());
  EXPECT_EQ(port, 0);
  EXPECT_EQ(mode, 5);
  EXPECT_EQ(kept, 5);
  // The default is not clamped to 1: it is written as 2.5 and the report gives the range, unlike a
  // value from a source.
  EXPECT_EQ(ratio, 2.5);
  EXPECT_TRUE(contains(log, "WARN") && contains(log, "Setting net.port: default 0 is out of range 1 to 65535")) << log;
  EXPECT_TRUE(contains(log, "Setting ZOR_TEST_MODE: default sideways is not a known name, the setting keeps its value"))
      << log;
  EXPECT_TRUE(contains(log, "Setting --ratio: default 2.5 is out of range 0 to 1")) << log;
  EXPECT_FALSE(contains(log, "--kept")) << log;
}

TEST_F(SettingsHandlerTest, AFileWithBackslashesInItsPathAndACarriageReturnFileAreRead) {
  String level;
  m_handler->insertString(&level, String("info"), none(), none(), none(), String("level"), String("log"), none(),
                          none(), none());
  const String conf = writeConf("crlf.conf", zor_parser_test::readDataFile("config/sample_crlf.conf"));
  std::string path(conf.getData());
  // Turns the last separator into a backslash, so dir/crlf.conf becomes dir\crlf.conf; the file
  // was written under the first form and must be found under the second.
  path[path.rfind('/')] = '\\';
  EXPECT_EQ(transfer(none(), FALSE, String(path.c_str())), "");
  // The whole text is compared, so a carriage return left at the end of the value would fail here.
  EXPECT_EQ(std::string(level.getData()), "debug");
}

TEST_F(SettingsHandlerTest, AFileThatCannotBeReadIsReportedWithItsPathAndTheOtherSourcesApply) {
  uint16_t port = 0;
  insertPort(&port, "ZOR_TEST_PORT", "port");
  setEnvironment("ZOR_TEST_PORT", "2000");
  // A directory opens but cannot be read.
  const std::string log = transfer(String(m_directory.c_str()), TRUE, none());
  // Unlike a missing file, which is mentioned without a warning, a path that opens but gives no
  // content is a WARN.
  EXPECT_TRUE(contains(log, "WARN") && contains(log, "Unable to read conf file " + m_directory)) << log;
  EXPECT_EQ(port, 2000);
}

TEST(SettingValueTest, BindingsKeepTheirValuesAndACloneIsUnbound) {
  zor::SettingValue* setting = new zor::SettingValue();
  int16_t value = 0;
  // The three results start at 1 so that the next call can show it leaves them alone: an unbound
  // setting returns nullptr and does not write its default.
  int16_t defaultValue = 1;
  int16_t minimum = 1;
  int16_t maximum = 1;
  EXPECT_EQ(setting->getType(), zor::VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(setting->getReferenceInt16(defaultValue, minimum, maximum), nullptr);
  EXPECT_EQ(defaultValue, 1);
  // Three different numbers are bound, so that a mix-up of default, minimum and maximum would be
  // noticed when they are read back.
  setting->setReferenceInt16(&value, -3, -7, 9);
  setting->setCmdName(String("--level"));
  setting->setEnvName(String("LEVEL"));
  EXPECT_EQ(setting->getType(), zor::VariableTypeEnum::ZOR_VARIABLE_INT16);
  EXPECT_EQ(setting->getReferenceInt16(defaultValue, minimum, maximum), &value);
  EXPECT_EQ(defaultValue, -3);
  EXPECT_EQ(minimum, -7);
  EXPECT_EQ(maximum, 9);
  // Binding stores the address and does not write the default -3 through it; that is left to a
  // transfer.
  EXPECT_EQ(value, 0);
  EXPECT_EQ(std::string(setting->getClassName().getData()), "SettingValue");

  // The clone takes over the names but not the binding, so two settings do not end up writing to
  // one variable. It is an object of its own and needs its own release.
  zor::SettingValue* copy = static_cast<zor::SettingValue*>(setting->clone());
  EXPECT_EQ(copy->getType(), zor::VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(std::string(copy->getCmdName().getData()), "--level");
  EXPECT_EQ(std::string(copy->getEnvName().getData()), "LEVEL");
  EXPECT_EQ(copy->getReferenceInt16(defaultValue, minimum, maximum), nullptr);
  copy->release();

  // Clearing goes further than cloning: it drops the names as well as the binding.
  setting->clear();
  EXPECT_EQ(setting->getType(), zor::VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(setting->getCmdName().getLength(), 0u);
  setting->release();
}

TEST_F(SettingsHandlerTest, ACloneOfTheHandlerHasNoSettings) {
  uint16_t port = 0;
  insertPort(&port, "", "");
  zor::ISettingsHandler* copy = static_cast<zor::ISettingsHandler*>(m_handler->clone());
  EXPECT_EQ(std::string(copy->getClassName().getData()), "SettingsHandler");
  EXPECT_EQ(copy->transfer(FALSE, none(), FALSE, none()), TRUE);
  // A copied setting would have written its default 4815 here, so the 0 shows that the clone came
  // without any. The transfer still succeeds with nothing to do.
  EXPECT_EQ(port, 0);
  copy->release();
  // The original still holds the setting up to this point; after clearing, its transfer succeeds
  // too and port stays 0.
  m_handler->clear();
  EXPECT_EQ(m_handler->transfer(FALSE, none(), FALSE, none()), TRUE);
  EXPECT_EQ(port, 0);
}

}  // namespace
