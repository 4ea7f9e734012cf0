// The layout that compiled plug-ins read, pinned as numbers per framework version: every field
// offset and the size of the application data, and the size and alignment of the records that
// cross the boundary (the containers and texts inside the application data and the wrappers, and
// every record an IObject operation takes by reference or by value). A plug-in built against a
// version reads these numbers from its own copy of the headers, so the program and the probe
// agreeing is not enough: a change of any number must come with a new minor version, which
// plug-ins of the old one are refused at, and a new row here.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "abi_layout.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/version.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_object.h"

namespace {

// The records whose size and alignment are pinned, one name each; the type is the rest of the
// arguments, so that the commas of a template's arguments need no protection.
#define ZOR_ABI_RECORDS(p_record)                                                \
  p_record("String", zor::String)                                                \
  p_record("GUID_t", zor::GUID_t)                                                \
  p_record("bool_t", zor::bool_t)                                                \
  p_record("VariableTypeEnum", zor::VariableTypeEnum)                            \
  p_record("Array<unsigned char>", zor::Array<unsigned char>)                    \
  p_record("Array<IObject*>", zor::Array<zor::IObject*>)                         \
  p_record("List<GUID_t>", zor::List<zor::GUID_t>)                               \
  p_record("List<IObject*>", zor::List<zor::IObject*>)                           \
  p_record("HashMap<GUID_t,GUID_t>", zor::HashMap<zor::GUID_t, zor::GUID_t>) \
  p_record("HashMap<String,String>", zor::HashMap<zor::String, zor::String>) \
  p_record("HashMultiSet<String,GUID_t>", zor::HashMultiSet<zor::String, zor::GUID_t>) \
  p_record("VariableValue", zor::VariableValue)                                  \
  p_record("WObject", zor::WObject)                                              \
  p_record("IObject", zor::IObject)

struct RecordLayout {
  const char* m_name;
  uint64_t m_size;
  uint64_t m_alignment;
};

#define ZOR_ABI_COUNT_RECORD(p_name, ...) +1
constexpr size_t RECORD_COUNT = 0 ZOR_ABI_RECORDS(ZOR_ABI_COUNT_RECORD);
#undef ZOR_ABI_COUNT_RECORD

struct PinnedLayout {
  uint32_t m_major;
  uint32_t m_minor;
  uint64_t m_applicationDataSize;
  uint64_t m_fieldOffsets[zor_abi_test::FIELD_COUNT];
  RecordLayout m_records[RECORD_COUNT];
};

// One row per released minor version, in version order. A row is never edited once released:
// a layout change raises the framework's minor version and adds the row for it.
const PinnedLayout PINNED_LAYOUTS[] = {
    {1,
     5,
     2560,
     {
      8, 9, 16, 24, 32, 144, 148, 152, 264, 376, 384, 496, 608, 616, 632, 640, 648, 760, 872, 984, 1096,
      1208, 1320, 1400, 1416, 1496, 1576, 1592, 1672, 1752, 1832, 1912, 1992, 2072, 2088, 2168, 2184, 2188,
      2192, 2196, 2200, 2204, 2208, 2212, 2216, 2220, 2224, 2228, 2232, 2236, 2240, 2244, 2248, 2252, 2256,
      2260, 2264, 2268, 2272, 2320, 2328, 2336, 2344, 2352, 2360, 2368, 2376, 2384, 2392, 2400, 2408, 2416,
      2424, 2432, 2440, 2448, 2456, 2464, 2472, 2480, 2488, 2496, 2504, 2512, 2520, 2528, 2536, 2544, 2552},
     {
      {"String", 112, 8},
      {"GUID_t", 16, 1},
      {"bool_t", 1, 1},
      {"VariableTypeEnum", 4, 4},
      {"Array<unsigned char>", 64, 8},
      {"Array<IObject*>", 64, 8},
      {"List<GUID_t>", 48, 8},
      {"List<IObject*>", 48, 8},
      {"HashMap<GUID_t,GUID_t>", 80, 8},
      {"HashMap<String,String>", 80, 8},
      {"HashMultiSet<String,GUID_t>", 88, 8},
      {"VariableValue", 152, 8},
      {"WObject", 32, 8},
      {"IObject", 8, 8}}},
};

const char* const PINNED_FIELD_NAMES[] = {
#define ZOR_ABI_FIELD_NAME(p_name) #p_name,
    ZOR_ABI_APPLICATION_DATA_FIELDS(ZOR_ABI_FIELD_NAME)
#undef ZOR_ABI_FIELD_NAME
};

// The layout as this build compiles it, measured on p_applicationData.
PinnedLayout measureLayout(const zor::ApplicationData* p_applicationData) {
  PinnedLayout measured = {};
  const uint64_t version = zor_getFrameworkVersion();
  measured.m_major = zor_getMajorVersion64(version);
  measured.m_minor = zor_getMinorVersion64(version);
  zor_abi_test::LayoutReport report;
  zor_abi_test::fillLayoutReport(p_applicationData, report);
  measured.m_applicationDataSize = report.m_objectSize;
  for (size_t i = 0; i < zor_abi_test::FIELD_COUNT; ++i) {
    measured.m_fieldOffsets[i] = report.m_fieldOffsets[i];
  }
  size_t record = 0;
#define ZOR_ABI_MEASURE_RECORD(p_name, ...) \
  measured.m_records[record++] = RecordLayout{p_name, sizeof(__VA_ARGS__), alignof(__VA_ARGS__)};
  ZOR_ABI_RECORDS(ZOR_ABI_MEASURE_RECORD)
#undef ZOR_ABI_MEASURE_RECORD
  return measured;
}

// The row for a layout, as it is written in PINNED_LAYOUTS.
std::string rowText(const PinnedLayout& p_layout) {
  std::string text;
  char number[64];
  snprintf(number, sizeof(number), "{%u,\n %u,\n %" PRIu64 ",\n {", p_layout.m_major, p_layout.m_minor,
           p_layout.m_applicationDataSize);
  text += number;
  for (size_t i = 0; i < zor_abi_test::FIELD_COUNT; ++i) {
    snprintf(number, sizeof(number), "%s%" PRIu64, i == 0 ? "" : ", ", p_layout.m_fieldOffsets[i]);
    text += number;
  }
  text += "},\n {";
  for (size_t i = 0; i < RECORD_COUNT; ++i) {
    const RecordLayout& record = p_layout.m_records[i];
    snprintf(number, sizeof(number), "%" PRIu64 ", %" PRIu64 "}", record.m_size, record.m_alignment);
    text += std::string(i == 0 ? "" : ",\n  ") + "{\"" + record.m_name + "\", " + number;
  }
  text += "}},";
  return text;
}

TEST(PinnedPluginLayout, TheLayoutIsTheOnePinnedForThisFrameworkVersion) {
  zor::ApplicationData* applicationData = new zor::ApplicationData(TRUE, FALSE);
  const PinnedLayout measured = measureLayout(applicationData);
  delete applicationData;

  const PinnedLayout* pinned = nullptr;
  for (const PinnedLayout& row : PINNED_LAYOUTS) {
    if (row.m_major == measured.m_major && row.m_minor == measured.m_minor) {
      pinned = &row;
    }
  }
  ASSERT_NE(pinned, nullptr) << "No layout is pinned for framework version " << measured.m_major << "."
                             << measured.m_minor << "; this build's row:\n"
                             << rowText(measured);

  const std::string row = rowText(measured);
  EXPECT_EQ(measured.m_applicationDataSize, pinned->m_applicationDataSize)
      << "size of ApplicationData; this build's row:\n" << row;
  for (size_t i = 0; i < zor_abi_test::FIELD_COUNT; ++i) {
    EXPECT_EQ(measured.m_fieldOffsets[i], pinned->m_fieldOffsets[i]) << "offset of " << PINNED_FIELD_NAMES[i];
  }
  for (size_t i = 0; i < RECORD_COUNT; ++i) {
    const RecordLayout& expected = pinned->m_records[i];
    const RecordLayout& actual = measured.m_records[i];
    EXPECT_EQ(std::string(actual.m_name), std::string(expected.m_name != nullptr ? expected.m_name : ""));
    EXPECT_EQ(actual.m_size, expected.m_size) << "size of " << actual.m_name;
    EXPECT_EQ(actual.m_alignment, expected.m_alignment) << "alignment of " << actual.m_name;
  }
}

}  // namespace
