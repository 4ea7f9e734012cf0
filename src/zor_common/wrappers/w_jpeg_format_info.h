// The wrapper level of IJpegFormatInfo, the JPEG save options, for classes of other modules that
// extend them: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. WJpegFormatInfoT<I, B> is that level for a class handed out as I that wraps
// a B; WJpegFormatInfo wraps and is handed out as IJpegFormatInfo itself. The inner object is the
// picture module's JpegFormatInfo, created from its slot in the picture table.
//
// Its level services run on the inner object's companion for JpegFormatInfo: init_This and
// release_This on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_native_format_info.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WJpegFormatInfoT : public WNativeFormatInfoT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_JPEG_FORMAT_INFO_OPERATIONS)

  void init_This() { this->m_interfaceObject->getJpegFormatInfoReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getJpegFormatInfoReserved()->release_This(); }
  void copy_Backwards(const WJpegFormatInfoT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getJpegFormatInfoReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getJpegFormatInfoReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return this->m_interfaceObject->getJpegFormatInfoReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                                      p_structurePass, p_flag);
  }
};

typedef WJpegFormatInfoT<IJpegFormatInfo> WJpegFormatInfo;

}  // namespace zor
