// The members that a value record of one level with a virtual interface has in common with every
// other such record, expanded in the class after its rows:
//
//   class RankGUIDPair {
//    public:
//   #define ZOR_RANK_GUID_PAIR_FIELDS(p_row) ...
//     ZOR_VALUE_RECORD_LEVEL(RankGUIDPair, ZOR_RANK_GUID_PAIR_FIELDS)
//   #undef ZOR_RANK_GUID_PAIR_FIELDS
//     ZOR_VIRTUAL_VALUE_RECORD_MEMBERS(RankGUIDPair)
//     ...
//   };
//
// clear goes back to the rows' initial values; the read clears first, so that a key the input
// lacks reads as its default; the write is the record's passes over the rows (one for a binary
// format, the attribute rows then the element rows for a text one); and the level's init, release
// and copy steps are the table's, for the records built on this one.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"

#define ZOR_VIRTUAL_VALUE_RECORD_MEMBERS(p_record)                                                  \
  virtual void clear() { init_This(); }                                                             \
  virtual zor::bool_t readSerialized(zor::IDeserializer* p_deserializer) {                          \
    clear();                                                                                        \
    return readSerialized_This(p_deserializer);                                                     \
  }                                                                                                 \
  virtual zor::bool_t writeSerialized(zor::ISerializer* p_serializer, zor::bool_t p_structurePass,  \
                                      zor::bool_t& p_flag) const {                                  \
    return zor::RecordFieldTable::writeInPasses(*this, p_serializer, p_structurePass, p_flag);      \
  }                                                                                                 \
  void init_This() { zor::RecordFieldTable::init(*this); }                                          \
  void release_This() {}                                                                            \
  void copy_This(const p_record& p_other) { zor::RecordFieldTable::copy(*this, p_other); }
