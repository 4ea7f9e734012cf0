// The data-file functions over the real raw and zbf formats: the shared test object round-trips
// through byte arrays and real files inside the 32-byte container, file-format keys and
// extensions choose the format, and damaged or cut files are refused with their messages.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/records/file_format_header.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/serialization/data_file_support.h"

namespace zor_data_file_test {
namespace {

using zor::IObject;
using zor::String;
using zor_core_test::AllFieldsObject;
using zor_core_test::contains;

// Pairs a format key with the 16 bytes its saved container starts with. The key also serves as the
// extension of the files the tests write, as in doc.raw.
struct FormatCase {
  const char* m_format;
  // The container's identifier, byte for byte as the format GUID's text reads.
  Bytes m_identifier;
};

// The bytes are spelled out instead of taken from the GUID constants, so a changed constant fails
// the comparison instead of moving along with it. A new binary format joins the container, file,
// damage and cut tests by a row here.
const FormatCase FORMATS[] = {
    {"raw", {0x98, 0x88, 0x0c, 0xe6, 0x8e, 0x7d, 0x4d, 0x88, 0x89, 0xa8, 0x8a, 0x97, 0x99, 0x7c, 0x03, 0xb1}},
    {"zbf", {0xb1, 0x36, 0xdd, 0x6d, 0x3d, 0x1d, 0x45, 0xe6, 0x81, 0xab, 0x68, 0x97, 0xc1, 0x40, 0x73, 0x9b}},
};

// Reads 8 bytes from p_offset, least significant first. The range is not checked, so p_bytes must
// reach at least p_offset + 8.
uint64_t readLittleEndian64(const Bytes& p_bytes, size_t p_offset) {
  uint64_t value = 0;
  // Goes from the highest byte down, shifting what it has by 8 each time: 2c 01 followed by six
  // zeros gives 0x01, then 0x012c, which is 300. The index is signed so that the loop can end
  // below 0.
  for (int i = 7; i >= 0; --i) {
    value = (value << 8) | p_bytes[p_offset + i];
  }
  return value;
}

// What the format's serializer writes for the document on its own: the container's payload.
Bytes serializerOutput(AllFieldsObject* p_object, const char* p_format) {
  zor::ISerializer* serializer = zor_getSerializerFromFileFormat(p_format);
  EXPECT_NE(serializer, nullptr);
  EXPECT_TRUE(serializer->begin());
  zor::FileFormatHeader header;
  // The file header carries the format key inside the payload, so it must be the key the compared
  // save was given, or the bytes would differ.
  header.m_format = p_format;
  EXPECT_TRUE(serializer->writeHeaderAndObjectToFile(header, p_object));
  const uint8_t* data = serializer->getOutputData();
  // Copied while the serializer is still open, so the result does not depend on its buffer after
  // end() and release().
  Bytes bytes(data, data + serializer->getOutputDataSize());
  serializer->end();
  serializer->release();
  return bytes;
}

class DataFileRoundTripTest : public DataFileFixture {
 protected:
  void SetUp() override {
    // The base installs the application data and makes the temporary directory, so it runs before
    // anything here. TearDown goes the other way round.
    DataFileFixture::SetUp();
    // Two extensions of the zbf format, as a module maps its own.
    zor_addSerializerFileFormat(String("zgp"), String("zbf"));
    zor_addSerializerFileFormat(String("z2d"), String("zbf"));
    m_original = AllFieldsObject::makeFilled();
  }
  void TearDown() override {
    m_original->release();
    DataFileFixture::TearDown();
  }

  // Takes over p_loaded: asAllFields releases an object of another type, and a matching one is
  // released here, so the caller must not touch it afterwards. A null object fails the assertion,
  // which leaves this helper only, not the calling test.
  void expectEqualToOriginal(IObject* p_loaded) {
    AllFieldsObject* loaded = asAllFields(p_loaded);
    ASSERT_NE(loaded, nullptr);
    // Compared with an empty list instead of tested for emptiness, so a failure prints the
    // differences themselves.
    EXPECT_EQ(loaded->findDifferences(*m_original), std::vector<std::string>());
    loaded->release();
  }

  Bytes saveToData(const char* p_format) {
    zor::Array<unsigned char> data;
    // The base directory does not show in the bytes of this object: the tests compare this result
    // with saves made with an empty one.
    EXPECT_TRUE(zor_saveToData(m_original, data, String(p_format), FALSE, String(m_directory.c_str())));
    return toBytes(data);
  }

  // The load's result and its log lines.
  std::string loadFile(const std::string& p_path, const char* p_format, IObject** p_object) {
    // The pointer is overwritten by the load's result, so a caller may pass one whose object it
    // has already released.
    return captureLog([&] { *p_object = zor_loadFromFile(String(p_path.c_str()), String(p_format), String()); });
  }

  // Owned by the fixture from SetUp to TearDown; tests lend it to saves and never release it.
  AllFieldsObject* m_original = nullptr;
};

// The container has the identifier in bytes 0 to 15, the checksum from byte 16, the payload length
// in bytes 24 to 31 and the payload from byte 32.
TEST_F(DataFileRoundTripTest, TheObjectRoundTripsThroughDataInsideTheContainer) {
  for (const FormatCase& format : FORMATS) {
    SCOPED_TRACE(format.m_format);
    const Bytes data = saveToData(format.m_format);
    // Stops the test here on a short result, since the slices and the length read below would run
    // past its end.
    ASSERT_GT(data.size(), 32u);
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 16), format.m_identifier);
    // The stored length leaves the header out: a container of 300 bytes stores 268.
    EXPECT_EQ(readLittleEndian64(data, 24), data.size() - 32);
    EXPECT_EQ(Bytes(data.begin() + 32, data.end()), serializerOutput(m_original, format.m_format));
    expectEqualToOriginal(zor_loadFromData(toArray(data), String(format.m_format), String()));

    // Appended after what the array held, which stays in front.
    zor::Array<unsigned char> appended = toArray({1, 2, 3});
    ASSERT_TRUE(zor_saveToData(m_original, appended, String(format.m_format), FALSE, String()));
    // The container must be the same behind other bytes as alone, so its length and checksum may
    // not take in what the array held before.
    Bytes expected = {1, 2, 3};
    expected.insert(expected.end(), data.begin(), data.end());
    EXPECT_EQ(toBytes(appended), expected);

    // The checksum covers the payload: one flipped bit of it, or of the stored checksum, is seen.
    for (size_t offset : {size_t{16}, size_t{32}, data.size() - 1}) {
      // A fresh copy each time, so a single bit differs from the good container: in the first
      // checksum byte, the first payload byte, then the last payload byte.
      Bytes damaged = data;
      damaged[offset] ^= 0x01;
      IObject* object = nullptr;
      const std::string log =
          captureLog([&] { object = zor_loadFromData(toArray(damaged), String(format.m_format), String()); });
      EXPECT_EQ(object, nullptr) << offset;
      EXPECT_TRUE(contains(log, "Unable to deserialize data. Corrupted data")) << offset << log;
    }
  }
}

TEST_F(DataFileRoundTripTest, TheObjectRoundTripsThroughFilesByFormatAndByExtension) {
  for (const FormatCase& format : FORMATS) {
    SCOPED_TRACE(format.m_format);
    const std::string file = path(std::string("doc.") + format.m_format);
    ASSERT_TRUE(zor_saveToFile(m_original, String(file.c_str()), String(format.m_format), FALSE, String()));
    // The file holds exactly what a save to data gives.
    EXPECT_EQ(readFile(file), saveToData(format.m_format));
    IObject* loaded = nullptr;
    loadFile(file, format.m_format, &loaded);
    expectEqualToOriginal(loaded);
    // The extension chooses the format when none is given.
    loadFile(file, "", &loaded);
    expectEqualToOriginal(loaded);
  }
  // A relative path is taken below the base directory; the key comes from the extension.
  ASSERT_TRUE(zor_saveToFile(m_original, String("sub.zgp"), String(), FALSE, String(m_directory.c_str())));
  IObject* loaded = zor_loadFromFile(String("sub.zgp"), String(), String(m_directory.c_str()));
  expectEqualToOriginal(loaded);
  // The exact list also shows that sub.zgp landed in the base directory and that no save left a
  // temporary file.
  EXPECT_EQ(listDirectory(), (std::vector<std::string>{"doc.raw", "doc.zbf", "sub.zgp"}));
}

TEST_F(DataFileRoundTripTest, TheKeyAndTheFileHeaderMustAgree) {
  ASSERT_TRUE(zor_saveToFile(m_original, String(path("doc.zgp").c_str()), String(), FALSE, String()));
  ASSERT_TRUE(zor_saveToFile(m_original, String(path("doc.raw").c_str()), String(), FALSE, String()));
  // The copies keep the header of the file they came from. This one still says zgp inside while
  // its name asks for z2d, and as both extensions map to zbf, only the key can tell them apart.
  std::filesystem::copy_file(path("doc.zgp"), path("doc.z2d"));
  std::filesystem::copy_file(path("doc.zgp"), path("noextension"));
  std::filesystem::copy_file(path("doc.raw"), path("rawnoextension"));
  std::filesystem::create_directory(path("directory.zgp"));
  // Opened without waiting for a writer, then refused.
  ASSERT_EQ(mkfifo(path("pipe.zgp").c_str(), 0600), 0);
  struct KeyCase {
    const char* m_file;
    const char* m_format;
    // Empty when the file loads.
    std::string m_message;
  };
  // Three checks show in the messages. The requested key must have a deserializer, the container
  // must be of that deserializer's format, and the key in the file header must equal the requested
  // one. So doc.zgp read as raw fails on the container, but read as zbf it passes that and fails
  // on the header key. Without a key or an extension the file is read as zbf and no key is
  // compared: noextension loads, rawnoextension does not.
  const KeyCase cases[] = {
      {"doc.z2d", "", "The file format: zgp doesn't match the requested format: z2d"},
      {"doc.zgp", "zbf", "The file format: zgp doesn't match the requested format: zbf"},
      {"noextension", "", ""},
      {"doc.zgp", "raw", "Unable to deserialize raw format because file format is zbf"},
      {"doc.raw", "zgp", "Unable to deserialize zbf format because file format is raw"},
      {"rawnoextension", "", "Unable to deserialize zbf format because file format is raw"},
      {"doc.zgp", "nosuch", "Unable to find deserializer for format: nosuch"},
      {"missing.zgp", "", "Unable to open file: " + path("missing.zgp") + " for reading (No such file or directory)"},
      {"directory.zgp", "", "Unable to open file: " + path("directory.zgp") + " for reading (Is a directory)"},
      {"pipe.zgp", "", "Unable to open file: " + path("pipe.zgp") + " for reading (Not a regular file)"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.m_file) + " as \"" + c.m_format + "\"");
    IObject* loaded = nullptr;
    const std::string log = loadFile(path(c.m_file), c.m_format, &loaded);
    if (c.m_message.empty()) {
      expectEqualToOriginal(loaded);
    } else {
      EXPECT_EQ(loaded, nullptr);
      EXPECT_TRUE(contains(log, c.m_message)) << log;
    }
  }
}

TEST_F(DataFileRoundTripTest, DamagedAndCutFilesAreRefusedWithTheirMessages) {
  for (const FormatCase& format : FORMATS) {
    SCOPED_TRACE(format.m_format);
    const Bytes good = saveToData(format.m_format);
    const std::string prefix = "Unable to deserialize file: " + path("damaged") + ". ";
    struct DamageCase {
      const char* m_name;
      Bytes m_bytes;
      std::string m_message;
    };
    Bytes otherIdentifier = good;
    // Turns 0xe6 into 0x19 for raw and 0x6d into 0x92 for zbf, so the result is neither format's
    // identifier and the load cannot answer with the other format's name.
    otherIdentifier[3] ^= 0xff;
    Bytes flippedPayload = good;
    // Byte 40 is the ninth of the payload; the header keeps its old checksum and length.
    flippedPayload[40] ^= 0x40;
    Bytes zeroLength = good;
    // Clears the stored length only. The payload is still there, yet the file is refused like one
    // that ends after its header.
    memset(zeroLength.data() + 24, 0, 8);
    Bytes trailing = good;
    // These load, because the stored length and not the file's size says where the payload ends.
    trailing.insert(trailing.end(), {0xde, 0xad, 0xbe, 0xef});
    const DamageCase cases[] = {
        {"empty", {}, prefix + "Not enough data"},
        {"part of the identifier", Bytes(good.begin(), good.begin() + 10), prefix + "Not enough data"},
        {"identifier and 4 bytes", Bytes(good.begin(), good.begin() + 20), prefix + "Not enough data"},
        {"the header alone", Bytes(good.begin(), good.begin() + 32), prefix + "Not enough data"},
        {"a stored length of 0", zeroLength, prefix + "Not enough data"},
        {"another identifier", otherIdentifier, prefix + "Corrupted header identifier"},
        {"a changed payload byte", flippedPayload, prefix + "Corrupted data"},
        {"the payload cut short", Bytes(good.begin(), good.end() - 1), prefix + "Corrupted data"},
        {"bytes after the payload", trailing, ""},
    };
    for (const DamageCase& c : cases) {
      SCOPED_TRACE(c.m_name);
      // Every case reuses one path; writeFile truncates, so a short case keeps no tail of the
      // longer one before it.
      writeFile(path("damaged"), c.m_bytes);
      IObject* loaded = nullptr;
      // The name has no extension, so the format must be given: without it the raw cases would be
      // read as zbf.
      const std::string log = loadFile(path("damaged"), format.m_format, &loaded);
      if (c.m_message.empty()) {
        expectEqualToOriginal(loaded);
      } else {
        EXPECT_EQ(loaded, nullptr);
        EXPECT_TRUE(contains(log, c.m_message)) << log;
      }
    }
  }
}

// The container's checksum keeps a cut file from its reader; behind it, the format's reader must
// refuse every cut payload on its own, as the loader reads it, without a crash or an object.
TEST_F(DataFileRoundTripTest, EveryCutPayloadFailsTheFormatsReader) {
  for (const FormatCase& format : FORMATS) {
    SCOPED_TRACE(format.m_format);
    const Bytes payload = serializerOutput(m_original, format.m_format);
    // Starts at an empty payload and stops one byte before the full one, which would be read
    // successfully.
    for (size_t size = 0; size < payload.size(); ++size) {
      zor::IDeserializer* deserializer = zor_getDeserializerFromFileFormat(String(format.m_format));
      ASSERT_NE(deserializer, nullptr);
      zor::bool_t found = FALSE;
      IObject* object = nullptr;
      zor::bool_t read = FALSE;
      // The captured lines are dropped; the capture keeps the expected errors of every cut out of
      // the test's output.
      captureLog([&] {
        zor::FileFormatHeader header;
        // The steps run in the loader's order and stop at the first that fails. A step that
        // succeeds without finding its element counts as a failure too, hence the checks of found.
        read = deserializer->begin(payload.data(), size) && deserializer->readHeaderFromFile(found, header) &&
               found && deserializer->readSingleObject<IObject>(String("fileObject"), found, &object, String()) &&
               found;
        deserializer->end();
      });
      EXPECT_FALSE(read) << "cut at " << size;
      // An object handed out despite the cut belongs to the test, so it is released before the
      // next size.
      if (object != nullptr) {
        object->release();
      }
      deserializer->release();
    }
  }
}

// The zbf serializer's document of the shared object, header pass and body, read back by the zbf
// deserializer with the object templates alone.
TEST_F(DataFileRoundTripTest, TheZbfSerializerAndDeserializerRoundTripTheObjectDirectly) {
  zor::ISerializer* serializer = zor_getSerializerFromFileFormat(String("zbf"));
  zor::IDeserializer* deserializer = zor_getDeserializerFromFileFormat(String("zbf"));
  ASSERT_NE(serializer, nullptr);
  ASSERT_NE(deserializer, nullptr);
  ASSERT_TRUE(serializer->begin());
  ASSERT_TRUE(serializer->isHeaderRequired());
  // The header pass has to be finished before the body is written, and both passes get the same
  // name and object.
  ASSERT_TRUE(serializer->beginWriteHeader());
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(serializer->writeHeaderSingleObject(String("root"), m_original, flag));
  serializer->endWriteHeader();
  ASSERT_TRUE(serializer->writeSingleObject(String("root"), m_original));
  const uint8_t* output = serializer->getOutputData();
  const Bytes document(output, output + serializer->getOutputDataSize());
  serializer->end();

  // The document has neither container nor file header, so reading starts straight at the root
  // element, under the name it was written with.
  ASSERT_TRUE(deserializer->begin(document.data(), document.size()));
  zor::bool_t found = FALSE;
  AllFieldsObject* read = nullptr;
  ASSERT_TRUE(deserializer->readSingleObject<AllFieldsObject>(String("root"), found, &read, String()));
  ASSERT_TRUE(found);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->findDifferences(*m_original), std::vector<std::string>());
  // A null reference must come back as null, not as an empty object.
  EXPECT_EQ(read->fields().m_nullObject, nullptr);
  read->release();
  deserializer->end();
  serializer->release();
  deserializer->release();
}

}  // namespace
}  // namespace zor_data_file_test
