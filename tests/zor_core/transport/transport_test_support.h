// What the transport tests share: payload bytes that differ at every position and seed, and a
// transport held for a test's scope.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "zor_core/transport/transport.h"

namespace zor_transport_test_support {

using Bytes = std::vector<unsigned char>;

inline Bytes pattern(size_t p_size, unsigned char p_seed) {
  Bytes bytes(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<unsigned char>(p_seed ^ (i * 131) ^ (i >> 9));
  }
  return bytes;
}

struct ReleaseObject {
  void operator()(zor::IObject* p_object) const { p_object->release(); }
};
using OwnedTransport = std::unique_ptr<zor::Transport, ReleaseObject>;

}  // namespace zor_transport_test_support
