// The file streams over real files in a temporary directory: the open modes, files larger than
// one 256 KiB block read and written in one call and in parts, the read-write blocks whose
// untouched bytes survive a write, relative paths under the working directory, text and lines,
// and write failures reported by the count.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/stream/i_input_stream_file.h"
#include "zor_common/stream/i_io_stream_file.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/support/required_tool.h"
#include "zor_common/text/string.h"
#include "zor_core/stream/stream_test_support.h"

namespace zor_file_stream_test {

using zor::AccessEnum;
using zor::IFileStream;
using zor::IInputStreamFile;
using zor::IIOStreamFile;
using zor::IOutputStreamFile;
using zor::String;
using zor_stream_test::text;

constexpr uint64_t BLOCK = 262144;

// Bytes that differ from their neighbours and from one block to the next.
std::string pattern(size_t p_size) {
  std::string bytes(p_size, '\0');
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  }
  return bytes;
}

class FileStreamTest : public zor_stream_test::CoreStreamTest {
 protected:
  void SetUp() override {
    CoreStreamTest::SetUp();
    char templateName[] = "/tmp/zor_streams_XXXXXX";
    ASSERT_NE(mkdtemp(templateName), nullptr);
    m_directory = templateName;
  }
  void TearDown() override {
    const std::string command = "rm -rf '" + m_directory + "'";
    EXPECT_EQ(system(command.c_str()), 0);
    CoreStreamTest::TearDown();
  }

  std::string path(const std::string& p_name) const { return m_directory + "/" + p_name; }
  String zpath(const std::string& p_name) const { return String(path(p_name).c_str()); }

  void writeFile(const std::string& p_name, const std::string& p_bytes) const {
    std::ofstream(path(p_name), std::ios::binary) << p_bytes;
  }
  std::string readFile(const std::string& p_name) const {
    std::ifstream in(path(p_name), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }
  int64_t diskSize(const std::string& p_name) const {
    struct stat info;
    return stat(path(p_name).c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
  }

  std::string m_directory;
};

TEST_F(FileStreamTest, OpenModesNeedOrEmptyTheFile) {
  writeFile("kept.bin", "content");
  struct Case {
    const char* name;
    std::string file;
    AccessEnum access;
    bool_t truncate;
    bool opened;
    uint64_t size;
  };
  const std::vector<Case> cases = {
      {"read an existing file", "kept.bin", AccessEnum::ZOR_ACCESS_READ, FALSE, true, 7},
      {"read a missing file", "missing.bin", AccessEnum::ZOR_ACCESS_READ, TRUE, false, 0},
      {"read and write an existing file", "kept.bin", AccessEnum::ZOR_ACCESS_READ_WRITE, FALSE, true, 7},
      {"read and write a missing file", "missing.bin", AccessEnum::ZOR_ACCESS_READ_WRITE, FALSE, false, 0},
      {"read and write, emptied", "created.bin", AccessEnum::ZOR_ACCESS_READ_WRITE, TRUE, true, 0},
      {"write", "written.bin", AccessEnum::ZOR_ACCESS_WRITE, FALSE, true, 0},
      {"no such mode", "kept.bin", static_cast<AccessEnum>(3), FALSE, false, 0},
  };
  for (const Case& c : cases) {
    IFileStream* stream = zor_createObject<IFileStream>();
    EXPECT_EQ(stream->open(zpath(c.file), c.access, c.truncate), c.opened ? TRUE : FALSE) << c.name;
    EXPECT_EQ(stream->getSize(), c.size) << c.name;
    EXPECT_EQ(stream->getAccess(), c.opened ? c.access : AccessEnum::ZOR_ACCESS_READ_WRITE) << c.name;
    if (c.opened) {
      EXPECT_FALSE(stream->open(zpath(c.file), c.access, c.truncate)) << c.name;
    }
    stream->release();
  }
  EXPECT_EQ(diskSize("created.bin"), 0);
  EXPECT_EQ(diskSize("missing.bin"), -1);
  EXPECT_EQ(readFile("kept.bin"), "content");

  // A closed stream is back in its first state and opens again.
  IFileStream* stream = zor_createObject<IFileStream>();
  ASSERT_TRUE(stream->open(zpath("kept.bin"), AccessEnum::ZOR_ACCESS_WRITE, FALSE));
  EXPECT_EQ(diskSize("kept.bin"), 0);
  stream->close();
  EXPECT_EQ(stream->getAccess(), AccessEnum::ZOR_ACCESS_READ_WRITE);
  EXPECT_EQ(stream->tell(), 0u);
  EXPECT_FALSE(stream->seek(0, 0));
  EXPECT_TRUE(stream->open(zpath("kept.bin"), AccessEnum::ZOR_ACCESS_READ, FALSE));
  EXPECT_EQ(text(stream->getClassName()), "FileStream");
  EXPECT_EQ(stream->getClassGUID(), ZOR_FILE_STREAM_CLASS_GUID);
  stream->release();
}

TEST_F(FileStreamTest, ReadsAFileLargerThanABlockWholeAndInParts) {
  const std::string content = pattern(BLOCK + 1);
  writeFile("big.bin", content);
  IInputStreamFile* input = zor_createObject<IInputStreamFile>();
  ASSERT_TRUE(input->open(zpath("big.bin")));
  EXPECT_EQ(input->getFileSize(), BLOCK + 1);
  std::string out(BLOCK + 10, '\0');
  EXPECT_EQ(input->readBytes(out.data(), 0), BLOCK + 1);
  EXPECT_EQ(out.substr(0, BLOCK + 1), content);
  EXPECT_EQ(input->readBytes(out.data(), 1), 0u);

  // Parts that cross the block boundary, a skip, and a seek back into the first block.
  ASSERT_TRUE(input->seek(BLOCK - 3, 0));
  EXPECT_EQ(input->readBytes(out.data(), 2), 2u);
  EXPECT_EQ(input->readBytes(nullptr, 1), 1u);
  EXPECT_EQ(input->readBytes(out.data(), 5), 1u);
  EXPECT_EQ(out[0], content[BLOCK]);
  ASSERT_TRUE(input->seek(10, 0));
  std::string collected;
  char chunk[1000];
  for (uint64_t got; (got = input->readBytes(chunk, sizeof(chunk))) != 0;) {
    collected.append(chunk, got);
  }
  EXPECT_EQ(collected, content.substr(10));
  EXPECT_FALSE(input->seek(-1, 0));
  EXPECT_EQ(input->tell(), BLOCK + 1);
  EXPECT_TRUE(input->seek(5, 2));
  EXPECT_EQ(input->tell(), BLOCK + 1);
  input->release();

  // A view whose file is missing keeps its file stream and is not opened again.
  IInputStreamFile* missing = zor_createObject<IInputStreamFile>();
  EXPECT_FALSE(missing->open(zpath("missing.bin")));
  EXPECT_FALSE(missing->open(zpath("big.bin")));
  EXPECT_EQ(missing->getFileSize(), 0u);
  missing->release();
}

TEST_F(FileStreamTest, AWriterWritesEachFullBlockAtOnceAndTheRestWhenReleased) {
  const std::string content = pattern(BLOCK + 10);
  IOutputStreamFile* output = zor_createObject<IOutputStreamFile>();
  ASSERT_TRUE(output->open(zpath("out.bin")));
  EXPECT_EQ(output->writeBytes(content.data(), BLOCK), BLOCK);
  EXPECT_EQ(diskSize("out.bin"), static_cast<int64_t>(BLOCK));
  IInputStreamFile* input = zor_createObject<IInputStreamFile>();
  ASSERT_TRUE(input->open(zpath("out.bin")));
  EXPECT_EQ(input->getFileSize(), BLOCK);
  input->release();

  EXPECT_EQ(output->writeBytes(content.data() + BLOCK, 10), 10u);
  // The position counts the bytes still in the buffer; a flush writes them and keeps it.
  EXPECT_EQ(output->tell(), BLOCK + 10);
  EXPECT_EQ(diskSize("out.bin"), static_cast<int64_t>(BLOCK));
  output->flush();
  EXPECT_EQ(output->tell(), BLOCK + 10);
  EXPECT_EQ(diskSize("out.bin"), static_cast<int64_t>(BLOCK + 10));
  EXPECT_TRUE(output->writeLine(String("tail")));
  output->release();
  EXPECT_EQ(readFile("out.bin"), content + "tail\n");

  // Many small writes come out in the order written across several blocks.
  output = zor_createObject<IOutputStreamFile>();
  ASSERT_TRUE(output->open(zpath("small.bin")));
  const std::string many = pattern(3 * BLOCK + 77);
  for (size_t at = 0; at < many.size(); at += 999) {
    const size_t part = many.size() - at < 999 ? many.size() - at : 999;
    ASSERT_EQ(output->writeBytes(many.data() + at, part), part);
    if (at % (50 * 999) == 0) {
      output->flush();
    }
  }
  output->release();
  EXPECT_EQ(readFile("small.bin"), many);
}

// The interface's flush and close answer nothing, so bytes that a full device refuses are logged.
TEST_F(FileStreamTest, BufferedBytesThatCannotBeWrittenAreLoggedByFlushAndClose) {
  const struct {
    bool m_close;
    const char* m_line;
  } cases[] = {{true,
                "WARN  core void zor::FileStreamLevel::release_This() - Unable to write the buffered bytes to the file "
                "before closing it"},
               {false, "WARN  core virtual void zor::FileStream::flush() - Unable to write the buffered bytes to the file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_line);
    IFileStream* stream = zor_createObject<IFileStream>();
    ASSERT_TRUE(stream->open(String("/dev/full"), AccessEnum::ZOR_ACCESS_WRITE, FALSE));
    EXPECT_EQ(stream->writeBytes("abc", 3), 3u);
    const std::string log = zor_core_test::captureStdout([&] {
      if (c.m_close) {
        stream->close();
      } else {
        stream->flush();
      }
    });
    EXPECT_TRUE(zor_core_test::contains(log, c.m_line)) << log;
    // Nothing is left buffered after the close; after the flush the release tries once more and
    // logs the close's line, which the logger would fold into a repeat had the close come next.
    zor_core_test::captureStdout([&] { stream->release(); });
  }
}

TEST_F(FileStreamTest, AWriterThatSeeksKeepsTheFileAndThePositionTogether) {
  IOutputStreamFile* output = zor_createObject<IOutputStreamFile>();
  ASSERT_TRUE(output->open(zpath("seek.bin")));
  EXPECT_EQ(output->writeBytes("abcdef", 6), 6u);
  EXPECT_TRUE(output->seek(2, 0));
  EXPECT_EQ(output->writeBytes("XY", 2), 2u);
  EXPECT_TRUE(output->seek(0, 2));
  EXPECT_EQ(output->tell(), 6u);
  EXPECT_EQ(output->writeBytes("g", 1), 1u);
  EXPECT_FALSE(output->seek(-8, 1));
  output->release();
  EXPECT_EQ(readFile("seek.bin"), "abXYefg");
}

TEST_F(FileStreamTest, ReadWriteBlocksKeepTheBytesAWriteLeavesAlone) {
  std::string expected = pattern(2 * BLOCK + 1000);
  writeFile("rw.bin", expected);
  IIOStreamFile* io = zor_createObject<IIOStreamFile>();
  ASSERT_TRUE(io->open(zpath("rw.bin"), FALSE));
  EXPECT_FALSE(io->open(zpath("rw.bin"), FALSE));
  // A write across the first block boundary, one inside the last, partial block, and one past
  // the end.
  ASSERT_TRUE(io->seek(BLOCK - 4, 0));
  EXPECT_EQ(io->writeBytes("XXXXXXXXXX", 10), 10u);
  expected.replace(BLOCK - 4, 10, "XXXXXXXXXX");
  ASSERT_TRUE(io->seek(2 * BLOCK + 500, 0));
  EXPECT_EQ(io->writeBytes("YYY", 3), 3u);
  expected.replace(2 * BLOCK + 500, 3, "YYY");
  ASSERT_TRUE(io->seek(0, 2));
  EXPECT_EQ(io->writeBytes("ZZ", 2), 2u);
  expected += "ZZ";
  // Reads see the writes before they reach the file, through the one shared position.
  ASSERT_TRUE(io->seek(BLOCK - 6, 0));
  char out[16] = {};
  EXPECT_EQ(io->readBytes(out, 14), 14u);
  EXPECT_EQ(std::string(out, 14), expected.substr(BLOCK - 6, 14));
  EXPECT_EQ(io->getOutputStream()->tell(), BLOCK + 8);
  ASSERT_TRUE(io->seek(-4, 2));
  EXPECT_EQ(io->readBytes(out, 0), 4u);
  EXPECT_EQ(std::string(out, 4), expected.substr(expected.size() - 4));
  io->release();
  EXPECT_EQ(readFile("rw.bin"), expected);
}

TEST_F(FileStreamTest, AnEmptiedReadWriteFileReadsWhatWasJustWritten) {
  IIOStreamFile* io = zor_createObject<IIOStreamFile>();
  EXPECT_FALSE(io->open(zpath("absent.bin"), FALSE));
  // A failed open keeps nothing, so the stream opens afterwards.
  ASSERT_TRUE(io->open(zpath("absent.bin"), TRUE));
  EXPECT_TRUE(io->writeLine(String("hello world")));
  EXPECT_TRUE(io->seek(6, 0));
  String line;
  EXPECT_TRUE(io->readLine(line));
  EXPECT_EQ(text(line), "world\n");
  // A whole block written in one call, then read back across its end.
  const std::string block = pattern(BLOCK + 5);
  EXPECT_EQ(io->writeBytes(block.data(), block.size()), block.size());
  ASSERT_TRUE(io->seek(12, 0));
  std::string out(block.size(), '\0');
  EXPECT_EQ(io->readBytes(out.data(), 0), block.size());
  EXPECT_EQ(out, block);
  io->release();
  EXPECT_EQ(readFile("absent.bin"), "hello world\n" + block);
}

TEST_F(FileStreamTest, RelativePathsAreTakenUnderTheWorkingDirectory) {
  ASSERT_EQ(mkdir(path("sub").c_str(), 0700), 0);
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
  ASSERT_EQ(chdir(m_directory.c_str()), 0);
  IOutputStreamFile* output = zor_createObject<IOutputStreamFile>();
  const bool_t opened = output->open(String("sub/relative.txt"));
  if (opened) {
    EXPECT_TRUE(output->writeString(String("here")));
  }
  output->release();
  IInputStreamFile* input = zor_createObject<IInputStreamFile>();
  const bool_t reopened = input->open(String("sub//relative.txt"));
  String content;
  if (reopened) {
    EXPECT_TRUE(input->readString(content, 0));
  }
  input->release();
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(reopened);
  EXPECT_EQ(text(content), "here");
  EXPECT_EQ(readFile("sub/relative.txt"), "here");
}

TEST_F(FileStreamTest, TextAndLinesAcrossTheBlockBoundary) {
  // A three-byte character that straddles the end of the first block, and a last line without
  // a newline.
  std::string content(BLOCK - 1, 'a');
  content += "\xE2\x82\xAC\nsecond\nlast";
  writeFile("text.txt", content);
  IInputStreamFile* input = zor_createObject<IInputStreamFile>();
  ASSERT_TRUE(input->open(zpath("text.txt")));
  ASSERT_TRUE(input->seek(BLOCK - 2, 0));
  String characters;
  EXPECT_TRUE(input->readString(characters, 2));
  EXPECT_EQ(text(characters), "a\xE2\x82\xAC");
  EXPECT_EQ(input->tell(), BLOCK + 2);
  std::vector<std::string> lines;
  for (String line; input->readLine(line); line = "") {
    lines.push_back(text(line));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"\n", "second\n", "last"}));
  EXPECT_FALSE(input->readString(characters, 1));
  input->release();

  IFileStream* writeOnly = zor_createObject<IFileStream>();
  ASSERT_TRUE(writeOnly->open(zpath("w.txt"), AccessEnum::ZOR_ACCESS_WRITE, FALSE));
  EXPECT_FALSE(writeOnly->readString(characters, 1));
  EXPECT_EQ(writeOnly->readBytes(nullptr, 0), 0u);
  EXPECT_FALSE(writeOnly->writeString(String("")));
  writeOnly->release();
}

TEST_F(FileStreamTest, AWriteThatDoesNotReachTheFileIsNotCounted) {
  // Every write to this device fails for want of space.
  IOutputStreamFile* output = zor_createObject<IOutputStreamFile>();
  if (!output->open(String("/dev/full"))) {
    output->release();
    ZOR_MISSING_TEST_TOOL("/dev/full", "the device cannot be opened");
  }
  const std::string block = pattern(BLOCK + 100);
  EXPECT_EQ(output->writeBytes(block.data(), 100), 100u);
  // The block that fills up fails: none of this call's bytes count, and the position stays.
  EXPECT_EQ(output->writeBytes(block.data(), BLOCK), 0u);
  EXPECT_EQ(output->tell(), 100u);
  output->release();
}

}  // namespace zor_file_stream_test
