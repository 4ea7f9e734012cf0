// Deferred files and compressed objects through the data-file functions and the real formats: an
// object kept in a file of its own is written there and loaded back from it, within the trust
// rules of the loaders; an object with LZ4 or zip settings is stored compressed and comes back
// whole, carrying its settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "zor_common/object/i_compression_info.h"
#include "zor_common/object/i_lz4_compression_info.h"
#include "zor_common/object/i_zip_compression_info.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_core/serialization/data_file_support.h"

namespace zor_data_file_test {
namespace {

using zor::ICompressionInfo;
using zor::IObject;
using zor::String;
using zor_core_test::AllFieldsObject;
using zor_core_test::contains;

const char* const BINARY_FORMATS[] = {"raw", "zbf"};

class DataFilePlaceholdersTest : public DataFileFixture {
 protected:
  void SetUp() override {
    DataFileFixture::SetUp();
    m_original = AllFieldsObject::makeFilled();
    std::filesystem::create_directory(path("parts"));
  }
  void TearDown() override {
    m_original->release();
    DataFileFixture::TearDown();
  }

  AllFieldsObject* nested() { return m_original->fields().m_nested; }

  AllFieldsObject* loadRoot(const std::string& p_file, std::string* p_log = nullptr) {
    IObject* loaded = nullptr;
    const std::string log =
        captureLog([&] { loaded = zor_loadFromFile(String(p_file.c_str()), String(), String()); });
    if (p_log != nullptr) {
      *p_log = log;
    }
    return asAllFields(loaded);
  }

  AllFieldsObject* m_original = nullptr;
};

TEST_F(DataFilePlaceholdersTest, ADeferredObjectIsSavedToItsOwnFileAndLoadedBackFromIt) {
  for (const char* format : BINARY_FORMATS) {
    SCOPED_TRACE(format);
    const std::string deferred = std::string("parts/nested.") + format;
    nested()->setDeferredFile(String(deferred.c_str()));
    const std::string root = path(std::string("root.") + format);
    ASSERT_TRUE(zor_saveToFile(m_original, String(root.c_str()), String(), TRUE, String()));
    // The nested object's own file holds it in full, as a save of it alone would.
    nested()->setDeferredFile(String());
    zor::Array<unsigned char> alone;
    ASSERT_TRUE(zor_saveToData(nested(), alone, String(format), TRUE, String()));
    EXPECT_EQ(readFile(path(deferred)), toBytes(alone));
    nested()->setDeferredFile(String(deferred.c_str()));
    // The object was given its path back.
    ASSERT_NE(nested()->getDeferredFile(), nullptr);

    AllFieldsObject* loaded = loadRoot(root);
    ASSERT_NE(loaded, nullptr);
    AllFieldsObject* loadedNested = loaded->fields().m_nested;
    ASSERT_NE(loadedNested, nullptr);
    EXPECT_EQ(loadedNested->findDifferences(*nested()), std::vector<std::string>());
    ASSERT_NE(loadedNested->getDeferredFile(), nullptr);
    EXPECT_EQ(std::string(loadedNested->getDeferredFile()->getData()), deferred);
    EXPECT_FALSE(loadedNested->isDeferredFileReadOnly());
    // Saving what was loaded writes the same placeholder again.
    zor::Array<unsigned char> first;
    zor::Array<unsigned char> again;
    ASSERT_TRUE(zor_saveToData(m_original, first, String(format), FALSE, String()));
    ASSERT_TRUE(zor_saveToData(loaded, again, String(format), FALSE, String()));
    EXPECT_EQ(toBytes(again), toBytes(first));
    loaded->release();
  }
}

TEST_F(DataFilePlaceholdersTest, ADeferredFileIsRewrittenOnlyWhenAskedAndNotReadOnly) {
  nested()->setDeferredFile(String("parts/nested.zbf"));
  const Bytes sentinel = {'k', 'e', 'e', 'p'};
  struct SaveCase {
    const char* m_name;
    zor::bool_t m_saveDeferredFiles;
    zor::bool_t m_readOnly;
    bool m_rewritten;
  };
  const SaveCase cases[] = {
      {"not asked", FALSE, FALSE, false},
      {"read-only", TRUE, TRUE, false},
      {"asked", TRUE, FALSE, true},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    writeFile(path("parts/nested.zbf"), sentinel);
    nested()->setDeferredFileReadOnly(c.m_readOnly);
    ASSERT_TRUE(zor_saveToFile(m_original, String(path("root.zbf").c_str()), String(), c.m_saveDeferredFiles,
                               String()));
    EXPECT_EQ(readFile(path("parts/nested.zbf")) != sentinel, c.m_rewritten);
  }
  // The read-only flag travels with the placeholder.
  nested()->setDeferredFileReadOnly(TRUE);
  ASSERT_TRUE(zor_saveToFile(m_original, String(path("root.zbf").c_str()), String(), FALSE, String()));
  AllFieldsObject* loaded = loadRoot(path("root.zbf"));
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(loaded->fields().m_nested, nullptr);
  EXPECT_TRUE(loaded->fields().m_nested->isDeferredFileReadOnly());
  loaded->release();
}

// Only a relative path below the document is followed; the document fails otherwise.
TEST_F(DataFilePlaceholdersTest, ADeferredPathOutsideTheDocumentsDirectoryIsRefused) {
  std::filesystem::create_directory(path("docs"));
  struct PathCase {
    std::string m_deferred;
    std::string m_message;
  };
  const PathCase cases[] = {
      {"../outside.zbf", "only relative paths below the document are accepted"},
      {"sub/../../outside.zbf", "only relative paths below the document are accepted"},
      {path("absolute.zbf"), "only relative paths below the document are accepted"},
      {"missing.zbf", "Unable to open file: " + path("docs/missing.zbf") + " for reading"},
  };
  std::filesystem::create_directory(path("docs/sub"));
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.m_deferred);
    nested()->setDeferredFile(String(c.m_deferred.c_str()));
    ASSERT_TRUE(zor_saveToFile(m_original, String(path("docs/root.zbf").c_str()), String(), FALSE, String()));
    std::string log;
    EXPECT_EQ(loadRoot(path("docs/root.zbf"), &log), nullptr);
    EXPECT_TRUE(contains(log, c.m_message)) << log;
    EXPECT_TRUE(contains(log, "The object cannot be deserialized from loaded data: bad data format")) << log;
  }
}

struct CompressionCase {
  const char* m_format;
  const char* m_compressor;
};

ICompressionInfo* makeSettings(const char* p_compressor) {
  ICompressionInfo* settings = nullptr;
  if (std::string(p_compressor) == "lz4") {
    settings = zor_createObject<zor::ILz4CompressionInfo>();
  } else {
    settings = zor_createObject<zor::IZipCompressionInfo>();
  }
  settings->setFormatName(String(p_compressor));
  return settings;
}

TEST_F(DataFilePlaceholdersTest, ACompressedObjectIsStoredCompressedAndLoadsBackWithItsSettings) {
  const CompressionCase cases[] = {{"raw", "lz4"}, {"raw", "zip"}, {"zbf", "lz4"}, {"zbf", "zip"}};
  // Repetitive enough that the stored document shrinks to a fraction of its plain size.
  m_original->fields().m_string = String(std::string(20000, 'r').c_str());
  for (const CompressionCase& c : cases) {
    SCOPED_TRACE(std::string(c.m_format) + " " + c.m_compressor);
    zor::Array<unsigned char> plain;
    ASSERT_TRUE(zor_saveToData(m_original, plain, String(c.m_format), FALSE, String()));
    ICompressionInfo* settings = makeSettings(c.m_compressor);
    m_original->setCompressionInfo(settings);
    const std::string file = path(std::string("compressed.") + c.m_format);
    ASSERT_TRUE(zor_saveToFile(m_original, String(file.c_str()), String(), FALSE, String()));
    // The object keeps its settings, which now know the size of the nested document.
    EXPECT_EQ(m_original->getCompressionInfo(FALSE), settings);
    EXPECT_EQ(settings->getDecompressSize(), plain.getSize());
    EXPECT_LT(readFile(file).size() * 4, plain.getSize());

    AllFieldsObject* loaded = loadRoot(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->findDifferences(*m_original), std::vector<std::string>());
    ICompressionInfo* loadedSettings = loaded->getCompressionInfo(FALSE);
    ASSERT_NE(loadedSettings, nullptr);
    EXPECT_EQ(std::string(loadedSettings->getFormatName().getData()), c.m_compressor);
    EXPECT_EQ(loadedSettings->getDecompressSize(), plain.getSize());
    loaded->release();
    m_original->setCompressionInfo(nullptr);
    settings->release();
  }
}

// A nested object compressed inside the document, and one of its own nested objects kept in a
// deferred file inside that: both placeholders are followed from the one trusted load.
TEST_F(DataFilePlaceholdersTest, PlaceholdersNestInsideACompressedObject) {
  AllFieldsObject* inner = new AllFieldsObject();
  inner->fields().m_string = "inner";
  inner->setDeferredFile(String("parts/inner.zbf"));
  nested()->fields().m_nested = inner;
  ICompressionInfo* settings = makeSettings("lz4");
  nested()->setCompressionInfo(settings);
  ASSERT_TRUE(zor_saveToFile(m_original, String(path("root.zbf").c_str()), String(), TRUE, String()));
  EXPECT_TRUE(std::filesystem::exists(path("parts/inner.zbf")));
  AllFieldsObject* loaded = loadRoot(path("root.zbf"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->findDifferences(*m_original), std::vector<std::string>());
  ASSERT_NE(loaded->fields().m_nested, nullptr);
  EXPECT_NE(loaded->fields().m_nested->getCompressionInfo(FALSE), nullptr);
  ASSERT_NE(loaded->fields().m_nested->fields().m_nested, nullptr);
  EXPECT_NE(loaded->fields().m_nested->fields().m_nested->getDeferredFile(), nullptr);
  loaded->release();
  settings->release();
}

}  // namespace
}  // namespace zor_data_file_test
