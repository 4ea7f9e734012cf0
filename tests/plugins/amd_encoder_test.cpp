// The AMD plug-in's encoder against the stub runtime: what it proves and proposes, the properties
// each component is given, host frames converted to NV12, Vulkan textures imported without a copy,
// the packed frames it makes of the runtime's bitstream, and the frame that fails when the runtime
// never takes input or never gives output.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "amd_plugin_support.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::ColorSpaceEnum;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_plugins_test::amfStub;
using zor_plugins_test::Bytes;

// The fixture loads the plug-in and makes its encoder by name. start() then initialises the
// encoder for one codec and colour space and opens a context on it, and encodeHost() or a GpuFrame
// sends pictures through that context. The runtime's component is built by the first frame, not by
// start(), so a test can still script the stub or set the quality in between. The stub records the
// calls and properties that the tests compare.
class AmdEncoder : public zor_plugins_test::AmdPluginHostTest {
 protected:
  void SetUp() override {
    AmdPluginHostTest::SetUp();
    captureStdout([&] { ASSERT_EQ(initializePlugin(m_appData), 1); });
    m_encoder = dynamic_cast<zor::IFrameEncoder*>(zor_createObjectFromName(String("AMFFrameEncoder")));
    ASSERT_NE(m_encoder, nullptr);
  }
  void TearDown() override {
    // The context goes before the encoder it works on; it is null in tests that do not call
    // start(). The pointers are not cleared here, so a test that calls TearDown itself must follow
    // it with SetUp and start().
    if (m_context != nullptr) {
      m_context->release();
    }
    if (m_encoder != nullptr) {
      m_encoder->release();
    }
    AmdPluginHostTest::TearDown();
  }

  // The encoder initialised for the codec and colour space, a context on it, and the stub's record
  // cleared of the validation.
  void start(const char* p_codec, ColorSpaceEnum p_colorSpace) {
    zor::FrameCodecInfo info;
    // The encoder takes its codec and range from this negotiated record, here with a single colour
    // space in the list.
    info.m_codecName = p_codec;
    info.m_colorSpaces.pushBack(p_colorSpace, nullptr);
    captureStdout([&] { ASSERT_TRUE(m_encoder->initialize(info)); });
    m_context = m_encoder->createFrameEncoderContext();
    ASSERT_NE(m_context, nullptr);
    // Cleared last, so that later counts and properties come from the frames of the test and not
    // from the components made while proving the encoder.
    amfStub()->calls.clear();
    amfStub()->properties.clear();
  }

  // Encodes one plain picture from host memory in which each byte has the value p_value; the
  // default 0xFF gives opaque white. Returns null when the frame fails, otherwise a packed frame
  // that the caller releases.
  zor::IPackedFrameData* encodeHost(uint32_t p_width, uint32_t p_height, std::string* p_log = nullptr,
                                    uint8_t p_value = 0xFF) {
    // Four bytes per pixel. The braces widen the width to size_t first, so the product is not
    // worked out in 32 bits.
    zor::Image* image = zor_plugins_test::makeImage(p_width, p_height, Bytes(size_t{p_width} * p_height * 4, p_value));
    zor::IUnpackedFrameData* frame = zor_plugins_test::makeFrame(image);
    zor::IPackedFrameData* packed = nullptr;
    const std::string log = captureStdout([&] { packed = m_context->encode(frame); });
    if (p_log != nullptr) {
      *p_log = log;
    }
    // The packed frame does not need its source, so frame and image can go before the caller reads
    // it.
    frame->release();
    image->release();
    return packed;
  }

  zor::IFrameEncoder* m_encoder = nullptr;
  zor::IFrameEncoderContext* m_context = nullptr;
};

// A Vulkan texture of the host with a shared handle naming an image on a device.
struct GpuFrame {
  // The Vulkan handles are null because the stub does not use the device; the tests compare just
  // its address.
  amf::AMFVulkanDevice device = {sizeof(amf::AMFVulkanDevice), nullptr, nullptr, nullptr, nullptr};
  amf::AMFVulkanSurface surface = {};
  zor::ISharedTexture* texture = nullptr;
  zor::IUnpackedFrameData* frame = nullptr;

  // Takes over the caller's reference to the texture, which the destructor releases. p_handleSize
  // is the size the handle claims for itself; the test that passes a mutex passes a larger size
  // with it.
  GpuFrame(zor::ISharedTexture* p_texture, uint32_t p_width, uint32_t p_height, uint32_t p_handleSize = 48,
           zor::RecursiveMutex* p_mutex = nullptr)
      : texture(p_texture) {
    surface.cbSizeof = sizeof(surface);
    // Not a real image, just a value that the import test finds again in the stub's importedImage.
    surface.hImage = 0xABC0;
    surface.iWidth = static_cast<int32_t>(p_width);
    surface.iHeight = static_cast<int32_t>(p_height);
    texture->getSharedTextureReserved()->setWidth(p_width);
    texture->getSharedTextureReserved()->setHeight(p_height);
    texture->getSharedTextureReserved()->setFormat(static_cast<uint32_t>(zor::PixelFormatEnum::BGRA_32));
    zor::AMFVulkanSharedHandle handle = {};
    handle.size = p_handleSize;
    // The handle points at members of this object, so the GpuFrame has to outlive the use of its
    // texture by an encoder.
    handle.device = &device;
    handle.surface = &surface;
    handle.mutex = p_mutex;
    texture->setSharedHandle(&handle);
    auto* unpacked = new zor::UnpackedFrameData();
    unpacked->getUnpackedFrameDataReserved()->setWidth(p_width);
    unpacked->getUnpackedFrameDataReserved()->setHeight(p_height);
    // Only GPU memory is set, no host image, so the encoder has to take the texture path.
    unpacked->getUnpackedFrameDataReserved()->setGPUMemory(texture);
    frame = unpacked;
  }
  ~GpuFrame() {
    frame->release();
    texture->release();
  }
};

TEST_F(AmdEncoder, ProvesBothCodecsInBothRangesAndAcceptsOnlyBT709) {
  // The list receives plain pointers that belong to the caller, hence the delete in the loop.
  zor::List<zor::FrameCodecProposal*> proposals;
  captureStdout([&] { m_encoder->getCodecProposals(proposals); });
  ASSERT_EQ(proposals.getSize(), 2u);
  // The order matters: H.264 is proposed before AV1.
  const char* names[] = {"h264", "av1"};
  size_t i = 0;
  for (zor::FrameCodecProposal* proposal : proposals) {
    EXPECT_STREQ(proposal->m_codecName.getData(), names[i]);
    EXPECT_EQ(proposal->m_colorSpaceBT709, zor::ProposalTypeEnum::OPTIONAL);
    EXPECT_EQ(proposal->m_colorSpaceBT709FullRange, zor::ProposalTypeEnum::OPTIONAL);
    delete proposal;
    ++i;
  }
  // Four encoders proved at 1920x1080 on BGRA, on a device of the runtime's own, and all given back.
  EXPECT_EQ(amfStub()->count("Factory.CreateComponent AMFVideoEncoderVCE_AVC"), 2u);
  EXPECT_EQ(amfStub()->count("Factory.CreateComponent AMFVideoEncoderHW_AV1"), 2u);
  EXPECT_EQ(amfStub()->lastInitWidth, 1920);
  EXPECT_EQ(amfStub()->lastInitHeight, 1080);
  EXPECT_EQ(amfStub()->lastInitFormat, amf::AMF_SURFACE_BGRA);
  // Proving happens before there is a texture to take a device from, so each context was
  // initialised with a null device.
  for (void* device : amfStub()->initVulkanDevices) {
    EXPECT_EQ(device, nullptr);
  }
  EXPECT_EQ(amfStub()->liveObjects, 0);

  // The refusals cover a colour space other than BT.709, an empty list of colour spaces and an
  // unknown codec. Either range of BT.709 is accepted.
  const struct {
    const char* codec;
    bool colorSpace;
    ColorSpaceEnum first;
    bool accepted;
  } cases[] = {
      {"h264", true, ColorSpaceEnum::BT_709, true},
      {"av1", true, ColorSpaceEnum::BT_709_FR, true},
      {"h264", true, ColorSpaceEnum::BT_601, false},
      {"h264", false, ColorSpaceEnum::NONE, false},
      {"vp9", true, ColorSpaceEnum::BT_709, false},
  };
  for (const auto& c : cases) {
    zor::FrameCodecInfo info;
    info.m_codecName = c.codec;
    if (c.colorSpace) {
      info.m_colorSpaces.pushBack(c.first, nullptr);
    }
    // The same encoder is initialised again in each round, so an earlier accepted codec must not
    // make a later refused one pass.
    EXPECT_EQ(m_encoder->initialize(info) != 0, c.accepted) << c.codec << " " << static_cast<int>(c.first);
  }
}

TEST_F(AmdEncoder, EachComponentGetsTheRowsOfItsCodecRangeAndInput) {
  // inputFull describes the pixels handed to the runtime, full the stream it writes. Host frames
  // are converted to NV12 in the negotiated range, so the two agree. A texture goes in as
  // full-range BGRA, so with BT_709 inputFull is true while full stays false and the runtime does
  // the conversion. The profile follows the stream: 1 for limited, 7 for full range.
  const struct {
    const char* codec;
    ColorSpaceEnum colorSpace;
    bool gpu;
    bool inputFull, full;
    int64_t profile;
  } cases[] = {
      {"h264", ColorSpaceEnum::BT_709, false, false, false, 1},
      {"h264", ColorSpaceEnum::BT_709, true, true, false, 1},
      {"h264", ColorSpaceEnum::BT_709_FR, false, true, true, 7},
      {"av1", ColorSpaceEnum::BT_709, true, true, false, 1},
      {"av1", ColorSpaceEnum::BT_709_FR, false, true, true, 7},
  };
  for (const auto& c : cases) {
    const std::string what = std::string(c.codec) + (c.gpu ? " gpu " : " host ") + std::to_string(int(c.colorSpace));
    // A fresh encoder for each case keeps the properties of one codec or range from answering for
    // the next.
    TearDown();
    SetUp();
    start(c.codec, c.colorSpace);
    zor::IPackedFrameData* packed = nullptr;
    if (c.gpu) {
      // The GpuFrame ends with this branch while the context lives on; the packed frame is checked
      // afterwards and does not depend on it.
      GpuFrame gpu(new zor_plugins_test::TestVulkanSharedTexture(), 64, 32);
      captureStdout([&] { packed = m_context->encode(gpu.frame); });
    } else {
      packed = encodeHost(64, 32);
    }
    ASSERT_NE(packed, nullptr) << what;
    packed->release();
    const bool av1 = std::string(c.codec) == "av1";
    const amf_stub::AmfStubControl& stub = *amfStub();
    const amf::AMFVariant inputFull = stub.property(av1 ? L"Av1InputFullRangeColor" : L"InputFullRangeColor");
    const amf::AMFVariant full = stub.property(av1 ? L"Av1NominalRange" : L"FullRangeColor");
    const amf::AMFVariant profile = stub.property(av1 ? L"Av1OutputColorProfile" : L"OutColorProfile");
    const amf::AMFVariant vbv = stub.property(av1 ? L"Av1VBVBufferSize" : L"VBVBufferSize");
    const amf::AMFVariant rate = stub.property(av1 ? L"Av1FrameRate" : L"FrameRate");
    // The variant's type is checked as well as its value, because the property has to reach the
    // runtime in the type it expects: the ranges as bool, the profile as a 64-bit integer and the
    // frame rate as a ratio.
    EXPECT_EQ(inputFull.type, amf::AMF_VARIANT_BOOL) << what;
    EXPECT_EQ(inputFull.boolValue, c.inputFull) << what;
    EXPECT_EQ(full.boolValue, c.full) << what;
    EXPECT_EQ(profile.type, amf::AMF_VARIANT_INT64) << what;
    EXPECT_EQ(profile.int64Value, c.profile) << what;
    // 20 * 1024 * 1024 = 20971520, the same for both codecs.
    EXPECT_EQ(vbv.int64Value, 20971520) << what;
    EXPECT_EQ(rate.type, amf::AMF_VARIANT_RATE) << what;
    EXPECT_EQ(rate.rateValue.num, 60u) << what;
    EXPECT_EQ(rate.rateValue.den, 1u) << what;
    // The component is initialised for the format it will be fed: BGRA for an imported texture,
    // NV12 for a converted host frame.
    EXPECT_EQ(stub.lastInitFormat, c.gpu ? amf::AMF_SURFACE_BGRA : amf::AMF_SURFACE_NV12) << what;
    if (!av1) {
      EXPECT_EQ(stub.property(L"Profile").int64Value, 77) << what;
      EXPECT_EQ(stub.property(L"EncoderMemoryType").int64Value, amf::AMF_MEMORY_VULKAN) << what;
    }
  }
}

TEST_F(AmdEncoder, QualityGivesTheQPOfEachCodec) {
  // The expected values lie on a straight line from the worst QP at quality 0 to the best at 100.
  // For H.264 at 60 that is 51 - 60 * 35 / 100 = 30; for AV1 it is 255 - 60 * 205 / 100 = 132.
  // Different rows are named to show that minimum, maximum and fixed QP get the same value.
  const struct {
    const char* codec;
    uint8_t quality;
    const wchar_t* row;
    int64_t value;
  } cases[] = {
      {"h264", 100, L"MinQP", 16}, {"h264", 60, L"QPP", 30},  {"h264", 0, L"MaxQP", 51},
      {"av1", 100, L"Av1QIndex_Inter", 50}, {"av1", 60, L"Av1MaxQIndex_Intra", 132}, {"av1", 0, L"Av1QIndex_Intra", 255},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    start(c.codec, ColorSpaceEnum::BT_709);
    // There is no component yet, so the quality is kept in the context and written when the first
    // frame builds one.
    EXPECT_TRUE(m_context->setQuality(c.quality));
    zor::IPackedFrameData* packed = encodeHost(32, 32);
    ASSERT_NE(packed, nullptr);
    packed->release();
    EXPECT_EQ(amfStub()->property(c.row).int64Value, c.value) << c.codec << " " << int(c.quality);
    // On a live component only the QP rows change.
    amfStub()->properties.clear();
    // With a component running, the new quality is written at once, without waiting for a frame.
    // After the record was cleared, the number of properties is exactly the number of QP rows: six
    // for AV1, four for H.264.
    EXPECT_TRUE(m_context->setQuality(100));
    EXPECT_EQ(amfStub()->properties.size(), std::string(c.codec) == "av1" ? 6u : 4u);
    // At quality 100 the row holds the best QP of its codec, whichever row the case names.
    EXPECT_EQ(amfStub()->property(c.row).int64Value, std::string(c.codec) == "av1" ? 50 : 16);
  }
}

TEST_F(AmdEncoder, ARefusedColourRangeFailsTheComponentAndOtherRefusalsOnlyLog) {
  start("h264", ColorSpaceEnum::BT_709_FR);
  // These two refusals leave the stream correct in its colours, so they are logged and the frame
  // is still encoded.
  amfStub()->propertyFailures[L"Profile"] = 0x7;
  amfStub()->propertyFailures[L"MinQP"] = 0x7;
  std::string log;
  zor::IPackedFrameData* packed = encodeHost(32, 32, &log);
  ASSERT_NE(packed, nullptr) << log;
  packed->release();
  EXPECT_TRUE(contains(log, "Unable to set PROFILE to MAIN with error:0x7")) << log;
  // No quality was set here, so the 30 is the context's starting value, the one that quality 60
  // gives for H.264.
  EXPECT_TRUE(contains(log, "Unable to set MIN_QP to 30 with error:0x7")) << log;

  // A wrong colour range would change the picture at the receiver, so this refusal has to stop the
  // component.
  amfStub()->propertyFailures[L"FullRangeColor"] = 0x7;
  // The new size, 48 instead of 32 wide, forces a rebuild. With the old size the live component
  // would be kept and the range would not be set again.
  packed = encodeHost(48, 32, &log);
  EXPECT_EQ(packed, nullptr);
  EXPECT_TRUE(contains(log, "AMF cannot configure the negotiated color range")) << log;
  EXPECT_TRUE(contains(log, "Unable to create amf encoder")) << log;
  // The failed component and its context are given back: only nothing is left.
  EXPECT_EQ(amfStub()->liveObjects, 0);
}

TEST_F(AmdEncoder, PackedFramesCarryTheBitstreamAndIDsThatGoOnAcrossARebuild) {
  start("h264", ColorSpaceEnum::BT_709);
  const Bytes bitstream = {0, 0, 0, 1, 0x65, 0x11, 0x22};
  amfStub()->bitstream = bitstream;
  // The second frame has the first one's size and keeps its component. The third changes size and
  // gets a second component, but its ID is 3 and not 1, because the context does the counting and
  // not the component.
  const struct {
    uint32_t width, height;
    uint64_t id;
    uint32_t components;
  } frames[] = {{32, 16, 1, 1}, {32, 16, 2, 1}, {64, 48, 3, 2}};
  for (const auto& f : frames) {
    zor::IPackedFrameData* packed = encodeHost(f.width, f.height);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(zor_plugins_test::bytesOf(packed), bitstream);
    EXPECT_EQ(packed->getVideoFrameID(), f.id);
    EXPECT_EQ(packed->getWidth(), f.width);
    EXPECT_EQ(packed->getHeight(), f.height);
    // A packed video frame carries no map of changed blocks.
    EXPECT_EQ(packed->getDiffmap(FALSE), nullptr);
    EXPECT_EQ(amfStub()->count("Factory.CreateComponent AMFVideoEncoderVCE_AVC"), f.components);
    packed->release();
  }
  // An empty buffer from the runtime is a failed frame, not a packed frame of length zero.
  amfStub()->bitstream.clear();
  std::string log;
  EXPECT_EQ(encodeHost(64, 48, &log), nullptr);
  EXPECT_TRUE(contains(log, "Buffer from encoded data is empty. Nothing to do")) << log;
}

TEST_F(AmdEncoder, HostFramesReachTheRuntimeAsNV12InTheNegotiatedRange) {
  // White shows the range: its luma is 235 in limited range and 255 in full range.
  const struct {
    ColorSpaceEnum colorSpace;
    uint8_t white;
  } cases[] = {{ColorSpaceEnum::BT_709, 235}, {ColorSpaceEnum::BT_709_FR, 255}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    start("h264", c.colorSpace);
    zor::IPackedFrameData* packed = encodeHost(18, 6);
    ASSERT_NE(packed, nullptr);
    packed->release();
    EXPECT_EQ(amfStub()->submittedMemory, amf::AMF_MEMORY_HOST);
    // Y has one byte per pixel, 18 * 6 = 108. UV has half the rows, each as wide as the picture
    // with U and V in turn, so 18 * 3 = 54 bytes. White has no colour, so both chroma values are
    // 128 in either range.
    EXPECT_EQ(amfStub()->submittedY, Bytes(18 * 6, c.white)) << int(c.colorSpace);
    EXPECT_EQ(amfStub()->submittedUV, Bytes(18 * 3, 128)) << int(c.colorSpace);
  }
}

TEST_F(AmdEncoder, AVulkanTextureIsImportedWithoutACopyAndKeptAliveWhileTheRuntimeUsesIt) {
  start("h264", ColorSpaceEnum::BT_709);
  GpuFrame gpu(new zor_plugins_test::TestVulkanSharedTexture(), 64, 32);
  // Read before the first encode, so that the references taken for the import can be told from the
  // GpuFrame's own.
  const uint32_t references = gpu.texture->getRefCount();
  zor::IPackedFrameData* packed = nullptr;
  captureStdout([&] { packed = m_context->encode(gpu.frame); });
  ASSERT_NE(packed, nullptr);
  packed->release();
  EXPECT_EQ(amfStub()->importedImage, reinterpret_cast<void*>(0xABC0));
  ASSERT_FALSE(amfStub()->initVulkanDevices.empty());
  // The runtime has to work on the texture's own device, as the image belongs to that device; the
  // pointer is passed on unchanged.
  EXPECT_EQ(amfStub()->initVulkanDevices.back(), &gpu.device);
  EXPECT_EQ(amfStub()->submittedMemory, amf::AMF_MEMORY_VULKAN);
  // The runtime let the surface go: the observer gave its reference back; the context keeps one.
  EXPECT_EQ(amfStub()->observersCalled, 1);
  EXPECT_EQ(gpu.texture->getRefCount(), references + 1);
  // The same device keeps its component.
  captureStdout([&] { packed = m_context->encode(gpu.frame); });
  ASSERT_NE(packed, nullptr);
  packed->release();
  EXPECT_EQ(amfStub()->count("Factory.CreateComponent AMFVideoEncoderVCE_AVC"), 1u);
  // Deinitialising drops the component, the runtime's context and the reference to the texture,
  // and the next two checks confirm it.
  EXPECT_TRUE(m_context->deinitialize());
  EXPECT_EQ(gpu.texture->getRefCount(), references);
  EXPECT_EQ(amfStub()->liveObjects, 0);
  // A context without its encoder refuses the frame rather than ending the process.
  const std::string log = captureStdout([&] { EXPECT_EQ(m_context->encode(gpu.frame), nullptr); });
  EXPECT_TRUE(contains(log, "Cannot encode frame: the context is not initialized")) << log;
}

// The WARN lines of a log from their level on, the time stamp before it left out.
std::vector<std::string> warnLines(const std::string& p_log) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < p_log.size()) {
    size_t end = p_log.find('\n', start);
    // The last line may have no newline; it then ends with the log.
    end = end == std::string::npos ? p_log.size() : end;
    const size_t level = p_log.find("WARN", start);
    // The search runs to the end of the log, so a hit may lie in a later line; only one before the
    // end of this line counts. If there is none, npos is the largest size_t and fails the same
    // test.
    if (level < end) {
      lines.push_back(p_log.substr(level, end - level));
    }
    start = end + 1;
  }
  return lines;
}

// One encoder at a time, and only the plug-in's own; each refusal is the context's own line.
TEST_F(AmdEncoder, TheContextTakesOneEncoderOfItsOwnClass) {
  start("h264", ColorSpaceEnum::BT_709);
  // A real encoder of another class, to show that the context checks the class and not just for
  // null.
  auto* jpeg = dynamic_cast<zor::IFrameEncoder*>(zor_createObjectFromName(String("JpegFrameEncoder")));
  ASSERT_NE(jpeg, nullptr);
  // The order of the calls gives the expected lines: a second initialize, a second deinitialize,
  // then the foreign encoder. The null encoder is refused as well, but without a WARN line. The
  // last call shows that the refusals leave the context usable.
  const std::string log = captureStdout([&] {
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
      "WARN  zor_amd.so virtual bool_t zor::AMFFrameEncoderContext::initialize(zor::IFrameEncoder*) - ";
  const std::string deinitialize = "WARN  zor_amd.so virtual bool_t zor::AMFFrameEncoderContext::deinitialize() - ";
  // The whole list is compared, so an extra warning fails the test just as a missing one does.
  EXPECT_EQ(warnLines(log), (std::vector<std::string>{initialize + "Already initialized. Cannot initialize",
                                                      deinitialize + "Not initialized. Cannot deinitialize",
                                                      initialize + "Frame encoder is not amf. Cannot initialize"}))
      << log;
  jpeg->release();
}

TEST_F(AmdEncoder, ARuntimeThatNeverTakesInputOrNeverGivesOutputFailsTheFrame) {
  start("h264", ColorSpaceEnum::BT_709);
  // Pointers to members let one loop drive both cases: script is the stub's standing answer to
  // set, tries the counter of the calls that received it.
  const struct {
    const char* what;
    amf::AMF_RESULT amf_stub::AmfStubControl::*script;
    amf::AMF_RESULT answer;
    int amf_stub::AmfStubControl::*tries;
    const char* message;
  } cases[] = {
      {"input full", &amf_stub::AmfStubControl::submitDefault, amf::AMF_INPUT_FULL, &amf_stub::AmfStubControl::submits,
       "Unable to submit AMF surface to video encoder with error:0x19"},
      {"repeat", &amf_stub::AmfStubControl::queryDefault, amf::AMF_REPEAT, &amf_stub::AmfStubControl::queries,
       "Unable to get encoded data from video encoder with error:0x18"},
  };
  for (const auto& c : cases) {
    amfStub()->*c.script = c.answer;
    amfStub()->*c.tries = 0;
    std::string log;
    EXPECT_EQ(encodeHost(32, 32, &log), nullptr) << c.what;
    // The tries are bounded at 1000, after which the frame fails with the runtime's last answer;
    // without a bound the encode would not return.
    EXPECT_EQ(amfStub()->*c.tries, 1000) << c.what;
    EXPECT_TRUE(contains(log, c.message)) << c.what << "\n" << log;
    // Back to AMF_OK, or the next case would fail at the submit and not reach its own query.
    amfStub()->*c.script = amf::AMF_OK;
  }
  // A queue that drains after a few tries costs only those tries.
  amfStub()->submitResults = {amf::AMF_INPUT_FULL, amf::AMF_INPUT_FULL};
  amfStub()->queryResults = {amf::AMF_REPEAT};
  zor::IPackedFrameData* packed = encodeHost(32, 32);
  ASSERT_NE(packed, nullptr);
  packed->release();
  EXPECT_EQ(amfStub()->liveObjects, 2);  // the context and its component
}

// While the runtime's queue is full, the producer of the texture gets the device between tries: a
// thread that keeps asking for the mutex during the second of tries gets it many times over.
TEST_F(AmdEncoder, TheDeviceMutexIsGivenBackBetweenTries) {
  start("h264", ColorSpaceEnum::BT_709);
  // Declared before the GpuFrame, whose handle points to it, so it is destroyed after it.
  zor::RecursiveMutex mutex;
  GpuFrame gpu(new zor_plugins_test::PassThroughTexture(), 64, 32, 56, &mutex);
  amfStub()->submitDefault = amf::AMF_INPUT_FULL;
  std::atomic<bool> encoding{true};
  std::atomic<int> taken{0};
  std::thread producer([&] {
    while (encoding) {
      // Only while the encoder holds the device and is still trying.
      auto trying = [] {
        // The encoding thread raises this plain int while the producer reads it, hence the atomic
        // load.
        const int submits = __atomic_load_n(&amfStub()->submits, __ATOMIC_SEQ_CST);
        return submits > 0 && submits < 1000;
      };
      if (trying() && mutex.tryLock()) {
        // Asked again with the mutex held, because the encode may have run out of tries between
        // the first check and the lock. Such a lock says nothing about the time between tries and
        // is not counted.
        taken += trying() ? 1 : 0;
        mutex.unlock();
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  zor::IPackedFrameData* packed = nullptr;
  captureStdout([&] { packed = m_context->encode(gpu.frame); });
  // The producer is stopped and joined before the checks: it uses the mutex and the counters on
  // this stack frame, and destroying a thread that is still joinable ends the process.
  encoding = false;
  producer.join();
  EXPECT_EQ(packed, nullptr);
  EXPECT_EQ(amfStub()->submits, 1000);
  // If the encoder held the mutex through all its tries, tryLock() from the other thread would
  // fail each time and the count would stay at 0.
  EXPECT_GT(taken.load(), 50);
  // The context holds the texture, whose handle names this mutex.
  m_context->release();
  // Cleared so that TearDown does not release the context a second time.
  m_context = nullptr;
}

}  // namespace
