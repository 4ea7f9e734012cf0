// The steps the built-in image codecs (JPEG, QOI) share around their picture format: choosing the
// image an encoder writes (the whole frame or its packed changed blocks), making the packed frame
// it fills, and turning a decoded picture back into a frame of the packed frame's size.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/object/i_object.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_picture/codec/decoded_frame_pool.h"

namespace zor {

// The "jpeg" codec's request and proposal, new and the caller's: one interleaved plane or 4:2:0, RGB,
// variable quality, packed blocks and slices optional. The built-in codec and the plug-in over
// libturbojpeg offer the same codec and differ only in p_rating, so either decodes the other's
// frames.
FrameCodecRequest* zor_newJpegCodecRequest(FrameCodecRatingEnum p_rating);
FrameCodecProposal* zor_newJpegCodecProposal(FrameCodecRatingEnum p_rating, uint64_t p_adapterID);

// The image an encoder writes for p_frame, or null with the reason logged. With packed blocks
// agreed it is a new image of the changed blocks (handed out in p_packedImage too, for the caller
// to release), or a blank max(32, block) image when no block changed; a frame without a map is
// written whole. A map that does not describe the frame is refused.
IImage* zor_getImageToEncode(IUnpackedFrameData* p_frame, const FrameCodecInfo& p_info, IImage*& p_packedImage);

// A new packed frame of p_image's size, to be filled with the encoded bytes; a failed creation
// fails the assertion p_assertion.
IPackedFrameData* zor_createPackedFrameFor(const IImage* p_image, const char* p_assertion);

// The unpacked frame of a decoded picture, or null with the reason logged ("Unable to decode
// <p_codec> data. ..."). p_decoded is released in every case. With packed blocks agreed the
// blocks are drawn into a frame of the packed frame's size that carries the packed frame's map:
// one of p_frames (the stream's pool; may be null) where the pool keeps such pictures, its
// unflagged blocks left as an earlier frame of the stream drew them, else a new one, blank there.
// A reader takes only the blocks the map flags. Otherwise the picture must have that size itself.
IUnpackedFrameData* zor_finishFrameDecode(IObject* p_decoded, IPackedFrameData* p_packed, const FrameCodecInfo& p_info,
                                          const char* p_codec, DecodedFramePool* p_frames);

// The pixels of the largest picture an encoder writes for p_packed: the whole frame, or with packed
// blocks the slot grid of its changed blocks (the blank picture when none changed). Held at a
// ceiling far above any picture a decoder accepts, so that a count built on it cannot wrap.
uint64_t zor_getLargestPictureArea(const IPackedFrameData* p_packed, const FrameCodecInfo& p_info);

// Whether the encoded picture p_bytes ("jpeg" or "qoi" as p_codec names it) states a size that the
// encoder could have written for p_packed. The header is the peer's word: a few bytes can state a
// picture of a gigabyte, so it is checked before a decoder allocates or works on it. A refusal is
// logged ("Unable to decode <p_codec> data. ...").
bool_t zor_isEncodedPictureWithinFrame(const IPackedFrameData* p_packed, const FrameCodecInfo& p_info,
                                       const Array<uint8_t>& p_bytes, const char* p_codec);

// The picture p_bytes holds in the file format p_format ("jpg", "qoi") made into the frame of
// p_packed: its stated size checked as above, then decoded and finished as zor_finishFrameDecode
// does with p_frames; null with the reason logged.
IUnpackedFrameData* zor_decodeFramePicture(IPackedFrameData* p_packed, const FrameCodecInfo& p_info,
                                           const Array<uint8_t>& p_bytes, const char* p_format, const char* p_codec,
                                           DecodedFramePool* p_frames);

}  // namespace zor
