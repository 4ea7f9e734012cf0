// The four feature families of the codec negotiation as the match and the filter walk them: each
// feature's value with the request's and the proposal's level of it, in family order, and the
// family's flags and agreed set. Also the five single features with their flag in the info.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"

namespace zor {

template <typename E>
struct FrameCodecFeature {
  E m_value;
  RequestTypeEnum FrameCodecRequest::*m_request;
  ProposalTypeEnum FrameCodecProposal::*m_proposal;
  // One of the YUV values of its family.
  bool_t m_yuv;
};

template <typename E, size_t N>
struct FrameCodecFamily {
  FrameCodecFeature<E> m_features[N];
  // Null for a family without a YUV flag.
  bool_t FrameCodecRequest::*m_requestYUV;
  bool_t FrameCodecProposal::*m_proposalYUV;
  bool_t FrameCodecRequest::*m_requestAny;
  bool_t FrameCodecProposal::*m_proposalAny;
  HashSet<E> FrameCodecInfo::*m_agreed;
};

inline constexpr FrameCodecFamily<PixelPlanesModelEnum, 6> FRAME_CODEC_PLANES_MODELS = {
    {{PixelPlanesModelEnum::SINGLE, &FrameCodecRequest::m_planesModelSingle, &FrameCodecProposal::m_planesModelSingle,
      FALSE},
     {PixelPlanesModelEnum::I420, &FrameCodecRequest::m_planesModel420, &FrameCodecProposal::m_planesModel420, TRUE},
     {PixelPlanesModelEnum::I410, &FrameCodecRequest::m_planesModel410, &FrameCodecProposal::m_planesModel410, TRUE},
     {PixelPlanesModelEnum::I411, &FrameCodecRequest::m_planesModel411, &FrameCodecProposal::m_planesModel411, TRUE},
     {PixelPlanesModelEnum::I422, &FrameCodecRequest::m_planesModel422, &FrameCodecProposal::m_planesModel422, TRUE},
     {PixelPlanesModelEnum::I444, &FrameCodecRequest::m_planesModel444, &FrameCodecProposal::m_planesModel444, TRUE}},
    &FrameCodecRequest::m_planesModelYUV,
    &FrameCodecProposal::m_planesModelYUV,
    &FrameCodecRequest::m_planesModel,
    &FrameCodecProposal::m_planesModel,
    &FrameCodecInfo::m_planesModels};

inline constexpr FrameCodecFamily<ColorSpaceEnum, 5> FRAME_CODEC_COLOR_SPACES = {
    {{ColorSpaceEnum::RGB, &FrameCodecRequest::m_colorSpaceRGB, &FrameCodecProposal::m_colorSpaceRGB, FALSE},
     {ColorSpaceEnum::BT_601, &FrameCodecRequest::m_colorSpaceBT601, &FrameCodecProposal::m_colorSpaceBT601, TRUE},
     {ColorSpaceEnum::BT_601_FR, &FrameCodecRequest::m_colorSpaceBT601FullRange,
      &FrameCodecProposal::m_colorSpaceBT601FullRange, TRUE},
     {ColorSpaceEnum::BT_709, &FrameCodecRequest::m_colorSpaceBT709, &FrameCodecProposal::m_colorSpaceBT709, TRUE},
     {ColorSpaceEnum::BT_709_FR, &FrameCodecRequest::m_colorSpaceBT709FullRange,
      &FrameCodecProposal::m_colorSpaceBT709FullRange, TRUE}},
    &FrameCodecRequest::m_colorSpaceYUV,
    &FrameCodecProposal::m_colorSpaceYUV,
    &FrameCodecRequest::m_colorSpace,
    &FrameCodecProposal::m_colorSpace,
    &FrameCodecInfo::m_colorSpaces};

inline constexpr FrameCodecFamily<FrameCodecProfileEnum, 3> FRAME_CODEC_PROFILES = {
    {{FrameCodecProfileEnum::BASELINE, &FrameCodecRequest::m_codecProfileBaseline,
      &FrameCodecProposal::m_codecProfileBaseline, FALSE},
     {FrameCodecProfileEnum::MAIN, &FrameCodecRequest::m_codecProfileMain, &FrameCodecProposal::m_codecProfileMain,
      FALSE},
     {FrameCodecProfileEnum::HIGH, &FrameCodecRequest::m_codecProfileHigh, &FrameCodecProposal::m_codecProfileHigh,
      FALSE}},
    nullptr,
    nullptr,
    &FrameCodecRequest::m_codecProfile,
    &FrameCodecProposal::m_codecProfile,
    &FrameCodecInfo::m_codecProfiles};

inline constexpr FrameCodecFamily<CompressionTypeEnum, 3> FRAME_CODEC_COMPRESSIONS = {
    {{CompressionTypeEnum::RLE, &FrameCodecRequest::m_compressionRle, &FrameCodecProposal::m_compressionRle, FALSE},
     {CompressionTypeEnum::LZ4, &FrameCodecRequest::m_compressionLz4, &FrameCodecProposal::m_compressionLz4, FALSE},
     {CompressionTypeEnum::ZIP, &FrameCodecRequest::m_compressionZip, &FrameCodecProposal::m_compressionZip, FALSE}},
    nullptr,
    nullptr,
    &FrameCodecRequest::m_compression,
    &FrameCodecProposal::m_compression,
    &FrameCodecInfo::m_compressions};

struct FrameCodecSingleFeature {
  RequestTypeEnum FrameCodecRequest::*m_request;
  ProposalTypeEnum FrameCodecProposal::*m_proposal;
  bool_t FrameCodecInfo::*m_agreed;
};

inline constexpr FrameCodecSingleFeature FRAME_CODEC_SINGLE_FEATURES[] = {
    {&FrameCodecRequest::m_variableQuality, &FrameCodecProposal::m_variableQuality, &FrameCodecInfo::m_variableQuality},
    {&FrameCodecRequest::m_video, &FrameCodecProposal::m_video, &FrameCodecInfo::m_video},
    {&FrameCodecRequest::m_lossless, &FrameCodecProposal::m_lossless, &FrameCodecInfo::m_lossless},
    {&FrameCodecRequest::m_packedBlocks, &FrameCodecProposal::m_packedBlocks, &FrameCodecInfo::m_packedBlocks},
    {&FrameCodecRequest::m_multiSlice, &FrameCodecProposal::m_multiSlice, &FrameCodecInfo::m_multiSlice},
};

}  // namespace zor
