#include "zor_physics/attributes/restitution_combine_names.h"

#include "zor_common/layout/enum_name_table.h"

namespace {

using zor::EnumNameRow;
using zor::EnumNameTable;

const EnumNameRow<int32_t> RESTITUTION_COMBINE_ROWS[] = {
    {"MAX", 0},
    {"MULTIPLY", 1},
    {"AVERAGE", 2},
    {"COMBINE_MIN", 3},
};

// Made by the first call and never destroyed: serializers may convert until the very end of the
// process, after static destructors have begun.
EnumNameTable<int32_t>& getRestitutionCombineTable() {
  static EnumNameTable<int32_t>* const s_table = new EnumNameTable<int32_t>(
      RESTITUTION_COMBINE_ROWS, sizeof(RESTITUTION_COMBINE_ROWS) / sizeof(RESTITUTION_COMBINE_ROWS[0]));
  return *s_table;
}

}  // namespace

zor::bool_t zor_convertRestitutionCombineEnum(zor::String& p_name, int32_t& p_value, zor::bool_t p_toValue) {
  return getRestitutionCombineTable().convert(p_name, p_value, p_toValue);
}
