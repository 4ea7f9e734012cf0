// The programs: their class chains, types and clearing, the variables they store in every format
// (the name an attribute, text content a text, binary content a run of bytes), and every language
// class through the checks every registered class passes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/temporary_directory.h"
#include "zor_core/module_walks.h"
#include "zor_language/language_test_support.h"
#include "zor_language/programs/program.h"

namespace zor_program_test {

using namespace zor;
using zor_language_test::LanguageTest;

std::string documentOf(IObject* p_object, const char* p_format) { return zor_core_test::document(p_object, p_format); }

TEST_F(LanguageTest, AnExecutableTextProgramIsATextProgramAndAProgram) {
  ExecutableTextProgram* program = new ExecutableTextProgram();
  EXPECT_TRUE(program->findClassGUID(ZOR_EXECUTABLE_TEXT_PROGRAM_CLASS_GUID));
  EXPECT_TRUE(program->findClassGUID(ZOR_TEXT_PROGRAM_CLASS_GUID));
  EXPECT_TRUE(program->findClassGUID(ZOR_PROGRAM_CLASS_GUID));
  EXPECT_FALSE(program->findClassGUID(ZOR_BINARY_PROGRAM_CLASS_GUID));
  EXPECT_EQ(program->findInterfaceObjectByClassGUID(ZOR_TEXT_PROGRAM_CLASS_GUID), program);
  EXPECT_EQ(program->getType(), 0u);
  program->release();
}

TEST_F(LanguageTest, ClearingALeafEmptiesItAndResetsItsType) {
  ShaderTextProgram* program = new ShaderTextProgram();
  program->setName(String("blur"));
  program->setContent(String("void main() {}"));
  program->setType(static_cast<uint32_t>(ShaderTextProgramTypeEnum::HLSL));
  ShaderTextProgram* clone = static_cast<ShaderTextProgram*>(program->clone());
  EXPECT_EQ(std::string(clone->getContent().getData()), "void main() {}");
  EXPECT_EQ(clone->getType(), 1u);
  clone->release();
  program->clear();
  EXPECT_EQ(program->getName().getLength(), 0u);
  EXPECT_EQ(program->getContent().getLength(), 0u);
  EXPECT_EQ(program->getType(), 0u);
  program->release();
}

TEST_F(LanguageTest, TheTextFormatsStoreTheNameAsAnAttributeAndTheTypeByItsText) {
  ExecutableTextProgram* program = new ExecutableTextProgram();
  program->setName(String("main"));
  program->setContent(String("int x;"));
  const std::string xml = documentOf(program, "xml");
  EXPECT_NE(xml.find("name=\"main\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<content> \"int x;\" </content>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<type> ANSI_C </type>"), std::string::npos) << xml;
  const std::string json = documentOf(program, "json");
  EXPECT_NE(json.find("\"ANSI_C\""), std::string::npos) << json;

  // A type text the converter does not know fails the read.
  std::string unknown = xml;
  unknown.replace(unknown.find("ANSI_C"), 6, "FORTRAN");
  Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(unknown.data()), unknown.size());
  zor_core_test::captureStdout([&] {
    IObject* loaded = zor_loadFromData(data, String("xml"), String());
    EXPECT_EQ(loaded, nullptr);
    if (loaded != nullptr) {
      loaded->release();
    }
  });
  program->release();
}

// Code of any bytes, NUL and 0xFF among them, comes back byte for byte from every format, and
// the XML document stays a document an independent parser reads.
TEST_F(LanguageTest, BinaryContentRoundTripsInEveryFormat) {
  const char code[] = {'\x03', '\x02', '\x23', '\x07', '\x00', '\xff', '<', '&', '\x00'};
  ShaderBinaryProgram* program = new ShaderBinaryProgram();
  program->setName(String("vertex"));
  program->setContent(String::newFromBytes(code, sizeof(code)));
  ASSERT_EQ(program->getContent().getLength(), sizeof(code));
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(program, data, String(format), FALSE, String()));
    IObject* loaded = zor_loadFromData(data, String(format), String());
    ASSERT_NE(loaded, nullptr);
    IShaderBinaryProgram* back = dynamic_cast<IShaderBinaryProgram*>(loaded);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->getName().getData()), "vertex");
    EXPECT_EQ(std::string(back->getContent().getData(), back->getContent().getLength()),
              std::string(code, sizeof(code)));
    loaded->release();
  }
  // The document's object element, which stands after the file header.
  const std::string xml = documentOf(program, "xml");
  ASSERT_NE(xml.find("<fileObject"), std::string::npos) << xml;
  const zor_test::TemporaryDirectory directory;
  const std::string path = directory.path() + "/program.xml";
  std::ofstream(path, std::ios::binary) << xml.substr(xml.find("<fileObject"));
  EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0) << xml;
  program->release();
}

// The fillers of the language module's walks: the programs with a name, a content or a type.
zor_core_test::ModuleUnderTest languageUnderTest() {
  zor_core_test::ClassFillers fillers;
  for (const char* name : {"Program", "BinaryProgram", "TextProgram", "ExecutableBinaryProgram",
                           "ExecutableTextProgram", "ShaderBinaryProgram", "ShaderTextProgram"}) {
    fillers[name] = [](IObject* p_object) {
      IProgram* program = dynamic_cast<IProgram*>(p_object);
      program->setName(String("p"));
      program->setContent(String("c"));
    };
  }
  fillers["ShaderTextProgram"] = [](IObject* p_object) {
    IShaderTextProgram* program = dynamic_cast<IShaderTextProgram*>(p_object);
    program->setName(String("p"));
    program->setType(2);
  };
  return {{ZOR_TEST_START_MODULE(core)}, ZOR_TEST_START_MODULE(language), fillers, {}};
}

}  // namespace zor_program_test

// Every language wrapper forwards every operation of its chain, every language class passes the
// checks of every class, and the walks visit exactly the language rows (zor_core/module_walks.h).
ZOR_TEST_MODULE_WALKS(Language, ZOR_CLASS_GUID_ROWS_LANGUAGE, zor_program_test::languageUnderTest())
