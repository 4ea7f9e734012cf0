// What a frame decoder accepts: the codec it decodes and, for each feature of the codec
// negotiation, how much it wants it. A decoder hands out one or more requests; each is matched
// against the encoders' proposals, and once an agreement is reached the request is reduced to
// the features the agreement holds.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/negotiation/frame_codec_fields.h"
#include "zor_common/negotiation/negotiation_record.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/records/request_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

class FrameCodecInfo;

// The rows in their order; absent strings and flags keep their field, an absent rating or level
// reads as NONE. Until a read the strings are empty, the rating and every level NONE and every
// flag false.
class FrameCodecRequest : public NegotiationRecordT<FrameCodecRequest> {
 public:
  // p_filtered asks only for what p_info agreed: the levels of the features p_info holds, NONE for
  // the others, and this request's flags. FALSE when a family flag set here finds no feature of
  // its family kept; p_filtered is then written only up to that family. Its other strings and its
  // rating are not touched.
  virtual bool_t filterWithCodecInfo(const FrameCodecInfo& p_info, FrameCodecRequest& p_filtered) const;

  // The codec name is compared byte for byte with the proposal's; the implementation, options
  // and device name are carried and serialized, never compared. A family's YUV flag asks for
  // some YUV value of it (any planes model but SINGLE, any of the four BT colour spaces), its
  // other flag for some value at all. Packed blocks: frames carry only their changed blocks,
  // packed together.
#define ZOR_FRAME_CODEC_REQUEST_FIELDS(p_row)                                                                    \
  ZOR_FRAME_CODEC_NAME_ROWS(p_row)                                                                               \
  ZOR_FRAME_CODEC_FEATURE_ROWS(p_row, RequestCodecLevel, RequestTypeEnum::NONE, &zor_convertRequestTypeEnumName)
  ZOR_RECORD_FIELDS(FrameCodecRequest, ZOR_FRAME_CODEC_REQUEST_FIELDS)
#undef ZOR_FRAME_CODEC_REQUEST_FIELDS
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::FrameCodecRequest>(const zor::FrameCodecRequest*) {
  static const zor::String s_name("FrameCodecRequest");
  return s_name;
}
