// The frame codec request, proposal and agreed info as a peer sends them, in zbf: the first byte picks
// the record, the rest is the document of one structure variable "value". Whatever reads whole writes
// and reads back to the same bytes, and matches or filters against a fixed counterpart into sets that
// hold only the values their families name.
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_structure_record.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"

namespace zor_codec_negotiation_fuzzer {

void checkAgreedSets(const zor::FrameCodecInfo& p_info) {
  ZOR_FUZZ_CHECK(p_info.m_planesModels.getSize() <= 6);
  ZOR_FUZZ_CHECK(p_info.m_colorSpaces.getSize() <= 5);
  ZOR_FUZZ_CHECK(p_info.m_codecProfiles.getSize() <= 3);
  ZOR_FUZZ_CHECK(p_info.m_compressions.getSize() <= 3);
  zor_fuzzCheckRecordRoundTrip(p_info);
}

void checkRequest(const uint8_t* p_data, size_t p_size) {
  zor::FrameCodecRequest request;
  if (!zor_fuzzReadRecord(p_data, p_size, request)) {
    return;
  }
  zor_fuzzCheckRecordRoundTrip(request);
  zor::FrameCodecProposal proposal;
  proposal.m_codecName = request.m_codecName;
  zor::FrameCodecInfo info;
  if (proposal.matchWithCodecRequest(request, info)) {
    checkAgreedSets(info);
    zor::FrameCodecRequest filtered;
    request.filterWithCodecInfo(info, filtered);
  }
}

void checkProposal(const uint8_t* p_data, size_t p_size) {
  zor::FrameCodecProposal proposal;
  if (!zor_fuzzReadRecord(p_data, p_size, proposal)) {
    return;
  }
  zor_fuzzCheckRecordRoundTrip(proposal);
  zor::FrameCodecRequest request;
  request.m_codecName = proposal.m_codecName;
  zor::FrameCodecInfo info;
  if (proposal.matchWithCodecRequest(request, info)) {
    checkAgreedSets(info);
  }
}

void checkInfo(const uint8_t* p_data, size_t p_size) {
  zor::FrameCodecInfo info;
  if (!zor_fuzzReadRecord(p_data, p_size, info)) {
    return;
  }
  // A peer's sets may name any byte; they still write and read back as they were read.
  zor_fuzzCheckRecordRoundTrip(info);
  zor::FrameCodecRequest request;
  zor::FrameCodecRequest filtered;
  request.filterWithCodecInfo(info, filtered);
}

}  // namespace zor_codec_negotiation_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  if (p_size == 0) {
    return 0;
  }
  switch (p_data[0] % 3) {
    case 0:
      zor_codec_negotiation_fuzzer::checkRequest(p_data + 1, p_size - 1);
      break;
    case 1:
      zor_codec_negotiation_fuzzer::checkProposal(p_data + 1, p_size - 1);
      break;
    default:
      zor_codec_negotiation_fuzzer::checkInfo(p_data + 1, p_size - 1);
      break;
  }
  return 0;
}
