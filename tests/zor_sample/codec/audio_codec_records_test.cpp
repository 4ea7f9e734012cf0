/*
 * Tests how a codec proposal and a codec request are reduced to an info holding what both agree
 * on, and how a request is narrowed again by such an info. The matching tests start from two
 * records that share the name "ogg" and have nothing else set, raise single levels or flags on
 * either side, then read the outcome from the return value and the info. The agreed sets keep the
 * order in which values were added, so the tests compare them as ordered vectors. The last test
 * writes the records to structure formats, reads the request and the info back, and ends with a
 * self-assignment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor_audio_codec_records_test {

using zor::AudioCodecInfo;
using zor::AudioCodecProposal;
using zor::AudioCodecRequest;
using zor::AudioModelEnum;
using zor::AudioTypeBitsEnum;
using zor::CompressionTypeEnum;
using zor::RequestTypeEnum;
using zor::String;
typedef RequestTypeEnum L;

// Copies in iteration order, so comparing the result with a vector checks the order and the
// absence of extra values as well as membership.
template <typename E>
std::vector<E> valuesOf(const zor::HashSet<E>& p_set) {
  std::vector<E> out;
  for (typename zor::HashSet<E>::const_iterator it = p_set.beginConst(); it != p_set.endConst(); ++it) {
    out.push_back(*it);
  }
  return out;
}

// Sets the name alone. The other levels stay at their defaults, which the tests count on: a level
// that a test does not raise must not take part in the match.
AudioCodecRequest oggRequest() {
  AudioCodecRequest request;
  request.m_codecName = String("ogg");
  return request;
}

AudioCodecProposal oggProposal() {
  AudioCodecProposal proposal;
  proposal.m_codecName = String("ogg");
  return proposal;
}

// The name comparison is case-sensitive: "Ogg" does not match "ogg". With equal names and nothing
// else set the match succeeds and leaves the three sets empty.
TEST(AudioCodecMatchingTest, NamesMustBeEqualAndEmptyRecordsAgreeOnNothingElse) {
  AudioCodecRequest request = oggRequest();
  AudioCodecProposal proposal = oggProposal();
  proposal.m_codecName = String("Ogg");
  AudioCodecInfo info;
  // Set before both calls, so the check after the successful match shows that matching leaves the
  // options in the info alone.
  info.m_codecOptions = String("kept");
  EXPECT_FALSE(proposal.matchWithCodecRequest(request, info));
  // A refused match must not have copied the name into the info.
  EXPECT_EQ(info.m_codecName, String(""));

  proposal.m_codecName = String("ogg");
  ASSERT_TRUE(proposal.matchWithCodecRequest(request, info));
  EXPECT_EQ(info.m_codecName, String("ogg"));
  EXPECT_EQ(info.m_codecOptions, String("kept"));
  EXPECT_EQ(info.m_formats.getSize(), 0u);
  EXPECT_EQ(info.m_models.getSize(), 0u);
  EXPECT_EQ(info.m_compressions.getSize(), 0u);
}

// A value is agreed when both sides have a level for it, and the request's level decides its
// place. INT_16 is MANDATORY and comes first, UINT_8 and INT_32 tie at OPTIONAL_1 and fall back to
// the item order, and FLOAT_32 at OPTIONAL_2 comes last. In the same way LZ4 at OPTIONAL goes
// ahead of ZIP at OPTIONAL_1.
TEST(AudioCodecMatchingTest, AgreedSetsFollowTheRequestsPrioritiesThenTheItemOrder) {
  AudioCodecRequest request = oggRequest();
  request.m_formatFloat32 = L::OPTIONAL_2;
  request.m_formatInt16 = L::MANDATORY;
  request.m_formatUInt8 = L::OPTIONAL_1;
  request.m_formatInt32 = L::OPTIONAL_1;
  request.m_modelStereo = L::OPTIONAL;
  request.m_compressionZip = L::OPTIONAL_1;
  request.m_compressionLz4 = L::OPTIONAL;
  AudioCodecProposal proposal = oggProposal();
  proposal.m_formatFloat32 = L::OPTIONAL;
  proposal.m_formatInt16 = L::OPTIONAL;
  proposal.m_formatUInt8 = L::OPTIONAL;
  // The proposal insists on INT_32, yet the expected result still has it behind UINT_8: the
  // proposal's level does not change the order.
  proposal.m_formatInt32 = L::MANDATORY;
  proposal.m_modelStereo = L::OPTIONAL;
  // Offered but not asked for by the request, so MONO must be missing from the agreed models.
  proposal.m_modelMono = L::OPTIONAL;
  proposal.m_compressionZip = L::OPTIONAL;
  proposal.m_compressionLz4 = L::OPTIONAL;
  AudioCodecInfo info;
  ASSERT_TRUE(proposal.matchWithCodecRequest(request, info));
  EXPECT_EQ(valuesOf(info.m_formats), (std::vector<AudioTypeBitsEnum>{AudioTypeBitsEnum::INT_16, AudioTypeBitsEnum::UINT_8,
                                                                      AudioTypeBitsEnum::INT_32, AudioTypeBitsEnum::FLOAT_32}));
  EXPECT_EQ(valuesOf(info.m_models), (std::vector<AudioModelEnum>{AudioModelEnum::STEREO}));
  EXPECT_EQ(valuesOf(info.m_compressions),
            (std::vector<CompressionTypeEnum>{CompressionTypeEnum::LZ4, CompressionTypeEnum::ZIP}));
}

// An insisting level on either side refuses the match when the other side has no level for that
// item, while an optional one is simply dropped. The variable quality column is checked for
// refused matches too, where the info must still say no.
TEST(AudioCodecMatchingTest, RequirementsThatTheOtherSideCannotMeetRefuseTheMatch) {
  struct Case {
    const char* name;
    void (*setUp)(AudioCodecRequest&, AudioCodecProposal&);
    bool matches;
    bool variableQuality;
  } cases[] = {
      {"lossless mandatory, not offered", [](AudioCodecRequest& r, AudioCodecProposal&) { r.m_lossless = L::MANDATORY_3; },
       false, false},
      {"variable quality insisted on, not wanted",
       [](AudioCodecRequest&, AudioCodecProposal& p) { p.m_variableQuality = L::MANDATORY; }, false, false},
      {"variable quality optional, not offered",
       [](AudioCodecRequest& r, AudioCodecProposal&) { r.m_variableQuality = L::OPTIONAL; }, true, false},
      {"variable quality agreed",
       [](AudioCodecRequest& r, AudioCodecProposal& p) {
         // A mandatory wish is met by an offer that is merely optional.
         r.m_variableQuality = L::MANDATORY;
         p.m_variableQuality = L::OPTIONAL;
       },
       true, true},
      {"model flag, no model in common",
       [](AudioCodecRequest& r, AudioCodecProposal& p) {
         // The flag demands at least one model in common. Both sides agree on INT_16 here, so the
         // refusal comes from the models alone: MONO is asked for and STEREO is offered.
         r.m_model = TRUE;
         r.m_formatInt16 = L::OPTIONAL;
         p.m_formatInt16 = L::OPTIONAL;
         r.m_modelMono = L::OPTIONAL;
         p.m_modelStereo = L::OPTIONAL;
       },
       false, false},
      {"sample type required, not offered",
       [](AudioCodecRequest& r, AudioCodecProposal&) { r.m_formatDouble64 = L::MANDATORY_16; }, false, false},
      {"packing insisted on, not wanted",
       [](AudioCodecRequest&, AudioCodecProposal& p) { p.m_compressionRle = L::MANDATORY; }, false, false},
  };
  for (const Case& c : cases) {
    // New records for each case keep the levels set by one case out of the next.
    AudioCodecRequest request = oggRequest();
    AudioCodecProposal proposal = oggProposal();
    c.setUp(request, proposal);
    AudioCodecInfo info;
    EXPECT_EQ(proposal.matchWithCodecRequest(request, info) != FALSE, c.matches) << c.name;
    EXPECT_EQ(info.m_variableQuality != FALSE, c.variableQuality) << c.name;
  }

  // The sample type flag follows the same rule as the model flag: INT_16 against FLOAT_32 leaves
  // nothing in common, so the match is refused and the set stays empty.
  AudioCodecRequest request = oggRequest();
  request.m_format = TRUE;
  request.m_formatInt16 = L::OPTIONAL;
  AudioCodecProposal proposal = oggProposal();
  proposal.m_formatFloat32 = L::OPTIONAL;
  AudioCodecInfo info;
  EXPECT_FALSE(proposal.matchWithCodecRequest(request, info));
  EXPECT_EQ(info.m_formats.getSize(), 0u);
}

// Filtering takes the levels from the request and uses the info to choose which survive. ZIP is in
// the info and keeps OPTIONAL_1, while LZ4 and lossless are not agreed there and drop to NONE. The
// name also comes from the request, since this info is given none.
TEST(AudioCodecMatchingTest, FilteringKeepsTheLevelsOfWhatTheInfoAgreed) {
  AudioCodecRequest request = oggRequest();
  request.m_compressionLz4 = L::OPTIONAL;
  request.m_compressionZip = L::OPTIONAL_1;
  request.m_variableQuality = L::MANDATORY;
  request.m_lossless = L::OPTIONAL;
  AudioCodecInfo info;
  info.m_compressions.pushBack(CompressionTypeEnum::ZIP, nullptr);
  info.m_variableQuality = TRUE;
  AudioCodecRequest filtered;
  ASSERT_TRUE(request.filterWithCodecInfo(info, filtered));
  EXPECT_EQ(filtered.m_codecName, String("ogg"));
  EXPECT_EQ(filtered.m_compressionLz4, L::NONE);
  EXPECT_EQ(filtered.m_compressionZip, L::OPTIONAL_1);
  EXPECT_EQ(filtered.m_variableQuality, L::MANDATORY);
  EXPECT_EQ(filtered.m_lossless, L::NONE);

  // With the model flag set, an info without models cannot satisfy the request, so filtering
  // fails.
  request.m_model = TRUE;
  EXPECT_FALSE(request.filterWithCodecInfo(AudioCodecInfo(), filtered));
}

class AudioCodecRecordsFormatsTest : public zor_core_test::StructureFormatsTest {};

// The same level is written as MANDATORY_16 by the request but as the number 34 by the proposal.
// Both spellings are part of the written documents, so a change to either record's table shows up
// here.
TEST_F(AudioCodecRecordsFormatsTest, LevelsAreNamedByTheirRecordsTableAndSetsKeepTheirOrder) {
  AudioCodecRequest request = oggRequest();
  request.m_lossless = L::MANDATORY_16;
  AudioCodecProposal proposal = oggProposal();
  proposal.m_lossless = L::MANDATORY_16;
  const std::string requestXml = write(zor_core_test::XML_STRUCTURE_FORMAT, request);
  const std::string proposalXml = write(zor_core_test::XML_STRUCTURE_FORMAT, proposal);
  EXPECT_NE(requestXml.find("<lossless> MANDATORY_16 </lossless>"), std::string::npos) << requestXml;
  EXPECT_NE(proposalXml.find("<lossless> 34 </lossless>"), std::string::npos) << proposalXml;

  AudioCodecInfo info;
  info.m_codecName = String("ogg");
  info.m_formats.pushBack(AudioTypeBitsEnum::FLOAT_32, nullptr);
  info.m_formats.pushBack(AudioTypeBitsEnum::INT_16, nullptr);
  info.m_models.pushBack(AudioModelEnum::STEREO, nullptr);
  info.m_compressions.pushBack(CompressionTypeEnum::ZIP, nullptr);
  info.m_variableQuality = TRUE;
  for (const zor_core_test::StructureFormat& format : zor_core_test::STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    AudioCodecRequest readRequest;
    ASSERT_TRUE(read(format, write(format, request), readRequest));
    EXPECT_EQ(readRequest.m_lossless, L::MANDATORY_16);
    EXPECT_EQ(readRequest.m_codecName, String("ogg"));
    // A level that was never set must come back as NONE and not pick up a neighbour's value.
    EXPECT_EQ(readRequest.m_formatInt16, L::NONE);

    // A read adds to what a set holds.
    AudioCodecInfo readInfo;
    readInfo.m_models.pushBack(AudioModelEnum::MONO, nullptr);
    ASSERT_TRUE(read(format, write(format, info), readInfo));
    EXPECT_EQ(valuesOf(readInfo.m_formats),
              (std::vector<AudioTypeBitsEnum>{AudioTypeBitsEnum::FLOAT_32, AudioTypeBitsEnum::INT_16}));
    // MONO was in the set before the read, so it stays in front of the STEREO that the document
    // adds.
    EXPECT_EQ(valuesOf(readInfo.m_models), (std::vector<AudioModelEnum>{AudioModelEnum::MONO, AudioModelEnum::STEREO}));
    EXPECT_EQ(valuesOf(readInfo.m_compressions), (std::vector<CompressionTypeEnum>{CompressionTypeEnum::ZIP}));
    EXPECT_TRUE(readInfo.m_variableQuality);
  }
  const std::string infoXml = write(zor_core_test::XML_STRUCTURE_FORMAT, info);
  EXPECT_NE(infoXml.find("FLOAT_32"), std::string::npos) << infoXml;

  // Going through a reference makes this a self-assignment without the compiler warning that a
  // plain one can raise. An assignment that emptied its target before copying would lose both
  // sample types.
  AudioCodecInfo& alias = info;
  info = alias;
  EXPECT_EQ(valuesOf(info.m_formats),
            (std::vector<AudioTypeBitsEnum>{AudioTypeBitsEnum::FLOAT_32, AudioTypeBitsEnum::INT_16}));
}

}  // namespace zor_audio_codec_records_test
