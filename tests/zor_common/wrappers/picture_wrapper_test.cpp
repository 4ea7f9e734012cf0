// The forwarding wrappers of the picture interfaces: each creates the class registered under the
// picture class's GUID, makes itself that object's TLI object, forwards every operation to the
// operation of the same name in its dispatch slot with the same arguments and hands back its
// result; the level services run on the companion of the wrapper's own level; a missing class
// ends the process under the interface's name.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/layout/rect.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/frame_codec_info.h"
#include "zor_common/wrappers/w_diffmap.h"
#include "zor_common/wrappers/w_frame_decoder.h"
#include "zor_common/wrappers/w_frame_decoder_context.h"
#include "zor_common/wrappers/w_frame_encoder.h"
#include "zor_common/wrappers/w_frame_encoder_context.h"
#include "zor_common/wrappers/w_jpeg_format_info.h"
#include "zor_common/wrappers/w_packed_frame_data.h"
#include "zor_common/wrappers/w_readback_context.h"
#include "zor_common/wrappers/w_shared_texture.h"
#include "zor_common/wrappers/w_unpacked_frame_data.h"
#include "zor_core/core_test_support.h"
#include "zor_core/forwarding_test_support.h"
#include "zor_core/object/object.h"

namespace zor_picture_wrapper_test {

using namespace zor;
using zor_core_test::ExtendedWrapper;
using zor_core_test::ForwardingCase;
using zor_core_test::RecordingReserved;
using zor_core_test::toWord;

// Addresses that only stand for objects the wrappers never look into.
template <typename T>
T* standIn(uintptr_t p_address) {
  return reinterpret_cast<T*>(p_address);
}

// A fake of the picture class p_className: it answers that class's name and GUID, so that it is
// registered, and created, under them.
#define ZOR_PICTURE_FAKE_IDENTITY_WITH(p_className, p_classGUID, p_companion) \
  const String& getClassName() const override {                       \
    static const String s_name(p_className);                          \
    return s_name;                                                    \
  }                                                                   \
  const GUID_t& getClassGUID() const override { return p_classGUID; } \
  IObject* clone() const override { return nullptr; }                 \
  mutable p_companion m_reserved;

#define ZOR_PICTURE_FAKE_IDENTITY(p_className, p_classGUID) \
  ZOR_PICTURE_FAKE_IDENTITY_WITH(p_className, p_classGUID, RecordingReserved)

// Companions of the frame and codec levels, whose shapes are their own: the level services note
// that they ran, as RecordingReserved's do.
template <typename Shape>
class RecordingStepsReserved : public Shape {
 public:
  void init_This() override { ZOR_RECORD(); }
  void release_This() override { ZOR_RECORD(); }
  void destroy() override {}
};

template <typename Shape>
class RecordingCopyReserved : public RecordingStepsReserved<Shape> {
 public:
  void copy_This(const IObject* p_src) override { ZOR_RECORD(p_src); }
};

class RecordingSharedTextureReserved : public RecordingStepsReserved<SharedTextureReserved> {
 public:
  void setWidth(uint32_t) override {}
  void setHeight(uint32_t) override {}
  void setFormat(uint32_t) override {}
};

class RecordingUnpackedFrameDataReserved : public RecordingStepsReserved<UnpackedFrameDataReserved> {
 public:
  void setWidth(uint32_t) override {}
  void setHeight(uint32_t) override {}
  void setVideoFrameID(uint64_t) override {}
  void setSystemMemory(IImage*) override {}
  void setGPUMemory(ISharedTexture*) override {}
  void setDiffmap(IDiffmap*) override {}
};

class RecordingPackedFrameDataReserved : public RecordingCopyReserved<PackedFrameDataReserved> {
 public:
  void setWidth(uint32_t) override {}
  void setHeight(uint32_t) override {}
  void setVideoFrameID(uint64_t) override {}
  Array<uint8_t>* getMutablePackedData() override { return nullptr; }
  void setPackedData(const Array<uint8_t>&) override {}
  void setDiffmap(IDiffmap*) override {}
  void setUncompressedSize(uint32_t) override {}
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    ZOR_RECORD(p_deserializer);
    return TRUE;
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override {
    ZOR_RECORD(p_serializer, p_attributePass, p_structurePass, &p_flag);
    return TRUE;
  }
};

class FakeReadbackContext : public ObjectT<IReadbackContext> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("ReadbackContext", ZOR_READBACK_CONTEXT_CLASS_GUID, RecordingStepsReserved<ReadbackContextReserved>)
  uint64_t getAdapterID() const override { return ZOR_RECORD(), 0x1234567890ull; }
  bool_t initialize(void* p_device) override { return ZOR_RECORD(p_device), TRUE; }
  ReadbackContextReserved* getReadbackContextReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeSharedTexture : public ObjectT<ISharedTexture> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("SharedTexture", ZOR_SHARED_TEXTURE_CLASS_GUID, RecordingSharedTextureReserved)
  uint32_t getWidth() const override { return ZOR_RECORD(), 1920u; }
  uint32_t getHeight() const override { return ZOR_RECORD(), 1080u; }
  PixelFormatEnum getFormat() const override { return ZOR_RECORD(), static_cast<PixelFormatEnum>(77); }
  IReadbackContext* getReadbackContext(uint8_t p_addRef) const override {
    return ZOR_RECORD(p_addRef), standIn<IReadbackContext>(0xBAC);
  }
  void setReadbackContext(IReadbackContext* p_context) override { ZOR_RECORD(p_context); }
  void* getOriginalTexture() const override { return ZOR_RECORD(), standIn<void>(0x7E7); }
  void setOriginalTexture(void* p_texture) override { ZOR_RECORD(p_texture); }
  void* getSharedHandle() const override { return ZOR_RECORD(), standIn<void>(0x4A2D); }
  void setSharedHandle(void* p_handle) override { ZOR_RECORD(p_handle); }
  IImage* copyToSystemMemory(IImage* p_dst) const override { return ZOR_RECORD(p_dst), standIn<IImage>(0x1A6); }
  bool_t getDeviceInfo(uint32_t& p_first, uint32_t& p_second) const override {
    ZOR_RECORD(&p_first, &p_second);
    p_first = 10;
    p_second = 20;
    return TRUE;
  }
  SharedTextureReserved* getSharedTextureReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeUnpackedFrameData : public ObjectT<IUnpackedFrameData> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("UnpackedFrameData", ZOR_UNPACKED_FRAME_DATA_CLASS_GUID, RecordingUnpackedFrameDataReserved)
  uint32_t getWidth() const override { return ZOR_RECORD(), 64u; }
  uint32_t getHeight() const override { return ZOR_RECORD(), 48u; }
  uint64_t getVideoFrameID() const override { return ZOR_RECORD(), 1ull << 40; }
  IImage* getSystemMemory(bool_t p_addRef, bool_t p_fromGPU) const override {
    return ZOR_RECORD(p_addRef, p_fromGPU), standIn<IImage>(0x1A7);
  }
  ISharedTexture* getGPUMemory(bool_t p_addRef) const override {
    return ZOR_RECORD(p_addRef), standIn<ISharedTexture>(0x6E0);
  }
  IDiffmap* getDiffmap(bool_t p_addRef) const override { return ZOR_RECORD(p_addRef), standIn<IDiffmap>(0xD1F); }
  UnpackedFrameDataReserved* getUnpackedFrameDataReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakePackedFrameData : public ObjectT<IPackedFrameData> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("PackedFrameData", ZOR_PACKED_FRAME_DATA_CLASS_GUID, RecordingPackedFrameDataReserved)
  uint32_t getWidth() const override { return ZOR_RECORD(), 65u; }
  uint32_t getHeight() const override { return ZOR_RECORD(), 49u; }
  uint64_t getVideoFrameID() const override { return ZOR_RECORD(), 7ull; }
  const Array<uint8_t>& getPackedData() const override { return ZOR_RECORD(), m_bytes; }
  IDiffmap* getDiffmap(bool_t p_addRef) const override { return ZOR_RECORD(p_addRef), standIn<IDiffmap>(0xD20); }
  uint32_t getUncompressedSize() const override { return ZOR_RECORD(), 0xFFFFFFFFu; }
  PackedFrameDataReserved* getPackedFrameDataReserved() const override { return ZOR_RECORD(), &m_reserved; }
  Array<uint8_t> m_bytes;
};

class FakeFrameDecoder : public ObjectT<IFrameDecoder> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("FrameDecoder", ZOR_FRAME_DECODER_CLASS_GUID, RecordingCopyReserved<FrameDecoderReserved>)
  const String& getLibName() const override { return ZOR_RECORD(), m_lib; }
  uint64_t getLibVersion() const override { return ZOR_RECORD(), 0x100020003ull; }
  const String& getCodecName() const override { return ZOR_RECORD(), m_codec; }
  void getCodecRequests(List<FrameCodecRequest*>& p_requests) override { ZOR_RECORD(p_requests); }
  bool_t initialize(const FrameCodecInfo& p_info) override { return ZOR_RECORD(p_info), TRUE; }
  bool_t deinitialize() override { return ZOR_RECORD(), TRUE; }
  const FrameCodecInfo* getCodecInfo() const override { return ZOR_RECORD(), &m_info; }
  IFrameDecoderContext* createFrameDecoderContext() override {
    return ZOR_RECORD(), standIn<IFrameDecoderContext>(0xDC0);
  }
  FrameDecoderReserved* getFrameDecoderReserved() const override { return ZOR_RECORD(), &m_reserved; }
  String m_lib{"lib"};
  String m_codec{"jpeg"};
  FrameCodecInfo m_info;
};

class FakeFrameDecoderContext : public ObjectT<IFrameDecoderContext> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("FrameDecoderContext", ZOR_FRAME_DECODER_CONTEXT_CLASS_GUID, RecordingStepsReserved<FrameDecoderContextReserved>)
  bool_t initialize(IFrameDecoder* p_decoder) override { return ZOR_RECORD(p_decoder), TRUE; }
  bool_t deinitialize() override { return ZOR_RECORD(), TRUE; }
  IUnpackedFrameData* decode(IPackedFrameData* p_packed) override {
    return ZOR_RECORD(p_packed), standIn<IUnpackedFrameData>(0x0F1);
  }
  IFrameDecoder* getDecoder() const override { return ZOR_RECORD(), standIn<IFrameDecoder>(0xDEC); }
  FrameDecoderContextReserved* getFrameDecoderContextReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeFrameEncoder : public ObjectT<IFrameEncoder> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("FrameEncoder", ZOR_FRAME_ENCODER_CLASS_GUID, RecordingCopyReserved<FrameEncoderReserved>)
  const String& getLibName() const override { return ZOR_RECORD(), m_lib; }
  uint64_t getLibVersion() const override { return ZOR_RECORD(), 0x300020001ull; }
  const String& getCodecName() const override { return ZOR_RECORD(), m_codec; }
  void getCodecProposals(List<FrameCodecProposal*>& p_proposals) override { ZOR_RECORD(p_proposals); }
  uint64_t getAdapterID() const override { return ZOR_RECORD(), 0xADA9ull; }
  void setAdapterID(uint64_t p_adapterID) override { ZOR_RECORD(p_adapterID); }
  bool_t initialize(const FrameCodecInfo& p_info) override { return ZOR_RECORD(p_info), TRUE; }
  bool_t deinitialize() override { return ZOR_RECORD(), TRUE; }
  const FrameCodecInfo* getCodecInfo() const override { return ZOR_RECORD(), &m_info; }
  IFrameEncoderContext* createFrameEncoderContext() override {
    return ZOR_RECORD(), standIn<IFrameEncoderContext>(0xEC0);
  }
  FrameEncoderReserved* getFrameEncoderReserved() const override { return ZOR_RECORD(), &m_reserved; }
  String m_lib{"lib"};
  String m_codec{"qoi"};
  FrameCodecInfo m_info;
};

class FakeFrameEncoderContext : public ObjectT<IFrameEncoderContext> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("FrameEncoderContext", ZOR_FRAME_ENCODER_CONTEXT_CLASS_GUID, RecordingStepsReserved<FrameEncoderContextReserved>)
  bool_t initialize(IFrameEncoder* p_encoder) override { return ZOR_RECORD(p_encoder), TRUE; }
  bool_t deinitialize() override { return ZOR_RECORD(), TRUE; }
  IPackedFrameData* encode(IUnpackedFrameData* p_unpacked) override {
    return ZOR_RECORD(p_unpacked), standIn<IPackedFrameData>(0x0F2);
  }
  IFrameEncoder* getEncoder() const override { return ZOR_RECORD(), standIn<IFrameEncoder>(0xE2C); }
  uint8_t getQuality() const override { return ZOR_RECORD(), uint8_t(85); }
  bool_t setQuality(uint8_t p_quality) override { return ZOR_RECORD(p_quality), TRUE; }
  FrameEncoderContextReserved* getFrameEncoderContextReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeDiffmap : public ObjectT<IDiffmap> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY("Diffmap", ZOR_DIFFMAP_CLASS_GUID)
  bool_t init(uint32_t p_imageWidth, uint32_t p_imageHeight, uint32_t p_blockWidth, uint32_t p_blockHeight,
              uint8_t p_value) override {
    return ZOR_RECORD(p_imageWidth, p_imageHeight, p_blockWidth, p_blockHeight, p_value), TRUE;
  }
  void clearValue(uint8_t p_value) override { ZOR_RECORD(p_value); }
  bool_t changeSize(uint32_t p_imageWidth, uint32_t p_imageHeight) override {
    return ZOR_RECORD(p_imageWidth, p_imageHeight), TRUE;
  }
  void setAllocationModel(uint32_t p_allocCondition, uint32_t p_allocStep) override {
    ZOR_RECORD(p_allocCondition, p_allocStep);
  }
  bool_t convert(IDiffmap* p_dst, uint8_t p_value) const override { return ZOR_RECORD(p_dst, p_value), TRUE; }
  bool_t isEmpty() const override { return ZOR_RECORD(), TRUE; }
  void convertIntoRects(Array<Rect<int>>& p_rects, uint8_t p_preserve) override { ZOR_RECORD(p_rects, p_preserve); }
  void drawSingleRect(const Rect<int>& p_rect, uint8_t p_value) override { ZOR_RECORD(p_rect, p_value); }
  void drawMultipleRects(const Array<Rect<int>>& p_rects, uint8_t p_value) override { ZOR_RECORD(p_rects, p_value); }
  bool_t drawDiffmap(IDiffmap* p_src, uint8_t p_value) override { return ZOR_RECORD(p_src, p_value), TRUE; }
  IDiffmap* createSlice(uint32_t p_first, uint32_t p_last) override {
    return ZOR_RECORD(p_first, p_last), standIn<IDiffmap>(0x511);
  }
  void printToLog(LogLevelEnum p_level, bool_t p_echo) override { ZOR_RECORD(p_level, p_echo); }
  uint32_t getNumOfBlocks() const override { return ZOR_RECORD(), 11u; }
  uint32_t getImageWidth() const override { return ZOR_RECORD(), 12u; }
  uint32_t getImageHeight() const override { return ZOR_RECORD(), 13u; }
  uint32_t getHBlocks() const override { return ZOR_RECORD(), 14u; }
  uint32_t getVBlocks() const override { return ZOR_RECORD(), 15u; }
  uint32_t getBlockWidth() const override { return ZOR_RECORD(), 16u; }
  uint32_t getBlockHeight() const override { return ZOR_RECORD(), 17u; }
  uint8_t* getData() const override { return ZOR_RECORD(), standIn<uint8_t>(0xB10C); }
  uint64_t getSize() const override { return ZOR_RECORD(), 1ull << 33; }
  DiffmapReserved* getDiffmapReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

// The native-format operations answer without recording: their forwarding belongs to the
// native-format wrapper's own test.
class FakeJpegFormatInfo : public ObjectT<IJpegFormatInfo> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY("JpegFormatInfo", ZOR_JPEG_FORMAT_INFO_CLASS_GUID)
  const String& getFormatName() const override { return m_text; }
  void setFormatName(const String&) override {}
  DataFormatInfoReserved* getDataFormatInfoReserved() const override { return &m_reserved; }
  NativeFormatAccessTypeEnum getAccessType() const override { return NativeFormatAccessTypeEnum(); }
  void setAccessType(NativeFormatAccessTypeEnum) override {}
  const String& getFilePath() const override { return m_text; }
  void setFilePath(const String&) override {}
  bool_t isReadOnly() const override { return FALSE; }
  void setReadOnly(bool_t) override {}
  const Array<unsigned char>& getOriginalFile() const override { return m_bytes; }
  Array<unsigned char>& getMutableOriginalFile() override { return m_bytes; }
  void setOriginalFile(const Array<unsigned char>&) override {}
  NativeFormatInfoReserved* getNativeFormatInfoReserved() const override { return &m_reserved; }
  uint8_t getQuality() const override { return ZOR_RECORD(), uint8_t(90); }
  void setQuality(uint8_t p_quality) override { ZOR_RECORD(p_quality); }
  bool_t isProgressive() const override { return ZOR_RECORD(), TRUE; }
  void setProgressive(bool_t p_progressive) override { ZOR_RECORD(p_progressive); }
  JpegFormatInfoReserved* getJpegFormatInfoReserved() const override { return ZOR_RECORD(), &m_reserved; }
  String m_text;
  Array<unsigned char> m_bytes;
};

class PictureWrapperTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }

  // Registers fake F under its picture class, wraps one in W, and checks the forwarding of the
  // cases from p_firstSlot on and the level services on the companion that p_getter hands out.
  template <typename W, typename F, typename I>
  void expectWrapper(size_t p_firstSlot, const std::vector<ForwardingCase<I>>& p_cases, const char* p_getter,
                     const std::function<void(F*)>& p_checkFake = nullptr) {
    zor_addObjectAllocator<F>();
    auto* wrapper = new ExtendedWrapper<W>();
    F* fake = dynamic_cast<F*>(wrapper->inner());
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->getTLIObject(), static_cast<IObject*>(wrapper));
    // The wrapper's own class name is the implementation's, from the class table.
    EXPECT_EQ(wrapper->getClassName(), fake->getClassName());
    if (p_checkFake) {
      p_checkFake(fake);
    }
    zor_core_test::expectForwarding<I>(wrapper, p_firstSlot, p_cases);

    auto* source = new ExtendedWrapper<W>();
    zor_core_test::expectLevelServices<W>(wrapper, source, source->inner(), p_getter);
    source->release();
    wrapper->release();
  }
};

TEST_F(PictureWrapperTest, TheReadbackContextForwardsEveryOperation) {
  typedef IReadbackContext I;
  void* device = standIn<void>(0xDE1);
  expectWrapper<WReadbackContext, FakeReadbackContext, I>(
      43,
      {{"getAdapterID",
        ZOR_SLOT_OF(&I::getAdapterID),
        [](I* p_w) { EXPECT_EQ(p_w->getAdapterID(), 0x1234567890ull); },
        {}},
       {"initialize",
        ZOR_SLOT_OF(&I::initialize),
        [=](I* p_w) { EXPECT_EQ(p_w->initialize(device), TRUE); },
        {toWord(device)}},
       {"getReadbackContextReserved",
        ZOR_SLOT_OF(&I::getReadbackContextReserved),
        [](I* p_w) { EXPECT_NE(p_w->getReadbackContextReserved(), nullptr); },
        {}}},
      "getReadbackContextReserved");
}

uint32_t g_first = 0;
uint32_t g_second = 0;

TEST_F(PictureWrapperTest, TheSharedTextureForwardsEveryOperation) {
  typedef ISharedTexture I;
  IReadbackContext* context = standIn<IReadbackContext>(0xC0C);
  IImage* image = standIn<IImage>(0x1A8);
  void* pointer = standIn<void>(0x9012);
  expectWrapper<WSharedTexture, FakeSharedTexture, I>(
      43,
      {{"getWidth", ZOR_SLOT_OF(&I::getWidth), [](I* p_w) { EXPECT_EQ(p_w->getWidth(), 1920u); }, {}},
       {"getHeight", ZOR_SLOT_OF(&I::getHeight), [](I* p_w) { EXPECT_EQ(p_w->getHeight(), 1080u); }, {}},
       {"getFormat",
        ZOR_SLOT_OF(&I::getFormat),
        [](I* p_w) { EXPECT_EQ(p_w->getFormat(), static_cast<PixelFormatEnum>(77)); },
        {}},
       {"getReadbackContext",
        ZOR_SLOT_OF(&I::getReadbackContext),
        [](I* p_w) { EXPECT_EQ(p_w->getReadbackContext(TRUE), standIn<IReadbackContext>(0xBAC)); },
        {1}},
       {"setReadbackContext",
        ZOR_SLOT_OF(&I::setReadbackContext),
        [=](I* p_w) { p_w->setReadbackContext(context); },
        {toWord(context)}},
       {"getOriginalTexture",
        ZOR_SLOT_OF(&I::getOriginalTexture),
        [](I* p_w) { EXPECT_EQ(p_w->getOriginalTexture(), standIn<void>(0x7E7)); },
        {}},
       {"setOriginalTexture",
        ZOR_SLOT_OF(&I::setOriginalTexture),
        [=](I* p_w) { p_w->setOriginalTexture(pointer); },
        {toWord(pointer)}},
       {"getSharedHandle",
        ZOR_SLOT_OF(&I::getSharedHandle),
        [](I* p_w) { EXPECT_EQ(p_w->getSharedHandle(), standIn<void>(0x4A2D)); },
        {}},
       {"setSharedHandle",
        ZOR_SLOT_OF(&I::setSharedHandle),
        [=](I* p_w) { p_w->setSharedHandle(pointer); },
        {toWord(pointer)}},
       {"copyToSystemMemory",
        ZOR_SLOT_OF(&I::copyToSystemMemory),
        [=](I* p_w) { EXPECT_EQ(p_w->copyToSystemMemory(image), standIn<IImage>(0x1A6)); },
        {toWord(image)}},
       {"getDeviceInfo",
        ZOR_SLOT_OF(&I::getDeviceInfo),
        [](I* p_w) {
          EXPECT_EQ(p_w->getDeviceInfo(g_first, g_second), TRUE);
          EXPECT_EQ(g_first, 10u);
          EXPECT_EQ(g_second, 20u);
        },
        {toWord(&g_first), toWord(&g_second)}},
       {"getSharedTextureReserved",
        ZOR_SLOT_OF(&I::getSharedTextureReserved),
        [](I* p_w) { EXPECT_NE(p_w->getSharedTextureReserved(), nullptr); },
        {}}},
      "getSharedTextureReserved");
}

TEST_F(PictureWrapperTest, TheUnpackedFrameDataForwardsEveryOperation) {
  typedef IUnpackedFrameData I;
  expectWrapper<WUnpackedFrameData, FakeUnpackedFrameData, I>(
      43,
      {{"getWidth", ZOR_SLOT_OF(&I::getWidth), [](I* p_w) { EXPECT_EQ(p_w->getWidth(), 64u); }, {}},
       {"getHeight", ZOR_SLOT_OF(&I::getHeight), [](I* p_w) { EXPECT_EQ(p_w->getHeight(), 48u); }, {}},
       {"getVideoFrameID",
        ZOR_SLOT_OF(&I::getVideoFrameID),
        [](I* p_w) { EXPECT_EQ(p_w->getVideoFrameID(), 1ull << 40); },
        {}},
       {"getSystemMemory",
        ZOR_SLOT_OF(&I::getSystemMemory),
        [](I* p_w) { EXPECT_EQ(p_w->getSystemMemory(FALSE, TRUE), standIn<IImage>(0x1A7)); },
        {0, 1}},
       {"getGPUMemory",
        ZOR_SLOT_OF(&I::getGPUMemory),
        [](I* p_w) { EXPECT_EQ(p_w->getGPUMemory(TRUE), standIn<ISharedTexture>(0x6E0)); },
        {1}},
       {"getDiffmap",
        ZOR_SLOT_OF(&I::getDiffmap),
        [](I* p_w) { EXPECT_EQ(p_w->getDiffmap(FALSE), standIn<IDiffmap>(0xD1F)); },
        {0}},
       {"getUnpackedFrameDataReserved",
        ZOR_SLOT_OF(&I::getUnpackedFrameDataReserved),
        [](I* p_w) { EXPECT_NE(p_w->getUnpackedFrameDataReserved(), nullptr); },
        {}}},
      "getUnpackedFrameDataReserved");
}

TEST_F(PictureWrapperTest, ThePackedFrameDataForwardsEveryOperationAndItsSerialization) {
  typedef IPackedFrameData I;
  const Array<uint8_t>* bytes = nullptr;
  expectWrapper<WPackedFrameData, FakePackedFrameData, I>(
      43,
      {{"getWidth", ZOR_SLOT_OF(&I::getWidth), [](I* p_w) { EXPECT_EQ(p_w->getWidth(), 65u); }, {}},
       {"getHeight", ZOR_SLOT_OF(&I::getHeight), [](I* p_w) { EXPECT_EQ(p_w->getHeight(), 49u); }, {}},
       {"getVideoFrameID", ZOR_SLOT_OF(&I::getVideoFrameID), [](I* p_w) { EXPECT_EQ(p_w->getVideoFrameID(), 7u); }, {}},
       {"getPackedData", ZOR_SLOT_OF(&I::getPackedData), [&](I* p_w) { EXPECT_EQ(&p_w->getPackedData(), bytes); }, {}},
       {"getDiffmap",
        ZOR_SLOT_OF(&I::getDiffmap),
        [](I* p_w) { EXPECT_EQ(p_w->getDiffmap(TRUE), standIn<IDiffmap>(0xD20)); },
        {1}},
       {"getUncompressedSize",
        ZOR_SLOT_OF(&I::getUncompressedSize),
        [](I* p_w) { EXPECT_EQ(p_w->getUncompressedSize(), 0xFFFFFFFFu); },
        {}},
       {"getPackedFrameDataReserved",
        ZOR_SLOT_OF(&I::getPackedFrameDataReserved),
        [](I* p_w) { EXPECT_NE(p_w->getPackedFrameDataReserved(), nullptr); },
        {}}},
      "getPackedFrameDataReserved", [&](FakePackedFrameData* p_fake) { bytes = &p_fake->m_bytes; });
}

TEST_F(PictureWrapperTest, TheFrameDecoderForwardsEveryOperation) {
  typedef IFrameDecoder I;
  static List<FrameCodecRequest*> s_requests;
  static const FrameCodecInfo s_info;
  const String* lib = nullptr;
  const String* codec = nullptr;
  const FrameCodecInfo* kept = nullptr;
  expectWrapper<WFrameDecoder, FakeFrameDecoder, I>(
      43,
      {{"getLibName", ZOR_SLOT_OF(&I::getLibName), [&](I* p_w) { EXPECT_EQ(&p_w->getLibName(), lib); }, {}},
       {"getLibVersion",
        ZOR_SLOT_OF(&I::getLibVersion),
        [](I* p_w) { EXPECT_EQ(p_w->getLibVersion(), 0x100020003ull); },
        {}},
       {"getCodecName", ZOR_SLOT_OF(&I::getCodecName), [&](I* p_w) { EXPECT_EQ(&p_w->getCodecName(), codec); }, {}},
       {"getCodecRequests",
        ZOR_SLOT_OF(&I::getCodecRequests),
        [](I* p_w) { p_w->getCodecRequests(s_requests); },
        {toWord(s_requests)}},
       {"initialize",
        ZOR_SLOT_OF(&I::initialize),
        [](I* p_w) { EXPECT_EQ(p_w->initialize(s_info), TRUE); },
        {toWord(s_info)}},
       {"deinitialize", ZOR_SLOT_OF(&I::deinitialize), [](I* p_w) { EXPECT_EQ(p_w->deinitialize(), TRUE); }, {}},
       {"getCodecInfo", ZOR_SLOT_OF(&I::getCodecInfo), [&](I* p_w) { EXPECT_EQ(p_w->getCodecInfo(), kept); }, {}},
       {"createFrameDecoderContext",
        ZOR_SLOT_OF(&I::createFrameDecoderContext),
        [](I* p_w) { EXPECT_EQ(p_w->createFrameDecoderContext(), standIn<IFrameDecoderContext>(0xDC0)); },
        {}},
       {"getFrameDecoderReserved",
        ZOR_SLOT_OF(&I::getFrameDecoderReserved),
        [](I* p_w) { EXPECT_NE(p_w->getFrameDecoderReserved(), nullptr); },
        {}}},
      "getFrameDecoderReserved", [&](FakeFrameDecoder* p_fake) {
        lib = &p_fake->m_lib;
        codec = &p_fake->m_codec;
        kept = &p_fake->m_info;
      });
}

TEST_F(PictureWrapperTest, TheFrameDecoderContextForwardsEveryOperation) {
  typedef IFrameDecoderContext I;
  IFrameDecoder* decoder = standIn<IFrameDecoder>(0xDED);
  IPackedFrameData* packed = standIn<IPackedFrameData>(0xFAC);
  expectWrapper<WFrameDecoderContext, FakeFrameDecoderContext, I>(
      43,
      {{"initialize",
        ZOR_SLOT_OF(&I::initialize),
        [=](I* p_w) { EXPECT_EQ(p_w->initialize(decoder), TRUE); },
        {toWord(decoder)}},
       {"deinitialize", ZOR_SLOT_OF(&I::deinitialize), [](I* p_w) { EXPECT_EQ(p_w->deinitialize(), TRUE); }, {}},
       {"decode",
        ZOR_SLOT_OF(&I::decode),
        [=](I* p_w) { EXPECT_EQ(p_w->decode(packed), standIn<IUnpackedFrameData>(0x0F1)); },
        {toWord(packed)}},
       {"getDecoder",
        ZOR_SLOT_OF(&I::getDecoder),
        [](I* p_w) { EXPECT_EQ(p_w->getDecoder(), standIn<IFrameDecoder>(0xDEC)); },
        {}},
       {"getFrameDecoderContextReserved",
        ZOR_SLOT_OF(&I::getFrameDecoderContextReserved),
        [](I* p_w) { EXPECT_NE(p_w->getFrameDecoderContextReserved(), nullptr); },
        {}}},
      "getFrameDecoderContextReserved");
}

TEST_F(PictureWrapperTest, TheFrameEncoderForwardsEveryOperation) {
  typedef IFrameEncoder I;
  static List<FrameCodecProposal*> s_proposals;
  static const FrameCodecInfo s_info;
  const String* lib = nullptr;
  const String* codec = nullptr;
  const FrameCodecInfo* kept = nullptr;
  expectWrapper<WFrameEncoder, FakeFrameEncoder, I>(
      43,
      {{"getLibName", ZOR_SLOT_OF(&I::getLibName), [&](I* p_w) { EXPECT_EQ(&p_w->getLibName(), lib); }, {}},
       {"getLibVersion",
        ZOR_SLOT_OF(&I::getLibVersion),
        [](I* p_w) { EXPECT_EQ(p_w->getLibVersion(), 0x300020001ull); },
        {}},
       {"getCodecName", ZOR_SLOT_OF(&I::getCodecName), [&](I* p_w) { EXPECT_EQ(&p_w->getCodecName(), codec); }, {}},
       {"getCodecProposals",
        ZOR_SLOT_OF(&I::getCodecProposals),
        [](I* p_w) { p_w->getCodecProposals(s_proposals); },
        {toWord(s_proposals)}},
       {"getAdapterID", ZOR_SLOT_OF(&I::getAdapterID), [](I* p_w) { EXPECT_EQ(p_w->getAdapterID(), 0xADA9u); }, {}},
       {"setAdapterID", ZOR_SLOT_OF(&I::setAdapterID), [](I* p_w) { p_w->setAdapterID(1ull << 50); }, {1ull << 50}},
       {"initialize",
        ZOR_SLOT_OF(&I::initialize),
        [](I* p_w) { EXPECT_EQ(p_w->initialize(s_info), TRUE); },
        {toWord(s_info)}},
       {"deinitialize", ZOR_SLOT_OF(&I::deinitialize), [](I* p_w) { EXPECT_EQ(p_w->deinitialize(), TRUE); }, {}},
       {"getCodecInfo", ZOR_SLOT_OF(&I::getCodecInfo), [&](I* p_w) { EXPECT_EQ(p_w->getCodecInfo(), kept); }, {}},
       {"createFrameEncoderContext",
        ZOR_SLOT_OF(&I::createFrameEncoderContext),
        [](I* p_w) { EXPECT_EQ(p_w->createFrameEncoderContext(), standIn<IFrameEncoderContext>(0xEC0)); },
        {}},
       {"getFrameEncoderReserved",
        ZOR_SLOT_OF(&I::getFrameEncoderReserved),
        [](I* p_w) { EXPECT_NE(p_w->getFrameEncoderReserved(), nullptr); },
        {}}},
      "getFrameEncoderReserved", [&](FakeFrameEncoder* p_fake) {
        lib = &p_fake->m_lib;
        codec = &p_fake->m_codec;
        kept = &p_fake->m_info;
      });
}

TEST_F(PictureWrapperTest, TheFrameEncoderContextForwardsEveryOperation) {
  typedef IFrameEncoderContext I;
  IFrameEncoder* encoder = standIn<IFrameEncoder>(0xE2D);
  IUnpackedFrameData* unpacked = standIn<IUnpackedFrameData>(0xF2A);
  expectWrapper<WFrameEncoderContext, FakeFrameEncoderContext, I>(
      43,
      {{"initialize",
        ZOR_SLOT_OF(&I::initialize),
        [=](I* p_w) { EXPECT_EQ(p_w->initialize(encoder), TRUE); },
        {toWord(encoder)}},
       {"deinitialize", ZOR_SLOT_OF(&I::deinitialize), [](I* p_w) { EXPECT_EQ(p_w->deinitialize(), TRUE); }, {}},
       {"encode",
        ZOR_SLOT_OF(&I::encode),
        [=](I* p_w) { EXPECT_EQ(p_w->encode(unpacked), standIn<IPackedFrameData>(0x0F2)); },
        {toWord(unpacked)}},
       {"getEncoder",
        ZOR_SLOT_OF(&I::getEncoder),
        [](I* p_w) { EXPECT_EQ(p_w->getEncoder(), standIn<IFrameEncoder>(0xE2C)); },
        {}},
       {"getQuality", ZOR_SLOT_OF(&I::getQuality), [](I* p_w) { EXPECT_EQ(p_w->getQuality(), 85); }, {}},
       {"setQuality", ZOR_SLOT_OF(&I::setQuality), [](I* p_w) { EXPECT_EQ(p_w->setQuality(255), TRUE); }, {255}},
       {"getFrameEncoderContextReserved",
        ZOR_SLOT_OF(&I::getFrameEncoderContextReserved),
        [](I* p_w) { EXPECT_NE(p_w->getFrameEncoderContextReserved(), nullptr); },
        {}}},
      "getFrameEncoderContextReserved");
}

TEST_F(PictureWrapperTest, TheDiffmapForwardsEveryOperationAndItsSerialization) {
  typedef IDiffmap I;
  static Array<Rect<int>> s_rects;
  static const Rect<int> s_rect;
  IDiffmap* other = standIn<IDiffmap>(0x0D1);
  expectWrapper<WDiffmap, FakeDiffmap, I>(
      43,
      {{"init",
        ZOR_SLOT_OF(&I::init),
        [](I* p_w) { EXPECT_EQ(p_w->init(1920, 1080, 64, 32, 9), TRUE); },
        {1920, 1080, 64, 32, 9}},
       {"clearValue", ZOR_SLOT_OF(&I::clearValue), [](I* p_w) { p_w->clearValue(255); }, {255}},
       {"changeSize", ZOR_SLOT_OF(&I::changeSize), [](I* p_w) { EXPECT_EQ(p_w->changeSize(7, 8), TRUE); }, {7, 8}},
       {"setAllocationModel",
        ZOR_SLOT_OF(&I::setAllocationModel),
        [](I* p_w) { p_w->setAllocationModel(6, 4096); },
        {6, 4096}},
       {"convert",
        ZOR_SLOT_OF(&I::convert),
        [=](I* p_w) { EXPECT_EQ(p_w->convert(other, 2), TRUE); },
        {toWord(other), 2}},
       {"isEmpty", ZOR_SLOT_OF(&I::isEmpty), [](I* p_w) { EXPECT_EQ(p_w->isEmpty(), TRUE); }, {}},
       {"convertIntoRects",
        ZOR_SLOT_OF(&I::convertIntoRects),
        [](I* p_w) { p_w->convertIntoRects(s_rects, 1); },
        {toWord(s_rects), 1}},
       {"drawSingleRect",
        ZOR_SLOT_OF(&I::drawSingleRect),
        [](I* p_w) { p_w->drawSingleRect(s_rect, 3); },
        {toWord(s_rect), 3}},
       {"drawMultipleRects",
        ZOR_SLOT_OF(&I::drawMultipleRects),
        [](I* p_w) { p_w->drawMultipleRects(s_rects, 4); },
        {toWord(s_rects), 4}},
       {"drawDiffmap",
        ZOR_SLOT_OF(&I::drawDiffmap),
        [=](I* p_w) { EXPECT_EQ(p_w->drawDiffmap(other, 5), TRUE); },
        {toWord(other), 5}},
       {"createSlice",
        ZOR_SLOT_OF(&I::createSlice),
        [](I* p_w) { EXPECT_EQ(p_w->createSlice(2, 3), standIn<IDiffmap>(0x511)); },
        {2, 3}},
       {"printToLog", ZOR_SLOT_OF(&I::printToLog), [](I* p_w) { p_w->printToLog(LogLevelEnum::TRACE, TRUE); }, {5, 1}},
       {"getNumOfBlocks", ZOR_SLOT_OF(&I::getNumOfBlocks), [](I* p_w) { EXPECT_EQ(p_w->getNumOfBlocks(), 11u); }, {}},
       {"getImageWidth", ZOR_SLOT_OF(&I::getImageWidth), [](I* p_w) { EXPECT_EQ(p_w->getImageWidth(), 12u); }, {}},
       {"getImageHeight", ZOR_SLOT_OF(&I::getImageHeight), [](I* p_w) { EXPECT_EQ(p_w->getImageHeight(), 13u); }, {}},
       {"getHBlocks", ZOR_SLOT_OF(&I::getHBlocks), [](I* p_w) { EXPECT_EQ(p_w->getHBlocks(), 14u); }, {}},
       {"getVBlocks", ZOR_SLOT_OF(&I::getVBlocks), [](I* p_w) { EXPECT_EQ(p_w->getVBlocks(), 15u); }, {}},
       {"getBlockWidth", ZOR_SLOT_OF(&I::getBlockWidth), [](I* p_w) { EXPECT_EQ(p_w->getBlockWidth(), 16u); }, {}},
       {"getBlockHeight", ZOR_SLOT_OF(&I::getBlockHeight), [](I* p_w) { EXPECT_EQ(p_w->getBlockHeight(), 17u); }, {}},
       {"getData", ZOR_SLOT_OF(&I::getData), [](I* p_w) { EXPECT_EQ(p_w->getData(), standIn<uint8_t>(0xB10C)); }, {}},
       {"getSize", ZOR_SLOT_OF(&I::getSize), [](I* p_w) { EXPECT_EQ(p_w->getSize(), 1ull << 33); }, {}},
       {"getDiffmapReserved",
        ZOR_SLOT_OF(&I::getDiffmapReserved),
        [](I* p_w) { EXPECT_NE(p_w->getDiffmapReserved(), nullptr); },
        {}}},
      "getDiffmapReserved");
}

TEST_F(PictureWrapperTest, TheJpegFormatInfoForwardsItsOwnOperationsAfterTheNativeFormatOnes) {
  typedef IJpegFormatInfo I;
  // Three data-format and ten native-format operations come between IObject's and its own.
  expectWrapper<WJpegFormatInfo, FakeJpegFormatInfo, I>(
      56,
      {{"getQuality", ZOR_SLOT_OF(&I::getQuality), [](I* p_w) { EXPECT_EQ(p_w->getQuality(), 90); }, {}},
       {"setQuality", ZOR_SLOT_OF(&I::setQuality), [](I* p_w) { p_w->setQuality(100); }, {100}},
       {"isProgressive", ZOR_SLOT_OF(&I::isProgressive), [](I* p_w) { EXPECT_EQ(p_w->isProgressive(), TRUE); }, {}},
       {"setProgressive", ZOR_SLOT_OF(&I::setProgressive), [](I* p_w) { p_w->setProgressive(TRUE); }, {1}},
       {"getJpegFormatInfoReserved",
        ZOR_SLOT_OF(&I::getJpegFormatInfoReserved),
        [](I* p_w) { EXPECT_NE(p_w->getJpegFormatInfoReserved(), nullptr); },
        {}}},
      "getJpegFormatInfoReserved");
}

// A class of another module that overrides one operation answers it itself, also for calls that
// start inside the wrapped object; what it leaves alone still reaches the picture class.
class DeviceTexture : public WSharedTexture {
 public:
  DeviceTexture() { initObjectInterface(); }
  void* getSharedHandle() const override { return standIn<void>(0xD1CE); }
  const String& getClassName() const override {
    static const String s_name("DeviceTexture");
    return s_name;
  }
  ISharedTexture* inner() const { return m_interfaceObject; }
};

TEST_F(PictureWrapperTest, ADerivedClassOverridesWhatItChangesAndASecondInitKeepsTheFirstObject) {
  zor_addObjectAllocator<FakeSharedTexture>();
  auto* texture = new DeviceTexture();
  ISharedTexture* first = texture->inner();
  texture->initObjectInterface();
  EXPECT_EQ(texture->inner(), first);
  EXPECT_EQ(texture->getSharedHandle(), standIn<void>(0xD1CE));
  EXPECT_EQ(texture->getWidth(), 1920u);
  EXPECT_EQ(std::string(texture->getClassName().getData()), "DeviceTexture");
  EXPECT_EQ(std::string(first->getClassName().getData()), "SharedTexture");
  // The wrapped object reaches the derived class through its TLI object.
  EXPECT_EQ(static_cast<ISharedTexture*>(first->getTLIObject())->getSharedHandle(), standIn<void>(0xD1CE));
  texture->release();
}

TEST_F(PictureWrapperTest, AWrapperWithoutItsPictureClassEndsTheProcessUnderTheInterfacesName) {
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { new ExtendedWrapper<WDiffmap>(); }, "assert\\(interfaceDiffmap != NULL\\)"},
      {[] { new ExtendedWrapper<WFrameEncoderContext>(); }, "assert\\(interfaceFrameEncoderContext != NULL\\)"},
      {[] { new ExtendedWrapper<WJpegFormatInfo>(); }, "assert\\(interfaceJpegFormatInfo != NULL\\)"},
  };
  for (const auto& [create, line] : cases) {
    EXPECT_EXIT(
        {
          m_appData->m_logStream = stderr;
          create();
        },
        testing::KilledBySignal(SIGABRT), line);
  }
  // A class registered under the GUID that is not of the wrapped interface counts as missing.
  zor_addObjectAllocator<FakeReadbackContext>();
  EXPECT_EXIT(
      {
        m_appData->m_logStream = stderr;
        struct Impostor : public FakeReadbackContext {
          const GUID_t& getClassGUID() const override { return ZOR_SHARED_TEXTURE_CLASS_GUID; }
        };
        zor_addObjectAllocator<Impostor>();
        new ExtendedWrapper<WSharedTexture>();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceSharedTexture != NULL\\)");
}

TEST_F(PictureWrapperTest, CopyingFromNoSourceEndsTheProcess) {
  zor_addObjectAllocator<FakeFrameEncoder>();
  auto* encoder = new ExtendedWrapper<WFrameEncoder>();
  EXPECT_EXIT(
      {
        m_appData->m_logStream = stderr;
        encoder->copy_Backwards(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "assert\\(p_src != NULL\\)");
  encoder->release();
}

TEST(PictureTypeNamesTest, EachInterfaceIsNamedAfterItsClassOnceForTheProcess) {
  const std::pair<const String*, const char*> names[] = {
      {&zor_getNameAssociatedToType<IDiffmap>(nullptr), "Diffmap"},
      {&zor_getNameAssociatedToType<IJpegFormatInfo>(nullptr), "JpegFormatInfo"},
      {&zor_getNameAssociatedToType<IReadbackContext>(nullptr), "ReadbackContext"},
      {&zor_getNameAssociatedToType<ISharedTexture>(nullptr), "SharedTexture"},
      {&zor_getNameAssociatedToType<IUnpackedFrameData>(nullptr), "UnpackedFrameData"},
      {&zor_getNameAssociatedToType<IPackedFrameData>(nullptr), "PackedFrameData"},
      {&zor_getNameAssociatedToType<IFrameDecoder>(nullptr), "FrameDecoder"},
      {&zor_getNameAssociatedToType<IFrameDecoderContext>(nullptr), "FrameDecoderContext"},
      {&zor_getNameAssociatedToType<IFrameEncoder>(nullptr), "FrameEncoder"},
      {&zor_getNameAssociatedToType<IFrameEncoderContext>(nullptr), "FrameEncoderContext"},
  };
  for (const auto& [name, expected] : names) {
    EXPECT_EQ(std::string(name->getData()), expected);
  }
  EXPECT_EQ(&zor_getNameAssociatedToType<IDiffmap>(nullptr), &zor_getNameAssociatedToType<IDiffmap>(nullptr));
}

}  // namespace zor_picture_wrapper_test
