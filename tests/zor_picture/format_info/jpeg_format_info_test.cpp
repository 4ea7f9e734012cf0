// The JPEG save options: created by name and by class GUID once the picture module is up, their
// defaults and class chain, copies, clones and clears that carry the native-format levels beneath
// them, the companion that an extending class runs through the wrapper, and the four data formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_jpeg_format_info.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/format_info/jpeg_format_info.h"
#include "zor_picture/picture_module.h"

namespace zor_jpeg_format_info_test {

using zor::IJpegFormatInfo;
using zor::IObject;
using zor::NativeFormatAccessTypeEnum;
using zor::String;

// Built from the stored length, not up to a terminator, so a wrong length or an embedded zero byte
// shows up in the comparison and gtest can print the value.
std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

// The base SetUp comes first because pictureInitialize works on the application data it provides.
// A failed assertion here stops the test body from running, so the tests can take the picture
// classes as registered.
class JpegFormatInfoTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::pictureInitialize(m_appData));
  }

  // Options with every field of every level away from its default.
  static IJpegFormatInfo* makeFilled() {
    // The caller owns the one reference and must release it. When a field is added to any level,
    // set it here to something other than its default and check it in both helpers below;
    // otherwise a copy or a read that drops it would go unnoticed.
    IJpegFormatInfo* info = new zor::JpegFormatInfo();
    info->setFormatName(String("jpg"));
    info->setAccessType(NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH);
    info->setFilePath(String("shots/a.jpg"));
    info->setReadOnly(TRUE);
    zor::Array<unsigned char> bytes;
    const unsigned char original[4] = {0xFF, 0xD8, 0xFF, 0xE0};
    bytes.pushBackRange(original, 4);
    info->setOriginalFile(bytes);
    info->setQuality(33);
    info->setProgressive(TRUE);
    return info;
  }

  // The assertion on null leaves only this helper, not the calling test. It lets callers pass a
  // dynamic_cast result straight in, but a caller that goes on to use the pointer still needs its
  // own check.
  static void expectFilled(const IJpegFormatInfo* p_info) {
    ASSERT_NE(p_info, nullptr);
    EXPECT_EQ(text(p_info->getFormatName()), "jpg");
    EXPECT_EQ(p_info->getAccessType(), NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH);
    EXPECT_EQ(text(p_info->getFilePath()), "shots/a.jpg");
    EXPECT_TRUE(p_info->isReadOnly());
    const zor::Array<unsigned char>& bytes = p_info->getOriginalFile();
    // Comparing whole vectors checks the number of bytes as well as their values.
    EXPECT_EQ(std::vector<unsigned char>(bytes.getData(), bytes.getData() + bytes.getSize()),
              (std::vector<unsigned char>{0xFF, 0xD8, 0xFF, 0xE0}));
    EXPECT_EQ(p_info->getQuality(), 33);
    EXPECT_TRUE(p_info->isProgressive());
  }

  // Used for fresh, cleared and reloaded options alike. The quality default is 80, not zero, so an
  // object whose memory was merely zeroed would fail here.
  static void expectDefaults(const IJpegFormatInfo* p_info) {
    ASSERT_NE(p_info, nullptr);
    EXPECT_EQ(text(p_info->getFormatName()), "");
    EXPECT_EQ(p_info->getAccessType(), NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA);
    EXPECT_EQ(text(p_info->getFilePath()), "");
    EXPECT_FALSE(p_info->isReadOnly());
    EXPECT_EQ(p_info->getOriginalFile().getSize(), 0u);
    EXPECT_EQ(p_info->getQuality(), 80);
    EXPECT_FALSE(p_info->isProgressive());
  }
};

// Both ways of creating the object must give the same result, so one loop puts the two through the
// same checks. The class chain is checked from the class itself up to the object root, with the
// image class as the counter-example that keeps a lookup answering TRUE to everything from
// passing.
TEST_F(JpegFormatInfoTest, IsCreatedByNameAndByClassGUIDWithItsDefaultsAndItsClassChain) {
  IObject* byName = zor_createObjectFromName(String("JpegFormatInfo"));
  IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ZOR_JPEG_FORMAT_INFO_CLASS_GUID, String());
  for (IObject* object : {byName, byGUID}) {
    IJpegFormatInfo* info = dynamic_cast<IJpegFormatInfo*>(object);
    ASSERT_NE(info, nullptr);
    expectDefaults(info);
    EXPECT_EQ(text(info->getClassName()), "JpegFormatInfo");
    EXPECT_TRUE(info->getClassGUID() == ZOR_JPEG_FORMAT_INFO_CLASS_GUID);
    EXPECT_EQ(text(info->getClassTemplateTypeName()), "");
    for (const zor::GUID_t* base : {&ZOR_JPEG_FORMAT_INFO_CLASS_GUID, &ZOR_NATIVE_FORMAT_INFO_CLASS_GUID,
                                    &ZOR_DATA_FORMAT_INFO_CLASS_GUID, &ZOR_OBJECT_CLASS_GUID}) {
      EXPECT_TRUE(info->findClassGUID(*base));
    }
    EXPECT_FALSE(info->findClassGUID(ZOR_IMAGE_CLASS_GUID));
    // Compares addresses: the lookup has to give back the very object that was created, not an
    // inner part of it.
    EXPECT_EQ(info->findInterfaceObjectByClassGUID(ZOR_JPEG_FORMAT_INFO_CLASS_GUID), object);
    // Lookups that start in the inner native-format object come back to the options.
    EXPECT_EQ(info->getTLIObject(), object);
    EXPECT_NE(info->getJpegFormatInfoReserved(), nullptr);
    // Any byte is kept as it is.
    for (uint8_t quality : {uint8_t{0}, uint8_t{101}, uint8_t{255}}) {
      info->setQuality(quality);
      EXPECT_EQ(info->getQuality(), quality);
    }
    object->release();
  }
}

// The order matters. The clone is taken first and the source changed afterwards; the untouched
// clone then serves as the source for the next copy, and is cleared only once nothing else reads
// from it.
TEST_F(JpegFormatInfoTest, CopiesClonesAndClearsCoverTheNativeFormatLevelsToo) {
  IJpegFormatInfo* filled = makeFilled();

  IJpegFormatInfo* clone = dynamic_cast<IJpegFormatInfo*>(filled->clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(text(clone->getClassName()), "JpegFormatInfo");
  expectFilled(clone);
  // A separate object: changing the source leaves the clone alone.
  filled->setQuality(90);
  filled->setFilePath(String("other.jpg"));
  EXPECT_EQ(clone->getQuality(), 33);
  EXPECT_EQ(text(clone->getFilePath()), "shots/a.jpg");

  // copy replaces every level of the destination; a copy onto itself changes nothing.
  IJpegFormatInfo* copied = new zor::JpegFormatInfo();
  // 5 is neither the default 80 nor the 33 of the source, so the check after the copy shows that a
  // value already set is overwritten.
  copied->setQuality(5);
  copied->copy(clone);
  expectFilled(copied);
  // A copy that cleared the destination before reading the source would lose the strings and the
  // four original bytes here, since both are the same object.
  copied->copyUnsafe(copied);
  expectFilled(copied);

  // A source of the base class only sets the base levels and keeps the JPEG options.
  zor::INativeFormatInfo* native = zor_createObject<zor::INativeFormatInfo>();
  // This source has no quality or progressive flag to offer, so the 33 and TRUE checked below can
  // only be left over from the earlier copy.
  native->setFilePath(String("plain.png"));
  copied->copy(native);
  EXPECT_EQ(text(copied->getFilePath()), "plain.png");
  EXPECT_EQ(copied->getQuality(), 33);
  EXPECT_TRUE(copied->isProgressive());
  native->release();

  // Clearing resets the values but does not give up the reference; the clone is still released at
  // the end.
  clone->clear();
  expectDefaults(clone);
  filled->release();
  clone->release();
  copied->release();
}

// A class of another module that extends the options through the wrapper: its level services run
// on the inner JpegFormatInfo's companion, base levels included.
class ExtendedJpegFormatInfo : public zor::WJpegFormatInfo {
 public:
  // Called from the constructor of the outermost class, where virtual calls already reach this
  // class's overrides. During the wrapper's own constructor they would not.
  ExtendedJpegFormatInfo() { initObjectInterface(); }
  IObject* clone() const override {
    ExtendedJpegFormatInfo* copy = new ExtendedJpegFormatInfo();
    // Called on the new object with this one as the source. The override is what keeps the
    // extending type through a clone, and the test's static_cast depends on it.
    copy->copy_Backwards(this);
    return copy;
  }
};

// Sets one value of the native-format level and two of the JPEG level, so the clone shows that
// both levels are carried. Resetting the clone then separates them: quality goes from 42 back to
// 80 while the format name stays "jpg".
TEST_F(JpegFormatInfoTest, AnExtendingClassRunsTheLevelsThroughTheCompanion) {
  ExtendedJpegFormatInfo* extended = new ExtendedJpegFormatInfo();
  extended->setFormatName(String("jpg"));
  extended->setQuality(42);
  extended->setProgressive(TRUE);
  EXPECT_TRUE(extended->findClassGUID(ZOR_NATIVE_FORMAT_INFO_CLASS_GUID));
  auto* copy = static_cast<ExtendedJpegFormatInfo*>(extended->clone());
  EXPECT_EQ(text(copy->getFormatName()), "jpg");
  EXPECT_EQ(copy->getQuality(), 42);
  EXPECT_TRUE(copy->isProgressive());
  // init_This acts on the JPEG level alone.
  copy->init_This();
  EXPECT_EQ(copy->getQuality(), 80);
  EXPECT_FALSE(copy->isProgressive());
  EXPECT_EQ(text(copy->getFormatName()), "jpg");
  extended->release();
  copy->release();
}

// Adds saving to and loading from memory. Bytes travel as std::string so that the text formats can
// be searched and edited, while the binary ones keep their zero bytes because the size is passed
// along.
class JpegFormatInfoFormats : public JpegFormatInfoTest {
 protected:
  // A failed save is recorded but does not stop the test; whatever bytes were produced are still
  // returned.
  static std::string save(IObject* p_object, const char* p_format) {
    zor::Array<unsigned char> bytes;
    EXPECT_TRUE(zor_saveToData(p_object, bytes, String(p_format), FALSE, String()));
    return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
  }
  // Returns null when the read fails; otherwise the caller owns the object and releases it.
  static IObject* load(const std::string& p_bytes, const char* p_format) {
    zor::Array<unsigned char> bytes;
    bytes.pushBackRange(reinterpret_cast<const unsigned char*>(p_bytes.data()), p_bytes.size());
    return zor_loadFromData(bytes, String(p_format), String());
  }
};

// Filled options show that each value is written and read. Default ones show that a reader leaves
// nothing odd behind when the values are empty, such as an original file of 0 bytes.
TEST_F(JpegFormatInfoFormats, EveryLevelRoundTripsInEachFormat) {
  IJpegFormatInfo* filled = makeFilled();
  IJpegFormatInfo* defaults = new zor::JpegFormatInfo();
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    IObject* loaded = load(save(filled, format), format);
    // dynamic_cast turns a null into a null, which the helper reports as a failure. The test
    // continues after that, hence the check before the release.
    expectFilled(dynamic_cast<IJpegFormatInfo*>(loaded));
    if (loaded != nullptr) {
      loaded->release();
    }
    loaded = load(save(defaults, format), format);
    expectDefaults(dynamic_cast<IJpegFormatInfo*>(loaded));
    if (loaded != nullptr) {
      loaded->release();
    }
  }
  filled->release();
  defaults->release();
}

// The two values follow the native-format attributes; the original bytes are the only composite.
TEST_F(JpegFormatInfoFormats, TheTextFormatsWriteTheOptionsAfterTheBaseLevelAttributes) {
  IJpegFormatInfo* filled = makeFilled();
  const std::string xml = save(filled, "xml");
  // The four original bytes 0xFF 0xD8 0xFF 0xE0 appear in decimal, two to a row. The text is
  // matched as a substring, so what comes before the object in the document is left open, but
  // attribute order, spacing and line breaks inside it are fixed.
  const std::string xmlObject =
      "<fileObject className=\"JpegFormatInfo\" classGUID=\"fe267a96-07a2-462b-acf1-14c62da4026b\" guid=\"\" "
      "formatName=\"jpg\" accessType=\"FILE_PATH\" filePath=\"shots/a.jpg\" readOnly=\"TRUE\" quality=\"33\" "
      "progressive=\"TRUE\">\n"
      "    <originalFile>\n"
      "        255 216 \n"
      "        255 224 \n"
      "    </originalFile>\n"
      "</fileObject>";
  EXPECT_NE(xml.find(xmlObject), std::string::npos) << xml;
  const std::string json = save(filled, "json");
  // Same order as in the XML, but the number and the booleans stand without quotes, and the rows
  // of the array are separated by commas.
  const std::string jsonObject =
      "\"fileObject\":{\"className\":\"JpegFormatInfo\", \"classGUID\":\"fe267a96-07a2-462b-acf1-14c62da4026b\", "
      "\"guid\":\"\", \"formatName\":\"jpg\", \"accessType\":\"FILE_PATH\", \"filePath\":\"shots/a.jpg\", "
      "\"readOnly\":TRUE, \"quality\":33, \"progressive\":TRUE, \n"
      "    \"originalFile\":[\n"
      "        255, 216, \n"
      "        255, 224\n"
      "    ]\n"
      "}";
  EXPECT_NE(json.find(jsonObject), std::string::npos) << json;
  filled->release();
}

// One edit of a saved document: the first occurrence of m_from is replaced by m_to, and m_name
// labels the case in a failure message.
struct BadValueCase {
  const char* m_name;
  std::string m_from;
  std::string m_to;
};

// A value that cannot be read (a text longer than any value) fails the whole read; a missing one
// keeps its default.
TEST_F(JpegFormatInfoFormats, AnUnreadableQualityOrProgressiveFailsTheRead) {
  IJpegFormatInfo* filled = makeFilled();
  const std::string xml = save(filled, "xml");
  // 64 digits is one more than the 63 bytes a value may have, as the expected log line says, so
  // this is the shortest text that the length limit refuses.
  const std::string tooLong(64, '1');
  const std::vector<BadValueCase> cases = {
      {"quality", "quality=\"33\"", "quality=\"" + tooLong + "\""},
      {"progressive", "progressive=\"TRUE\"", "progressive=\"" + tooLong + "\""},
  };
  for (const BadValueCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    std::string changed = xml;
    const size_t at = changed.find(c.m_from);
    // Without this stop, a change in the saved layout would pass npos to replace, which throws
    // instead of showing the XML.
    ASSERT_NE(at, std::string::npos) << xml;
    changed.replace(at, c.m_from.size(), c.m_to);
    // Reset for each case, so that a null afterwards comes from this read. The lambda stores the
    // result by reference because captureStdout hands back only the log.
    IObject* loaded = nullptr;
    const std::string log = zor_core_test::captureStdout([&] { loaded = load(changed, "xml"); });
    EXPECT_EQ(loaded, nullptr) << changed;
    EXPECT_TRUE(zor_core_test::contains(log, "Value text is too long (length: 64 bytes > 63 bytes)")) << log;
    if (loaded != nullptr) {
      loaded->release();
    }
  }
  std::string withoutOptions = xml;
  // The leading space belongs to the pattern, so removing an attribute leaves the neighbouring
  // ones separated by a single space. The file path is checked afterwards to show that they are
  // still read.
  for (const char* attribute : {" quality=\"33\"", " progressive=\"TRUE\""}) {
    const size_t at = withoutOptions.find(attribute);
    ASSERT_NE(at, std::string::npos) << xml;
    withoutOptions.erase(at, std::string(attribute).size());
  }
  IObject* loaded = load(withoutOptions, "xml");
  IJpegFormatInfo* read = dynamic_cast<IJpegFormatInfo*>(loaded);
  ASSERT_NE(read, nullptr) << withoutOptions;
  EXPECT_EQ(read->getQuality(), 80);
  EXPECT_FALSE(read->isProgressive());
  EXPECT_EQ(text(read->getFilePath()), "shots/a.jpg");
  loaded->release();
  filled->release();
}

}  // namespace zor_jpeg_format_info_test
