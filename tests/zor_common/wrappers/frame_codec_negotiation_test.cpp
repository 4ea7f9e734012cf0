// Frame codec negotiation: a decoder's request matched against an encoder's proposal agrees the
// features both take, ordered by the request's priorities, or refuses the pair; a request is
// reduced to an agreement; the agreed info keeps its sets' order through copies and reads; and
// all three records travel through the real serializers with their keys in order, the strings
// (and the adapter) as attributes of the text formats.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/text/string.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"
#include "zor_core/serialization/support/zbf_reader_document.h"

namespace zor_frame_codec_negotiation_test {

using namespace zor;

// Short names that keep the case tables readable. Requests and proposals use two different
// enumerations for their levels: those of a request may carry a number, as in OPTIONAL_2, which
// sets its place in the order of preference.
typedef RequestTypeEnum R;
typedef ProposalTypeEnum P;
typedef PixelPlanesModelEnum PM;
typedef ColorSpaceEnum CS;
typedef FrameCodecProfileEnum PR;
typedef CompressionTypeEnum CT;

// Copies the set in iteration order, so comparing the result with a vector checks the order of
// preference as well as the contents.
template <typename E>
std::vector<E> valuesOf(const HashSet<E>& p_set) {
  std::vector<E> values;
  for (typename HashSet<E>::const_iterator it = p_set.beginConst(); it != p_set.endConst(); ++it) {
    values.push_back(*it);
  }
  return values;
}

// Takes the length from the string itself instead of searching for a terminator, so the comparison
// covers the whole text.
std::string textOf(const String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

// The five single-feature flags of an info, in key order.
std::vector<bool_t> flagsOf(const FrameCodecInfo& p_info) {
  // The rows of the match table list their flags in this same order, so {FALSE, TRUE, FALSE,
  // FALSE, FALSE} means that only video was agreed. Changing the order here means changing those
  // rows too.
  return {p_info.m_variableQuality, p_info.m_video, p_info.m_lossless, p_info.m_packedBlocks, p_info.m_multiSlice};
}

// One row of the match table: how to change a pair of records that differ in nothing but their
// ratings, whether the pair is then accepted, and what the info must hold if it is.
struct MatchCase {
  const char* m_name;
  // Runs on new records that already share a codec name, so a row sets only what it is about.
  std::function<void(FrameCodecRequest&, FrameCodecProposal&)> m_setUp;
  // When this is FALSE the expected sets and flags below are not looked at, and the rows leave
  // them empty.
  bool_t m_matches;
  // The order of the values counts, with the most preferred first. The same holds for the three
  // vectors after it.
  std::vector<PM> m_planesModels;
  std::vector<CS> m_colorSpaces;
  std::vector<PR> m_profiles;
  std::vector<CT> m_compressions;
  std::vector<bool_t> m_flags;
};

// Runs a table of request and proposal pairs through matchWithCodecRequest. The first rows cover
// names and priorities, the next ones mandatory and optional levels on one side only, then the
// single features, and the last ones the flags that demand at least one agreed value from a
// family.
TEST(FrameCodecMatchTest, FeaturesAreAgreedByBothLevelsAndOrderedByTheRequestsPriority) {
  typedef FrameCodecRequest Rq;
  typedef FrameCodecProposal Pr;
  // Also fills the last column of the rows that expect a refusal, where it is not compared.
  const std::vector<bool_t> noFlags = {FALSE, FALSE, FALSE, FALSE, FALSE};
  const MatchCase cases[] = {
      {"nothing on either side", [](Rq&, Pr&) {}, TRUE, {}, {}, {}, {}, noFlags},
      {"names differ in case", [](Rq& r, Pr&) { r.m_codecName = "JPEG"; }, FALSE, {}, {}, {}, {}, noFlags},
      {"priority 0 before 2",
       [](Rq& r, Pr& p) {
         // A level without a number counts as priority 0, so SINGLE at OPTIONAL comes before I420
         // at OPTIONAL_2. The lower number is the stronger preference.
         r.m_planesModel420 = R::OPTIONAL_2;
         r.m_planesModelSingle = R::OPTIONAL;
         p.m_planesModel420 = P::OPTIONAL;
         p.m_planesModelSingle = P::OPTIONAL;
       },
       TRUE,
       {PM::SINGLE, PM::I420},
       {},
       {},
       {},
       noFlags},
      {"priority 1 before 5",
       [](Rq& r, Pr& p) {
         // The number alone decides the order, not whether the level is mandatory: I420 leads
         // because 1 is less than 5. SINGLE would come first if the family order were used.
         r.m_planesModelSingle = R::OPTIONAL_5;
         r.m_planesModel420 = R::MANDATORY_1;
         p.m_planesModelSingle = P::OPTIONAL;
         p.m_planesModel420 = P::MANDATORY;
       },
       TRUE,
       {PM::I420, PM::SINGLE},
       {},
       {},
       {},
       noFlags},
      {"one priority keeps family order, 16 last",
       [](Rq& r, Pr& p) {
         // ZIP and LZ4 tie at priority 1, one optional and one mandatory, and are put in family
         // order, which is RLE, LZ4, ZIP. RLE would be first in the family but has priority 16 and
         // goes last. The order of these assignments has no influence.
         r.m_compressionZip = R::OPTIONAL_1;
         r.m_compressionRle = R::MANDATORY_16;
         r.m_compressionLz4 = R::MANDATORY_1;
         p.m_compressionZip = P::OPTIONAL;
         p.m_compressionRle = P::OPTIONAL;
         p.m_compressionLz4 = P::MANDATORY;
       },
       TRUE,
       {},
       {},
       {},
       {CT::LZ4, CT::ZIP, CT::RLE},
       noFlags},
      {"mandatory request not offered",
       [](Rq& r, Pr&) { r.m_planesModel444 = R::MANDATORY_2; },
       FALSE,
       {},
       {},
       {},
       {},
       noFlags},
      {"optional request not offered",
       [](Rq& r, Pr&) { r.m_planesModel444 = R::OPTIONAL_2; },
       TRUE,
       {},
       {},
       {},
       {},
       noFlags},
      {"mandatory proposal not requested",
       [](Rq&, Pr& p) { p.m_codecProfileBaseline = P::MANDATORY; },
       FALSE,
       {},
       {},
       {},
       {},
       noFlags},
      {"optional proposal not requested",
       [](Rq&, Pr& p) { p.m_codecProfileBaseline = P::OPTIONAL; },
       TRUE,
       {},
       {},
       {},
       {},
       noFlags},
      {"lossless required by the proposal only",
       [](Rq&, Pr& p) { p.m_lossless = P::MANDATORY; },
       FALSE,
       {},
       {},
       {},
       {},
       noFlags},
      {"lossless offered, not wanted", [](Rq&, Pr& p) { p.m_lossless = P::OPTIONAL; }, TRUE, {}, {}, {}, {}, noFlags},
      {"video wanted, not offered", [](Rq& r, Pr&) { r.m_video = R::OPTIONAL; }, TRUE, {}, {}, {}, {}, noFlags},
      {"video wanted and offered",
       [](Rq& r, Pr& p) {
         // Two optional levels are enough for an agreement. Neither side has to insist on the
         // feature for its flag to become TRUE.
         r.m_video = R::OPTIONAL;
         p.m_video = P::OPTIONAL;
       },
       TRUE,
       {},
       {},
       {},
       {},
       {FALSE, TRUE, FALSE, FALSE, FALSE}},
      {"multi-slice required, not offered",
       [](Rq& r, Pr&) { r.m_multiSlice = R::MANDATORY_4; },
       FALSE,
       {},
       {},
       {},
       {},
       noFlags},
      {"every single feature agreed",
       [](Rq& r, Pr& p) {
         // The number in a request level has no visible effect on a single feature, since there is
         // nothing to order: MANDATORY_9 gives a plain TRUE.
         r.m_variableQuality = r.m_video = r.m_lossless = r.m_packedBlocks = r.m_multiSlice = R::MANDATORY_9;
         p.m_variableQuality = p.m_video = p.m_lossless = p.m_packedBlocks = p.m_multiSlice = P::MANDATORY;
       },
       TRUE,
       {},
       {},
       {},
       {},
       {TRUE, TRUE, TRUE, TRUE, TRUE}},
      {"yuv colour space needed, only rgb agreed",
       [](Rq& r, Pr& p) {
         // This member is a flag and not a level. It demands that at least one of the agreed
         // colour spaces is a YUV one. RGB is agreed here but does not count, so the pair is
         // refused although no single level objects.
         r.m_colorSpaceYUV = TRUE;
         r.m_colorSpaceRGB = R::OPTIONAL;
         p.m_colorSpaceRGB = P::OPTIONAL;
       },
       FALSE,
       {},
       {},
       {},
       {},
       noFlags},
      {"yuv colour space needed and agreed",
       [](Rq& r, Pr& p) {
         // BT_709_FR meets the demand for a YUV space. The demand does not filter the result: RGB
         // stays in the set, and it comes first because both spaces have priority 0 and RGB
         // precedes in family order.
         r.m_colorSpaceYUV = TRUE;
         r.m_colorSpaceRGB = R::OPTIONAL;
         r.m_colorSpaceBT709FullRange = R::OPTIONAL;
         p.m_colorSpaceRGB = P::OPTIONAL;
         p.m_colorSpaceBT709FullRange = P::OPTIONAL;
       },
       TRUE,
       {},
       {CS::RGB, CS::BT_709_FR},
       {},
       {},
       noFlags},
      {"the proposal needs a yuv planes model, only single agreed",
       [](Rq& r, Pr& p) {
         // The same kind of demand made by the proposal weighs as much as one made by the request.
         // SINGLE is agreed but is not a YUV model, so the pair is refused.
         r.m_planesModelSingle = R::OPTIONAL;
         p.m_planesModelSingle = P::OPTIONAL;
         p.m_planesModelYUV = TRUE;
       },
       FALSE,
       {},
       {},
       {},
       {},
       noFlags},
      {"the request needs a planes model, single agreed",
       [](Rq& r, Pr& p) {
         // The flag without the YUV suffix is content with any agreed value of the family, so
         // SINGLE is enough here, where it was not in the row before.
         r.m_planesModelSingle = R::OPTIONAL;
         p.m_planesModelSingle = P::OPTIONAL;
         r.m_planesModel = TRUE;
       },
       TRUE,
       {PM::SINGLE},
       {},
       {},
       {},
       noFlags},
      {"the proposal needs a colour space, none agreed",
       [](Rq&, Pr& p) { p.m_colorSpace = TRUE; },
       FALSE,
       {},
       {},
       {},
       {},
       noFlags},
      {"a profile needed, the one wanted not offered",
       [](Rq& r, Pr& p) {
         // Both levels are optional, so neither causes a refusal by itself. High is wanted and
         // Main is offered, which leaves no common profile, and the flag demands one.
         r.m_codecProfile = TRUE;
         r.m_codecProfileHigh = R::OPTIONAL;
         p.m_codecProfileMain = P::OPTIONAL;
       },
       FALSE,
       {},
       {},
       {},
       {},
       noFlags},
      {"the proposal needs a compression, none agreed",
       [](Rq& r, Pr& p) {
         // RLE is wanted but not offered, so the agreed set is empty and the proposal's demand for
         // a compression fails. Without the flag this pair would match with no compression.
         p.m_compression = TRUE;
         r.m_compressionRle = R::OPTIONAL;
       },
       FALSE,
       {},
       {},
       {},
       {},
       noFlags},
      {"every family at once",
       [](Rq& r, Pr& p) {
         // A plain MANDATORY has priority 0 and puts I410 first. I411 and I422 tie at priority 3
         // and follow in family order.
         r.m_planesModel411 = R::OPTIONAL_3;
         r.m_planesModel422 = R::OPTIONAL_3;
         r.m_planesModel410 = R::MANDATORY;
         p.m_planesModel411 = p.m_planesModel422 = p.m_planesModel410 = P::OPTIONAL;
         // The full range variant has priority 1 against 2 and so moves ahead of BT_601, which
         // precedes it in the family.
         r.m_colorSpaceBT601 = R::OPTIONAL_2;
         r.m_colorSpaceBT601FullRange = R::OPTIONAL_1;
         p.m_colorSpaceBT601 = p.m_colorSpaceBT601FullRange = P::OPTIONAL;
         // Both profiles have priority 0, so Main comes before High by family order even though
         // High is set first.
         r.m_codecProfileHigh = R::OPTIONAL;
         r.m_codecProfileMain = R::OPTIONAL;
         p.m_codecProfileHigh = p.m_codecProfileMain = P::OPTIONAL;
         // The demands are spread over both records and are all met by the sets agreed above: a
         // profile, a YUV planes model and a YUV colour space among them.
         r.m_codecProfile = p.m_codecProfile = TRUE;
         r.m_planesModelYUV = p.m_planesModel = r.m_colorSpaceYUV = p.m_colorSpace = TRUE;
       },
       TRUE,
       {PM::I410, PM::I411, PM::I422},
       {CS::BT_601_FR, CS::BT_601},
       {PR::MAIN, PR::HIGH},
       {},
       noFlags},
  };
  for (const MatchCase& match : cases) {
    // Adds the name of the row to any failure reported in this pass of the loop, which otherwise
    // would show only the line of the shared check.
    SCOPED_TRACE(match.m_name);
    FrameCodecRequest request;
    FrameCodecProposal proposal;
    // Equal names are the precondition for every other rule, so both records start with the same
    // one.
    request.m_codecName = "jpeg";
    proposal.m_codecName = "jpeg";
    // Neither rating plays a part.
    request.m_rating = FrameCodecRatingEnum::ULTRA_FAST;
    proposal.m_rating = FrameCodecRatingEnum::ULTRA_SLOW;
    // Runs after the name and the ratings are set, so a row can replace them. The row about case
    // does this by changing the request's name to JPEG.
    match.m_setUp(request, proposal);
    FrameCodecInfo info;
    // A wrong verdict ends the whole test here, so the rows after it are not run.
    ASSERT_EQ(proposal.matchWithCodecRequest(request, info), match.m_matches);
    // After a refusal the contents of the info are not checked, so no caller should take this test
    // as a promise about them.
    if (match.m_matches) {
      EXPECT_EQ(valuesOf(info.m_planesModels), match.m_planesModels);
      EXPECT_EQ(valuesOf(info.m_colorSpaces), match.m_colorSpaces);
      EXPECT_EQ(valuesOf(info.m_codecProfiles), match.m_profiles);
      EXPECT_EQ(valuesOf(info.m_compressions), match.m_compressions);
      EXPECT_EQ(flagsOf(info), match.m_flags);
    }
  }
}

// Checks what the info receives besides the agreed features. The names, options, device, rating
// and adapter come from the proposal, and the flags start as TRUE to tell a flag that was written
// from one that was left alone. Because of the second kind, a caller that wants the flags to
// describe this match alone has to begin with a new info.
TEST(FrameCodecMatchTest, TheInfoTakesTheProposalsIdentityAndKeepsTheFlagsOfFeaturesNotWanted) {
  FrameCodecRequest request;
  request.m_codecName = "qoi";
  // Differs from the proposal's implementation on purpose. The match still succeeds, so the
  // implementation is not compared, and the info shows which side it was taken from.
  request.m_codecImplementation = "request's";
  request.m_video = R::OPTIONAL_7;
  FrameCodecProposal proposal;
  proposal.m_codecName = "qoi";
  proposal.m_codecImplementation = "built-in";
  proposal.m_codecOptions = "lz4";
  proposal.m_hardwareDeviceName = "none";
  proposal.m_rating = FrameCodecRatingEnum::VERY_FAST;
  // Needs 45 bits, so an adapter squeezed through 32 bits on the way would arrive as 0x56789ABC
  // and fail the check below.
  proposal.m_adapterID = 0x123456789ABCull;
  // Offered while the request leaves its level at NONE, which makes lossless the feature that is
  // not wanted. Video is the opposite case, wanted above and not offered here.
  proposal.m_lossless = P::OPTIONAL;
  FrameCodecInfo info;
  // Both flags start as TRUE, so an untouched flag and one that was set to FALSE can be told
  // apart.
  info.m_lossless = TRUE;
  info.m_video = TRUE;
  ASSERT_TRUE(proposal.matchWithCodecRequest(request, info));
  EXPECT_EQ(textOf(info.m_codecName), "qoi");
  EXPECT_EQ(textOf(info.m_codecImplementation), "built-in");
  EXPECT_EQ(textOf(info.m_codecOptions), "lz4");
  EXPECT_EQ(textOf(info.m_hardwareDeviceName), "none");
  EXPECT_EQ(info.m_rating, FrameCodecRatingEnum::VERY_FAST);
  EXPECT_EQ(info.m_adapterID, 0x123456789ABCull);
  // Not wanted: left as it was; wanted but not offered: cleared.
  EXPECT_EQ(info.m_lossless, TRUE);
  EXPECT_EQ(info.m_video, FALSE);
}

// One row of the filter table: the agreement put into the info, the expected verdict, and the
// levels expected in the reduced request.
struct FilterCase {
  const char* m_name;
  std::vector<PM> m_planesModels;
  std::vector<CT> m_compressions;
  // An input, the flag as agreed in the info. The level expected from it is m_videoLevel.
  bool_t m_video;
  // When this is FALSE the two planes model levels are still compared, but those for compression
  // and video are not.
  bool_t m_passes;
  R m_planesModel420;
  R m_planesModel444;
  R m_compressionZip;
  R m_videoLevel;
};

// One request is reduced against several hand-made agreements. A level survives with its number
// when its feature is in the info and becomes NONE otherwise. The verdict here hangs on the demand
// for a YUV planes model, not on the mandatory levels: with only I420 agreed, I444 at MANDATORY_3
// and video at MANDATORY are both dropped and the request still passes.
TEST(FrameCodecFilterTest, ARequestKeepsOnlyTheLevelsOfWhatWasAgreed) {
  FrameCodecRequest request;
  request.m_codecName = "h264";
  request.m_planesModel420 = R::OPTIONAL_2;
  request.m_planesModel444 = R::MANDATORY_3;
  // This demand makes the first and the last row fail. SINGLE is not a YUV model, and NV12 and
  // YV12 have no level in the request that they could confirm.
  request.m_planesModelYUV = TRUE;
  request.m_compressionZip = R::OPTIONAL;
  request.m_video = R::MANDATORY;
  const FilterCase cases[] = {
      {"only single agreed", {PM::SINGLE}, {}, FALSE, FALSE, R::NONE, R::NONE, R::NONE, R::NONE},
      {"i420 agreed", {PM::I420}, {}, FALSE, TRUE, R::OPTIONAL_2, R::NONE, R::NONE, R::NONE},
      {"numbered levels stay",
       {PM::I444, PM::SINGLE},
       {CT::ZIP},
       TRUE,
       TRUE,
       R::NONE,
       R::MANDATORY_3,
       R::OPTIONAL,
       R::MANDATORY},
      {"other values are no agreement", {PM::NV12, PM::YV12}, {}, TRUE, FALSE, R::NONE, R::NONE, R::NONE, R::NONE},
  };
  for (const FilterCase& filter : cases) {
    SCOPED_TRACE(filter.m_name);
    // Filled by hand and not by a match, so a row can hold combinations that this request would
    // never have led to.
    FrameCodecInfo info;
    for (PM model : filter.m_planesModels) {
      info.m_planesModels.pushBack(model, nullptr);
    }
    for (CT compression : filter.m_compressions) {
      info.m_compressions.pushBack(compression, nullptr);
    }
    info.m_video = filter.m_video;
    // Starts with values of its own in three fields, to show which ones the filter writes and
    // which it leaves to the caller.
    FrameCodecRequest filtered;
    filtered.m_codecOptions = "kept";
    filtered.m_rating = FrameCodecRatingEnum::SLOW;
    // A leftover that has to disappear: the request has no level for SINGLE, so the filter must
    // write NONE over it.
    filtered.m_planesModelSingle = R::MANDATORY_16;
    ASSERT_EQ(request.filterWithCodecInfo(info, filtered), filter.m_passes);
    EXPECT_EQ(textOf(filtered.m_codecName), "h264");
    // Holds even in the rows where SINGLE was agreed. The filter only narrows what the request
    // asked for and never adds a feature from the info.
    EXPECT_EQ(filtered.m_planesModelSingle, R::NONE);
    // Compared in the refused rows too, so these levels have to be written whatever the verdict
    // is.
    EXPECT_EQ(filtered.m_planesModel420, filter.m_planesModel420);
    EXPECT_EQ(filtered.m_planesModel444, filter.m_planesModel444);
    // The later fields are compared only after success, which leaves open what they hold after a
    // refusal.
    if (filter.m_passes) {
      // The demand flag is carried into the reduced request, so a later match with it keeps the
      // same condition.
      EXPECT_EQ(filtered.m_planesModelYUV, TRUE);
      EXPECT_EQ(filtered.m_compressionZip, filter.m_compressionZip);
      EXPECT_EQ(filtered.m_video, filter.m_videoLevel);
    }
    // The name is copied from the request, but the options and the rating stay as the caller had
    // them.
    EXPECT_EQ(textOf(filtered.m_codecOptions), "kept");
    EXPECT_EQ(filtered.m_rating, FrameCodecRatingEnum::SLOW);
  }
}

// A request that wants and demands nothing has nothing that can fail, so it passes against any
// info. The output is filled beforehand to show that the empty result is really written and does
// not just leave old levels standing.
TEST(FrameCodecFilterTest, ARequestOfNothingFiltersToNothingWhateverTheInfoHolds) {
  FrameCodecInfo info;
  info.m_planesModels.pushBack(PM::I420, nullptr);
  info.m_colorSpaces.pushBack(CS::RGB, nullptr);
  info.m_lossless = TRUE;
  FrameCodecRequest filtered;
  // None of these three values may survive: the two levels have to become NONE and the demand flag
  // FALSE.
  filtered.m_colorSpaceRGB = R::OPTIONAL;
  filtered.m_compression = TRUE;
  filtered.m_lossless = R::MANDATORY;
  ASSERT_TRUE(FrameCodecRequest().filterWithCodecInfo(info, filtered));
  EXPECT_EQ(filtered.m_colorSpaceRGB, R::NONE);
  EXPECT_EQ(filtered.m_compression, FALSE);
  EXPECT_EQ(filtered.m_lossless, R::NONE);
}

// The values are pushed in the reverse of the family order, where SINGLE comes first. A copy that
// rebuilt the set in family order would therefore fail, and the preference found by the match
// would be lost.
TEST(FrameCodecInfoTest, CopiesKeepTheOrderOfPreference) {
  FrameCodecInfo info;
  info.m_planesModels.pushBack(PM::I420, nullptr);
  info.m_planesModels.pushBack(PM::SINGLE, nullptr);
  const FrameCodecInfo copy(info);
  FrameCodecInfo assigned;
  // Gives the target a value that the source lacks. Assignment has to replace the set, since
  // merging would leave I444 in it.
  assigned.m_planesModels.pushBack(PM::I444, nullptr);
  assigned = info;
  EXPECT_EQ(valuesOf(copy.m_planesModels), (std::vector<PM>{PM::I420, PM::SINGLE}));
  EXPECT_EQ(valuesOf(assigned.m_planesModels), (std::vector<PM>{PM::I420, PM::SINGLE}));
}

// ---- Through the real serializers. ----

typedef zor_core_test::StructureFormat Format;
// Names the four formats by reference, so that the tests can say RAW or XML without repeating the
// support namespace.
const Format& RAW = zor_core_test::RAW_STRUCTURE_FORMAT;
const Format& ZBF = zor_core_test::ZBF_STRUCTURE_FORMAT;
const Format& XML = zor_core_test::XML_STRUCTURE_FORMAT;
const Format& JSON = zor_core_test::JSON_STRUCTURE_FORMAT;

// Adds nothing to the shared format fixture and gives the serializer tests a suite name of their
// own.
class FrameCodecFormatsTest : public zor_core_test::StructureFormatsTest {};

// Sets at least one field in every family and mixes plain with numbered levels, so a reader that
// shifted by one key or dropped the number would be noticed. Fields not named here keep their
// defaults and are still written.
FrameCodecRequest makeRequest() {
  FrameCodecRequest request;
  request.m_codecName = "jpeg";
  request.m_codecImplementation = "turbo";
  request.m_codecOptions = "q=80";
  request.m_hardwareDeviceName = "";
  request.m_rating = FrameCodecRatingEnum::FAST;
  request.m_planesModelSingle = R::OPTIONAL;
  request.m_planesModel420 = R::MANDATORY_16;
  request.m_planesModel444 = R::OPTIONAL_1;
  request.m_planesModelYUV = TRUE;
  request.m_colorSpaceBT709FullRange = R::MANDATORY;
  request.m_colorSpace = TRUE;
  request.m_codecProfileMain = R::OPTIONAL_3;
  request.m_codecProfile = TRUE;
  request.m_packedBlocks = R::MANDATORY_2;
  request.m_compressionLz4 = R::OPTIONAL;
  request.m_compression = TRUE;
  return request;
}

// The counterpart with proposal levels. PinnedDocuments spells out its JSON in full, so a change
// to a value here has to be made there as well.
FrameCodecProposal makeProposal() {
  FrameCodecProposal proposal;
  proposal.m_codecName = "qoi";
  proposal.m_codecImplementation = "built-in";
  proposal.m_rating = FrameCodecRatingEnum::ULTRA_FAST;
  // The largest unsigned 64-bit value. Reading or writing it through a signed or floating-point
  // number would change it, and it has to appear in JSON with all its digits.
  proposal.m_adapterID = 18446744073709551615ull;
  proposal.m_planesModelSingle = P::MANDATORY;
  proposal.m_colorSpaceRGB = P::OPTIONAL;
  proposal.m_colorSpace = TRUE;
  proposal.m_lossless = P::MANDATORY;
  proposal.m_packedBlocks = P::OPTIONAL;
  proposal.m_compressionRle = P::OPTIONAL;
  proposal.m_compressionZip = P::MANDATORY;
  return proposal;
}

// The info behind the pinned raw, XML and JSON documents, so each value here is repeated there.
// The planes models and the compressions are pushed against their family order to show that the
// order of preference is what gets stored, and the profiles are left empty to show how an empty
// set is written.
FrameCodecInfo makeInfo() {
  FrameCodecInfo info;
  info.m_codecName = "qoi";
  info.m_rating = FrameCodecRatingEnum::NORMAL;
  // 4096 is 0x1000, which sets only the second of the eight little-endian bytes and so makes the
  // byte order visible in the raw document.
  info.m_adapterID = 4096;
  info.m_planesModels.pushBack(PM::I420, nullptr);
  info.m_planesModels.pushBack(PM::SINGLE, nullptr);
  info.m_colorSpaces.pushBack(CS::BT_709, nullptr);
  info.m_lossless = TRUE;
  info.m_compressions.pushBack(CT::ZIP, nullptr);
  info.m_compressions.pushBack(CT::RLE, nullptr);
  return info;
}

// The stored keys of a request in order, as the test states them.
const char* const REQUEST_KEYS[] = {"codecName",
                                    "codecImplementation",
                                    "codecOptions",
                                    "hardwareDeviceName",
                                    "rating",
                                    "planesModelSingle",
                                    "planesModel420",
                                    "planesModel410",
                                    "planesModel411",
                                    "planesModel422",
                                    "planesModel444",
                                    "planesModelYUV",
                                    "planesModel",
                                    "colorSpaceRGB",
                                    "colorSpaceBT601",
                                    "colorSpaceBT601FullRange",
                                    "colorSpaceBT709",
                                    "colorSpaceBT709FullRange",
                                    "colorSpaceYUV",
                                    "colorSpace",
                                    "codecProfileBaseline",
                                    "codecProfileMain",
                                    "codecProfileHigh",
                                    "codecProfile",
                                    "variableQuality",
                                    "video",
                                    "lossless",
                                    "packedBlocks",
                                    "multiSlice",
                                    "compressionRle",
                                    "compressionLz4",
                                    "compressionZip",
                                    "compression"};

// A macro and not a function because it serves both requests and proposals, which share these
// member names but not the type of their levels. It compares the fields that the two makers set,
// apart from the adapter, and not all of them. It expands to several statements and brings its own
// last semicolon, so it is used without one and must not be the body of an if without braces.
#define ZOR_EXPECT_SAME_FEATURES(p_read, p_written)                                         \
  EXPECT_EQ(textOf(p_read.m_codecName), textOf(p_written.m_codecName));                     \
  EXPECT_EQ(textOf(p_read.m_codecImplementation), textOf(p_written.m_codecImplementation)); \
  EXPECT_EQ(textOf(p_read.m_codecOptions), textOf(p_written.m_codecOptions));               \
  EXPECT_EQ(textOf(p_read.m_hardwareDeviceName), textOf(p_written.m_hardwareDeviceName));   \
  EXPECT_EQ(p_read.m_rating, p_written.m_rating);                                           \
  EXPECT_EQ(p_read.m_planesModelSingle, p_written.m_planesModelSingle);                     \
  EXPECT_EQ(p_read.m_planesModel420, p_written.m_planesModel420);                           \
  EXPECT_EQ(p_read.m_planesModel444, p_written.m_planesModel444);                           \
  EXPECT_EQ(p_read.m_planesModelYUV, p_written.m_planesModelYUV);                           \
  EXPECT_EQ(p_read.m_colorSpaceRGB, p_written.m_colorSpaceRGB);                             \
  EXPECT_EQ(p_read.m_colorSpaceBT709FullRange, p_written.m_colorSpaceBT709FullRange);       \
  EXPECT_EQ(p_read.m_colorSpace, p_written.m_colorSpace);                                   \
  EXPECT_EQ(p_read.m_codecProfileMain, p_written.m_codecProfileMain);                       \
  EXPECT_EQ(p_read.m_codecProfile, p_written.m_codecProfile);                               \
  EXPECT_EQ(p_read.m_lossless, p_written.m_lossless);                                       \
  EXPECT_EQ(p_read.m_packedBlocks, p_written.m_packedBlocks);                               \
  EXPECT_EQ(p_read.m_compressionRle, p_written.m_compressionRle);                           \
  EXPECT_EQ(p_read.m_compressionLz4, p_written.m_compressionLz4);                           \
  EXPECT_EQ(p_read.m_compressionZip, p_written.m_compressionZip);                           \
  EXPECT_EQ(p_read.m_compression, p_written.m_compression);

// Writes each record, reads the bytes back into a new record and compares the two. Starting from
// new records matters because a reader may leave absent keys alone, so old values could hide a key
// that was never stored.
TEST_F(FrameCodecFormatsTest, TheThreeRecordsRoundTripThroughEveryFormat) {
  const FrameCodecRequest request = makeRequest();
  const FrameCodecProposal proposal = makeProposal();
  const FrameCodecInfo info = makeInfo();
  for (const Format& format : {RAW, ZBF, XML, JSON}) {
    SCOPED_TRACE(format.m_serializer);
    FrameCodecRequest readRequest;
    const std::string requestBytes = write(format, request);
    // Prints the document when reading fails, since the later comparisons would mean nothing and
    // the test stops here.
    ASSERT_TRUE(read(format, requestBytes, readRequest)) << requestBytes;
    ZOR_EXPECT_SAME_FEATURES(readRequest, request)

    FrameCodecProposal readProposal;
    const std::string proposalBytes = write(format, proposal);
    ASSERT_TRUE(read(format, proposalBytes, readProposal)) << proposalBytes;
    ZOR_EXPECT_SAME_FEATURES(readProposal, proposal)
    EXPECT_EQ(readProposal.m_adapterID, proposal.m_adapterID);

    FrameCodecInfo readInfo;
    const std::string infoBytes = write(format, info);
    ASSERT_TRUE(read(format, infoBytes, readInfo)) << infoBytes;
    EXPECT_EQ(textOf(readInfo.m_codecName), "qoi");
    EXPECT_EQ(readInfo.m_rating, FrameCodecRatingEnum::NORMAL);
    EXPECT_EQ(readInfo.m_adapterID, 4096u);
    // The target set was empty, so the order seen here is the one that was stored: I420 before
    // SINGLE, against the family order.
    EXPECT_EQ(valuesOf(readInfo.m_planesModels), (std::vector<PM>{PM::I420, PM::SINGLE}));
    EXPECT_EQ(valuesOf(readInfo.m_colorSpaces), std::vector<CS>{CS::BT_709});
    // The text formats leave out the key of an empty set, while the raw format stores a count of
    // zero. Both have to end as an empty set.
    EXPECT_TRUE(readInfo.m_codecProfiles.isEmpty());
    EXPECT_EQ(flagsOf(readInfo), (std::vector<bool_t>{FALSE, FALSE, TRUE, FALSE, FALSE}));
    EXPECT_EQ(valuesOf(readInfo.m_compressions), (std::vector<CT>{CT::ZIP, CT::RLE}));
  }
  // The registered type names do not depend on a format, so they are checked once after the loop.
  EXPECT_EQ(textOf(zor_getNameAssociatedToType<FrameCodecRequest>()), "FrameCodecRequest");
  EXPECT_EQ(textOf(zor_getNameAssociatedToType<FrameCodecProposal>()), "FrameCodecProposal");
  EXPECT_EQ(textOf(zor_getNameAssociatedToType<FrameCodecInfo>()), "FrameCodecInfo");
}

// Pins whole documents, so a change to key order, spacing or indentation shows up here even when
// records still round trip. The raw text is built with an explicit length because it contains zero
// bytes, which would otherwise end it early; its parts add up to 1+4+3+1+8+3+2+1+5+3 = 31 bytes.
// The literal is broken after the first escape because the c that follows is a hexadecimal digit
// and would be read as part of it. The empty profiles take one zero byte in raw and do not appear
// in XML or JSON.
TEST_F(FrameCodecFormatsTest, PinnedDocuments) {
  // Raw: the strings as a length byte and base64 ("cW9p" is "qoi"), the rating as one byte, the
  // adapter as eight little-endian bytes, each set as its count and one byte a value, the flags.
  EXPECT_EQ(write(RAW, makeInfo()), std::string("\x04"
                                                "cW9p\x00\x00\x00"
                                                "\x05"
                                                "\x00\x10\x00\x00\x00\x00\x00\x00"
                                                "\x02\x02\x01"
                                                "\x01\x04"
                                                "\x00"
                                                "\x00\x00\x01\x00\x00"
                                                "\x02\x03\x01",
                                                31));
  // The strings and the adapter (in decimal) are attributes; the sets hold their names, one to a
  // line, most preferred first.
  EXPECT_EQ(write(XML, makeInfo()),
            "<value codecName=\"qoi\" codecImplementation=\"\" codecOptions=\"\" hardwareDeviceName=\"\" "
            "adapterID=\"4096\">\n"
            "    <rating> NORMAL </rating>\n"
            "    <planesModels>\n"
            "        I420 \n"
            "        SINGLE \n"
            "    </planesModels>\n"
            "    <colorSpaces>\n"
            "        BT_709 \n"
            "    </colorSpaces>\n"
            "    <variableQuality> FALSE </variableQuality>\n"
            "    <video> FALSE </video>\n"
            "    <lossless> TRUE </lossless>\n"
            "    <packedBlocks> FALSE </packedBlocks>\n"
            "    <multiSlice> FALSE </multiSlice>\n"
            "    <compressions>\n"
            "        ZIP \n"
            "        RLE \n"
            "    </compressions>\n"
            "</value>");
  // The same sets in JSON: quoted names, one to a line.
  EXPECT_EQ(write(JSON, makeInfo()),
            "\"value\":{\"codecName\":\"qoi\", \"codecImplementation\":\"\", \"codecOptions\":\"\", "
            "\"hardwareDeviceName\":\"\", \"adapterID\":4096, \n"
            "    \"rating\":\"NORMAL\", \n"
            "    \"planesModels\":[\n"
            "        \"I420\", \n"
            "        \"SINGLE\"\n"
            "    ], \n"
            "    \"colorSpaces\":[\n"
            "        \"BT_709\"\n"
            "    ], \n"
            "    \"variableQuality\":FALSE, \n"
            "    \"video\":FALSE, \n"
            "    \"lossless\":TRUE, \n"
            "    \"packedBlocks\":FALSE, \n"
            "    \"multiSlice\":FALSE, \n"
            "    \"compressions\":[\n"
            "        \"ZIP\", \n"
            "        \"RLE\"\n"
            "    ]\n"
            "}");
  // The first pass writes the strings and the adapter, the second the rating and the 28 levels
  // and flags; levels go by their proposal names.
  EXPECT_EQ(write(JSON, makeProposal()),
            "\"value\":{\"codecName\":\"qoi\", \"codecImplementation\":\"built-in\", \"codecOptions\":\"\", "
            "\"hardwareDeviceName\":\"\", \"adapterID\":18446744073709551615, \n"
            "    \"rating\":\"ULTRA_FAST\", \n"
            "    \"planesModelSingle\":\"MANDATORY\", \n"
            "    \"planesModel420\":\"NONE\", \n"
            "    \"planesModel410\":\"NONE\", \n"
            "    \"planesModel411\":\"NONE\", \n"
            "    \"planesModel422\":\"NONE\", \n"
            "    \"planesModel444\":\"NONE\", \n"
            "    \"planesModelYUV\":FALSE, \n"
            "    \"planesModel\":FALSE, \n"
            "    \"colorSpaceRGB\":\"OPTIONAL\", \n"
            "    \"colorSpaceBT601\":\"NONE\", \n"
            "    \"colorSpaceBT601FullRange\":\"NONE\", \n"
            "    \"colorSpaceBT709\":\"NONE\", \n"
            "    \"colorSpaceBT709FullRange\":\"NONE\", \n"
            "    \"colorSpaceYUV\":FALSE, \n"
            "    \"colorSpace\":TRUE, \n"
            "    \"codecProfileBaseline\":\"NONE\", \n"
            "    \"codecProfileMain\":\"NONE\", \n"
            "    \"codecProfileHigh\":\"NONE\", \n"
            "    \"codecProfile\":FALSE, \n"
            "    \"variableQuality\":\"NONE\", \n"
            "    \"video\":\"NONE\", \n"
            "    \"lossless\":\"MANDATORY\", \n"
            "    \"packedBlocks\":\"OPTIONAL\", \n"
            "    \"multiSlice\":\"NONE\", \n"
            "    \"compressionRle\":\"OPTIONAL\", \n"
            "    \"compressionLz4\":\"NONE\", \n"
            "    \"compressionZip\":\"MANDATORY\", \n"
            "    \"compression\":FALSE}");
}

// Each record names its levels with its own converter: a numbered request level keeps its name in
// a request and is a bare number in a proposal.
TEST_F(FrameCodecFormatsTest, LevelsAreNamedByTheirOwnEnumeration) {
  FrameCodecRequest request;
  request.m_video = R::OPTIONAL_1;
  FrameCodecProposal proposal;
  // The cast is needed because the proposal's enumeration has no name for this value. The writer
  // falls back to the number instead of failing or dropping the key.
  proposal.m_video = static_cast<P>(3);
  const std::string requestXml = write(XML, request);
  const std::string proposalXml = write(XML, proposal);
  // Looks for the one element and not the whole document, so the test stays independent of the
  // other keys. The message prints the document if it is missing.
  EXPECT_NE(requestXml.find("<video> OPTIONAL_1 </video>"), std::string::npos) << requestXml;
  EXPECT_NE(proposalXml.find("<video> 3 </video>"), std::string::npos) << proposalXml;
}

// A binary format writes every key in one pass, in table order.
TEST_F(FrameCodecFormatsTest, ZbfStoresTheRequestsKeysInTableOrder) {
  // Checks only the relative order of the keys and not the bytes around them, so values may change
  // without touching this test.
  const std::string bytes = write(ZBF, makeRequest());
  size_t position = 0;
  for (const char* key : REQUEST_KEYS) {
    // The keys stand in the document as base64, so the search uses the encoded form. It starts
    // after the previous hit, which makes a key that was stored too early count as missing.
    const size_t found = bytes.find(zor_zbf_test::base64(key), position);
    // Has to stop the test: adding one to npos would wrap to 0 and the next search would start
    // again from the beginning.
    ASSERT_NE(found, std::string::npos) << key;
    // One past the start of the hit is enough to force rising positions. It also keeps planesModel
    // from being found at the start of planesModelYUV, the key just before it, with which it
    // shares its first letters.
    position = found + 1;
  }
}

// Documents written by hand: absent keys, names and numbers in a set, values a set already holds.
TEST_F(FrameCodecFormatsTest, AbsentKeysAndSetsReadAsTheRecordsSay) {
  // Starts from a filled request, so a field that keeps its value can be told from one that the
  // reader resets. The document holds only the name and one level.
  FrameCodecRequest request = makeRequest();
  ASSERT_TRUE(read(XML, "<value codecName=\"qoi\"> <lossless> OPTIONAL_2 </lossless> </value>", request));
  EXPECT_EQ(textOf(request.m_codecName), "qoi");
  // A string or flag that is absent keeps its field; a level or the rating is NONE.
  EXPECT_EQ(textOf(request.m_codecOptions), "q=80");
  EXPECT_EQ(request.m_planesModelYUV, TRUE);
  EXPECT_EQ(request.m_rating, FrameCodecRatingEnum::NONE);
  // Was MANDATORY_2 before the read. A level is reset when its key is absent, unlike the flag for
  // the YUV planes model two lines up.
  EXPECT_EQ(request.m_packedBlocks, R::NONE);
  EXPECT_EQ(request.m_lossless, R::OPTIONAL_2);

  FrameCodecInfo info = makeInfo();
  // Replaces BT_709 by RGB, so that the document below names one value the set already holds and
  // two that are new.
  info.m_colorSpaces.clear();
  info.m_colorSpaces.pushBack(CS::RGB, nullptr);
  // Its key is absent from the document, so the TRUE has to remain. In an info this is a plain
  // flag, not a level, and follows the rule for flags.
  info.m_video = TRUE;
  ASSERT_TRUE(read(XML,
                   "<value adapterID=\"7\"> <colorSpaces> BT_709 RGB 5 </colorSpaces>"
                   " <compressions> LZ4 </compressions> </value>",
                   info));
  EXPECT_EQ(info.m_adapterID, 7u);
  // The rating was NORMAL and is reset by its absence, as in the request, while the name checked
  // next is kept.
  EXPECT_EQ(info.m_rating, FrameCodecRatingEnum::NONE);
  EXPECT_EQ(textOf(info.m_codecName), "qoi");
  EXPECT_EQ(info.m_video, TRUE);
  // Reading adds to a set and does not replace it. RGB is already there and keeps its first place,
  // although the document names it second; BT_709 is appended, and then the number 5, which is
  // read as BT_709_FR.
  EXPECT_EQ(valuesOf(info.m_colorSpaces), (std::vector<CS>{CS::RGB, CS::BT_709, CS::BT_709_FR}));
  // LZ4 goes behind the two values already held. A caller that wants only the document's values
  // has to clear the set before reading.
  EXPECT_EQ(valuesOf(info.m_compressions), (std::vector<CT>{CT::ZIP, CT::RLE, CT::LZ4}));
  // With no key in the document the set stays as it was, in contents and in order.
  EXPECT_EQ(valuesOf(info.m_planesModels), (std::vector<PM>{PM::I420, PM::SINGLE}));
}

}  // namespace zor_frame_codec_negotiation_test
