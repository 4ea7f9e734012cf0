// The audio codec negotiation: a proposal matched against a request, and a request narrowed to an
// agreed info. Both are pure computations on their arguments.
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor {

namespace {

// Priority 0 (the plain levels) and the numbered priorities 1 to 16.
constexpr uint8_t PRIORITY_COUNT = 17;

template <typename E>
struct Item {
  RequestTypeEnum AudioCodecRequest::*request;
  RequestTypeEnum AudioCodecProposal::*proposal;
  E value;
};

template <typename E, size_t N>
struct Group {
  Item<E> items[N];
  bool_t AudioCodecRequest::*requestFlag;
  bool_t AudioCodecProposal::*proposalFlag;
  HashSet<E> AudioCodecInfo::*agreed;
};

const Group<AudioTypeBitsEnum, 5> FORMATS = {
    {{&AudioCodecRequest::m_formatUInt8, &AudioCodecProposal::m_formatUInt8, AudioTypeBitsEnum::UINT_8},
     {&AudioCodecRequest::m_formatInt16, &AudioCodecProposal::m_formatInt16, AudioTypeBitsEnum::INT_16},
     {&AudioCodecRequest::m_formatInt32, &AudioCodecProposal::m_formatInt32, AudioTypeBitsEnum::INT_32},
     {&AudioCodecRequest::m_formatFloat32, &AudioCodecProposal::m_formatFloat32, AudioTypeBitsEnum::FLOAT_32},
     {&AudioCodecRequest::m_formatDouble64, &AudioCodecProposal::m_formatDouble64, AudioTypeBitsEnum::DOUBLE_64}},
    &AudioCodecRequest::m_format,
    &AudioCodecProposal::m_format,
    &AudioCodecInfo::m_formats};

const Group<AudioModelEnum, 6> MODELS = {
    {{&AudioCodecRequest::m_modelMono, &AudioCodecProposal::m_modelMono, AudioModelEnum::MONO},
     {&AudioCodecRequest::m_modelStereo, &AudioCodecProposal::m_modelStereo, AudioModelEnum::STEREO},
     {&AudioCodecRequest::m_modelQuadraphonic, &AudioCodecProposal::m_modelQuadraphonic, AudioModelEnum::QUADRAPHONIC},
     {&AudioCodecRequest::m_modelSurround51, &AudioCodecProposal::m_modelSurround51, AudioModelEnum::SURROUND_5_1},
     {&AudioCodecRequest::m_modelSurround61, &AudioCodecProposal::m_modelSurround61, AudioModelEnum::SURROUND_6_1},
     {&AudioCodecRequest::m_modelSurround71, &AudioCodecProposal::m_modelSurround71, AudioModelEnum::SURROUND_7_1}},
    &AudioCodecRequest::m_model,
    &AudioCodecProposal::m_model,
    &AudioCodecInfo::m_models};

const Group<CompressionTypeEnum, 3> PACKINGS = {
    {{&AudioCodecRequest::m_compressionRle, &AudioCodecProposal::m_compressionRle, CompressionTypeEnum::RLE},
     {&AudioCodecRequest::m_compressionLz4, &AudioCodecProposal::m_compressionLz4, CompressionTypeEnum::LZ4},
     {&AudioCodecRequest::m_compressionZip, &AudioCodecProposal::m_compressionZip, CompressionTypeEnum::ZIP}},
    &AudioCodecRequest::m_compression,
    &AudioCodecProposal::m_compression,
    &AudioCodecInfo::m_compressions};

struct SingleFeature {
  RequestTypeEnum AudioCodecRequest::*request;
  RequestTypeEnum AudioCodecProposal::*proposal;
  bool_t AudioCodecInfo::*agreed;
};

const SingleFeature SINGLE_FEATURES[] = {
    {&AudioCodecRequest::m_variableQuality, &AudioCodecProposal::m_variableQuality, &AudioCodecInfo::m_variableQuality},
    {&AudioCodecRequest::m_lossless, &AudioCodecProposal::m_lossless, &AudioCodecInfo::m_lossless},
    {&AudioCodecRequest::m_splittedChannels, &AudioCodecProposal::m_splittedChannels,
     &AudioCodecInfo::m_splittedChannels}};

// The agreed values of one group added to the info's set by the request's priority first and by
// the group's order within one priority. FALSE when an item or a group flag refuses the pair.
template <typename E, size_t N>
bool_t matchGroup(const Group<E, N>& p_group, const AudioCodecProposal& p_proposal, const AudioCodecRequest& p_request,
                  AudioCodecInfo& p_info) {
  List<E> buckets[PRIORITY_COUNT];
  bool_t found = FALSE;
  for (const Item<E>& item : p_group.items) {
    const RequestTypeEnum request = p_request.*item.request;
    const RequestTypeEnum proposal = p_proposal.*item.proposal;
    if (request == RequestTypeEnum::NONE) {
      if (proposal == RequestTypeEnum::MANDATORY) {
        return FALSE;
      }
      continue;
    }
    if (proposal == RequestTypeEnum::NONE) {
      if (zor_isRequestMandatory(request)) {
        return FALSE;
      }
      continue;
    }
    const uint8_t priority = zor_getRequestPriority(request);
    ZOR_ASSERT(priority < PRIORITY_COUNT);
    buckets[priority].pushBack(item.value);
    found = TRUE;
  }
  if ((p_proposal.*p_group.proposalFlag || p_request.*p_group.requestFlag) && !found) {
    return FALSE;
  }
  HashSet<E>& set = p_info.*p_group.agreed;
  for (uint8_t priority = 0; priority < PRIORITY_COUNT; ++priority) {
    for (typename List<E>::iterator it = buckets[priority].begin(); it != buckets[priority].end(); ++it) {
      set.pushBack(*it, nullptr);
    }
  }
  return TRUE;
}

template <typename E, size_t N>
bool_t filterGroup(const Group<E, N>& p_group, const AudioCodecRequest& p_request, const AudioCodecInfo& p_info,
                   AudioCodecRequest& p_out) {
  const HashSet<E>& set = p_info.*p_group.agreed;
  bool_t kept = FALSE;
  for (const Item<E>& item : p_group.items) {
    if (set.check(item.value)) {
      p_out.*item.request = p_request.*item.request;
      kept = TRUE;
    } else {
      p_out.*item.request = RequestTypeEnum::NONE;
    }
  }
  if (!kept && p_request.*p_group.requestFlag) {
    return FALSE;
  }
  p_out.*p_group.requestFlag = p_request.*p_group.requestFlag;
  return TRUE;
}

}  // namespace

bool_t AudioCodecProposal::matchWithCodecRequest(const AudioCodecRequest& p_request, AudioCodecInfo& p_info) const {
  if (!(m_codecName == p_request.m_codecName)) {
    return FALSE;
  }
  p_info.m_codecName = m_codecName;
  if (!matchGroup(FORMATS, *this, p_request, p_info) || !matchGroup(MODELS, *this, p_request, p_info)) {
    return FALSE;
  }
  for (const SingleFeature& feature : SINGLE_FEATURES) {
    const RequestTypeEnum request = p_request.*feature.request;
    const RequestTypeEnum proposal = this->*feature.proposal;
    if (request == RequestTypeEnum::NONE) {
      // Not wanted: the info's flag is left as it was.
      if (proposal == RequestTypeEnum::MANDATORY) {
        return FALSE;
      }
      continue;
    }
    if (proposal == RequestTypeEnum::NONE && zor_isRequestMandatory(request)) {
      return FALSE;
    }
    p_info.*feature.agreed = proposal != RequestTypeEnum::NONE ? TRUE : FALSE;
  }
  return matchGroup(PACKINGS, *this, p_request, p_info);
}

bool_t AudioCodecRequest::filterWithCodecInfo(const AudioCodecInfo& p_info, AudioCodecRequest& p_filtered) const {
  p_filtered.m_codecName = m_codecName;
  if (!filterGroup(FORMATS, *this, p_info, p_filtered) || !filterGroup(MODELS, *this, p_info, p_filtered)) {
    return FALSE;
  }
  for (const SingleFeature& feature : SINGLE_FEATURES) {
    p_filtered.*feature.request = p_info.*feature.agreed ? this->*feature.request : RequestTypeEnum::NONE;
  }
  return filterGroup(PACKINGS, *this, p_info, p_filtered);
}

}  // namespace zor
