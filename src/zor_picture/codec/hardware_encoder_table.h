// The table of codecs a hardware encoder offers on its adapter: a row per codec, rated once by
// opening a small session at full and at limited range, and kept until the encoder class level is
// released. The encoder fills each row's proposal and says how a session is opened; the rating,
// the proposals handed out and the look-up of an asked-for codec are the same for every encoder.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/records/proposal_type_enum.h"

namespace zor {

struct HardwareEncoderInfo {
  FrameCodecProposal m_proposal;
  uint8_t m_valid = 0;
};

using HardwareEncoderTable = List<HardwareEncoderInfo*>;

// Whether a session for p_info's codec opens at the range asked for.
using HardwareEncoderValidate_FUNC = bool (*)(const HardwareEncoderInfo& p_info, bool p_fullRange);

// A new row for p_codecName on adapter p_adapter, its proposal filled as the encoder offers it.
using HardwareEncoderMake_FUNC = HardwareEncoderInfo* (*)(const char* p_codecName, uint32_t p_adapter);

// The colour space a session is asked for: the first of the negotiated ones, NONE when there is none.
inline ColorSpaceEnum zor_firstColorSpace(const FrameCodecInfo& p_info) {
  return p_info.m_colorSpaces.isEmpty() ? ColorSpaceEnum::NONE : *p_info.m_colorSpaces.beginConst();
}

// Each range whose session opens is offered as optional; a codec that opens at neither is not
// offered at all.
inline void zor_rateHardwareEncoders(HardwareEncoderTable& p_table, HardwareEncoderValidate_FUNC p_validate) {
  for (HardwareEncoderInfo* info : p_table) {
    const bool full = p_validate(*info, true);
    const bool limited = p_validate(*info, false);
    info->m_proposal.m_colorSpaceBT709FullRange = full ? ProposalTypeEnum::OPTIONAL : ProposalTypeEnum::NONE;
    info->m_proposal.m_colorSpaceBT709 = limited ? ProposalTypeEnum::OPTIONAL : ProposalTypeEnum::NONE;
    info->m_valid = full || limited ? 1 : 0;
  }
}

// The codecs every hardware encoder offers, in the order they are proposed, rated.
inline HardwareEncoderTable* zor_newHardwareEncoderTable(uint32_t p_adapter, HardwareEncoderMake_FUNC p_make,
                                                         HardwareEncoderValidate_FUNC p_validate) {
  HardwareEncoderTable* table = new HardwareEncoderTable();
  table->pushBack(p_make("h264", p_adapter));
  table->pushBack(p_make("av1", p_adapter));
  zor_rateHardwareEncoders(*table, p_validate);
  return table;
}

// Frees the table and its rows; a table never built stays null.
inline void zor_releaseHardwareEncoders(HardwareEncoderTable*& p_table) {
  if (p_table == nullptr) {
    return;
  }
  for (HardwareEncoderInfo* info : *p_table) {
    delete info;
  }
  delete p_table;
  p_table = nullptr;
}

// A copy of each offered row's proposal, for the caller to own.
inline void zor_appendHardwareEncoderProposals(HardwareEncoderTable& p_table, List<FrameCodecProposal*>& p_proposals) {
  for (const HardwareEncoderInfo* info : p_table) {
    if (info->m_valid != 0) {
      p_proposals.pushBack(new FrameCodecProposal(info->m_proposal));
    }
  }
}

// Whether an offered row has p_info's codec name and implementation.
inline bool zor_offersHardwareEncoder(HardwareEncoderTable& p_table, const FrameCodecInfo& p_info) {
  for (const HardwareEncoderInfo* info : p_table) {
    if (info->m_valid != 0 && info->m_proposal.m_codecName == p_info.m_codecName &&
        info->m_proposal.m_codecImplementation == p_info.m_codecImplementation) {
      return true;
    }
  }
  return false;
}

}  // namespace zor
