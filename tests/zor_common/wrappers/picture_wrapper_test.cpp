// The forwarding wrappers of the picture interfaces: each creates the class registered under the
// picture class's GUID and makes itself that object's TLI object; the level services run on the
// companion of the wrapper's own level; a missing class ends the process under the interface's
// name. That every operation is forwarded is checked for every wrapper at once, from the operation
// lists; the fakes here are made from the same lists.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/layout/rect.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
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
#include "zor_core/recording_fakes.h"

namespace zor_picture_wrapper_test {

using namespace zor;
using namespace zor_core_test;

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

class FakeReadbackContext : public zor_core_test::RecordingChain<IReadbackContext> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("ReadbackContext", ZOR_READBACK_CONTEXT_CLASS_GUID, RecordingStepsReserved<ReadbackContextReserved>)
  ReadbackContextReserved* getReadbackContextReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeSharedTexture : public zor_core_test::RecordingChain<ISharedTexture> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("SharedTexture", ZOR_SHARED_TEXTURE_CLASS_GUID, RecordingSharedTextureReserved)
  SharedTextureReserved* getSharedTextureReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeUnpackedFrameData : public zor_core_test::RecordingChain<IUnpackedFrameData> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("UnpackedFrameData", ZOR_UNPACKED_FRAME_DATA_CLASS_GUID, RecordingUnpackedFrameDataReserved)
  UnpackedFrameDataReserved* getUnpackedFrameDataReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakePackedFrameData : public zor_core_test::RecordingChain<IPackedFrameData> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("PackedFrameData", ZOR_PACKED_FRAME_DATA_CLASS_GUID, RecordingPackedFrameDataReserved)
  PackedFrameDataReserved* getPackedFrameDataReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeFrameDecoder : public zor_core_test::RecordingChain<IFrameDecoder> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("FrameDecoder", ZOR_FRAME_DECODER_CLASS_GUID, RecordingCopyReserved<FrameDecoderReserved>)
  FrameDecoderReserved* getFrameDecoderReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeFrameDecoderContext : public zor_core_test::RecordingChain<IFrameDecoderContext> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("FrameDecoderContext", ZOR_FRAME_DECODER_CONTEXT_CLASS_GUID, RecordingStepsReserved<FrameDecoderContextReserved>)
  FrameDecoderContextReserved* getFrameDecoderContextReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeFrameEncoder : public zor_core_test::RecordingChain<IFrameEncoder> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("FrameEncoder", ZOR_FRAME_ENCODER_CLASS_GUID, RecordingCopyReserved<FrameEncoderReserved>)
  FrameEncoderReserved* getFrameEncoderReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeFrameEncoderContext : public zor_core_test::RecordingChain<IFrameEncoderContext> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY_WITH("FrameEncoderContext", ZOR_FRAME_ENCODER_CONTEXT_CLASS_GUID, RecordingStepsReserved<FrameEncoderContextReserved>)
  FrameEncoderContextReserved* getFrameEncoderContextReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeDiffmap : public zor_core_test::RecordingChain<IDiffmap> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY("Diffmap", ZOR_DIFFMAP_CLASS_GUID)
  DiffmapReserved* getDiffmapReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class FakeJpegFormatInfo
    : public zor_core_test::RecordingChain<IJpegFormatInfo> {
 public:
  ZOR_PICTURE_FAKE_IDENTITY("JpegFormatInfo", ZOR_JPEG_FORMAT_INFO_CLASS_GUID)
  JpegFormatInfoReserved* getJpegFormatInfoReserved() const override { return ZOR_RECORD(), &m_reserved; }
};

class PictureWrapperTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }

  // Registers fake F under its picture class, wraps one in W, and checks that the wrapper made
  // it and answers with its class, and that the level services run on the companion that
  // p_getter hands out.
  template <typename W, typename F>
  void expectWrapper(const char* p_getter) {
    typedef std::remove_pointer_t<decltype(std::declval<ExtendedWrapper<W>&>().inner())> Wrapped;
    zor_addClassAllocators<Wrapped, F>(m_appData);
    auto* wrapper = new ExtendedWrapper<W>();
    F* fake = dynamic_cast<F*>(wrapper->inner());
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->getTLIObject(), static_cast<IObject*>(wrapper));
    // The wrapper's own class name is the implementation's, from the class table.
    EXPECT_EQ(wrapper->getClassName(), fake->getClassName());

    auto* source = new ExtendedWrapper<W>();
    zor_core_test::expectLevelServices<W>(wrapper, source, source->inner(), p_getter);
    source->release();
    wrapper->release();
  }
};

TEST_F(PictureWrapperTest, TheReadbackContextRunsItsLevelServicesOnItsCompanion) {
  expectWrapper<WReadbackContext, FakeReadbackContext>("getReadbackContextReserved");
}

TEST_F(PictureWrapperTest, TheSharedTextureRunsItsLevelServicesOnItsCompanion) {
  expectWrapper<WSharedTexture, FakeSharedTexture>("getSharedTextureReserved");
}

TEST_F(PictureWrapperTest, TheUnpackedFrameDataRunsItsLevelServicesOnItsCompanion) {
  expectWrapper<WUnpackedFrameData, FakeUnpackedFrameData>("getUnpackedFrameDataReserved");
}

TEST_F(PictureWrapperTest, ThePackedFrameDataRunsItsLevelServicesAndItsSerializationOnItsCompanion) {
  expectWrapper<WPackedFrameData, FakePackedFrameData>("getPackedFrameDataReserved");
}

TEST_F(PictureWrapperTest, TheFrameDecoderRunsItsLevelServicesOnItsCompanion) {
  expectWrapper<WFrameDecoder, FakeFrameDecoder>("getFrameDecoderReserved");
}

TEST_F(PictureWrapperTest, TheFrameDecoderContextRunsItsLevelServicesOnItsCompanion) {
  expectWrapper<WFrameDecoderContext, FakeFrameDecoderContext>("getFrameDecoderContextReserved");
}

TEST_F(PictureWrapperTest, TheFrameEncoderRunsItsLevelServicesOnItsCompanion) {
  expectWrapper<WFrameEncoder, FakeFrameEncoder>("getFrameEncoderReserved");
}

TEST_F(PictureWrapperTest, TheFrameEncoderContextRunsItsLevelServicesOnItsCompanion) {
  expectWrapper<WFrameEncoderContext, FakeFrameEncoderContext>("getFrameEncoderContextReserved");
}

TEST_F(PictureWrapperTest, TheDiffmapRunsItsLevelServicesAndItsSerializationOnItsCompanion) {
  expectWrapper<WDiffmap, FakeDiffmap>("getDiffmapReserved");
}

TEST_F(PictureWrapperTest, TheJpegFormatInfoRunsItsLevelServicesOnItsCompanion) {
  expectWrapper<WJpegFormatInfo, FakeJpegFormatInfo>("getJpegFormatInfoReserved");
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
  zor_addClassAllocators<ISharedTexture, FakeSharedTexture>(m_appData);
  auto* texture = new DeviceTexture();
  ISharedTexture* first = texture->inner();
  texture->initObjectInterface();
  EXPECT_EQ(texture->inner(), first);
  EXPECT_EQ(texture->getSharedHandle(), standIn<void>(0xD1CE));
  EXPECT_EQ(texture->getWidth(), zor_core_test::fakeResult<uint32_t>("getWidth()"));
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
  // A class registered by name and class GUID alone, its slot left empty, counts as missing: the
  // wrappers create through the slot only.
  EXPECT_EXIT(
      {
        m_appData->m_logStream = stderr;
        zor_addObjectAllocator<FakeSharedTexture>();
        new ExtendedWrapper<WSharedTexture>();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceSharedTexture != NULL\\)");
}

TEST_F(PictureWrapperTest, CopyingFromNoSourceEndsTheProcess) {
  zor_addClassAllocators<IFrameEncoder, FakeFrameEncoder>(m_appData);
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
