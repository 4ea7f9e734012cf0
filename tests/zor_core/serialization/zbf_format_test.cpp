// The zbf structure table in memory: a reading key deletes each of its field descriptors exactly
// once, however the two containers share them (the test build's address sanitizer reports a
// descriptor deleted twice or never).
#include <gtest/gtest.h>

#include "zor_common/text/string.h"
#include "zor_core/serialization/zbf_format.h"

namespace zor_zbf_format_test {

using zor::String;
using zor::ZbfStructureField;
using zor::ZbfStructureReadingKey;

ZbfStructureField* newField(const char* p_name, uint32_t p_index) {
  ZbfStructureField* field = new ZbfStructureField();
  field->m_name = p_name;
  field->m_fieldIndex = p_index;
  return field;
}

TEST(ZbfFormatTest, AKeyDeletesEveryFieldItHoldsOnce) {
  ZbfStructureReadingKey* key = new ZbfStructureReadingKey();
  EXPECT_EQ(key->m_id, 0u);
  // As the reader files them: in both containers; a field whose name was taken, by index only;
  // a gap at index 2. As the writer files them: by name only.
  ZbfStructureField* both = newField("a", 0);
  ZbfStructureField* sameName = newField("a", 1);
  ZbfStructureField* byNameOnly = newField("c", 3);
  key->m_fieldsByIndex.pushBack(both);
  key->m_fieldsByIndex.pushBack(sameName);
  key->m_fieldsByIndex.pushBack(nullptr);
  ASSERT_TRUE(key->m_fieldsByName.pushBack(both->m_name, both, nullptr));
  ASSERT_FALSE(key->m_fieldsByName.pushBack(sameName->m_name, sameName, nullptr));
  ASSERT_TRUE(key->m_fieldsByName.pushBack(byNameOnly->m_name, byNameOnly, nullptr));
  delete key;
}

}  // namespace zor_zbf_format_test
