/*
 * Makes the encoder, the decoder and their two contexts by class name through the object factory
 * and checks the neutral answers these bases give on their own: empty names, version 0, empty
 * lists, null results and FALSE. The fixture registers the four allocators before each test body,
 * because the tests reach the classes only by name. Each object is then used through its interface
 * and ends with a release by the test that made it.
 */
#include <gtest/gtest.h>

#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/codec/frame_decoder.h"
#include "zor_picture/codec/frame_decoder_context.h"
#include "zor_picture/codec/frame_encoder.h"
#include "zor_picture/codec/frame_encoder_context.h"

namespace zor_frame_codec_bases_test {

using zor::IFrameDecoder;
using zor::IFrameDecoderContext;
using zor::IFrameEncoder;
using zor::IFrameEncoderContext;
using zor::String;

class FrameCodecBasesTest : public zor_core_test::InstalledApplicationData {
 protected:
  // The base fixture's setup runs first, then the four classes are registered, so that the lookups
  // by name in the test bodies can find them.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    zor_addObjectAllocator<zor::FrameEncoder>();
    zor_addObjectAllocator<zor::FrameEncoderContext>();
    zor_addObjectAllocator<zor::FrameDecoder>();
    zor_addObjectAllocator<zor::FrameDecoderContext>();
  }
};

TEST_F(FrameCodecBasesTest, AnEncoderMadeByNameAnswersNeutrallyAndClonesWithoutItsAdapter) {
  // The factory's result is cast to the interface; a failed creation or an object of another type
  // both end as null, which the assertion below stops on before any call.
  IFrameEncoder* encoder = dynamic_cast<IFrameEncoder*>(zor_createObjectFromName(String("FrameEncoder")));
  ASSERT_NE(encoder, nullptr);
  EXPECT_EQ(encoder->getLibName(), String(""));
  EXPECT_EQ(encoder->getCodecName(), String(""));
  EXPECT_EQ(encoder->getLibVersion(), 0u);
  zor::List<zor::FrameCodecProposal*> proposals;
  encoder->getCodecProposals(proposals);
  EXPECT_EQ(proposals.getSize(), 0u);
  zor::FrameCodecInfo info;
  EXPECT_FALSE(encoder->initialize(info));
  EXPECT_FALSE(encoder->deinitialize());
  EXPECT_EQ(encoder->getCodecInfo(), nullptr);
  EXPECT_EQ(encoder->createFrameEncoderContext(), nullptr);

  // A nonzero ID is needed here: the clone's 0 then shows that the ID was left behind, not that it
  // was never set.
  encoder->setAdapterID(5);
  IFrameEncoder* copy = dynamic_cast<IFrameEncoder*>(encoder->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getAdapterID(), 0u);
  EXPECT_EQ(encoder->getAdapterID(), 5u);
  EXPECT_EQ(copy->getClassName(), String("FrameEncoder"));
  // Clearing resets the ID from 5 to 0 but does not free the object, so the clone and the original
  // each still need their own release.
  encoder->clear();
  EXPECT_EQ(encoder->getAdapterID(), 0u);
  copy->release();
  encoder->release();
}

TEST_F(FrameCodecBasesTest, TheContextsAndTheDecoderAnswerNeutrally) {
  IFrameEncoderContext* encoderContext =
      dynamic_cast<IFrameEncoderContext*>(zor_createObjectFromName(String("FrameEncoderContext")));
  ASSERT_NE(encoderContext, nullptr);
  // A refused quality must leave no trace: after the attempt with 90 the getter still answers 0.
  EXPECT_FALSE(encoderContext->setQuality(90));
  EXPECT_EQ(encoderContext->getQuality(), 0u);
  EXPECT_EQ(encoderContext->encode(nullptr), nullptr);
  EXPECT_FALSE(encoderContext->initialize(nullptr));
  EXPECT_EQ(encoderContext->getEncoder(), nullptr);
  encoderContext->release();

  IFrameDecoder* decoder = dynamic_cast<IFrameDecoder*>(zor_createObjectFromName(String("FrameDecoder")));
  ASSERT_NE(decoder, nullptr);
  zor::List<zor::FrameCodecRequest*> requests;
  decoder->getCodecRequests(requests);
  EXPECT_EQ(requests.getSize(), 0u);
  EXPECT_FALSE(decoder->initialize(zor::FrameCodecInfo()));
  EXPECT_EQ(decoder->createFrameDecoderContext(), nullptr);
  EXPECT_EQ(decoder->getLibName(), String(""));
  decoder->release();

  IFrameDecoderContext* decoderContext =
      dynamic_cast<IFrameDecoderContext*>(zor_createObjectFromName(String("FrameDecoderContext")));
  ASSERT_NE(decoderContext, nullptr);
  EXPECT_EQ(decoderContext->decode(nullptr), nullptr);
  EXPECT_FALSE(decoderContext->deinitialize());
  EXPECT_EQ(decoderContext->getDecoder(), nullptr);
  decoderContext->release();
}

}  // namespace zor_frame_codec_bases_test
