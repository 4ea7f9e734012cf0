// The codec object a built-in codec context works for: one reference, taken by initialize and
// given back by deinitialize, by clearing and by the context's destruction.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

template <typename Codec>
class HeldCodec {
 public:
  HeldCodec() = default;
  HeldCodec(const HeldCodec&) = delete;
  HeldCodec& operator=(const HeldCodec&) = delete;
  ~HeldCodec() { reset(nullptr); }

  // The new reference is taken before the old one is given back, so holding the same codec again
  // never drops it.
  void reset(Codec* p_codec) {
    if (p_codec != nullptr) {
      p_codec->addRef();
    }
    if (m_codec != nullptr) {
      m_codec->release();
    }
    m_codec = p_codec;
  }
  Codec* get() const { return m_codec; }

 private:
  Codec* m_codec = nullptr;
};

}  // namespace zor
