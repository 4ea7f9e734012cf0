// The monitor, layout and clipboard-file records through the real formats: round trips in raw,
// zbf, XML and JSON, the pass each field is written in, one pinned encoding per format, the reading
// rules (duplicates keep the first entry, reading never clears, a failed array adds nothing) and
// the bounds on the counts a document gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/system/record_arrays.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace zor_monitor_records_test {

using namespace zor;
using zor_core_test::JSON_STRUCTURE_FORMAT;
using zor_core_test::RAW_STRUCTURE_FORMAT;
using zor_core_test::STRUCTURE_FORMATS;
using zor_core_test::StructureFormat;
using zor_core_test::XML_STRUCTURE_FORMAT;
using zor_core_test::ZBF_STRUCTURE_FORMAT;

// Fills records with fixed values through the make functions, sends them through the fixture's
// write and read, and compares what comes back. The expectSame helpers compare field by field,
// since the records' own comparisons leave some fields out. Other tests pin exact output or feed
// in handmade, cut or forged documents, to see what a read leaves in the target, often one that
// already holds entries. Expected values are rebuilt by calling the same make function again, so a
// changed value there reaches the round trips and the pinned texts alike.
class MonitorRecordsTest : public zor_core_test::StructureFormatsTest {};

// The fixed vendor ID 0x10DE appears in the pinned XML as decimal 4318, and the text holds a
// single backslash, which the XML writes unchanged.
MonitorAdapter makeAdapter(uint64_t p_id, const char* p_name) {
  MonitorAdapter adapter;
  adapter.m_name = p_name;
  adapter.m_id = p_id;
  adapter.m_vendorID = 0x10DE;
  adapter.m_pnpString = "PCI\\VEN_10DE";
  adapter.m_gpuSupport = TRUE;
  return adapter;
}

// The ID comes before the name and both are plain text, so swapped arguments would still compile.
// The rate 59940/1000 must stay unreduced: the pinned XML expects n=59940 and d=1000, not 2997/50.
MonitorDevice makeDevice(const char* p_id, const char* p_name) {
  MonitorDevice device;
  device.m_name = p_name;
  device.m_id = p_id;
  device.m_refreshRate = Rational<int32_t>(59940, 1000);
  device.m_virtual = TRUE;
  device.m_adapterID = 7;
  device.m_targetID = 3;
  device.m_customEDID = TRUE;
  return device;
}

MonitorDisplay makeDisplay(const char* p_name) {
  MonitorDisplay display;
  display.m_name = p_name;
  // The negative coordinate makes the round trips cover signed values.
  display.m_rect = Rect<int32_t>(-1920, 0, 1920, 1080);
  // 1.25 has an exact binary form, so the text formats can give back the same number and the
  // helper can compare it with plain equality.
  display.m_scaleFactor = 1.25;
  display.m_internalScaling = TRUE;
  display.m_oversized = TRUE;
  display.m_refreshRate = Rational<int32_t>(60, 1);
  display.m_hdr = TRUE;
  display.m_active = TRUE;
  display.m_adapterID = 7;
  // "dev-b" goes in before "dev-a", so that insertion order and alphabetical order differ.
  display.m_monitorDevices.pushBack(String("dev-b"), makeDevice("dev-b", "second"), nullptr);
  display.m_monitorDevices.pushBack(String("dev-a"), makeDevice("dev-a", "first"), nullptr);
  MonitorMode mode;
  mode.m_width = 1280;
  mode.m_height = 720;
  mode.m_refreshRates.pushBack(Rational<int32_t>(60, 1));
  mode.m_refreshRates.pushBack(Rational<int32_t>(30, 1));
  display.m_modes.pushBack(mode);
  // A default mode follows the filled one, so an array whose items differ in content is covered
  // too.
  display.m_modes.pushBack(MonitorMode());
  return display;
}

// Each keyed list is filled against its sorted order (DP-2 before DP-1, 9 before 2), so a reader
// or container that sorted would be noticed. The key given to pushBack must equal the record's own
// name or ID, because reading takes the key from the record.
DisplayLayout makeLayout() {
  DisplayLayout layout;
  layout.m_monitorDisplays.pushBack(String("DP-2"), makeDisplay("DP-2"), nullptr);
  layout.m_monitorDisplays.pushBack(String("DP-1"), makeDisplay("DP-1"), nullptr);
  layout.m_monitorDevices.pushBack(String("dev-z"), makeDevice("dev-z", "z"), nullptr);
  layout.m_monitorAdapters.pushBack(9, makeAdapter(9, "nine"), nullptr);
  layout.m_monitorAdapters.pushBack(2, makeAdapter(2, "two"), nullptr);
  layout.m_newVirtualMonitors.pushBack(makeDevice("virt-2", "v2"));
  layout.m_newVirtualMonitors.pushBack(makeDevice("virt-1", "v1"));
  layout.m_primaryDisplay = "DP-1";
  return layout;
}

// Used in place of the device's ==, which ignores the refresh rate. EXPECT lets one run report
// each field that differs.
void expectSameDevice(const MonitorDevice& p_read, const MonitorDevice& p_written) {
  EXPECT_EQ(p_read.m_name, p_written.m_name);
  EXPECT_EQ(p_read.m_id, p_written.m_id);
  EXPECT_EQ(p_read.m_refreshRate == p_written.m_refreshRate, TRUE);
  EXPECT_EQ(p_read.m_virtual, p_written.m_virtual);
  EXPECT_EQ(p_read.m_adapterID, p_written.m_adapterID);
  EXPECT_EQ(p_read.m_targetID, p_written.m_targetID);
  EXPECT_EQ(p_read.m_customEDID, p_written.m_customEDID);
}

// A failed ASSERT leaves only this helper; the calling test carries on with its next statement.
void expectSameDisplay(const MonitorDisplay& p_read, const MonitorDisplay& p_written) {
  EXPECT_EQ(p_read.m_name, p_written.m_name);
  EXPECT_EQ(p_read.m_rect == p_written.m_rect, TRUE);
  EXPECT_EQ(p_read.m_scaleFactor, p_written.m_scaleFactor);
  EXPECT_EQ(p_read.m_internalScaling, p_written.m_internalScaling);
  EXPECT_EQ(p_read.m_oversized, p_written.m_oversized);
  EXPECT_EQ(p_read.m_refreshRate == p_written.m_refreshRate, TRUE);
  EXPECT_EQ(p_read.m_hdr, p_written.m_hdr);
  EXPECT_EQ(p_read.m_active, p_written.m_active);
  EXPECT_EQ(p_read.m_adapterID, p_written.m_adapterID);
  // The counts must match before the walk: the loop tests only the written side's end, so a
  // shorter read list would be run past its last entry.
  ASSERT_EQ(p_read.m_monitorDevices.getSize(), p_written.m_monitorDevices.getSize());
  auto read = p_read.m_monitorDevices.beginConst();
  for (auto written = p_written.m_monitorDevices.beginConst(); written != p_written.m_monitorDevices.endConst();
       ++written, ++read) {
    EXPECT_EQ(read->m_first, written->m_first);
    expectSameDevice(read->m_second, written->m_second);
  }
  ASSERT_EQ(p_read.m_modes.getSize(), p_written.m_modes.getSize());
  for (size_t i = 0; i < p_written.m_modes.getSize(); ++i) {
    EXPECT_EQ(p_read.m_modes[i] == p_written.m_modes[i], TRUE);
    ASSERT_EQ(p_read.m_modes[i].m_refreshRates.getSize(), p_written.m_modes[i].m_refreshRates.getSize());
    // The rates are compared one by one as well, so the result does not hang on what the mode's
    // own == covers.
    for (size_t r = 0; r < p_written.m_modes[i].m_refreshRates.getSize(); ++r) {
      EXPECT_EQ(p_read.m_modes[i].m_refreshRates[r] == p_written.m_modes[i].m_refreshRates[r], TRUE);
    }
  }
}

TEST_F(MonitorRecordsTest, TheLayoutAndItsRecordsRoundTripThroughEveryFormatInTheirOrder) {
  const DisplayLayout layout = makeLayout();
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    DisplayLayout read;
    // The local variable read hides the fixture's method of the same name, hence the explicit
    // this.
    ASSERT_TRUE(this->read(format, write(format, layout), read));
    ASSERT_EQ(read.m_monitorDisplays.getSize(), 2u);
    // DP-2 was inserted first and must come back first; sorted keys would put DP-1 here.
    EXPECT_EQ(read.m_monitorDisplays.beginConst()->m_first, String("DP-2"));
    expectSameDisplay(read.m_monitorDisplays.beginConst()->m_second, makeDisplay("DP-2"));
    ASSERT_EQ(read.m_monitorDevices.getSize(), 1u);
    expectSameDevice(read.m_monitorDevices.beginConst()->m_second, makeDevice("dev-z", "z"));
    ASSERT_EQ(read.m_monitorAdapters.getSize(), 2u);
    const MonitorAdapter& first = read.m_monitorAdapters.beginConst()->m_second;
    EXPECT_EQ(read.m_monitorAdapters.beginConst()->m_first, 9u);
    // The adapter's == skips the plug-and-play text, so that field needs the separate check that
    // follows.
    EXPECT_EQ(first == makeAdapter(9, "nine"), TRUE);
    EXPECT_EQ(first.m_pnpString, String("PCI\\VEN_10DE"));
    ASSERT_EQ(read.m_newVirtualMonitors.getSize(), 2u);
    expectSameDevice(read.m_newVirtualMonitors.frontConst(), makeDevice("virt-2", "v2"));
    expectSameDevice(read.m_newVirtualMonitors.backConst(), makeDevice("virt-1", "v1"));
    EXPECT_EQ(read.m_primaryDisplay, String("DP-1"));

    ClipboardFileDescriptor file;
    file.m_relativePath = "dir/a b.txt";
    file.m_sourcePath = "/home/user/dir/a b.txt";
    // 2^40 needs more than 32 bits: a format that kept only the low 32 would read back 0.
    file.m_size = 1ull << 40;
    ClipboardFileDescriptor readFile;
    ASSERT_TRUE(this->read(format, write(format, file), readFile));
    // This holds although the source path is lost on the way, because the descriptor's == does not
    // look at that path.
    EXPECT_EQ(readFile == file, TRUE);
    // The local path never leaves the process.
    EXPECT_EQ(readFile.m_sourcePath, String(""));
  }
}

// A round trip cannot notice a change made to writing and reading alike; comparing with literal
// output can. A failure here means that documents already stored may no longer read the same.
TEST_F(MonitorRecordsTest, OneEncodingPerFormatIsPinned) {
  // Raw: the path as a length-prefixed base64 text ("ZA==" is "d"), the size as eight bytes, then
  // the directory flag; a directory is written with size 0.
  ClipboardFileDescriptor directory;
  directory.m_relativePath = "d";
  directory.m_sourcePath = "/local/d";
  directory.m_directory = TRUE;
  // The explicit length is needed because the text contains zero bytes: 1 for the prefix, 4 for
  // the base64, 8 for the size and 1 for the flag make 14.
  EXPECT_EQ(write(RAW_STRUCTURE_FORMAT, directory), std::string("\x04ZA==\0\0\0\0\0\0\0\0\x01", 14));

  // Zbf, one pass: the structure declares the five keys in their order (base64 of
  // "monitorDisplays", "monitorDevices", "monitorAdapters", "newVirtualMonitors", "primaryDisplay"),
  // the four arrays as arrays (0xfd) of structures (0xfe) even when empty, then the values.
  DisplayLayout layout;
  layout.m_primaryDisplay = "A";
  // The literal is split after many hex escapes because an escape takes in each hex digit that
  // follows: joined to the next piece, "\x10" would swallow its leading "b".
  static const char ZBF_LAYOUT[] =
      "\x02\x01\x10"
      "bWFpbl9oZWFkZXI=\x01\x08"
      "dmFsdWU=\xfe\x01\x00\x00\x02\x02\x14"
      "RGlzcGxheUxheW91dA==\x05\x14"
      "bW9uaXRvckRpc3BsYXlz\xfd\x01\xfe\x01\x00\x00\x14"
      "bW9uaXRvckRldmljZXM=\xfd\x01\xfe\x01\x01\x00\x14"
      "bW9uaXRvckFkYXB0ZXJz\xfd\x01\xfe\x01\x02\x00\x18"
      "bmV3VmlydHVhbE1vbml0b3Jz\xfd\x01\xfe\x01\x03\x00\x14"
      "cHJpbWFyeURpc3BsYXk=\x0f\x00\x04\x00\x00\x01\x00\x01\x00\x01\x00\x01\x04"
      "QQ==\x05\x0e";
  // The length drops the terminator the compiler adds and keeps the zero bytes inside, where a
  // plain C string would end early.
  EXPECT_EQ(write(ZBF_STRUCTURE_FORMAT, layout), std::string(ZBF_LAYOUT, sizeof(ZBF_LAYOUT) - 1));

  // XML: an adapter puts all five values in its opening tag, a display none.
  MonitorAdapter adapter = makeAdapter(5, "gpu");
  EXPECT_EQ(write(XML_STRUCTURE_FORMAT, adapter),
            "<value name=\"gpu\" id=\"5\" vendorID=\"4318\" pnpString=\"PCI\\VEN_10DE\" gpuSupport=\"TRUE\" />");
  // Apart from its name this display keeps its defaults, so the text also pins those: scale 1,
  // rate 0/1, and empty arrays written as self-closing elements.
  MonitorDisplay display;
  display.m_name = "A";
  EXPECT_EQ(write(XML_STRUCTURE_FORMAT, display),
            "<value>\n    <name> \"A\" </name>\n    <rect x=\"0\" y=\"0\" width=\"0\" height=\"0\" />\n"
            "    <scaleFactor> 1 </scaleFactor>\n    <internalScaling> FALSE </internalScaling>\n"
            "    <oversized> FALSE </oversized>\n    <refreshRate n=\"0\" d=\"1\" />\n    <hdr> FALSE </hdr>\n"
            "    <active> FALSE </active>\n    <adapterID> 0 </adapterID>\n    <monitorDevices />\n"
            "    <modes />\n</value>");
  // A device: name and id in the tag, the other five as elements.
  EXPECT_EQ(write(XML_STRUCTURE_FORMAT, makeDevice("x", "y")),
            "<value name=\"y\" id=\"x\">\n    <refreshRate n=\"59940\" d=\"1000\" />\n    <virtual> TRUE </virtual>\n"
            "    <adapterID> 7 </adapterID>\n    <targetID> 3 </targetID>\n    <customEDID> TRUE </customEDID>\n"
            "</value>");

  // JSON: the layout's five members in order, the empty arrays included.
  EXPECT_EQ(write(JSON_STRUCTURE_FORMAT, layout),
            "\"value\":{\n    \"monitorDisplays\":[], \n    \"monitorDevices\":[], \n    \"monitorAdapters\":[], \n"
            "    \"newVirtualMonitors\":[], \n    \"primaryDisplay\":\"A\"\n}");
}

// Three displays, devices and adapters of which the second repeats the first's key.
const char* const DUPLICATES_XML =
    "<value>\n"
    "  <monitorDisplays>\n"
    "    <item><name> \"DP-1\" </name><adapterID> 1 </adapterID>\n"
    "      <monitorDevices><item name=\"first\" id=\"d\" /><item name=\"second\" id=\"d\" /></monitorDevices>\n"
    "    </item>\n"
    "    <item><name> \"DP-1\" </name><adapterID> 2 </adapterID></item>\n"
    "    <item><name> \"DP-3\" </name></item>\n"
    "  </monitorDisplays>\n"
    "  <monitorDevices><item name=\"first\" id=\"d\" /><item name=\"second\" id=\"d\" /></monitorDevices>\n"
    "  <monitorAdapters><item name=\"first\" id=\"4\" /><item name=\"second\" id=\"4\" /></monitorAdapters>\n"
    "  <primaryDisplay> \"DP-1\" </primaryDisplay>\n"
    "</value>";

// The layout already holds DP-3 and HDMI-1 when the read starts, so the same first-entry rule is
// tried against older entries as well as within the document.
TEST_F(MonitorRecordsTest, ADuplicateKeyKeepsTheFirstEntryAndReadingNeverClears) {
  DisplayLayout layout;
  MonitorDisplay old;
  old.m_name = "DP-3";
  old.m_adapterID = 99;
  layout.m_monitorDisplays.pushBack(String("DP-3"), old, nullptr);
  layout.m_monitorDisplays.pushBack(String("HDMI-1"), MonitorDisplay(), nullptr);
  ASSERT_TRUE(read(XML_STRUCTURE_FORMAT, DUPLICATES_XML, layout));

  // Two old entries plus one new: the second DP-1 and the document's DP-3 are both dropped, and
  // the read still succeeds.
  ASSERT_EQ(layout.m_monitorDisplays.getSize(), 3u);
  auto position = layout.m_monitorDisplays.beginConst();
  EXPECT_EQ(position->m_first, String("DP-3"));
  // 99 is the old entry's adapter; the document's DP-3 neither replaces it nor merges into it.
  EXPECT_EQ(position->m_second.m_adapterID, 99u);
  ++position;
  EXPECT_EQ(position->m_first, String("HDMI-1"));
  ++position;
  EXPECT_EQ(position->m_first, String("DP-1"));
  // Adapter 1 belongs to the first DP-1 of the document; the repeated one carried 2.
  EXPECT_EQ(position->m_second.m_adapterID, 1u);
  ASSERT_EQ(position->m_second.m_monitorDevices.getSize(), 1u);
  EXPECT_EQ(position->m_second.m_monitorDevices.beginConst()->m_second.m_name, String("first"));
  ASSERT_EQ(layout.m_monitorDevices.getSize(), 1u);
  EXPECT_EQ(layout.m_monitorDevices.beginConst()->m_second.m_name, String("first"));
  ASSERT_EQ(layout.m_monitorAdapters.getSize(), 1u);
  EXPECT_EQ(layout.m_monitorAdapters.beginConst()->m_second.m_name, String("first"));
}

TEST_F(MonitorRecordsTest, AFailedAdapterAddsNoAdapterAndKeepsWhatWasReadBefore) {
  DisplayLayout written;
  written.m_monitorDisplays.pushBack(String("DP-1"), makeDisplay("DP-1"), nullptr);
  written.m_monitorDevices.pushBack(String("d"), makeDevice("d", "dev"), nullptr);
  written.m_monitorAdapters.pushBack(1, makeAdapter(1, "good"), nullptr);
  written.m_monitorAdapters.pushBack(2, makeAdapter(2, "cut"), nullptr);
  written.m_primaryDisplay = "DP-1";
  // The raw document ends with the empty virtual monitors' count (1 byte), the primary display
  // ("\x08" "RFAtMQ==", 9 bytes) and the last adapter's flag (1 byte): cutting 14 bytes ends it
  // inside the last adapter's plug-and-play text.
  std::string bytes = write(RAW_STRUCTURE_FORMAT, written);
  // Confirms the assumed tail before cutting, so that a changed encoding fails here instead of
  // silently moving the cut to another field.
  ASSERT_EQ(bytes.substr(bytes.size() - 10), std::string("\x00\x08RFAtMQ==", 10));
  // Of the 14 bytes, 11 are the tail described above; the other 3 come off the end of the last
  // adapter's base64 text.
  bytes.resize(bytes.size() - 14);
  DisplayLayout layout;
  EXPECT_FALSE(read(RAW_STRUCTURE_FORMAT, bytes, layout));
  // Displays and devices stand before the adapters in the document, so they were complete when the
  // read failed and they stay.
  EXPECT_EQ(layout.m_monitorDisplays.getSize(), 1u);
  EXPECT_EQ(layout.m_monitorDevices.getSize(), 1u);
  // Adapter 1 was intact in the document, yet it is missing too: the array's items are added
  // together or not at all.
  EXPECT_EQ(layout.m_monitorAdapters.getSize(), 0u);
  EXPECT_EQ(layout.m_primaryDisplay, String(""));
}

// A count above the bound is refused before the array is touched, in the binary formats where a
// count is stored as it is as in the text formats.
TEST_F(MonitorRecordsTest, ACountAboveItsBoundIsRefused) {
  DisplayLayout adapters;
  // The <= is deliberate: IDs 0 to 256 make 257 adapters, one more than the bound.
  for (uint64_t id = 0; id <= ZOR_MONITOR_RECORDS_MAX; ++id) {
    adapters.m_monitorAdapters.pushBack(id, makeAdapter(id, "a"), nullptr);
  }
  MonitorDisplay modes;
  modes.m_modes.resize(ZOR_MONITOR_MODES_MAX + 1);
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    DisplayLayout readAdapters;
    std::string log = zor_core_test::captureStdout(
        [&] { EXPECT_FALSE(read(format, write(format, adapters), readAdapters)); });
    EXPECT_TRUE(zor_core_test::contains(log, "Unable to read 257 items of monitorAdapters: at most 256 are accepted"))
        << log;
    EXPECT_EQ(readAdapters.m_monitorAdapters.getSize(), 0u);

    MonitorDisplay readModes;
    // One mode is present beforehand, so a reader that cleared or resized the array before
    // checking the count would show as a size other than 1.
    readModes.m_modes.resize(1);
    log = zor_core_test::captureStdout([&] { EXPECT_FALSE(read(format, write(format, modes), readModes)); });
    EXPECT_TRUE(zor_core_test::contains(log, "Unable to read 1025 items of modes: at most 1024 are accepted")) << log;
    EXPECT_EQ(readModes.m_modes.getSize(), 1u);
  }
  // A forged count in the raw format, which stores counts without checking them: every item of
  // 4294967295 claimed, and 200 claimed with none there.
  DisplayLayout forged;
  // Counts are stored seven bits to a byte, lowest first: four ff bytes give 28 set bits and 0f
  // the last four, which makes 4294967295. Three zero counts and the primary display's five bytes
  // complete the 13.
  std::string log = zor_core_test::captureStdout([&] {
    EXPECT_FALSE(read(RAW_STRUCTURE_FORMAT, std::string("\xff\xff\xff\xff\x0f\0\0\0\x04QQ==", 13), forged));
  });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to read 4294967295 items of monitorDisplays")) << log;
  // c8 01 is 72 + 128 = 200, which is within the bound of 256, so this read fails only because the
  // items are not there.
  EXPECT_FALSE(read(RAW_STRUCTURE_FORMAT, std::string("\xc8\x01\0\0\0\x04QQ==", 10), forged));
  EXPECT_EQ(forged.m_monitorDisplays.getSize(), 0u);
  EXPECT_EQ(forged.m_primaryDisplay, String(""));
  // The bounds themselves are accepted.
  adapters.m_monitorAdapters.remove(0);
  // With ID 0 removed, 256 adapters remain, exactly the bound.
  DisplayLayout readAdapters;
  EXPECT_TRUE(read(ZBF_STRUCTURE_FORMAT, write(ZBF_STRUCTURE_FORMAT, adapters), readAdapters));
  EXPECT_EQ(readAdapters.m_monitorAdapters.getSize(), ZOR_MONITOR_RECORDS_MAX);
}

// Uses no fixture, since these checks work on values in memory and never touch a format.
TEST(MonitorRecordValues, ClearEmptiesOnlyItsFieldsAndComparisonsIgnoreTheOthers) {
  MonitorAdapter adapter = makeAdapter(3, "gpu");
  // For an adapter, clear empties the name alone; anyone reusing a cleared adapter must reset the
  // other fields themselves.
  adapter.clear();
  EXPECT_EQ(adapter.m_name, String(""));
  EXPECT_EQ(adapter.m_id, 3u);
  EXPECT_EQ(adapter.m_vendorID, 0x10DEu);
  EXPECT_EQ(adapter.m_pnpString, String("PCI\\VEN_10DE"));
  EXPECT_EQ(adapter.m_gpuSupport, TRUE);
  MonitorAdapter assigned;
  assigned = makeAdapter(8, "other");
  EXPECT_EQ(assigned.m_id, 8u);
  // Assignment also carries the text that == ignores, so equal adapters are not always
  // interchangeable.
  EXPECT_EQ(assigned.m_pnpString, String("PCI\\VEN_10DE"));

  MonitorAdapter otherPnp = makeAdapter(3, "gpu");
  otherPnp.m_pnpString = "elsewhere";
  EXPECT_EQ(otherPnp == makeAdapter(3, "gpu"), TRUE);
  // The text still differs here as well, but it is the flag that makes the two unequal.
  otherPnp.m_gpuSupport = FALSE;
  EXPECT_EQ(otherPnp != makeAdapter(3, "gpu"), TRUE);

  MonitorDevice otherRate = makeDevice("d", "n");
  otherRate.m_refreshRate = Rational<int32_t>(1, 1);
  // Devices that differ only in refresh rate count as equal, so == cannot be used to detect a rate
  // change.
  EXPECT_EQ(otherRate == makeDevice("d", "n"), TRUE);
  EXPECT_EQ(makeDevice("e", "n") == makeDevice("d", "n"), FALSE);

  MonitorDisplay display = makeDisplay("DP-1");
  // A display's clear works the other way round from an adapter's: it empties the two arrays and
  // keeps the name.
  display.clear();
  EXPECT_EQ(display.m_monitorDevices.getSize(), 0u);
  EXPECT_EQ(display.m_modes.getSize(), 0u);
  EXPECT_EQ(display.m_name, String("DP-1"));
  EXPECT_EQ(MonitorDisplay().m_scaleFactor, 1.0);
  // The default rate has the denominator 1, not 0, so it is a valid fraction of value zero.
  EXPECT_EQ(MonitorDisplay().m_refreshRate == Rational<int32_t>(0, 1), TRUE);

  ClipboardFileDescriptor left;
  left.m_relativePath = "a";
  left.m_sourcePath = "/x/a";
  ClipboardFileDescriptor right = left;
  right.m_sourcePath = "/y/a";
  EXPECT_EQ(left == right, TRUE);
  right.m_directory = TRUE;
  EXPECT_EQ(left == right, FALSE);

  // Assignment copies the new virtual monitors in order.
  DisplayLayout copy;
  // The variable is declared first so that this line runs the assignment operator; initialising it
  // directly would test construction instead.
  copy = makeLayout();
  ASSERT_EQ(copy.m_newVirtualMonitors.getSize(), 2u);
  EXPECT_EQ(copy.m_newVirtualMonitors.frontConst().m_id, String("virt-2"));
  EXPECT_EQ(copy.m_monitorDisplays.beginConst()->m_first, String("DP-2"));
}

}  // namespace zor_monitor_records_test
