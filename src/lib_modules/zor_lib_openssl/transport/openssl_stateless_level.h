// The steps of a TLS module level that holds nothing of its own (the client transports, the
// certificate handler): every level names its class, and these stand for its fields.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"

namespace zor {

struct OpenSSLStatelessLevel {
  void init_This() {}
  void release_This() {}
  void copy_This(const OpenSSLStatelessLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

}  // namespace zor
