// The settings handler's command line: which argument a switch takes, the value after it, flags and
// their disable forms, and the usage block, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/settings/i_settings_handler.h"
#include "zor_common/text/string.h"
#include "zor_core/settings/settings_test_support.h"

namespace {

using zor::Array;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_settings_test::none;

// Drives a settings handler through single command line arguments and its usage text. SetUp binds
// members of the fixture to switches; select offers one argument by index and captures what is
// printed; the tests then read the bound members, the result and the moved position. A switch with
// a value leaves the position on that value, while a flag leaves it where it was. The converter
// compares with upper-case FAST although a test passes fast, so the handler's path to it has to
// bridge the letter case.
bool_t convertSpeedName(String& p_text, int32_t& p_value, bool_t) {
  if (p_text == "FAST") {
    p_value = 1;
    return TRUE;
  }
  return FALSE;
}

// Keeps the order of the texts, so an index into the list is the same index in the array; the
// expected positions rely on that.
Array<String> makeArguments(const std::vector<const char*>& p_texts) {
  Array<String> arguments;
  for (const char* text : p_texts) {
    arguments.pushBack(String(text));
  }
  return arguments;
}

// The handler is given the addresses of this class's members, so a selected switch writes straight
// into them and a test can read the outcome without asking the handler.
class CommandLineTest : public zor_settings_test::SettingsFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the next statement already uses the inherited m_handler.
    SettingsFixture::SetUp();
    m_handler->insertUInt16(&m_port, 4815, 1, 65535, none(), none(), none(), none(), none(), String("-p"),
                            String("--port"), String("the port"));
    // A flag has two pairs of switches and two descriptions: -f and --fast turn it on, -F and
    // --slow turn it off.
    m_handler->insertBool(&m_fast, FALSE, none(), none(), none(), none(), none(), String("-f"), String("-F"),
                          String("--fast"), String("--slow"), String("go fast"), String("go slow"));
    m_handler->insertString(&m_name, String("viewer"), none(), none(), none(), none(), none(), none(), String("--name"),
                            String("the name"));
    m_handler->insertEnum(&m_mode, String("FAST"), none(), none(), none(), none(), none(), none(), String("--mode"),
                          String("the mode"), &convertSpeedName);
    // The same switch again: never reached.
    m_handler->insertUInt16(&m_shadow, 0, 0, 65535, none(), none(), none(), none(), none(), none(), String("--port"),
                            none());
  }

  // Offers p_texts[p_at] and reports the result and the position after the call.
  bool_t select(const std::vector<const char*>& p_texts, size_t p_at, size_t& p_position,
                std::string* p_log = nullptr) {
    // The array lives for this one call, so a text setting read afterwards must hold its own copy
    // of the value.
    const Array<String> arguments = makeArguments(p_texts);
    p_position = p_at;
    bool_t result = FALSE;
    // The capture returns the printed text, so the handler's result has to leave the lambda
    // through a reference. p_at must be a valid index, since it also picks the argument offered.
    const std::string log =
        captureStdout([&] { result = m_handler->selectCommandLineArgument(arguments[p_at], p_position, arguments); });
    if (p_log != nullptr) {
      *p_log = log;
    }
    return result;
  }

  // Inserting a setting does not write its default: this stays 0, not 4815, until a switch or a
  // transfer writes it.
  uint16_t m_port = 0;
  bool_t m_fast = FALSE;
  String m_name;
  int32_t m_mode = 0;
  // Starts at 7, which is neither its setting's default 0 nor a value given in the tests, so a
  // write through the second --port would show.
  uint16_t m_shadow = 7;
};

TEST_F(CommandLineTest, SwitchesTakeTheNextArgumentAsTheirValue) {
  struct Case {
    const char* name;
    std::vector<const char*> arguments;
    bool_t result;
    size_t position;
    uint16_t port;
  };
  // The rows pin how a value is read: -9 is taken as a value despite its dash and raised to 1,
  // many reads as 0 and is raised to 1, and 70000 becomes 65535, where cutting it to 16 bits would
  // give 4464. With the value missing the call fails, yet the position has already moved to 1.
  const Case cases[] = {
      {"a long switch", {"--port", "8000"}, TRUE, 1, 8000},
      {"a short switch", {"-p", "8001"}, TRUE, 1, 8001},
      {"a value that starts with a dash", {"--port", "-9"}, TRUE, 1, 1},
      {"below the minimum", {"--port", "0"}, TRUE, 1, 1},
      {"above the maximum, clamped rather than cut", {"--port", "70000"}, TRUE, 1, 65535},
      {"a word", {"--port", "many"}, TRUE, 1, 1},
      {"the value missing", {"--port"}, FALSE, 1, 4815},
      {"letter case counts", {"--Port", "8000"}, FALSE, 0, 4815},
      {"an equals sign is no form", {"--port=8000"}, FALSE, 0, 4815},
      {"an empty argument", {""}, FALSE, 0, 4815},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases share one bound member, so it is put back first; a refused argument must then leave
    // 4815 standing.
    m_port = 4815;
    size_t position = 0;
    EXPECT_EQ(select(c.arguments, 0, position), c.result);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(m_port, c.port);
    EXPECT_EQ(m_shadow, 7);
  }
  std::string log;
  size_t position = 0;
  // Starting at index 1 shows that the position is an index into the whole array: the value sits
  // at 2, so 2 is expected.
  select({"x", "--port", "70000"}, 1, position, &log);
  EXPECT_EQ(position, 2u);
  EXPECT_TRUE(contains(log, "WARN") && contains(log, "Setting --port: value 70000 is out of range, clamped to 65535"))
      << log;
}

TEST_F(CommandLineTest, FlagsTakeNoValueAndTheirDisableFormsTurnThemOff) {
  size_t position = 0;
  // The --port after the flag must stay unread: the position remains 0 and m_port keeps its
  // initial 0, so the caller can offer --port next.
  EXPECT_EQ(select({"--fast", "--port"}, 0, position), TRUE);
  EXPECT_EQ(position, 0u);
  EXPECT_EQ(m_fast, TRUE);
  EXPECT_EQ(m_port, 0);
  EXPECT_EQ(select({"-F"}, 0, position), TRUE);
  EXPECT_EQ(m_fast, FALSE);
  EXPECT_EQ(select({"-f"}, 0, position), TRUE);
  EXPECT_EQ(m_fast, TRUE);
  EXPECT_EQ(select({"--slow"}, 0, position), TRUE);
  EXPECT_EQ(m_fast, FALSE);
}

TEST_F(CommandLineTest, TextsAreCopiedAndNamesGoThroughTheConverter) {
  size_t position = 0;
  EXPECT_EQ(select({"--name", "My Viewer"}, 0, position), TRUE);
  EXPECT_EQ(std::string(m_name.getData()), "My Viewer");
  EXPECT_EQ(select({"--mode", "fast"}, 0, position), TRUE);
  EXPECT_EQ(m_mode, 1);
  // 5 is a value the converter does not produce, so finding it again proves that a refused name
  // leaves the target alone. The switch still counts as taken, hence TRUE.
  m_mode = 5;
  std::string log;
  EXPECT_EQ(select({"--mode", "sideways"}, 0, position, &log), TRUE);
  EXPECT_EQ(m_mode, 5);
  EXPECT_TRUE(contains(log, "Setting --mode: value sideways is not a known name, the setting keeps its value")) << log;
}

TEST_F(CommandLineTest, TheCommandLineOverridesTheOtherSourcesAndTransferResetsIt) {
  // The variable must be set before the transfer that reads it. The value then goes from the
  // default 1 to 2000, to 3000 by the switch, and back to 2000, because a second transfer starts
  // over and knows nothing of the command line.
  setEnvironment("ZOR_TEST_PORT", "2000");
  uint16_t port = 0;
  zor::ISettingsHandler* handler = zor_createObject<zor::ISettingsHandler>();
  handler->insertUInt16(&port, 1, 1, 65535, none(), none(), String("ZOR_TEST_PORT"), none(), none(), none(),
                        String("--port"), none());
  EXPECT_EQ(handler->transfer(FALSE, none(), TRUE, none()), TRUE);
  EXPECT_EQ(port, 2000);
  const Array<String> arguments = makeArguments({"--port", "3000"});
  size_t position = 0;
  EXPECT_EQ(handler->selectCommandLineArgument(arguments[0], position, arguments), TRUE);
  EXPECT_EQ(port, 3000);
  EXPECT_EQ(handler->transfer(FALSE, none(), TRUE, none()), TRUE);
  EXPECT_EQ(port, 2000);
  handler->release();
}

// Lets the expected texts state their filling as a number, so a column can be checked by addition:
// -p --port has 9 characters and pad(11) brings it to 20.
std::string pad(size_t p_count) { return std::string(p_count, ' '); }

TEST_F(CommandLineTest, TheUsageBlockLinesUpItsColons) {
  // A flag yields two lines, one for its enabling and one for its disabling switches, each with
  // its own description and a blank label.
  const std::string usage = captureStdout([&] { EXPECT_EQ(m_handler->printCommandLineArguments(20), TRUE); });
  // The switches padded to 20, then a ten-character label whose colon is the ninth character (an
  // enumeration is labelled by its names); the second --port has no description and prints nothing.
  EXPECT_EQ(usage, "-p --port" + pad(11) + " number : the port\n" + "-f --fast" + pad(11) + "        : go fast\n" +
                       "-F --slow" + pad(11) + "        : go slow\n" + "--name" + pad(14) + " string : the name\n" +
                       "--mode" + pad(14) + "   name : the mode\n");
}

TEST_F(CommandLineTest, TheWidthComesFromTheLongestSwitchesEvenWithoutADescription) {
  struct Case {
    const char* name;
    uint32_t minimum;
    bool wide;
    std::string usage;
  };
  // The column is the larger of the minimum and the longest switch text. With 10, the 9 characters
  // of -p --port get 1 space; with 9 they get none; --a-very-long-switch-name has 25, so --slow is
  // filled with 19.
  const Case cases[] = {
      {"the minimum when every switch is shorter", 10, false,
       "-p --port" + pad(1) + " number : the port\n" + "--slow" + pad(4) + "        : go slow\n" + pad(10) +
           "        : nothing to disable\n"},
      {"a switch text exactly as wide as the column gets no filling", 9, false,
       "-p --port number : the port\n--slow" + pad(3) + "        : go slow\n" + pad(9) +
           "        : nothing to disable\n"},
      {"a long switch without description widens the column", 10, true,
       "-p --port" + pad(16) + " number : the port\n" + "--slow" + pad(19) + "        : go slow\n" + pad(25) +
           "        : nothing to disable\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new handler for each case keeps the fixture's switches out of the width and out of the
    // output.
    zor::ISettingsHandler* handler = zor_createObject<zor::ISettingsHandler>();
    uint16_t port = 0;
    bool_t fast = FALSE;
    bool_t plain = FALSE;
    // Two settings share this target, which does no harm here because nothing is transferred or
    // selected.
    uint32_t quiet = 0;
    handler->insertUInt16(&port, 1, 1, 65535, none(), none(), none(), none(), none(), String("-p"), String("--port"),
                          String("the port"));
    // The enabling switch has no description and the disabling one has, so --slow gets a line and
    // --fast gets none.
    handler->insertBool(&fast, FALSE, none(), none(), none(), none(), none(), none(), none(), String("--fast"),
                        String("--slow"), none(), String("go slow"));
    // A disable description without disable switches still prints, after W spaces.
    handler->insertBool(&plain, FALSE, none(), none(), none(), none(), none(), none(), none(), none(), none(), none(),
                        String("nothing to disable"));
    // Switches without a description print nothing, and a description without switches neither.
    handler->insertUInt32(&quiet, 0, 0, 1, none(), none(), none(), none(), none(), none(),
                          String(c.wide ? "--a-very-long-switch-name" : "--q"), none());
    handler->insertUInt32(&quiet, 0, 0, 1, none(), none(), none(), none(), none(), none(), none(),
                          String("unreachable"));
    EXPECT_EQ(captureStdout([&] { EXPECT_EQ(handler->printCommandLineArguments(c.minimum), TRUE); }), c.usage);
    handler->release();
  }
  // A handler without settings still reports success and prints nothing at all, not even an empty
  // line.
  EXPECT_EQ(captureStdout([&] {
              zor::ISettingsHandler* empty = zor_createObject<zor::ISettingsHandler>();
              EXPECT_EQ(empty->printCommandLineArguments(20), TRUE);
              empty->release();
            }),
            "");
}

}  // namespace
