// A class level with a name and a class GUID and nothing else: the back ends that later work
// replaces are registered under their names over such a level, so that creation by name, the
// display start and the choosers already see them.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object_identity.h"

#define ZOR_STAND_IN_LEVEL(p_level, p_name, p_classGUID)                                                       \
  struct p_level {                                                                                             \
    ZOR_CLASS_IDENTITY(p_name, p_classGUID)                                                                    \
    void init_This() {}                                                                                        \
    void release_This() {}                                                                                     \
    void copy_This(const p_level&) {}                                                                          \
    zor::bool_t readSerialized_This(zor::IDeserializer*) { return TRUE; }                                      \
    zor::bool_t writeSerialized_This(zor::ISerializer*, zor::bool_t, zor::bool_t, zor::bool_t&) { return TRUE; } \
  };
