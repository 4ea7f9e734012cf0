// The picture module's initialisation: the version rule, the classes by name and by class GUID,
// the data-file extensions, the image codecs (and no "gif"), and the converters reached through
// the common module's stubs, with and without the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_palette.h"
#include "zor_common/picture/i_readback_context.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_core/class_rows.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/picture_functions.h"
#include "zor_common/application/version.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/picture_module.h"
#include "zor_picture/yuv/yuv_converters.h"

namespace zor_picture_module_test {

using zor::String;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class PictureModule : public zor_core_test::InstalledApplicationData {};

// Every class of the module's rows (all of them registered), so a class listed there and not
// registered fails here by name.
const zor_core_test::ClassRow PICTURE_CLASSES[] = {ZOR_CLASS_ROWS_WITH_GUID(ZOR_CLASS_GUID_ROWS_PICTURE)};

// Runs the core initialisation first and takes both registry sizes after it, so the differences
// count only what the picture module adds. Each class is then created twice, once by name and once
// by class GUID, which shows that both registries lead to a working allocator.
TEST_F(PictureModule, RegistersEveryClassOfItsGUIDListByNameAndByClassGUID) {
  ASSERT_TRUE(m_appData->coreInitialize());
  const size_t registeredByName = m_appData->m_objectAllocatorsByName.getSize();
  const size_t registeredByGUID = m_appData->m_objectAllocatorsByGUID.getSize();
  ASSERT_TRUE(zor::pictureInitialize(m_appData));
  // The classes of the list and no other.
  EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize() - registeredByName, std::size(PICTURE_CLASSES));
  EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize() - registeredByGUID, std::size(PICTURE_CLASSES));
  // The rows the module's interfaces and codecs stand on.
  EXPECT_STREQ(PICTURE_CLASSES[0].m_className, "Diffmap");
  // The indices are positions in the row list, so a row inserted or removed before one of them
  // shifts it and fails here.
  EXPECT_STREQ(PICTURE_CLASSES[3].m_className, "Image");
  EXPECT_STREQ(PICTURE_CLASSES[11].m_className, "FrameEncoderContext");
  EXPECT_STREQ(PICTURE_CLASSES[12].m_className, "JpegFrameDecoder");
  for (const zor_core_test::ClassRow& c : PICTURE_CLASSES) {
    // The trace adds the class name to failures in this pass, which is how a missing registration
    // is reported by name. The ASSERTs below end the test at the first such class.
    SCOPED_TRACE(c.m_className);
    zor::IObject* byName = zor_createObjectFromName(String(c.m_className));
    zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(*c.m_guid, String());
    ASSERT_NE(byName, nullptr) << "in the picture class-GUID list but not registered";
    ASSERT_NE(byGUID, nullptr) << "in the picture class-GUID list but not registered";
    // Each object is checked against the key that was not used to create it directly from the row:
    // the name lookup must give the right class name, and the GUID lookup the right GUID.
    EXPECT_EQ(std::string(byName->getClassName().getData()), c.m_className);
    EXPECT_TRUE(byGUID->getClassGUID() == *c.m_guid);
    byName->release();
    byGUID->release();
  }
}

// One interface's compile-time traits as plain run-time values, so that a single loop can go
// through interfaces of different types.
struct InterfaceCase {
  const char* m_name;
  zor::IObject* (*m_create)();
  uint32_t m_slot;
  const zor::GUID_t* m_classGUID;
};

// The result converts to the common base pointer, so every instantiation has the same signature
// and fits the m_create pointer.
template <typename I>
zor::IObject* createThroughSlot() {
  return zor_createObject<I>();
}

// Reads the expected name, slot and class GUID from the interface's own traits; the test compares
// them with what the created object reports.
template <typename I>
InterfaceCase interfaceCase() {
  return InterfaceCase{zor::InterfaceTraits<I>::getFamily(), &createThroughSlot<I>, zor::InterfaceSlot<I>::SLOT,
                       &zor::InterfaceTraits<I>::getClassGUID()};
}

// The cases are listed in slot order, and the loop relies on it: each interface must sit exactly
// one slot after the one before.
TEST_F(PictureModule, CreatesEachOfItsInterfacesFromItsSlotAfterTheConverters) {
  const InterfaceCase cases[] = {
      interfaceCase<zor::IDiffmap>(),           interfaceCase<zor::IPalette>(),
      interfaceCase<zor::IJpegFormatInfo>(),    interfaceCase<zor::IImage>(),
      interfaceCase<zor::IReadbackContext>(),   interfaceCase<zor::ISharedTexture>(),
      interfaceCase<zor::IUnpackedFrameData>(), interfaceCase<zor::IPackedFrameData>(),
      interfaceCase<zor::IFrameDecoder>(),      interfaceCase<zor::IFrameDecoderContext>(),
      interfaceCase<zor::IFrameEncoder>(),      interfaceCase<zor::IFrameEncoderContext>(),
  };
  // Before the module runs, its slots are empty and say so.
  std::string log = zor_core_test::captureStdout([&] { EXPECT_EQ(cases[3].m_create(), nullptr); });
  // cases[3] is the IImage row, hence Image in the message.
  EXPECT_NE(log.find("Object allocator of Image is NULL, its module is not initialized. Return NULL"),
            std::string::npos)
      << log;

  ASSERT_TRUE(zor::pictureInitialize(m_appData));
  // Slots 0 and 1 hold the two converters, RGB to YUV and YUV to RGB, so the first interface is
  // expected at slot 2.
  uint32_t expectedSlot = 2;
  for (const InterfaceCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    EXPECT_EQ(c.m_slot, expectedSlot++);
    zor::IObject* created = c.m_create();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(std::string(created->getClassName().getData()), c.m_name);
    EXPECT_TRUE(created->getClassGUID() == *c.m_classGUID);
    created->release();
  }
  // Twelve interfaces from slot 2 on take slots 2 to 13, which leaves the counter at 14. Equality
  // with SLOT_COUNT means that the table has no slot after them; an interface added to the table
  // needs a case here too.
  EXPECT_EQ(expectedSlot, zor::PictureModuleFunctionTable::SLOT_COUNT);
}

TEST_F(PictureModule, BindsTheDataFileExtensionsAndTheImageCodecsButNotGif) {
  ASSERT_TRUE(zor::pictureInitialize(m_appData));
  struct Extension {
    const char* m_extension;
    const char* m_format;
  };
  for (const Extension& e : {Extension{"zmg", "zbf"}, Extension{"rmg", "raw"}}) {
    auto found = m_appData->m_serializerFileFormats.findConst(String(e.m_extension));
    // Stops before the iterator is dereferenced if the extension was never bound.
    ASSERT_TRUE(found != m_appData->m_serializerFileFormats.endConst()) << e.m_extension;
    EXPECT_EQ(std::string(found->m_second.getData()), e.m_format);
  }
  // The size test keeps the begin iterator of an empty list from being dereferenced; an empty list
  // then compares as a null pointer and fails normally. Only the picture module has been
  // initialised here, so its function is expected first.
  EXPECT_EQ(m_appData->m_deinitializeFunctions.getSize() > 0 ? *m_appData->m_deinitializeFunctions.beginConst()
                                                            : nullptr,
            &zor::pictureDeinitialize);
  // A GIF picture (the smallest one) reaches no loader under "gif" or "GIF".
  const uint8_t gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 0, ';'};
  zor::Array<unsigned char> data;
  data.pushBackRange(gif, sizeof(gif));
  for (const char* name : {"gif", "GIF"}) {
    // Null is the expected answer: no object may come out of the data under either spelling.
    EXPECT_EQ(zor_importFromData(ZOR_IMAGE_CLASS_GUID, zor::VariableTypeEnum(0), data, String(name), nullptr), nullptr)
        << name;
  }
}

// Covers three starts in turn: a version differing only in its patch part, one with a higher minor
// part, and no application data at all. A refusal must return FALSE, log its reason and leave the
// module's classes unregistered.
TEST_F(PictureModule, RefusesAnotherMinorVersionAndAcceptsAnotherPatch) {
  const uint64_t own = zor_getFrameworkVersion();
  // Adding 1 stays inside the patch part as long as its low 16 bits are not already full; a carry
  // would change the minor part instead.
  m_appData->m_frameworkVersion = own + 1;  // the patch part is the lowest
  EXPECT_TRUE(zor::pictureInitialize(m_appData));

  // The accepted start above has already registered the classes. Renewing the application data by
  // hand gives the refused start an empty registry, without which the creation check below would
  // find the class. The fixture's own teardown then ends this second set.
  zor_core_test::InstalledApplicationData::TearDown();
  zor_core_test::InstalledApplicationData::SetUp();
  // The minor part begins at bit 16, so this adds 65536 and leaves the patch part as it was.
  m_appData->m_frameworkVersion = own + (uint64_t{1} << 16);
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(zor::pictureInitialize(m_appData)); });
  EXPECT_NE(log.find("is incompatible with module framework version"), std::string::npos) << log;
  EXPECT_NE(log.find("Cannot initialize component module: picture"), std::string::npos) << log;
  EXPECT_EQ(zor_createObjectFromName(String("QoiFrameEncoderContext")), nullptr);

  // Null data must be caught before the version is read from it, and it has a message of its own.
  const std::string missing = zor_core_test::captureStdout([&] { EXPECT_FALSE(zor::pictureInitialize(nullptr)); });
  EXPECT_NE(missing.find("Application data is NULL, cannot initialize component module: picture"), std::string::npos);
}

// A converter that answers as told and counts its calls, for the stubs to pass arguments to.
struct StubProbe {
  // The table stores plain function pointers, which carry no object, so the probe keeps its answer
  // and its records in static members.
  static inline int s_calls = 0;
  static inline zor::bool_t s_answer = FALSE;
  static inline uint32_t s_lastWidth = 0;
  static inline zor::ColorSpaceEnum s_lastColorSpace = zor::ColorSpaceEnum::NONE;
  static zor::bool_t toRGB(uint32_t p_width, uint32_t, const void*, const void*, const void*, uint32_t, uint32_t,
                           uint32_t, uint32_t, uint32_t, uint32_t, void*, uint32_t, uint32_t, zor::bool_t,
                           zor::PixelPlanesModelEnum, zor::ColorSpaceEnum p_colorSpace) {
    // Only the call count, the width and the colour space are recorded. The planes and the output
    // are never touched, so a test may pass sizes that its buffers do not match.
    ++s_calls;
    s_lastWidth = p_width;
    s_lastColorSpace = p_colorSpace;
    return s_answer;
  }
};

// Goes through the states a stub can meet, in order: a real converter, an empty entry, a replaced
// entry, a missing table, and no application data. Each step changes what the next one starts
// from, so the order matters.
TEST_F(PictureModule, StubsCallTheConvertersOfTheTableAndRefuseAnEmptyOrMissingOne) {
  ASSERT_TRUE(zor::pictureInitialize(m_appData));
  // 2 x 2 white RGB through the real converters and back.
  const uint8_t rgb[12] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  // A 2 x 2 I420 frame has four luma samples and one sample each of U and V.
  uint8_t y[4] = {};
  uint8_t u[1] = {};
  uint8_t v[1] = {};
  // The direct call supplies the reference, both its return value and its luma bytes, for the same
  // call through the stub.
  const zor::bool_t direct = zor::extern_convertRGBToYUV(2, 2, rgb, 3, 6, FALSE, y, u, v, 1, 1, 1, 2, 1, 1,
                                                         zor::PixelPlanesModelEnum::I420, zor::ColorSpaceEnum::BT_601);
  const std::vector<uint8_t> directY(y, y + 4);
  // Clearing the luma first means that matching bytes can only have been written by the stub's
  // call.
  std::fill(y, y + 4, 0);
  EXPECT_EQ(zor_picture_convertRGBToYUV(2, 2, rgb, 3, 6, FALSE, y, u, v, 1, 1, 1, 2, 1, 1,
                                        zor::PixelPlanesModelEnum::I420, zor::ColorSpaceEnum::BT_601),
            direct);
  EXPECT_EQ(std::vector<uint8_t>(y, y + 4), directY);

  // An empty first entry refuses RGB to YUV while the second entry still runs.
  zor_setModuleFunction<zor::convertRGBToYUV_FUNC>(m_appData->m_picture, 0, nullptr);
  // From here on, YUV to RGB calls reach the probe instead of the real converter.
  zor_setModuleFunction<zor::convertYUVToRGB_FUNC>(m_appData->m_picture, 1, &StubProbe::toRGB);
  std::string log = zor_core_test::captureStdout([&] {
    EXPECT_FALSE(zor_picture_convertRGBToYUV(2, 2, rgb, 3, 6, FALSE, y, u, v, 1, 1, 1, 2, 1, 1,
                                             zor::PixelPlanesModelEnum::I420, zor::ColorSpaceEnum::BT_601));
  });
  EXPECT_NE(log.find("Function pointer convertRGBToYUV is NULL, unable to execute. Return FALSE"), std::string::npos)
      << log;
  uint8_t out[12] = {};
  // Both answers are tried, because a stub that returned a fixed value would pass with only one.
  for (zor::bool_t answer : {TRUE, FALSE}) {
    StubProbe::s_answer = answer;
    // Width 7 differs from height 2, so swapped arguments would be noticed. A real converter would
    // need larger buffers for this width; the probe reads none.
    EXPECT_EQ(zor_picture_convertYUVToRGB(7, 2, y, u, v, 1, 1, 1, 2, 1, 1, out, 3, 6, FALSE,
                                          zor::PixelPlanesModelEnum::I420, zor::ColorSpaceEnum::BT_709),
              answer);
  }
  // One call for each answer. The same total is expected at the end, which shows that the refused
  // calls in between never reached the probe.
  EXPECT_EQ(StubProbe::s_calls, 2);
  EXPECT_EQ(StubProbe::s_lastWidth, 7u);
  EXPECT_EQ(StubProbe::s_lastColorSpace, zor::ColorSpaceEnum::BT_709);

  // Without the table, and without application data, both stubs refuse without touching the planes.
  zor::PictureModuleFunctionTable* table = m_appData->m_picture;
  // The table is only detached, with its address kept in a local, so it can be put back
  // afterwards.
  m_appData->m_picture = nullptr;
  log = zor_core_test::captureStdout([&] {
    EXPECT_FALSE(zor_picture_convertYUVToRGB(2, 2, y, u, v, 1, 1, 1, 2, 1, 1, out, 3, 6, FALSE,
                                             zor::PixelPlanesModelEnum::I420, zor::ColorSpaceEnum::BT_601));
  });
  EXPECT_NE(log.find("Picture function table is NULL"), std::string::npos) << log;
  // Must come before the application data is ended, so that the ending finds the table attached
  // again.
  m_appData->m_picture = table;
  // Uninstalling the application data ends it; the test ends with it.
  zor_setApplicationData(nullptr);
  // Clears the fixture's pointer, since the data it referred to has ended and must not be used
  // again.
  m_appData = nullptr;
  // A known pattern makes a write to the luma plane visible in the comparison below.
  std::fill(y, y + 4, 0x5a);
  EXPECT_FALSE(zor_picture_convertRGBToYUV(2, 2, rgb, 3, 6, FALSE, y, u, v, 1, 1, 1, 2, 1, 1,
                                           zor::PixelPlanesModelEnum::I420, zor::ColorSpaceEnum::BT_601));
  EXPECT_EQ(std::vector<uint8_t>(y, y + 4), std::vector<uint8_t>(4, 0x5a));
  EXPECT_EQ(StubProbe::s_calls, 2);
}

// The values 0 to 3 have names. 4 is the first one past them and 255 the largest that fits a byte;
// both must fall back to Unknown.
TEST(FrameLayerNames, EveryLayerHasItsLogNameAndOthersAreUnknown) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "None"}, {1, "SmallDynamic"}, {2, "LargeDynamic"}, {3, "QualityUpdate"}, {4, "Unknown"}, {255, "Unknown"}};
  for (const auto& c : cases) {
    EXPECT_EQ(zor_getFrameLayerTypeString(static_cast<zor::FrameLayerTypeEnum>(c.first)), c.second) << c.first;
  }
}

}  // namespace zor_picture_module_test
