// The clipboard and file families' messages: their keys in every format, the status that a peer's
// document without "status" reads as (never SUCCESS), the one-byte enumerations by name, the
// file-list document and its signature.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/containers/list.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_remote/messages/clipboard_remote_messages.h"
#include "zor_remote/messages/file_remote_messages.h"
#include "zor_remote/remote_test_support.h"

namespace zor_clipboard_file_messages_test {

using zor::ClipboardDataTypeEnum;
using zor::ClipboardFileDescriptor;
using zor::IObject;
using zor::List;
using zor::SendFileResponseStatusEnum;
using zor::String;
using zor_remote_test::documentOf;
using zor_remote_test::hexOf;
using zor_remote_test::loadAs;
using zor_remote_test::loadDocument;
using zor_remote_test::make;
using zor_remote_test::RemoteModuleReady;

// Cuts the file header off by searching for the first "fileObject". The cut falls after the
// opening bracket, so expected texts start with the bare word. Without a match the whole document
// comes back, and a failed comparison then shows everything that was written.
std::string objectOf(const std::string& p_document) {
  const size_t at = p_document.find("fileObject");
  return at == std::string::npos ? p_document : p_document.substr(at);
}

// Builds one descriptor for the file-list tests. The plain bool is turned into the library's TRUE
// or FALSE, and a caller that leaves p_source out gets an empty source path.
ClipboardFileDescriptor entry(const char* p_path, uint64_t p_size, bool p_directory, const char* p_source = "") {
  ClipboardFileDescriptor descriptor;
  descriptor.m_relativePath = String(p_path);
  descriptor.m_size = p_size;
  descriptor.m_directory = p_directory ? TRUE : FALSE;
  descriptor.m_sourcePath = String(p_source);
  return descriptor;
}

// The xml text is compared exactly, which fixes the order of the keys and the class GUID. The
// other formats are checked only by writing the message and reading it back, so a change of their
// byte layout that still reads back passes here.
TEST_F(RemoteModuleReady, AClipboardDataUpdateIsPinnedAndKeepsEveryFieldInEveryFormat) {
  auto* update = make<zor::IDataUpdateClipboardRemoteMessage>("DataUpdateClipboardRemoteMessage");
  ASSERT_NE(update, nullptr);
  update->setDataType(ClipboardDataTypeEnum::CUSTOM);
  update->setCustomDataFormat(String("text/html"));
  update->setCompressionFormat(String("zip"));
  // 4097 is 0x1001, so it needs more than one byte; a reader that kept just the low byte would
  // give 1.
  update->setUncompressedSize(4097);
  EXPECT_EQ(objectOf(documentOf(update, "xml")),
            "fileObject className=\"DataUpdateClipboardRemoteMessage\" "
            "classGUID=\"27296de4-b0c7-456f-888b-65bcb17c9fa2\" guid=\"\" dataType=\"CUSTOM\" "
            "customDataFormat=\"text/html\" compressionFormat=\"zip\" uncompressedSize=\"4097\" />");
  // Each pass writes the same message afresh and reads it into a new object, which the test owns
  // and releases. SCOPED_TRACE adds the format to a failure message, since the checks are the same
  // lines for the four formats.
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::IDataUpdateClipboardRemoteMessage>(documentOf(update, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getDataType(), ClipboardDataTypeEnum::CUSTOM);
    EXPECT_EQ(std::string(loaded->getCustomDataFormat().getData()), "text/html");
    EXPECT_EQ(std::string(loaded->getCompressionFormat().getData()), "zip");
    EXPECT_EQ(loaded->getUncompressedSize(), 4097u);
    loaded->release();
  }
  // Only the low byte of a type outside the table travels.
  update->setDataType(static_cast<ClipboardDataTypeEnum>(0x102));
  // zbf is used because it stores the number itself. The text formats write the type by name, and
  // 0x102 has no name in the table.
  auto* low = loadAs<zor::IDataUpdateClipboardRemoteMessage>(documentOf(update, "zbf"), "zbf");
  ASSERT_NE(low, nullptr);
  // 0x102 is 258, whose low byte is 2, and 2 is the number of IMAGE. The high byte 1 is lost on
  // the way, so an unknown wide value can come back as a known type.
  EXPECT_EQ(low->getDataType(), ClipboardDataTypeEnum::IMAGE);
  low->release();
  update->release();
}

// Covers four requests in one test: one that asks for a clipboard file, and the begin, data and
// end steps of a file transfer. Just the begin request has its xml text pinned; the others are
// checked by reading them back.
TEST_F(RemoteModuleReady, RequestsOfBothFamiliesKeepTheirKeysAndIdentifiers) {
  auto* fetch = make<zor::IFetchClipboardFileRequestRemoteMessage>("FetchClipboardFileRequestRemoteMessage");
  auto* begin = make<zor::IItemBeginFileRequestRemoteMessage>("ItemBeginFileRequestRemoteMessage");
  auto* update = make<zor::IDataUpdateFileRequestRemoteMessage>("DataUpdateFileRequestRemoteMessage");
  auto* end = make<zor::IItemEndFileRequestRemoteMessage>("ItemEndFileRequestRemoteMessage");
  // The four pointers are checked together before the first setter uses one, because ASSERT_TRUE
  // leaves the test at once on a null.
  ASSERT_TRUE(fetch != nullptr && begin != nullptr && update != nullptr && end != nullptr);
  // The literal holds a single backslash. It is expected back unchanged below, so the message must
  // not turn separators into slashes; the begin request keeps its forward slashes in the same way.
  fetch->setRelativePath(String("docs\\a.txt"));
  fetch->setDirectoryPath(String("/tmp/cache/1/"));
  fetch->setFileName(String("a.txt"));
  begin->setFileName(String("a/b/c.txt"));
  begin->setDirectoryPath(String("in"));
  begin->setDirectory(TRUE);
  // 8388609 is 8 MiB plus one byte, and the data request below carries exactly 8 MiB, 8388608. The
  // two differ just in the lowest bit, so a rounded or shortened size would show.
  begin->setFileSize(8388609);
  update->setUncompressedSize(8388608);
  // requestID was not set, yet it is written as 0 and stands before the message's own fields. An
  // identifier of 0 is thus visible in the document and is not left out as a default.
  EXPECT_EQ(objectOf(documentOf(begin, "xml")),
            "fileObject className=\"ItemBeginFileRequestRemoteMessage\" "
            "classGUID=\"d8e059dc-6042-47d6-8715-7ec830e0ecbd\" guid=\"\" requestID=\"0\" fileName=\"a/b/c.txt\" "
            "directoryPath=\"in\" directory=\"TRUE\" fileSize=\"8388609\" />");
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* f = loadAs<zor::IFetchClipboardFileRequestRemoteMessage>(documentOf(fetch, format), format);
    auto* b = loadAs<zor::IItemBeginFileRequestRemoteMessage>(documentOf(begin, format), format);
    auto* u = loadAs<zor::IDataUpdateFileRequestRemoteMessage>(documentOf(update, format), format);
    // No field of the end request was set, so the check is simply that such a message can be
    // written and read back as its own type.
    auto* e = loadAs<zor::IItemEndFileRequestRemoteMessage>(documentOf(end, format), format);
    ASSERT_TRUE(f != nullptr && b != nullptr && u != nullptr && e != nullptr);
    EXPECT_EQ(std::string(f->getRelativePath().getData()), "docs\\a.txt");
    EXPECT_EQ(std::string(f->getDirectoryPath().getData()), "/tmp/cache/1/");
    EXPECT_EQ(std::string(f->getFileName().getData()), "a.txt");
    EXPECT_EQ(std::string(b->getFileName().getData()), "a/b/c.txt");
    EXPECT_EQ(std::string(b->getDirectoryPath().getData()), "in");
    EXPECT_TRUE(b->isDirectory());
    EXPECT_EQ(b->getFileSize(), 8388609u);
    EXPECT_EQ(u->getUncompressedSize(), 8388608u);
    // The compression format was left unset on the data request. It has to come back as an empty
    // text, which is how uncompressed data can be told from a named format.
    EXPECT_EQ(u->getCompressionFormat().getLength(), 0u);
    // The four interfaces are different types, so they are gathered as IObject pointers for one
    // release loop. The loop comes after the null check above and would fail on a null pointer.
    for (IObject* one : std::vector<IObject*>{f, b, u, e}) {
      one->release();
    }
  }
  for (IObject* one : std::vector<IObject*>{fetch, begin, update, end}) {
    one->release();
  }
}

// Every response: its default, its status by name, and what a document without "status" reads.
struct ResponseCase {
  // The class name given to make(), also used as the trace text that tells which response failed.
  const char* m_typeName;
  // The status of a freshly made object. It is kept apart from the status read from a document
  // without one, because the two differ for three of the four responses.
  SendFileResponseStatusEnum m_initial;
  // Works on IObject so that one loop can handle four interfaces that are each reached by their
  // own cast.
  std::function<SendFileResponseStatusEnum(IObject*)> m_get;
  std::function<void(IObject*, SendFileResponseStatusEnum)> m_set;
};

// Builds a table row for interface I. The lambdas capture nothing and use the result of
// dynamic_cast without a check, so p_typeName must name a class that implements I; a wrong pair
// would dereference null.
template <typename I>
ResponseCase responseCase(const char* p_typeName, SendFileResponseStatusEnum p_initial) {
  return {p_typeName, p_initial, [](IObject* p_o) { return dynamic_cast<I*>(p_o)->getStatus(); },
          [](IObject* p_o, SendFileResponseStatusEnum p_s) { dynamic_cast<I*>(p_o)->setStatus(p_s); }};
}

// Separates two defaults that are easy to mix up. A new begin, data or end response starts at
// SUCCESS, but reading a document that lacks the status must give OTHER, or a peer that left it
// out would be taken to report success. The fetch response starts at OTHER in both cases.
TEST_F(RemoteModuleReady, AResponseWithoutItsStatusReadsOtherNeverSuccess) {
  const std::vector<ResponseCase> cases = {
      responseCase<zor::IFetchClipboardFileResponseRemoteMessage>("FetchClipboardFileResponseRemoteMessage",
                                                                  SendFileResponseStatusEnum::OTHER),
      responseCase<zor::IItemBeginFileResponseRemoteMessage>("ItemBeginFileResponseRemoteMessage",
                                                             SendFileResponseStatusEnum::SUCCESS),
      responseCase<zor::IDataUpdateFileResponseRemoteMessage>("DataUpdateFileResponseRemoteMessage",
                                                              SendFileResponseStatusEnum::SUCCESS),
      responseCase<zor::IItemEndFileResponseRemoteMessage>("ItemEndFileResponseRemoteMessage",
                                                           SendFileResponseStatusEnum::SUCCESS),
  };
  for (const ResponseCase& c : cases) {
    SCOPED_TRACE(c.m_typeName);
    IObject* response = make<IObject>(c.m_typeName);
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(c.m_get(response), c.m_initial);
    // DIRECTORY_NOT_FOUND differs from both starting values, SUCCESS and OTHER, so a status that
    // was not written or not read cannot pass by being equal to the default.
    c.m_set(response, SendFileResponseStatusEnum::DIRECTORY_NOT_FOUND);
    const std::string xml = documentOf(response, "xml");
    EXPECT_NE(xml.find(" status=\"DIRECTORY_NOT_FOUND\""), std::string::npos) << xml;
    // The status is read back from one binary and one text format; the xml text was searched just
    // above and is loaded again below without its status.
    for (const char* format : {"zbf", "json"}) {
      IObject* loaded = loadDocument(documentOf(response, format), format);
      ASSERT_NE(loaded, nullptr);
      EXPECT_EQ(c.m_get(loaded), SendFileResponseStatusEnum::DIRECTORY_NOT_FOUND) << format;
      loaded->release();
    }
    // The same document with the status left out.
    std::string stripped = xml;
    // Removes the attribute together with its leading space, which leaves the other attributes as
    // they were. The result is still a document that loads, with one key missing.
    stripped.erase(stripped.find(" status=\""), std::string(" status=\"DIRECTORY_NOT_FOUND\"").size());
    IObject* silent = loadDocument(stripped, "xml");
    ASSERT_NE(silent, nullptr) << stripped;
    // For the begin response the path is SUCCESS when made, DIRECTORY_NOT_FOUND when written and
    // OTHER once the key is gone. Reading must therefore set the status itself and cannot rely on
    // the value of a new object.
    EXPECT_EQ(c.m_get(silent), SendFileResponseStatusEnum::OTHER);
    silent->release();
    response->release();
  }
}

// The counterpart of the status test for the clipboard's data type: a missing key must not leave a
// type that looks usable.
TEST_F(RemoteModuleReady, AClipboardUpdateWithoutItsTypeReadsNone) {
  auto* written = make<zor::IDataUpdateClipboardRemoteMessage>("DataUpdateClipboardRemoteMessage");
  written->setDataType(ClipboardDataTypeEnum::IMAGE);
  written->setUncompressedSize(5);
  std::string document = documentOf(written, "xml");
  // The text is all that the rest of the test needs, so the writer can go now.
  written->release();
  const size_t at = document.find(" dataType=\"IMAGE\"");
  // The position must be valid before the erase below, because std::string::erase throws when it
  // is given npos.
  ASSERT_NE(at, std::string::npos);
  document.erase(at, std::string(" dataType=\"IMAGE\"").size());
  auto* update = loadAs<zor::IDataUpdateClipboardRemoteMessage>(document, "xml");
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->getDataType(), ClipboardDataTypeEnum::NONE);
  // The size was written as 5 and still arrives, so a missing type does not make the reader drop
  // the keys around it.
  EXPECT_EQ(update->getUncompressedSize(), 5u);
  update->release();
}

// The converters work in two directions chosen by the last argument: FALSE turns the number into a
// name and TRUE turns the name into a number. A value they do not hold gives FALSE and leaves the
// output argument untouched.
TEST(ClipboardFileEnums, TheNameTablesGoBothWaysAndRefuseWhatTheyDoNotHold) {
  const char* const statuses[] = {"SUCCESS",      "ACCESS_DENIED",   "DIRECTORY_NOT_FOUND", "CANNOT_WRITE",
                                  "OUT_OF_SPACE", "CANNOT_FINALIZE", "CANNOT_RENAME",       "OTHER"};
  // The position in the array is the number of the status, from SUCCESS at 0 to OTHER at 7.
  // Putting a new status in the middle would shift the numbers that the binary formats carry.
  for (uint8_t value = 0; value < 8; ++value) {
    String name;
    // The converter takes the number by reference, so it gets a copy and the loop counter stays
    // out of its reach.
    uint8_t v = value;
    ASSERT_TRUE(zor_convertSendFileResponseStatusEnum(name, v, FALSE));
    EXPECT_EQ(std::string(name.getData()), statuses[value]);
    // 99 is not a status, so the check passes only if the converter really wrote the number.
    // Status 3, for example, goes to CANNOT_WRITE and must come back as 3.
    uint8_t back = 99;
    ASSERT_TRUE(zor_convertSendFileResponseStatusEnum(name, back, TRUE));
    EXPECT_EQ(back, value);
  }
  String name("unchanged");
  // 8 is the first number past OTHER, which is 7, so this checks the edge of the table.
  uint8_t eight = 8;
  EXPECT_FALSE(zor_convertSendFileResponseStatusEnum(name, eight, FALSE));
  EXPECT_EQ(std::string(name.getData()), "unchanged");
  // Names are compared with their case, so "success" is not SUCCESS.
  String bogus("success");
  // Starts at 3 because 0 is SUCCESS: a refusal that reset the number to 0 would turn an unknown
  // name into a success.
  uint8_t kept = 3;
  EXPECT_FALSE(zor_convertSendFileResponseStatusEnum(bogus, kept, TRUE));
  EXPECT_EQ(kept, 3);
  String fileList("FILE_LIST");
  // Starts at 0, so the 4 expected for FILE_LIST must come from the table.
  uint8_t type = 0;
  EXPECT_TRUE(zor_convertClipboardDataTypeEnum(fileList, type, TRUE));
  EXPECT_EQ(type, 4);
}

// Follows a list through the writer, looks at the bytes, and reads them back into a list that is
// not empty. Both entries get a source path on purpose, to show that it stays out of the document
// and is empty after reading.
TEST_F(RemoteModuleReady, AFileListDocumentHoldsOneLowerCaseEntryOfDescriptorsAndNoSourcePath) {
  List<ClipboardFileDescriptor> files;
  files.pushBack(entry("docs", 0, true, "/home/u/docs"));
  files.pushBack(entry("docs/a.txt", 8388609, false, "/home/u/docs/a.txt"));
  zor::Array<unsigned char> document;
  ASSERT_TRUE(zor::zor_serializeClipboardFileList(files, document));
  // ZOR_WRITE_CLIPBOARD_FILE_LIST_SEEDS=<directory> writes the document there, the seed of the
  // file-list reader's fuzz target (fuzz/corpus/clipboard_file_list/ keeps it).
  if (const char* seeds = getenv("ZOR_WRITE_CLIPBOARD_FILE_LIST_SEEDS")) {
    // Binary mode keeps the bytes as they are. The stream is a temporary, so the file is closed at
    // the end of this statement.
    std::ofstream(std::string(seeds) + "/two_entries", std::ios::binary)
        .write(reinterpret_cast<const char*>(document.getData()), document.getSize());
  }
  // The length is passed because a binary document may hold zero bytes, at which a plain C string
  // would end.
  const std::string bytes(reinterpret_cast<const char*>(document.getData()), document.getSize());
  // zbf names travel in base64: the entry "clipboardfiledescriptor" of kind 253 whose items are
  // of kind 254, the structure "ClipboardFileDescriptor", then its keys in order.
  const size_t name = bytes.find("Y2xpcGJvYXJkZmlsZWRlc2NyaXB0b3I=");
  ASSERT_NE(name, std::string::npos);
  // The encoded name is 32 characters long: 23 letters make eight groups of three, the last one
  // padded, and each group becomes four characters. The bytes behind it include fd, which is 253,
  // and fe, which is 254.
  EXPECT_EQ(hexOf(bytes.substr(name + 32, 3)), "fd01fe");
  EXPECT_NE(bytes.find("Q2xpcGJvYXJkRmlsZURlc2NyaXB0b3I="), std::string::npos);
  const size_t path = bytes.find("cmVsYXRpdmVQYXRo");
  // Each search starts where the key before it was found, so a key that stands only earlier gives
  // npos. A failed search also makes the next one start at npos and fail, and the single check
  // below catches both cases.
  const size_t size = bytes.find("c2l6ZQ==", path);
  const size_t directory = bytes.find("ZGlyZWN0b3J5", size);
  EXPECT_TRUE(path != std::string::npos && size != std::string::npos && directory != std::string::npos);
  // Names travel in base64, so looking for the plain path alone would prove little; the next line
  // looks for an encoded form as well.
  EXPECT_EQ(bytes.find("/home/u"), std::string::npos);
  EXPECT_EQ(bytes.find("L2hvbWUvd"), std::string::npos);

  List<ClipboardFileDescriptor> read;
  // An entry left in the list shows that reading replaces the content. If it appended, the size
  // below would be 3 and not 2.
  read.pushBack(entry("stale", 1, false));
  ASSERT_TRUE(zor::zor_deserializeClipboardFileList(document.getData(), document.getSize(), read));
  ASSERT_EQ(read.getSize(), 2u);
  auto it = read.beginConst();
  EXPECT_EQ(std::string(it->m_relativePath.getData()), "docs");
  EXPECT_TRUE(it->m_directory);
  // The source path was set before writing and is empty now. Code that receives a list cannot
  // count on it.
  EXPECT_EQ(it->m_sourcePath.getLength(), 0u);
  ++it;
  EXPECT_EQ(std::string(it->m_relativePath.getData()), "docs/a.txt");
  EXPECT_EQ(it->m_size, 8388609u);
  EXPECT_FALSE(it->m_directory);

  // An empty list reads back empty; bytes that are no document are no file list and leave the
  // list as it was.
  List<ClipboardFileDescriptor> empty;
  // The array still holds the document with two entries, so the writer has to replace its content
  // for the next read to give an empty list.
  ASSERT_TRUE(zor::zor_serializeClipboardFileList(empty, document));
  ASSERT_TRUE(zor::zor_deserializeClipboardFileList(document.getData(), document.getSize(), read));
  // The list held two entries before this read. A valid empty document clears it, while the failed
  // read below must leave it alone, so the return value is what tells the two apart.
  EXPECT_TRUE(read.isEmpty());
  read.pushBack(entry("kept", 1, false));
  // 7 is the length of "garbage" without its closing zero.
  EXPECT_FALSE(zor::zor_deserializeClipboardFileList("garbage", 7, read));
  ASSERT_EQ(read.getSize(), 1u);
  EXPECT_EQ(std::string(read.beginConst()->m_relativePath.getData()), "kept");
}

// Each entry becomes a line of path, kind and size, parted by bars and closed by a line feed, with
// D for a directory and F for a file. The order of the list is kept, so the same entries in
// another order give another signature.
TEST(ClipboardFileListSignature, NamesEachEntryWithItsKindAndSizeInOrder) {
  List<ClipboardFileDescriptor> files;
  EXPECT_EQ(zor::zor_buildClipboardFileListSignature(files).getLength(), 0u);
  files.pushBack(entry("docs", 0, true));
  // The largest 64-bit unsigned number, 2 to the power of 64 minus 1. Formatting it as a signed
  // number would print -1.
  files.pushBack(entry("docs/a.txt", 18446744073709551615ull, false));
  EXPECT_EQ(std::string(zor::zor_buildClipboardFileListSignature(files).getData()),
            "docs|D|0\ndocs/a.txt|F|18446744073709551615\n");
}

}  // namespace zor_clipboard_file_messages_test
