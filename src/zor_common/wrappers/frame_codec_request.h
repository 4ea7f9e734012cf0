// What a frame decoder accepts: the codec it decodes and, for each feature of the codec
// negotiation, how much it wants it. A decoder hands out one or more requests; each is matched
// against the encoders' proposals, and once an agreement is reached the request is reduced to
// the features the agreement holds.
#pragma once

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/request_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class FrameCodecInfo;

class FrameCodecRequest : public RefCountedData {
 public:
  // Empty strings, rating and every level NONE, every flag false.
  FrameCodecRequest();
  FrameCodecRequest(const FrameCodecRequest& p_other) = default;
  FrameCodecRequest& operator=(const FrameCodecRequest& p_other) = default;
  ~FrameCodecRequest() override;

  // The keys in field order; the first read that fails ends the read with FALSE, the fields read
  // before it keeping their new values. Absent strings and flags keep their field; an absent
  // rating or level reads as NONE.
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  // Text formats get the four strings as attributes in a first pass, the rest in a second.
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;
  // p_filtered asks only for what p_info agreed: the levels of the features p_info holds, NONE for
  // the others, and this request's flags. FALSE when a family flag set here finds no feature of
  // its family kept; p_filtered is then written only up to that family. Its other strings and its
  // rating are not touched.
  virtual bool_t filterWithCodecInfo(const FrameCodecInfo& p_info, FrameCodecRequest& p_filtered) const;

  // Compared byte for byte with the proposal's.
  String m_codecName;
  // Carried and serialized, never compared.
  String m_codecImplementation;
  String m_codecOptions;
  String m_hardwareDeviceName;
  FrameCodecRatingEnum m_rating;

  RequestTypeEnum m_planesModelSingle;
  RequestTypeEnum m_planesModel420;
  RequestTypeEnum m_planesModel410;
  RequestTypeEnum m_planesModel411;
  RequestTypeEnum m_planesModel422;
  RequestTypeEnum m_planesModel444;
  // Some YUV planes model (any but SINGLE) must be agreed.
  bool_t m_planesModelYUV;
  // Some planes model must be agreed.
  bool_t m_planesModel;

  RequestTypeEnum m_colorSpaceRGB;
  RequestTypeEnum m_colorSpaceBT601;
  RequestTypeEnum m_colorSpaceBT601FullRange;
  RequestTypeEnum m_colorSpaceBT709;
  RequestTypeEnum m_colorSpaceBT709FullRange;
  // Some of the four BT colour spaces must be agreed.
  bool_t m_colorSpaceYUV;
  bool_t m_colorSpace;

  RequestTypeEnum m_codecProfileBaseline;
  RequestTypeEnum m_codecProfileMain;
  RequestTypeEnum m_codecProfileHigh;
  bool_t m_codecProfile;

  RequestTypeEnum m_variableQuality;
  RequestTypeEnum m_video;
  RequestTypeEnum m_lossless;
  // Frames carry only their changed blocks, packed together.
  RequestTypeEnum m_packedBlocks;
  RequestTypeEnum m_multiSlice;

  RequestTypeEnum m_compressionRle;
  RequestTypeEnum m_compressionLz4;
  RequestTypeEnum m_compressionZip;
  bool_t m_compression;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::FrameCodecRequest>(const zor::FrameCodecRequest*) {
  static const zor::String s_name("FrameCodecRequest");
  return s_name;
}
