// The NVIDIA plug-in's encoder, made by the host through the plug-in loaded into it, against the
// stub encoding runtime and OpenGL on llvmpipe under an X server of the test's own: what it proposes,
// the sessions it opens, the pictures it submits and what it gives back when a call fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nvidia_plugin_support.h"
#include "runtime/nvenc_api.h"
#include "zor_common/application/version.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_system/xvfb_server.h"

namespace {

namespace nvenc = zor::nvenc;
using zor::ColorSpaceEnum;
using zor::FrameCodecInfo;
using zor::IFrameEncoder;
using zor::IFrameEncoderContext;
using zor::IPackedFrameData;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_plugins_test::Bytes;

// The stub hands these same bytes back as the bitstream of whichever codec is in use, so comparing
// a packed frame with them shows that the encoder passes the runtime's output through unchanged.
// It says nothing about the bytes being a valid picture.
const Bytes CANNED = {0, 0, 0, 1, 0x67, 0x4d, 0, 0x1f, 0, 0, 0, 1, 0x65, 0x88, 0x84};

class NvEncEncoder : public zor_plugins_test::NvidiaPluginHostTest {
 protected:
  // DISPLAY is set before the plug-in is initialised and the encoder made, so that everything
  // opening OpenGL afterwards finds this test's X server. The stub is reset first, so no record or
  // failure set by an earlier test reaches this one. A failed assertion here skips the test's
  // body, yet TearDown still runs.
  void SetUp() override {
    NvidiaPluginHostTest::SetUp();
    m_xvfb = std::make_unique<zor_system_test::XvfbServer>();
    ASSERT_FALSE(m_xvfb->getDisplay().empty()) << "Xvfb did not start";
    setenv("DISPLAY", m_xvfb->getDisplay().c_str(), 1);
    m_stub = zor_plugins_test::nvEncStub();
    ASSERT_NE(m_stub, nullptr);
    m_stub->reset();
    m_stub->bitstream = CANNED;
    ASSERT_EQ(initializePlugin(m_appData), 1);
    zor::IObject* object = zor_createObjectFromName(zor::String("NvEncFrameEncoder12_2"));
    // The cast yields null for a null object as well as for one that is no frame encoder, so the
    // single assertion below covers both.
    m_encoder = dynamic_cast<IFrameEncoder*>(object);
    ASSERT_NE(m_encoder, nullptr);
  }
  // Runs in the reverse order of SetUp: the context goes before its encoder, both go before the
  // plug-in whose code they run is deinitialised, and the X server stops last. The null checks are
  // needed because SetUp may have stopped early and many tests make no context.
  void TearDown() override {
    if (m_context != nullptr) {
      m_context->release();
    }
    if (m_encoder != nullptr) {
      m_encoder->release();
    }
    entry<void (*)()>("zor_plugin_deinitialize")();
    NvidiaPluginHostTest::TearDown();
    m_xvfb.reset();
  }

  // The one colour space pushed is also the first in the list. A test that needs an agreement
  // without any clears the list afterwards.
  static FrameCodecInfo info(const char* p_codec, ColorSpaceEnum p_colorSpace) {
    FrameCodecInfo codecInfo;
    codecInfo.m_codecName = p_codec;
    codecInfo.m_colorSpaces.pushBack(p_colorSpace, nullptr);
    return codecInfo;
  }

  // A context of the encoder agreed on that codec; the runtime's record starts afresh after the
  // encoder has proved its codecs.
  void makeContext(const char* p_codec, ColorSpaceEnum p_colorSpace) {
    ASSERT_TRUE(m_encoder->initialize(info(p_codec, p_colorSpace)));
    m_context = m_encoder->createFrameEncoderContext();
    ASSERT_NE(m_context, nullptr);
    // Only the list of calls is emptied. The picture flags stay, so a test that compares them from
    // the start has to clear them itself.
    m_stub->calls.clear();
  }

  // Encodes one solid BGRA frame of that size.
  IPackedFrameData* encode(uint32_t p_width, uint32_t p_height, uint8_t p_blue = 255, uint8_t p_green = 255,
                           uint8_t p_red = 255) {
    // The product is formed in size_t, starting with the width, so that it does not wrap at 32
    // bits.
    Bytes bgra(size_t{p_width} * p_height * 4);
    for (size_t i = 0; i < bgra.size(); i += 4) {
      bgra[i] = p_blue, bgra[i + 1] = p_green, bgra[i + 2] = p_red, bgra[i + 3] = 255;
    }
    zor::Image* image = zor_plugins_test::makeImage(p_width, p_height, bgra);
    zor::IUnpackedFrameData* frame = zor_plugins_test::makeFrame(image);
    // The test drops its own reference to the image as soon as the frame is built, so from here on
    // the frame has to keep the pixels alive until encode is done. The packed frame returned may
    // be null; otherwise the caller must release it.
    image->release();
    IPackedFrameData* packed = m_context->encode(frame);
    frame->release();
    return packed;
  }

  // Checks what a single picture takes from the runtime and must give back, whether it succeeded
  // or not. Open sessions are not checked here, because a context keeps its session from one
  // picture to the next.
  void expectNothingHeld() const {
    EXPECT_EQ(m_stub->registered, 0);
    EXPECT_EQ(m_stub->mapped, 0);
    EXPECT_EQ(m_stub->bitstreams, 0);
    EXPECT_EQ(m_stub->locked, 0);
  }

  std::unique_ptr<zor_system_test::XvfbServer> m_xvfb;
  // Borrowed from the stub runtime and never deleted here. Tests use it both to set failures and
  // to read what the encoder submitted.
  nvidia_stub::NvEncStubControl* m_stub = nullptr;
  IFrameEncoder* m_encoder = nullptr;
  // Null until makeContext, which overwrites it without releasing what was there. A test that
  // makes several contexts must release the old one first, and TearDown releases the last.
  IFrameEncoderContext* m_context = nullptr;
};

// Each codec is proved on both paths with a session of its own: full range takes any session, the
// NV12 path also needs its texture registered.
TEST_F(NvEncEncoder, ProposesTheCodecsWhosePathsOpen) {
  // Registration is needed by the NV12 path alone, so making it fail must withdraw limited range
  // BT.709 and leave full range on offer.
  const struct {
    bool registrationFails;
    zor::ProposalTypeEnum bt709;
  } cases[] = {{false, zor::ProposalTypeEnum::OPTIONAL}, {true, zor::ProposalTypeEnum::NONE}};
  for (const auto& c : cases) {
    // Each case takes a new encoder, so nothing the previous one found out about its codecs can
    // carry over. TearDown releases the last one.
    m_encoder->release();
    m_encoder = dynamic_cast<IFrameEncoder*>(zor_createObjectFromName(zor::String("NvEncFrameEncoder12_2")));
    ASSERT_NE(m_encoder, nullptr);
    m_stub->reset();
    if (c.registrationFails) {
      m_stub->failCall = "nvEncRegisterResource";
    }
    m_encoder->setAdapterID(0x10de);
    zor::List<zor::FrameCodecProposal*> proposals;
    m_encoder->getCodecProposals(proposals);
    // Two codecs times two paths make four sessions. The number is the same when registration
    // fails, because a session is open before its texture is registered, and all four must be
    // closed again by the time the proposals are returned.
    EXPECT_EQ(m_stub->count("nvEncOpenEncodeSessionEx"), 4u);
    EXPECT_EQ(m_stub->sessions, 0);
    EXPECT_EQ(m_stub->registered, 0);
    ASSERT_EQ(proposals.getSize(), 2u);
    const char* names[] = {"h264", "av1"};
    // The order of the proposals is part of the check: h264 comes before av1. The size asserted
    // above keeps the index inside the array of names, and the caller has to delete each proposal.
    int index = 0;
    for (const zor::FrameCodecProposal* proposal : proposals) {
      EXPECT_STREQ(proposal->m_codecName.getData(), names[index++]);
      EXPECT_EQ(proposal->m_rating, zor::FrameCodecRatingEnum::ULTRA_FAST);
      EXPECT_EQ(proposal->m_adapterID, 0x10deu);
      EXPECT_EQ(proposal->m_colorSpaceBT709FullRange, zor::ProposalTypeEnum::OPTIONAL);
      EXPECT_EQ(proposal->m_colorSpaceBT709, c.bt709);
      EXPECT_EQ(proposal->m_planesModel420, zor::ProposalTypeEnum::MANDATORY);
      delete proposal;
    }
  }
  EXPECT_STREQ(m_encoder->getLibName().getData(), "nvenc");
  EXPECT_EQ(m_encoder->getLibVersion(), zor_encodeVersion64(12, 2, 72));
}

// The WARN lines of a log from their level on, the time stamp before it left out.
std::vector<std::string> warnLines(const std::string& p_log) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < p_log.size()) {
    size_t end = p_log.find('\n', start);
    end = end == std::string::npos ? p_log.size() : end;
    // The search may run past the current line. A WARN found on a later line, or npos when there
    // is none, is not below end, so the line is skipped and the later one gets its own turn. A
    // last line without a newline ends at the log's size, and start then passes it and ends the
    // loop.
    const size_t level = p_log.find("WARN", start);
    if (level < end) {
      lines.push_back(p_log.substr(level, end - level));
    }
    start = end + 1;
  }
  return lines;
}

// One encoder at a time, and only the plug-in's own; each refusal is the context's own line.
TEST_F(NvEncEncoder, TheContextTakesOneEncoderOfItsOwnClass) {
  makeContext("h264", ColorSpaceEnum::BT_709);
  auto* jpeg = dynamic_cast<IFrameEncoder*>(zor_createObjectFromName(zor::String("JpegFrameEncoder")));
  ASSERT_NE(jpeg, nullptr);
  const std::string log = captureStdout([&] {
    // The context already holds this encoder from makeContext, so even the same one is refused
    // until deinitialize has let it go. The calls after it depend on that order, and the last one
    // shows that refusals do not keep the context from being initialised again.
    EXPECT_FALSE(m_context->initialize(m_encoder));
    EXPECT_TRUE(m_context->deinitialize());
    EXPECT_EQ(m_context->getEncoder(), nullptr);
    EXPECT_FALSE(m_context->deinitialize());
    EXPECT_FALSE(m_context->initialize(nullptr));
    EXPECT_FALSE(m_context->initialize(jpeg));
    EXPECT_TRUE(m_context->initialize(m_encoder));
  });
  EXPECT_EQ(m_context->getEncoder(), m_encoder);
  const std::string initialize =
      "WARN  zor_nvidia.so virtual bool_t zor::NvEncFrameEncoderContext12_2::initialize(zor::IFrameEncoder*) - ";
  const std::string deinitialize =
      "WARN  zor_nvidia.so virtual bool_t zor::NvEncFrameEncoderContext12_2::deinitialize() - ";
  // Four calls are refused but three lines are expected: the null encoder and the JPEG encoder
  // together give only one. Comparing the whole list also catches an extra warning or a changed
  // order.
  EXPECT_EQ(warnLines(log), (std::vector<std::string>{initialize + "Already initialized. Cannot initialize",
                                                      deinitialize + "Not initialized. Cannot deinitialize",
                                                      initialize + "Frame encoder is not NvEnc. Cannot initialize"}))
      << log;
  jpeg->release();
}

// Each refused agreement differs from the accepted h264 with BT_709 in one point only: the colour
// space, the codec, or a list of colour spaces left empty.
TEST_F(NvEncEncoder, AcceptsOnlyBT709FirstInTheAgreement) {
  EXPECT_TRUE(m_encoder->initialize(info("h264", ColorSpaceEnum::BT_709)));
  EXPECT_TRUE(m_encoder->initialize(info("av1", ColorSpaceEnum::BT_709_FR)));
  EXPECT_FALSE(m_encoder->initialize(info("h264", ColorSpaceEnum::BT_601)));
  EXPECT_FALSE(m_encoder->initialize(info("vp9", ColorSpaceEnum::BT_709)));
  FrameCodecInfo empty = info("h264", ColorSpaceEnum::BT_709);
  empty.m_colorSpaces.clear();
  EXPECT_FALSE(m_encoder->initialize(empty));
}

TEST_F(NvEncEncoder, ChoosesThePresetClosestToTheFastest) {
  // The choice goes by place in PRESET_GUIDS, not by the order offered: of P[6], P[2] and P[4] it
  // is P[2]. A GUID outside that table is expected to win even over P[1].
  const nvenc::Guid* P = nvenc::PRESET_GUIDS;
  const nvenc::Guid other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  const struct {
    std::vector<nvenc::Guid> offered;
    nvenc::Guid chosen;
  } cases[] = {
      {{P[0], P[1], P[2], P[3], P[4], P[5], P[6]}, P[0]},
      {{P[6], P[2], P[4]}, P[2]},
      {{P[3], other, P[1]}, other},
  };
  for (const auto& c : cases) {
    if (m_context != nullptr) {
      m_context->release();
      // Cleared because makeContext can stop before it assigns a new context, and TearDown would
      // then release this one a second time.
      m_context = nullptr;
    }
    makeContext("h264", ColorSpaceEnum::BT_709);
    // The context opens its session with the first picture, so a list set here, after the encoder
    // has proved its codecs, is the one the session chooses from.
    m_stub->presets = c.offered;
    IPackedFrameData* packed = encode(64, 32);
    ASSERT_NE(packed, nullptr);
    packed->release();
    EXPECT_TRUE(m_stub->initParams.presetGUID == c.chosen) << c.offered.size();
  }
}

// Constant QP from the quality, over whatever rate control the preset had.
TEST_F(NvEncEncoder, TheSessionsQPFollowsTheQuality) {
  // The expected values lie on a straight line for each codec, from 51 down to 16 for h264 and
  // from 255 down to 50 for av1. Quality 60 gives 51 - 35 * 0.6 = 30 and 255 - 205 * 0.6 = 132.
  const struct {
    const char* codec;
    uint8_t quality;
    uint32_t qp;
  } cases[] = {
      {"h264", 100, 16}, {"h264", 60, 30}, {"h264", 0, 51}, {"av1", 100, 50}, {"av1", 60, 132}, {"av1", 0, 255},
  };
  for (const auto& c : cases) {
    if (m_context != nullptr) {
      m_context->release();
    }
    makeContext(c.codec, ColorSpaceEnum::BT_709);
    ASSERT_TRUE(m_context->setQuality(c.quality));
    // No session is open before the first picture, so the quality is only remembered and there is
    // nothing to reconfigure. It takes effect through the configuration the session is initialised
    // with.
    EXPECT_EQ(m_stub->count("nvEncReconfigureEncoder"), 0u);
    IPackedFrameData* packed = encode(64, 32);
    ASSERT_NE(packed, nullptr);
    packed->release();
    const nvenc::Config& config = m_stub->initConfig;
    EXPECT_EQ(config.rcParams.constQP.qpIntra, c.qp) << c.codec << " " << int(c.quality);
    EXPECT_EQ(config.rcParams.constQP.qpInterP, c.qp);
    EXPECT_EQ(config.rcParams.constQP.qpInterB, c.qp);
    EXPECT_EQ(config.rcParams.rateControlMode, nvenc::RC_CONSTQP);
    // With an endless GOP and a P interval of 1 there are no periodic key pictures and no B
    // pictures, so an IDR picture appears only where the encoder forces one.
    EXPECT_EQ(config.gopLength, nvenc::INFINITE_GOPLENGTH);
    EXPECT_EQ(config.frameIntervalP, 1);
  }
  // An open session is reconfigured, without a new IDR picture.
  ASSERT_TRUE(m_context->setQuality(100));
  EXPECT_EQ(m_stub->count("nvEncReconfigureEncoder"), 1u);
  // The context left over from the loop is the av1 one at quality 0, so raising it to 100 must
  // give the 50 of the first av1 row.
  EXPECT_EQ(m_stub->reconfigureConfig.rcParams.constQP.qpIntra, 50u);
  EXPECT_EQ(m_stub->reconfigureParams.forceIDR, 0u);
  IPackedFrameData* packed = encode(64, 32);
  ASSERT_NE(packed, nullptr);
  packed->release();
  EXPECT_EQ(m_stub->pictureFlags.back(), 0u);
}

// A new session's first picture is an IDR picture (with parameter sets for H.264); frame IDs run on
// across sessions.
TEST_F(NvEncEncoder, ForcesAnIDRPictureAtTheStartOfEachSession) {
  const struct {
    const char* codec;
    uint32_t first;
  } cases[] = {
      {"h264", nvenc::PIC_FLAG_FORCEIDR | nvenc::PIC_FLAG_OUTPUT_SPSPPS},
      {"av1", nvenc::PIC_FLAG_FORCEIDR},
  };
  for (const auto& c : cases) {
    if (m_context != nullptr) {
      m_context->release();
    }
    makeContext(c.codec, ColorSpaceEnum::BT_709);
    m_stub->pictureFlags.clear();
    // The change from 64 to 80 is what ends the first session and opens the second. The first and
    // fourth pictures therefore carry the flags, two sessions are opened and one stays open, while
    // the IDs run from 1 to 5 without a restart.
    const uint32_t widths[] = {64, 64, 64, 80, 80};
    uint64_t id = 0;
    for (uint32_t width : widths) {
      IPackedFrameData* packed = encode(width, 32);
      ASSERT_NE(packed, nullptr);
      EXPECT_EQ(packed->getVideoFrameID(), ++id);
      EXPECT_EQ(packed->getWidth(), width);
      EXPECT_EQ(zor_plugins_test::bytesOf(packed), CANNED);
      packed->release();
    }
    const std::vector<uint32_t> flags = {c.first, 0, 0, c.first, 0};
    EXPECT_EQ(m_stub->pictureFlags, flags) << c.codec;
    EXPECT_EQ(m_stub->count("nvEncOpenEncodeSessionEx"), 2u);
    EXPECT_EQ(m_stub->sessions, 1);
    expectNothingHeld();
  }
}

// Limited range: an even-sized session fed the NV12 texture the converter rendered. Full range: the
// uploaded texture itself, as ARGB at the exact size.
TEST_F(NvEncEncoder, RegistersTheTextureOfTheAgreedRange) {
  makeContext("h264", ColorSpaceEnum::BT_709);
  IPackedFrameData* packed = encode(1367, 769);
  ASSERT_NE(packed, nullptr);
  // The frame reports the size of the source, although the session below runs at 1368x770 because
  // NV12 chroma needs even sides.
  EXPECT_EQ(packed->getWidth(), 1367u);
  EXPECT_EQ(packed->getHeight(), 769u);
  packed->release();
  EXPECT_EQ(m_stub->initParams.encodeWidth, 1368u);
  EXPECT_EQ(m_stub->initParams.encodeHeight, 770u);
  EXPECT_EQ(m_stub->initConfig.encodeCodecConfig.h264Config.h264VUIParameters.videoFullRangeFlag, 0u);
  // A reference into the stub's record, not a copy: the next registration overwrites it, so these
  // checks have to come before the second encode.
  const nvenc::RegisterResource& nv12 = m_stub->registerParams;
  EXPECT_EQ(nv12.bufferFormat, nvenc::BUFFER_FORMAT_NV12);
  EXPECT_EQ(nv12.width, 1368u);
  EXPECT_EQ(nv12.height, 770u);
  EXPECT_EQ(nv12.pitch, 1368u);
  EXPECT_EQ(m_stub->picParams.bufferFmt, nvenc::BUFFER_FORMAT_NV12);
  // White: luma 235, chroma 128, the padding row and column included.
  ASSERT_EQ(m_stub->pictureTexels.size(), size_t{1368} * 1155);
  EXPECT_EQ(m_stub->pictureTexels[0], 235);
  // The last luma texel, which lies in both the padding row 769 and the padding column 1367. The
  // chroma rows start right after it at row 770, and 770 + 385 rows make the 1155 counted above.
  EXPECT_EQ(m_stub->pictureTexels[size_t{769} * 1368 + 1367], 235);
  EXPECT_EQ(m_stub->pictureTexels[size_t{770} * 1368], 128);
  EXPECT_EQ(m_stub->pictureTexels.back(), 128);

  m_context->release();
  makeContext("h264", ColorSpaceEnum::BT_709_FR);
  packed = encode(1367, 769, 10, 20, 30);
  ASSERT_NE(packed, nullptr);
  packed->release();
  EXPECT_EQ(m_stub->initParams.encodeWidth, 1367u);
  EXPECT_EQ(m_stub->initParams.encodeHeight, 769u);
  EXPECT_EQ(m_stub->initConfig.encodeCodecConfig.h264Config.h264VUIParameters.videoFullRangeFlag, 1u);
  const nvenc::RegisterResource& argb = m_stub->registerParams;
  EXPECT_EQ(argb.bufferFormat, nvenc::BUFFER_FORMAT_ARGB);
  EXPECT_EQ(argb.width, 1367u);
  EXPECT_EQ(argb.pitch, 1367u * 4);
  ASSERT_EQ(m_stub->pictureTexels.size(), size_t{1367} * 769 * 4);
  // Three different values are used so that swapped channels would show, which the white picture
  // above could not reveal.
  EXPECT_EQ(Bytes(m_stub->pictureTexels.begin(), m_stub->pictureTexels.begin() + 4), (Bytes{10, 20, 30, 255}));
}

// Each call of a picture failing in turn: the message, no frame, and nothing of the runtime's left
// taken; the next frame encodes again.
TEST_F(NvEncEncoder, AFailingCallLeavesNothingRegistered) {
  // The rows follow the course of a picture: the first five calls open and set up the session, the
  // last five work on the picture itself. Each later failure thus leaves more behind for the
  // encoder to undo.
  const struct {
    const char* call;
    const char* line;
  } cases[] = {
      {"nvEncOpenEncodeSessionEx", "Unable to open encode session with error:generic error (stub says no)"},
      {"nvEncGetEncodePresetCount", "Unable to get preset count with error:generic error (stub says no)"},
      {"nvEncGetEncodePresetGUIDs", "Unable to get preset GUIDs with error:generic error (stub says no)"},
      {"nvEncGetEncodePresetConfigEx", "Unable to get encode preset config with error:generic error (stub says no)"},
      {"nvEncInitializeEncoder", "Unable to initialize encoder with error:generic error (stub says no)"},
      {"nvEncRegisterResource", "Unable to register OpenGL texture with error:generic error (stub says no)"},
      {"nvEncMapInputResource", "Unable to map input resource with error:generic error (stub says no)"},
      {"nvEncCreateBitstreamBuffer", "Unable to create bitstream buffer with error:generic error (stub says no)"},
      {"nvEncEncodePicture", "Unable to create output bitstream buffer with error:generic error (stub says no)"},
      {"nvEncLockBitstream", "Unable to lock output bitstream buffer with error:generic error (stub says no)"},
  };
  for (const auto& c : cases) {
    if (m_context != nullptr) {
      m_context->release();
    }
    makeContext("h264", ColorSpaceEnum::BT_709);
    // Set after makeContext, so that the failure strikes the picture and not the encoder's proof
    // of its codecs.
    m_stub->failCall = c.call;
    m_stub->failAfter = 0;
    // A pointer that is not null and is never followed, so the check for null below can only pass
    // if encode really returned null.
    IPackedFrameData* packed = reinterpret_cast<IPackedFrameData*>(1);
    const std::string log = captureStdout([&] { packed = encode(64, 32); });
    EXPECT_EQ(packed, nullptr) << c.call;
    EXPECT_TRUE(contains(log, c.line)) << c.call << "\n" << log;
    expectNothingHeld();
    // Either count is right, depending on whether the session had opened when the call failed. Two
    // would mean that a failed one had been left open.
    EXPECT_LE(m_stub->sessions, 1) << c.call;
    m_stub->failCall.clear();
    // The same context has to recover by itself once the call works again, without being released
    // and made anew.
    packed = encode(64, 32);
    ASSERT_NE(packed, nullptr) << c.call;
    packed->release();
    expectNothingHeld();
  }
  // A session that never opened leaves none behind.
  m_context->release();
  m_context = nullptr;
  EXPECT_EQ(m_stub->sessions, 0);
}

}  // namespace
