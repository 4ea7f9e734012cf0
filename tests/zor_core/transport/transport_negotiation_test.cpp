// Transport negotiation: a request matched against a proposal gives the agreed schemes in order of
// preference and the datagram sizes of each direction, or refuses the pair and leaves the features
// as they were; versions that differ in major or minor, and datagram sizes below the floor or above
// the maximum, are refused with a WARN line; a request is
// filtered down to agreed features; both records travel through the real serializers, and levels
// a peer sends outside their enumeration are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/version.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"
#include "zor_core/transport/transport_features.h"
#include "zor_core/transport/transport_proposal.h"
#include "zor_core/transport/transport_request.h"

namespace zor_transport_negotiation_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

typedef RequestTypeEnum R;
typedef ProposalTypeEnum P;

// The schemes come out in the set's own iteration order, so comparing two results with EXPECT_EQ
// checks the order of preference as well as which schemes are present.
std::vector<FecTypeEnum> schemesOf(const TransportFeatures& p_features) {
  std::vector<FecTypeEnum> schemes;
  for (HashSet<FecTypeEnum>::const_iterator it = p_features.m_fecTypes.beginConst();
       it != p_features.m_fecTypes.endConst(); ++it) {
    schemes.push_back(*it);
  }
  return schemes;
}

// Features holding what no match in the table below produces, to show what a match left alone.
TransportFeatures makeUsedFeatures() {
  TransportFeatures features;
  features.m_fecTypes.pushBack(FecTypeEnum::REED_SOLOMON, nullptr);
  features.m_fecTypes.pushBack(FecTypeEnum::RAID5, nullptr);
  // Both sizes lie under the floor of 1024, so no successful match can produce them, and they
  // differ from each other, so an exchange of the two directions would show as well.
  features.m_sendDatagramSize = 11;
  features.m_recvDatagramSize = 22;
  return features;
}

// One record is filled with other values and then cleared, the other is only constructed, so
// clear() and the constructor are held to the same defaults. A field that clear() forgot would
// still hold 11, 22 or a scheme.
TEST(TransportFeaturesTest, ANewOrClearedRecordHasNoSchemeAnd2920EachWay) {
  TransportFeatures cleared = makeUsedFeatures();
  cleared.clear();
  TransportFeatures fresh;
  for (const TransportFeatures* features : {&cleared, &fresh}) {
    EXPECT_TRUE(features->m_fecTypes.isEmpty());
    EXPECT_EQ(features->m_sendDatagramSize, 2920u);
    EXPECT_EQ(features->m_recvDatagramSize, 2920u);
  }
}

// One row: the levels and the fec flag the request carries, the levels the proposal carries,
// whether the pair matches, and the schemes agreed.
struct MatchCase {
  const char* m_name;
  R m_requestRaid5;
  R m_requestReedSolomon;
  bool_t m_requestFec;
  P m_proposalRaid5;
  P m_proposalReedSolomon;
  bool_t m_matches;
  // In order of preference, first choice first. It is read only for rows that match; a refused row
  // leaves it empty and is compared with makeUsedFeatures() instead.
  std::vector<FecTypeEnum> m_schemes;
};

// Each row runs twice, once per value of swap, with the same verdict and the same schemes
// expected. Only the datagram sizes may change with swap.
TEST(TransportNegotiationTest, SchemesAreAgreedByTheLevelsOfBothSides) {
  const FecTypeEnum RAID5 = FecTypeEnum::RAID5;
  const FecTypeEnum RS = FecTypeEnum::REED_SOLOMON;
  // A scheme is agreed when both sides name it at any level but NONE. A mandatory level on either
  // side that the other answers with NONE refuses the whole pair, even if another scheme was
  // agreed. With the request's fec flag set, at least one scheme must be agreed. The request's
  // number orders the schemes, lower first: no number comes before 1, a tie puts RAID5 first, and
  // MANDATORY does not outrank OPTIONAL, so MANDATORY_16 comes after OPTIONAL_15.
  const MatchCase cases[] = {
      {"nothing wanted, nothing offered", R::NONE, R::NONE, FALSE, P::NONE, P::NONE, TRUE, {}},
      {"raid5 mandatory, not offered", R::MANDATORY, R::NONE, FALSE, P::NONE, P::NONE, FALSE, {}},
      {"raid5 mandatory_3, not offered", R::MANDATORY_3, R::NONE, FALSE, P::NONE, P::OPTIONAL, FALSE, {}},
      {"raid5 optional, not offered", R::OPTIONAL, R::NONE, FALSE, P::NONE, P::NONE, TRUE, {}},
      {"raid5 required by the proposal only", R::NONE, R::NONE, FALSE, P::MANDATORY, P::NONE, FALSE, {}},
      {"raid5 required by both", R::MANDATORY, R::NONE, FALSE, P::MANDATORY, P::NONE, TRUE, {RAID5}},
      {"rs required by the proposal, raid5 agreed", R::OPTIONAL, R::NONE, FALSE, P::OPTIONAL, P::MANDATORY, FALSE, {}},
      {"rs required by the proposal only", R::NONE, R::NONE, FALSE, P::NONE, P::MANDATORY, FALSE, {}},
      {"rs mandatory_1, not offered", R::NONE, R::MANDATORY_1, FALSE, P::OPTIONAL, P::NONE, FALSE, {}},
      {"fec needed, nothing wanted", R::NONE, R::NONE, TRUE, P::OPTIONAL, P::OPTIONAL, FALSE, {}},
      {"fec needed, raid5 agreed", R::OPTIONAL_3, R::NONE, TRUE, P::OPTIONAL, P::OPTIONAL, TRUE, {RAID5}},
      {"fec needed, only rs agreed", R::NONE, R::OPTIONAL, TRUE, P::OPTIONAL, P::OPTIONAL, TRUE, {RS}},
      {"fec needed, rs wanted but not offered", R::NONE, R::OPTIONAL, TRUE, P::OPTIONAL, P::NONE, FALSE, {}},
      {"fec needed, raid5 not offered, rs agreed", R::OPTIONAL, R::OPTIONAL, TRUE, P::NONE, P::OPTIONAL, TRUE, {RS}},
      {"rs preferred by priority", R::OPTIONAL_2, R::OPTIONAL_1, FALSE, P::OPTIONAL, P::OPTIONAL, TRUE, {RS, RAID5}},
      {"priority 0 before priority 1", R::OPTIONAL, R::OPTIONAL_1, FALSE, P::OPTIONAL, P::OPTIONAL, TRUE, {RAID5, RS}},
      {"same priority: raid5 first", R::MANDATORY_5, R::OPTIONAL_5, FALSE, P::OPTIONAL, P::OPTIONAL, TRUE, {RAID5, RS}},
      {"priority 16 after 15", R::MANDATORY_16, R::OPTIONAL_15, FALSE, P::MANDATORY, P::MANDATORY, TRUE, {RS, RAID5}},
  };
  for (const MatchCase& match : cases) {
    SCOPED_TRACE(match.m_name);
    for (bool_t swap : {FALSE, TRUE}) {
      TransportRequest request;
      request.m_fecRaid5 = match.m_requestRaid5;
      request.m_fecReedSolomon = match.m_requestReedSolomon;
      request.m_fec = match.m_requestFec;
      // Sizes other than 0 are fixed by the request, and both lie between 1024 and 16777216, so a
      // size can never be what refuses a row here. They differ so that swap is visible: 3000 to
      // send becomes 3000 to receive.
      request.m_sendDatagramSize = 3000;
      request.m_recvDatagramSize = 4000;
      TransportProposal proposal;
      proposal.m_fecRaid5 = match.m_proposalRaid5;
      proposal.m_fecReedSolomon = match.m_proposalReedSolomon;
      // The match never reads the proposal's own flag.
      proposal.m_fec = match.m_requestFec ? FALSE : TRUE;

      // Starting from a filled record tests both outcomes: a match has to replace the old schemes
      // rather than add to them, and a refusal has to leave them in place.
      TransportFeatures features = makeUsedFeatures();
      // The verdict is asserted because the checks below depend on it; a wrong one ends the test
      // at this row.
      ASSERT_EQ(proposal.matchWithRequest(request, features, swap), match.m_matches);
      if (match.m_matches) {
        EXPECT_EQ(schemesOf(features), match.m_schemes);
        EXPECT_EQ(features.m_sendDatagramSize, swap ? 4000u : 3000u);
        EXPECT_EQ(features.m_recvDatagramSize, swap ? 3000u : 4000u);
      } else {
        EXPECT_EQ(schemesOf(features), schemesOf(makeUsedFeatures()));
        EXPECT_EQ(features.m_sendDatagramSize, 11u);
        EXPECT_EQ(features.m_recvDatagramSize, 22u);
      }
    }
  }
}

// One row: the request's fixed sizes, where 0 leaves the choice open, the range it accepts for
// each direction, the sizes the proposal suggests, and the sizes expected in the features after
// swap is applied.
struct SizeCase {
  const char* m_name;
  uint32_t m_requestSend, m_requestRecv;
  uint32_t m_sendMin, m_sendMax, m_recvMin, m_recvMax;
  uint32_t m_proposalSend, m_proposalRecv;
  bool_t m_swap;
  uint32_t m_send, m_recv;
};

// A fixed size is taken as it is, even outside the request's own range. An open one comes from the
// opposite direction of the proposal, since what one side sends the other receives, and is then
// held to the request's range.
TEST(TransportNegotiationTest, DatagramSizesComeFromTheRequestOrTheProposalHeldToTheRequestsRange) {
  // In "raised to the minimum" the request's send size is open, so the proposal's receive size of
  // 500 is taken and raised to 1024, while its send size of 8000 becomes the receive size.
  // "swapped chosen sizes" computes the same pair and then exchanges it, giving 8000 to send and
  // 1024 to receive. Where the minimum exceeds the maximum, as with 3000 and 2000, the minimum is
  // applied last and wins.
  const SizeCase cases[] = {
      {"fixed sizes win", 2920, 2920, 1, 2, 3, 4, 8000, 500, FALSE, 2920, 2920},
      {"chosen in range", 0, 0, 1024, 16777216, 1024, 16777216, 8000, 4000, FALSE, 4000, 8000},
      {"raised to the minimum", 0, 0, 1024, 16777216, 1024, 16777216, 8000, 500, FALSE, 1024, 8000},
      {"lowered to the maximum", 0, 0, 1024, 2048, 1024, 5000, 8000, 9000, FALSE, 2048, 5000},
      {"crossed bounds: the minimum wins", 0, 0, 3000, 2000, 1024, 1500, 100, 100, FALSE, 3000, 1024},
      {"one fixed, one chosen", 1500, 0, 0, 0, 1024, 2048, 7000, 7000, FALSE, 1500, 2048},
      {"swapped fixed sizes", 1100, 2000, 0, 0, 0, 0, 8000, 4000, TRUE, 2000, 1100},
      {"the floor and the maximum themselves", 1024, 16777216, 0, 0, 0, 0, 1, 1, FALSE, 1024, 16777216},
      {"swapped chosen sizes", 0, 0, 1024, 16777216, 1024, 16777216, 8000, 500, TRUE, 8000, 1024},
  };
  for (const SizeCase& size : cases) {
    SCOPED_TRACE(size.m_name);
    // Levels, flags and versions keep their defaults on both sides. Those agree with each other,
    // so only the sizes are at work in this test.
    TransportRequest request;
    request.m_sendDatagramSize = size.m_requestSend;
    request.m_recvDatagramSize = size.m_requestRecv;
    request.m_sendMinDatagramSize = size.m_sendMin;
    request.m_sendMaxDatagramSize = size.m_sendMax;
    request.m_recvMinDatagramSize = size.m_recvMin;
    request.m_recvMaxDatagramSize = size.m_recvMax;
    TransportProposal proposal;
    proposal.m_sendDatagramSize = size.m_proposalSend;
    proposal.m_recvDatagramSize = size.m_proposalRecv;
    TransportFeatures features;
    ASSERT_TRUE(proposal.matchWithRequest(request, features, size.m_swap));
    EXPECT_EQ(features.m_sendDatagramSize, size.m_send);
    EXPECT_EQ(features.m_recvDatagramSize, size.m_recv);
  }
}

// One row: the request's sizes, the range for its receive direction only, the send size the
// proposal suggests, the swap flag, and the part of the WARN line that names the size at fault.
struct SizeRefusal {
  const char* m_name;
  uint32_t m_requestSend, m_requestRecv;
  uint32_t m_rangeMin, m_rangeMax;
  uint32_t m_proposalSend;
  bool_t m_swap;
  const char* m_warning;
};

class TransportSizeRefusalTest : public zor_core_test::InstalledApplicationData {};

TEST_F(TransportSizeRefusalTest, SizesBelowTheFloorOrAboveTheMaximumAreRefused) {
  // The limits apply to the final size, after the choice and the range. An open range lets the
  // proposal's 60 through unchanged, and a range of 0 to 0 presses 8000 down to 0; both are then
  // refused. The direction in the text is the one after swap: the request's receive size of 51 is
  // reported as a size to send.
  const SizeRefusal cases[] = {
      {"fixed send size below the floor", 1023, 2920, 0, 0, 8000, FALSE,
       "datagram size 1023 to send is below the floor of 1024 bytes"},
      {"a requesting peer makes the proposing side send tiny datagrams", 2920, 51, 0, 0, 8000, TRUE,
       "datagram size 51 to send is below the floor of 1024 bytes"},
      {"a proposal's tiny size in an open range", 2920, 0, 0, 0xFFFFFFFFu, 60, FALSE,
       "datagram size 60 to receive is below the floor of 1024 bytes"},
      {"no range: the chosen size is 0", 2920, 0, 0, 0, 8000, FALSE,
       "datagram size 0 to receive is below the floor of 1024 bytes"},
      {"fixed size above the maximum", 16777217, 2920, 0, 0, 8000, FALSE,
       "datagram size 16777217 to send is above the maximum of 16777216 bytes"},
      {"a proposal's huge size in an open range", 2920, 0, 1024, 0xFFFFFFFFu, 0x7FFFFFFFu, TRUE,
       "datagram size 2147483647 to send is above the maximum of 16777216 bytes"},
  };
  for (const SizeRefusal& refusal : cases) {
    SCOPED_TRACE(refusal.m_name);
    TransportRequest request;
    request.m_sendDatagramSize = refusal.m_requestSend;
    request.m_recvDatagramSize = refusal.m_requestRecv;
    // The send range needs no values, because every row fixes the request's send size and leaves
    // at most the receive size to be chosen.
    request.m_recvMinDatagramSize = refusal.m_rangeMin;
    request.m_recvMaxDatagramSize = refusal.m_rangeMax;
    TransportProposal proposal;
    proposal.m_sendDatagramSize = refusal.m_proposalSend;
    // With RAID5 optional on both sides a scheme is agreed, so the size alone causes the refusal.
    // If the match stored its schemes before checking the sizes, the comparison with
    // makeUsedFeatures() below would fail.
    proposal.m_fecRaid5 = P::OPTIONAL;
    request.m_fecRaid5 = R::OPTIONAL;
    TransportFeatures features = makeUsedFeatures();
    // It starts as the opposite of the expected result, so the check passes only if the call
    // really returned FALSE.
    bool_t matched = TRUE;
    const std::string log =
        captureStdout([&] { matched = proposal.matchWithRequest(request, features, refusal.m_swap); });
    EXPECT_FALSE(matched);
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_TRUE(contains(log, std::string("Refused transport negotiation: ") + refusal.m_warning)) << log;
    EXPECT_EQ(schemesOf(features), schemesOf(makeUsedFeatures()));
    EXPECT_EQ(features.m_sendDatagramSize, 11u);
    EXPECT_EQ(features.m_recvDatagramSize, 22u);
  }
}

class TransportVersionTest : public zor_core_test::InstalledApplicationData {};

TEST_F(TransportVersionTest, VersionsMustAgreeInMajorAndMinor) {
  // A null m_refusal marks a pair that has to match; otherwise it is the text the WARN line has to
  // contain.
  struct VersionCase {
    uint32_t m_request;
    uint32_t m_proposal;
    const char* m_refusal;
  };
  // A version packs the patch into the low ten bits and the minor into the ten above, as 1.2.3
  // gives 0x00100803. So 1023 fills its part completely: a patch of 1023 must still count as
  // equal, and a minor of 1023 against 0 must be refused although major and patch agree.
  const VersionCase cases[] = {
      {zor_encodeVersion32(1, 0, 0), zor_encodeVersion32(1, 0, 0), nullptr},
      {zor_encodeVersion32(1, 0, 0), zor_encodeVersion32(1, 0, 1023), nullptr},
      {zor_encodeVersion32(1, 0, 0), zor_encodeVersion32(1, 1, 0),
       "request version 1.0.0 and proposal version 1.1.0 differ in major or minor"},
      {zor_encodeVersion32(2, 0, 0), zor_encodeVersion32(1, 0, 0),
       "request version 2.0.0 and proposal version 1.0.0 differ in major or minor"},
      {zor_encodeVersion32(1, 1023, 5), zor_encodeVersion32(1, 0, 5),
       "request version 1.1023.5 and proposal version 1.0.5 differ in major or minor"},
  };
  for (const VersionCase& version : cases) {
    TransportRequest request;
    request.m_version = version.m_request;
    // Fixed sizes within the limits keep the size checks from refusing the pair, so the versions
    // alone decide.
    request.m_sendDatagramSize = 2920;
    request.m_recvDatagramSize = 2920;
    TransportProposal proposal;
    proposal.m_version = version.m_proposal;
    TransportFeatures features = makeUsedFeatures();
    bool_t matched = FALSE;
    const std::string log = captureStdout([&] { matched = proposal.matchWithRequest(request, features, FALSE); });
    if (version.m_refusal == nullptr) {
      EXPECT_TRUE(matched);
      // A difference in the patch is accepted silently: the log has to be empty, not merely free
      // of warnings.
      EXPECT_EQ(log, "");
      EXPECT_EQ(features.m_sendDatagramSize, 2920u);
    } else {
      SCOPED_TRACE(version.m_refusal);
      EXPECT_FALSE(matched);
      EXPECT_TRUE(contains(log, "WARN")) << log;
      EXPECT_TRUE(contains(log, version.m_refusal)) << log;
      EXPECT_EQ(features.m_sendDatagramSize, 11u);
      EXPECT_EQ(schemesOf(features).size(), 2u);
    }
  }
}

// The request holds each scheme in a field of its own, so filtering means setting the level of
// every scheme that was not agreed to NONE and copying the rest.
TEST(TransportNegotiationTest, ARequestIsFilteredDownToTheAgreedSchemes) {
  TransportRequest request;
  request.m_version = zor_encodeVersion32(1, 0, 0);
  request.m_fecRaid5 = R::MANDATORY_2;
  request.m_fecReedSolomon = R::OPTIONAL_7;
  // Six different values make a size copied into the wrong field visible. All are far below the
  // floor of 1024, which shows that filtering does not check sizes; that is left to the match.
  request.m_sendDatagramSize = 1;
  request.m_recvDatagramSize = 2;
  request.m_sendMinDatagramSize = 3;
  request.m_sendMaxDatagramSize = 4;
  request.m_recvMinDatagramSize = 5;
  request.m_recvMaxDatagramSize = 6;
  struct FilterCase {
    std::vector<FecTypeEnum> m_schemes;
    bool_t m_fec;
    bool_t m_passes;
    R m_raid5;
    R m_reedSolomon;
  };
  // The first row passes although the request has RAID5 as MANDATORY_2: filtering does not test
  // mandatory levels again. The only refusal is the last row, where fec is required and no scheme
  // is left. The order of the agreed schemes makes no difference, since levels are kept with their
  // original numbers.
  const FilterCase cases[] = {
      {{}, FALSE, TRUE, R::NONE, R::NONE},
      {{FecTypeEnum::RAID5}, FALSE, TRUE, R::MANDATORY_2, R::NONE},
      {{FecTypeEnum::REED_SOLOMON}, TRUE, TRUE, R::NONE, R::OPTIONAL_7},
      {{FecTypeEnum::REED_SOLOMON, FecTypeEnum::RAID5}, TRUE, TRUE, R::MANDATORY_2, R::OPTIONAL_7},
      {{}, TRUE, FALSE, R::NONE, R::NONE},
  };
  for (const FilterCase& filter : cases) {
    SCOPED_TRACE(testing::Message() << filter.m_schemes.size() << " schemes, fec " << filter.m_fec);
    request.m_fec = filter.m_fec;
    TransportFeatures features;
    for (FecTypeEnum scheme : filter.m_schemes) {
      features.m_fecTypes.pushBack(scheme, nullptr);
    }
    TransportRequest filtered;
    ASSERT_EQ(request.filterWithFeatures(features, filtered), filter.m_passes);
    // The version and the two levels are written before the fec check, so they are expected in a
    // refused result too.
    EXPECT_EQ(filtered.m_version, request.m_version);
    EXPECT_EQ(filtered.m_fecRaid5, filter.m_raid5);
    EXPECT_EQ(filtered.m_fecReedSolomon, filter.m_reedSolomon);
    // A refused request gets nothing past its levels.
    const uint32_t expectedSize = filter.m_passes ? 1u : 0u;
    EXPECT_EQ(filtered.m_fec, filter.m_passes ? filter.m_fec : FALSE);
    EXPECT_EQ(filtered.m_sendDatagramSize, expectedSize);
    // The first and the last of the six sizes stand for the whole group: 1 and 6 after a pass, and
    // the 0 of a new request after a refusal.
    EXPECT_EQ(filtered.m_recvMaxDatagramSize, filter.m_passes ? 6u : 0u);
  }
}

// ---- Through the real serializers. ----

typedef zor_core_test::StructureFormat Format;
const Format& RAW = zor_core_test::RAW_STRUCTURE_FORMAT;
const Format& ZBF = zor_core_test::ZBF_STRUCTURE_FORMAT;
const Format& XML = zor_core_test::XML_STRUCTURE_FORMAT;
const Format& JSON = zor_core_test::JSON_STRUCTURE_FORMAT;

// The fixture supplies the write() and read() that the tests below call by their bare names.
class TransportNegotiationFormatsTest : public zor_core_test::StructureFormatsTest {};

// The sizes include both ends of the 32-bit range, 0 and 0xFFFFFFFF, and a minimum of 512 that
// lies below the datagram floor. Serializing does not judge sizes, so all of them have to survive
// the trip.
TransportRequest makeRequest() {
  TransportRequest request;
  request.m_version = zor_encodeVersion32(1, 0, 0);
  request.m_fecRaid5 = R::OPTIONAL_3;
  request.m_fecReedSolomon = R::MANDATORY_16;
  request.m_fec = TRUE;
  request.m_sendDatagramSize = 0;
  request.m_recvDatagramSize = 2920;
  request.m_sendMinDatagramSize = 1024;
  request.m_sendMaxDatagramSize = 16777216;
  request.m_recvMinDatagramSize = 512;
  request.m_recvMaxDatagramSize = 0xFFFFFFFFu;
  return request;
}

TransportProposal makeProposal() {
  TransportProposal proposal;
  proposal.m_version = zor_encodeVersion32(1, 2, 3);
  proposal.m_fecRaid5 = P::MANDATORY;
  proposal.m_fecReedSolomon = P::OPTIONAL;
  proposal.m_fec = TRUE;
  proposal.m_sendDatagramSize = 8000;
  proposal.m_recvDatagramSize = 4000;
  return proposal;
}

// Fields are compared one at a time so that a failure names the field. A field added to the
// request has to be added here too, or the round trip will not notice its loss.
void expectSameRequest(const TransportRequest& p_read, const TransportRequest& p_written) {
  EXPECT_EQ(p_read.m_version, p_written.m_version);
  EXPECT_EQ(p_read.m_fecRaid5, p_written.m_fecRaid5);
  EXPECT_EQ(p_read.m_fecReedSolomon, p_written.m_fecReedSolomon);
  EXPECT_EQ(p_read.m_fec, p_written.m_fec);
  EXPECT_EQ(p_read.m_sendDatagramSize, p_written.m_sendDatagramSize);
  EXPECT_EQ(p_read.m_recvDatagramSize, p_written.m_recvDatagramSize);
  EXPECT_EQ(p_read.m_sendMinDatagramSize, p_written.m_sendMinDatagramSize);
  EXPECT_EQ(p_read.m_sendMaxDatagramSize, p_written.m_sendMaxDatagramSize);
  EXPECT_EQ(p_read.m_recvMinDatagramSize, p_written.m_recvMinDatagramSize);
  EXPECT_EQ(p_read.m_recvMaxDatagramSize, p_written.m_recvMaxDatagramSize);
}

TEST_F(TransportNegotiationFormatsTest, BothRecordsRoundTripThroughEveryFormat) {
  const TransportRequest request = makeRequest();
  const TransportProposal proposal = makeProposal();
  for (const Format& format : {RAW, ZBF, XML, JSON}) {
    SCOPED_TRACE(format.m_serializer);
    TransportRequest readRequest;
    // The request written has 0 here, the same as a new record. Starting from 77 shows that the 0
    // was really read and not just left over.
    readRequest.m_sendDatagramSize = 77;
    const std::string requestBytes = write(format, request);
    ASSERT_TRUE(read(format, requestBytes, readRequest)) << requestBytes;
    expectSameRequest(readRequest, request);

    TransportProposal readProposal;
    const std::string proposalBytes = write(format, proposal);
    ASSERT_TRUE(read(format, proposalBytes, readProposal)) << proposalBytes;
    EXPECT_EQ(readProposal.m_version, proposal.m_version);
    EXPECT_EQ(readProposal.m_fecRaid5, proposal.m_fecRaid5);
    EXPECT_EQ(readProposal.m_fecReedSolomon, proposal.m_fecReedSolomon);
    EXPECT_EQ(readProposal.m_fec, proposal.m_fec);
    EXPECT_EQ(readProposal.m_sendDatagramSize, proposal.m_sendDatagramSize);
    EXPECT_EQ(readProposal.m_recvDatagramSize, proposal.m_recvDatagramSize);
  }
  EXPECT_EQ(request.getClassName(), String("TransportRequest"));
  EXPECT_EQ(proposal.getClassName(), String("TransportProposal"));
}

// A round trip still passes when writer and reader change together; these fixed texts do not. They
// hold the proposal in RAW and XML and the request in JSON.
TEST_F(TransportNegotiationFormatsTest, PinnedDocuments) {
  // In the RAW form 8000 is 0x1F40, written 40 1F 00 00, and 4000 is 0x0FA0, written A0 0F 00 00.
  // Four bytes of version, three of levels and flag and eight of sizes make 15, a length that must
  // be given because the string contains zero bytes.
  const TransportProposal proposal = makeProposal();
  // The fields in order, little-endian: version 1.2.3 (0x00100803), the two levels and the flag
  // as one byte each, then both sizes.
  EXPECT_EQ(write(RAW, proposal), std::string("\x03\x08\x10\x00\x02\x01\x01\x40\x1F\x00\x00\xA0\x0F\x00\x00", 15));
  // The version is the one attribute; the levels go by name, the sizes in decimal.
  EXPECT_EQ(write(XML, proposal),
            "<value version=\"1050627\">\n"
            "    <fecRaid5> MANDATORY </fecRaid5>\n"
            "    <fecReedSolomon> OPTIONAL </fecReedSolomon>\n"
            "    <fec> TRUE </fec>\n"
            "    <sendDatagramSize> 8000 </sendDatagramSize>\n"
            "    <recvDatagramSize> 4000 </recvDatagramSize>\n"
            "</value>");
  // The version is an ordinary first member here, 1048576 for 1.0.0. Sizes are unsigned, so the
  // largest appears as 4294967295 and not as -1, and a size of 0 is written rather than left out.
  EXPECT_EQ(write(JSON, makeRequest()),
            "\"value\":{\"version\":1048576, \n"
            "    \"fecRaid5\":\"OPTIONAL_3\", \n"
            "    \"fecReedSolomon\":\"MANDATORY_16\", \n"
            "    \"fec\":TRUE, \n"
            "    \"sendDatagramSize\":0, \n"
            "    \"recvDatagramSize\":2920, \n"
            "    \"sendMinDatagramSize\":1024, \n"
            "    \"sendMaxDatagramSize\":16777216, \n"
            "    \"recvMinDatagramSize\":512, \n"
            "    \"recvMaxDatagramSize\":4294967295}");
}

// A level that its enumeration does not know is written as a number by the text formats, and
// refused, naming the key, when a peer sends it in any format.
TEST_F(TransportNegotiationFormatsTest, LevelsOutsideTheirEnumerationAreRefusedOnRead) {
  TransportProposal proposal = makeProposal();
  // MANDATORY is 2 in the RAW bytes above, so 3 is the first value past it. The bad level sits in
  // the second level field, which leaves fecRaid5 before it to show what a refused read has
  // already stored.
  proposal.m_fecReedSolomon = static_cast<P>(3);
  const std::string xml = write(XML, proposal);
  EXPECT_TRUE(contains(xml, "<fecReedSolomon> 3 </fecReedSolomon>")) << xml;

  TransportRequest request = makeRequest();
  // Here the first level field is the bad one. The writer passes such a value on unchecked, so the
  // refusal has to come from the reading side.
  request.m_fecRaid5 = static_cast<R>(35);
  for (const Format& format : {RAW, ZBF, XML, JSON}) {
    SCOPED_TRACE(format.m_serializer);
    TransportProposal readProposal;
    const std::string proposalBytes = write(format, proposal);
    // The local variable hides the fixture's read(), which is why the lambdas call it through
    // this.
    bool_t read = TRUE;
    std::string log = captureStdout([&] { read = this->read(format, proposalBytes, readProposal); });
    EXPECT_FALSE(read);
    EXPECT_TRUE(contains(log, "Refused transport proposal: fecReedSolomon holds level 3")) << log;
    // The fields before the refused one keep what was read.
    EXPECT_EQ(readProposal.m_fecRaid5, P::MANDATORY);
    // The refused value itself is not stored: the field keeps the NONE of a new record instead of
    // holding 3.
    EXPECT_EQ(readProposal.m_fecReedSolomon, P::NONE);

    TransportRequest readRequest;
    const std::string requestBytes = write(format, request);
    // The log is replaced, not extended, so the check below sees only what reading the request
    // printed.
    log = captureStdout([&] { read = this->read(format, requestBytes, readRequest); });
    EXPECT_FALSE(read);
    EXPECT_TRUE(contains(log, "Refused transport request: fecRaid5 holds level 35")) << log;
    EXPECT_EQ(readRequest.m_fecRaid5, R::NONE);
  }
}

}  // namespace zor_transport_negotiation_test
