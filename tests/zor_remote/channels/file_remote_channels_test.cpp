// The file channel: hostile items a peer may send are refused with their status and create or
// change nothing outside the receive directory; transfers between two joined viewer ends go in
// pieces of 8 MiB with one request in flight, end with the received bytes equal to the sent file,
// and report every failure once with its status and text.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/channels/file_channel_test_support.h"
#include "zor_remote/channels/file_remote_channels.h"
#include "zor_remote/remote_test_support.h"

namespace zor_file_channels_test {

using namespace zor;
using zor_file_test::exists;
using zor_file_test::FileChannelPair;
using zor_file_test::listDirectory;
using zor_file_test::LoopbackConnection;
using zor_file_test::readFile;
using zor_file_test::TemporaryDirectory;
using zor_file_test::waitFor;
using zor_file_test::writeFile;
using zor_remote_test::make;
using zor_remote_test::RemoteModuleReady;

TEST(ReceivedItemPath, JoinsOnlyPathsThatStayBelowTheDirectory) {
  struct Case {
    const char* m_directory;
    std::string m_name;
    bool m_allowEmpty;
    const char* m_expected;  // null: refused
  };
  const Case cases[] = {
      {"", "a.txt", false, "a.txt"},
      {"in", "a/b/c.txt", false, "in/a/b/c.txt"},
      {"in/", "c.txt", false, "in/c.txt"},
      {"", "", true, ""},
      {"", "", false, nullptr},
      {"", "../x", false, nullptr},
      {"", "/etc/x", false, nullptr},
      {"", "a/../../x", false, nullptr},
      {"", "a\\b", false, nullptr},
      {"", std::string("a\0b", 3), false, nullptr},
      {"", "./x", false, nullptr},
      {"", "a//b", false, nullptr},
      {"/", "x", false, nullptr},
      {"/etc", "x", false, nullptr},
      {"..", "x", false, nullptr},
      {"a/..", "x", false, nullptr},
      {"in//", "x", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m_directory) + " + " + c.m_name);
    String relative("unchanged");
    const bool_t resolved = zor_resolveReceivedItemPath(String(c.m_directory), String(c.m_name),
                                                        c.m_allowEmpty ? TRUE : FALSE, relative);
    if (c.m_expected == nullptr) {
      EXPECT_FALSE(resolved);
      EXPECT_EQ(relative.getLength(), 0u);
    } else {
      ASSERT_TRUE(resolved);
      EXPECT_EQ(std::string(relative.getData()), c.m_expected);
    }
  }
}

// A receiver over a receive directory "in" beside an "outside" directory that must stay as it is.
class FileItemReceiving : public RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    m_in = m_root.path() + "/in";
    m_outside = m_root.path() + "/outside";
    ASSERT_EQ(mkdir(m_in.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(m_outside.c_str(), 0755), 0);
    writeFile(m_outside + "/kept.txt", "outside");
    writeFile(m_in + "/exists.txt", "old");
    ASSERT_EQ(symlink(m_outside.c_str(), (m_in + "/link").c_str()), 0);
    ASSERT_EQ(symlink((m_outside + "/kept.txt").c_str(), (m_in + "/filelink").c_str()), 0);
  }

  SendFileResponseStatusEnum begin(const std::string& p_directory, const std::string& p_name, bool p_directoryItem,
                                   uint64_t p_size, const std::string& p_receiveDirectory) {
    auto* request = make<IItemBeginFileRequestRemoteMessage>("ItemBeginFileRequestRemoteMessage");
    request->setDirectoryPath(String(p_directory));
    request->setFileName(String(p_name));
    request->setDirectory(p_directoryItem ? TRUE : FALSE);
    request->setFileSize(p_size);
    const SendFileResponseStatusEnum status = m_receiver.beginItem(request, String(p_receiveDirectory));
    request->release();
    return status;
  }
  SendFileResponseStatusEnum update(const std::string& p_bytes) {
    auto* request = make<IDataUpdateFileRequestRemoteMessage>("DataUpdateFileRequestRemoteMessage");
    request->setUncompressedSize(static_cast<uint32_t>(p_bytes.size()));
    DataMessage* data = new DataMessage();
    data->setPayload(p_bytes.size(), p_bytes.data());
    const SendFileResponseStatusEnum status = m_receiver.updateItem(request, data);
    data->release();
    request->release();
    return status;
  }

  TemporaryDirectory m_root;
  std::string m_in;
  std::string m_outside;
  FileItemReceiver m_receiver;
};

TEST_F(FileItemReceiving, HostileItemsAreRefusedAndChangeNothingOutsideTheReceiveDirectory) {
  struct Case {
    const char* m_what;
    std::string m_directory;
    std::string m_name;
    bool m_directoryItem;
    bool m_receiveDirectory;
    SendFileResponseStatusEnum m_status;
  };
  const Case cases[] = {
      {"parent", "", "../x", false, true, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"absolute", "", "/etc/x", false, true, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"climbing", "", "a/../../x", false, true, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"backslash", "", "a\\b", false, true, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"nul", "", std::string("x\0y", 3), false, true, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"absolute directory", m_outside, "x", false, true, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"directory through a link", "link", "x", false, true, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"name through a link", "", "link/x", false, true, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"directory item through a link", "", "link/d", true, true, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"link as the file", "", "filelink", false, true, SendFileResponseStatusEnum::CANNOT_WRITE},
      {"existing file", "", "exists.txt", false, true, SendFileResponseStatusEnum::CANNOT_WRITE},
      {"no receive directory", "", "x", false, false, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"no receive directory, directory item", "", "d", true, false, SendFileResponseStatusEnum::ACCESS_DENIED},
      {"missing destination", "missing", "x", false, true, SendFileResponseStatusEnum::DIRECTORY_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_what);
    EXPECT_EQ(begin(c.m_directory, c.m_name, c.m_directoryItem, 3, c.m_receiveDirectory ? m_in : ""), c.m_status);
    // Nothing open: the data that would follow is refused.
    EXPECT_EQ(update("abc"), SendFileResponseStatusEnum::OTHER);
    EXPECT_EQ(m_receiver.endItem(), SendFileResponseStatusEnum::OTHER);
  }
  EXPECT_EQ(listDirectory(m_outside), std::vector<std::string>{"kept.txt"});
  EXPECT_EQ(readFile(m_outside + "/kept.txt"), "outside");
  EXPECT_EQ(listDirectory(m_in), (std::vector<std::string>{"exists.txt", "filelink", "link"}));
  EXPECT_EQ(readFile(m_in + "/exists.txt"), "old");
}

// The names in an item are the peer's: a line end or other control byte in one is shown escaped
// in every line that names it, which stays one line of the log.
TEST_F(FileItemReceiving, ThePeersNamesStayOnTheirLogLines) {
  writeFile(m_in + "/old\x1b.txt", "old");
  struct Case {
    const char* m_what;
    std::string m_directory;
    std::string m_name;
    bool m_receiveDirectory;
    SendFileResponseStatusEnum m_status;
    const char* m_refusal;
  };
  const Case cases[] = {
      {"a line feed in a climbing name", "", "../x\nWARN forged", true, SendFileResponseStatusEnum::ACCESS_DENIED,
       "Refused file item (dir:, file:../x\\nWARN forged): the path leaves the receive directory"},
      {"carriage return and bell without a receive directory", "d\r", "x\a", false,
       SendFileResponseStatusEnum::ACCESS_DENIED,
       "Refused file item (dir:d\\r, file:x\\x07): no receive directory is configured"},
      {"an escape in an existing name", "", "old\x1b.txt", true, SendFileResponseStatusEnum::CANNOT_WRITE,
       "Refused file item old\\x1b.txt: an entry of that name exists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_what);
    SendFileResponseStatusEnum status = SendFileResponseStatusEnum::SUCCESS;
    const std::string log = zor_core_test::captureStdout(
        [&] { status = begin(c.m_directory, c.m_name, false, 3, c.m_receiveDirectory ? m_in : ""); });
    EXPECT_EQ(status, c.m_status);
    EXPECT_TRUE(zor_core_test::contains(log, c.m_refusal)) << log;
    EXPECT_EQ(zor_core_test::unstampedLines(log), std::vector<std::string>()) << log;
  }
}

TEST_F(FileItemReceiving, AFileAppearsOnlyWhenItsLastByteArrivedAndAShortOneIsDeleted) {
  ASSERT_EQ(begin("", "a/b/c.txt", false, 6, m_in), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(update("abc"), SendFileResponseStatusEnum::SUCCESS);
  // Under a temporary name until the end.
  EXPECT_FALSE(exists(m_in + "/a/b/c.txt"));
  EXPECT_EQ(listDirectory(m_in + "/a/b").size(), 1u);
  EXPECT_EQ(update("def"), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(m_receiver.endItem(), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(readFile(m_in + "/a/b/c.txt"), "abcdef");
  EXPECT_EQ(listDirectory(m_in + "/a/b"), std::vector<std::string>{"c.txt"});
  struct stat status;
  ASSERT_EQ(stat((m_in + "/a").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777 & ~0022u, 0755u & ~0022u);

  // Short at its end: CANNOT_FINALIZE, and nothing left.
  ASSERT_EQ(begin("a", "short.txt", false, 10, m_in), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(update("12345"), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(m_receiver.endItem(), SendFileResponseStatusEnum::CANNOT_FINALIZE);
  // More than announced: refused at once.
  ASSERT_EQ(begin("a", "long.txt", false, 2, m_in), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(update("123"), SendFileResponseStatusEnum::CANNOT_WRITE);
  // Abandoned halfway: deleted.
  ASSERT_EQ(begin("a", "abandoned.txt", false, 10, m_in), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(update("12345"), SendFileResponseStatusEnum::SUCCESS);
  m_receiver.abandon();
  // Replaced by the next item: deleted too.
  ASSERT_EQ(begin("a", "replaced.txt", false, 10, m_in), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(update("12345"), SendFileResponseStatusEnum::SUCCESS);
  ASSERT_EQ(begin("", "d/e", true, 0, m_in), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(listDirectory(m_in + "/a"), std::vector<std::string>{"b"});
  EXPECT_TRUE(exists(m_in + "/d/e"));
}

TEST_F(FileItemReceiving, AnExpectedItemLandsInTheDirectoryThisSideChoseAndOnlyOnce) {
  ExpectedFileItem* item = new ExpectedFileItem(String(m_outside.c_str()), String("fetched.bin"));
  m_receiver.expect(item);
  // Another name in that directory is not what was asked for.
  EXPECT_EQ(begin(m_outside, "other.bin", false, 2, ""), SendFileResponseStatusEnum::ACCESS_DENIED);
  ASSERT_EQ(begin(m_outside + "/", "fetched.bin", false, 2, ""), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(update("ok"), SendFileResponseStatusEnum::SUCCESS);
  // The begin and each piece are progress.
  EXPECT_EQ(item->m_progress.get(), 2u);
  EXPECT_EQ(m_receiver.endItem(), SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(readFile(m_outside + "/fetched.bin"), "ok");
  EXPECT_EQ(item->m_completed.get(), 1u);
  // Consumed: a second item of that name is a peer's own and refused.
  EXPECT_EQ(begin(m_outside, "fetched.bin", false, 2, ""), SendFileResponseStatusEnum::ACCESS_DENIED);
  m_receiver.forget(item);
  item->release();
}

TEST_F(FileItemReceiving, APieceLargerThanEightMebibytesOrThatDoesNotUnpackIsRefused) {
  ASSERT_EQ(begin("", "big", false, 20000000, m_in), SendFileResponseStatusEnum::SUCCESS);
  auto* request = make<IDataUpdateFileRequestRemoteMessage>("DataUpdateFileRequestRemoteMessage");
  request->setCompressionFormat(String("zip"));
  request->setUncompressedSize(ZOR_FILE_TRANSFER_PIECE_SIZE + 1);
  DataMessage* data = new DataMessage();
  data->setPayload(4, "abcd");
  EXPECT_EQ(m_receiver.updateItem(request, data), SendFileResponseStatusEnum::OTHER);
  ASSERT_EQ(begin("", "damaged", false, 100, m_in), SendFileResponseStatusEnum::SUCCESS);
  request->setUncompressedSize(100);
  EXPECT_EQ(m_receiver.updateItem(request, data), SendFileResponseStatusEnum::OTHER);
  data->release();
  request->release();
  EXPECT_EQ(listDirectory(m_in), (std::vector<std::string>{"exists.txt", "filelink", "link"}));
}

// ---- Transfers between two joined ends ----

struct Outcome {
  std::mutex m_mutex;
  std::vector<SendFileResponseStatusEnum> m_statuses;
  std::vector<std::string> m_errors;
};
Outcome* g_outcome = nullptr;

void recordOutcome(IClientToServerRemoteConnection* p_connection, SendFileResponseStatusEnum p_status) {
  std::lock_guard<std::mutex> guard(g_outcome->m_mutex);
  g_outcome->m_statuses.push_back(p_status);
  g_outcome->m_errors.push_back(p_connection->getLastError().getData());
}

class FileTransfer : public RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    g_outcome = &m_outcome;
    m_pair = new FileChannelPair();
    m_in = m_root.path() + "/in";
    ASSERT_EQ(mkdir(m_in.c_str(), 0755), 0);
    m_pair->m_right->m_settings.m_file.m_receiveDirectory = String(m_in.c_str());
  }
  void TearDown() override {
    delete m_pair;
    g_outcome = nullptr;
    RemoteModuleReady::TearDown();
  }
  bool send(const std::string& p_source, const std::string& p_directory, const std::string& p_name) {
    return m_pair->m_left->sendFileAsync(String(p_source.c_str()), String(p_directory.c_str()),
                                         String(p_name.c_str()), &recordOutcome, nullptr) != 0;
  }
  bool finished() {
    std::lock_guard<std::mutex> guard(m_outcome.m_mutex);
    return !m_outcome.m_statuses.empty();
  }
  // The one outcome, once it came.
  std::pair<SendFileResponseStatusEnum, std::string> outcome() {
    EXPECT_TRUE(waitFor([this] { return finished(); }));
    // A second report would arrive right after the first.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard<std::mutex> guard(m_outcome.m_mutex);
    EXPECT_EQ(m_outcome.m_statuses.size(), 1u);
    if (m_outcome.m_statuses.empty()) {
      return {SendFileResponseStatusEnum::OTHER, "(none)"};
    }
    return {m_outcome.m_statuses[0], m_outcome.m_errors[0]};
  }
  // The requests that reached the receiving end, by kind.
  std::vector<std::string> requests() {
    std::vector<std::string> kinds;
    for (const std::string& name : m_pair->m_right->received()) {
      kinds.push_back(name == "ItemBeginFileRequestRemoteMessage"    ? "begin"
                      : name == "DataUpdateFileRequestRemoteMessage" ? "update"
                      : name == "ItemEndFileRequestRemoteMessage"    ? "end"
                                                                     : name);
    }
    return kinds;
  }

  Outcome m_outcome;
  TemporaryDirectory m_root;
  std::string m_in;
  FileChannelPair* m_pair = nullptr;
};

TEST_F(FileTransfer, OneByteMoreThanAPieceTravelsAsTwoPiecesAndArrivesWhole) {
  std::string content(ZOR_FILE_TRANSFER_PIECE_SIZE + 1, '\0');
  for (size_t i = 0; i < content.size(); ++i) {
    content[i] = static_cast<char>((i * 7919) >> 3);
  }
  const std::string source = m_root.path() + "/source.bin";
  writeFile(source, content);
  ASSERT_TRUE(send(source, "", "copy.bin"));
  const auto result = outcome();
  EXPECT_EQ(result.first, SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(result.second, "");
  EXPECT_EQ(requests(), (std::vector<std::string>{"begin", "update", "update", "end"}));
  EXPECT_TRUE(readFile(m_in + "/copy.bin") == content);
}

TEST_F(FileTransfer, AnEmptyFileSendsBeginAndEndAndADirectoryOneBegin) {
  const std::string source = m_root.path() + "/empty";
  writeFile(source, "");
  ASSERT_TRUE(send(source, "", "empty"));
  EXPECT_EQ(outcome().first, SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(requests(), (std::vector<std::string>{"begin", "end"}));
  EXPECT_TRUE(exists(m_in + "/empty"));
  EXPECT_EQ(readFile(m_in + "/empty"), "");

  m_outcome.m_statuses.clear();
  m_outcome.m_errors.clear();
  ASSERT_TRUE(send(m_root.path(), "", "x/y"));
  EXPECT_EQ(outcome().first, SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(requests(), (std::vector<std::string>{"begin", "end", "begin"}));
  struct stat status;
  ASSERT_EQ(stat((m_in + "/x/y").c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
}

TEST_F(FileTransfer, AMissingDestinationDirectoryEndsTheTransferWithItsStatus) {
  const std::string source = m_root.path() + "/a.txt";
  writeFile(source, "abc");
  ASSERT_TRUE(send(source, "missing", "a.txt"));
  const auto result = outcome();
  EXPECT_EQ(result.first, SendFileResponseStatusEnum::DIRECTORY_NOT_FOUND);
  EXPECT_EQ(result.second, "Remote begin file request failed with status:2");
  EXPECT_EQ(requests(), std::vector<std::string>{"begin"});
}

TEST_F(FileTransfer, ASilentPeerEndsTheTransferWithOtherAfterItsWait) {
  dynamic_cast<FileItemExpectations*>(m_pair->m_left->m_fileChannel)->setResponseTimeout(200);
  m_pair->m_right->m_deaf = true;
  const std::string source = m_root.path() + "/a.txt";
  writeFile(source, "abc");
  ASSERT_TRUE(send(source, "", "a.txt"));
  const auto result = outcome();
  EXPECT_EQ(result.first, SendFileResponseStatusEnum::OTHER);
  EXPECT_EQ(result.second, "Timeout while waiting for begin file response");
}

// The next piece is read while the one before is in flight; a piece that cannot be read (the
// source shrank after its size was announced) is reported only once the piece before it was
// answered, so a peer that stops answering still ends the transfer with its own failure.
TEST_F(FileTransfer, ASourceThatShrinksEndsAfterTheAnswerToThePieceBefore) {
  struct Case {
    bool m_peerStopsAnswering;
    const char* m_error;
  };
  const Case cases[] = {
      {false, "Unable to read the next block from the source file"},
      {true, "Timeout while waiting for update file response"},
  };
  // The peer handles each request after a delay long enough for the test to shrink the source
  // before the begin is answered, and well inside the sender's wait.
  dynamic_cast<FileItemExpectations*>(m_pair->m_left->m_fileChannel)->setResponseTimeout(3000);
  m_pair->m_right->m_handlingDelay = 1000;
  const std::string source = m_root.path() + "/source.bin";
  size_t before = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_error);
    m_outcome.m_statuses.clear();
    m_outcome.m_errors.clear();
    m_pair->m_right->m_deaf = false;
    writeFile(source, std::string(ZOR_FILE_TRANSFER_PIECE_SIZE + 1, 'z'));
    const std::string name = c.m_peerStopsAnswering ? "deaf.bin" : "shrunk.bin";
    ASSERT_TRUE(send(source, "", name));
    ASSERT_TRUE(waitFor([&] { return requests().size() == before + 1; }));
    // The begin waits in the peer's queue: what reaches it from now on is dropped.
    m_pair->m_right->m_deaf = c.m_peerStopsAnswering;
    ASSERT_EQ(truncate(source.c_str(), ZOR_FILE_TRANSFER_PIECE_SIZE), 0);
    const auto result = outcome();
    EXPECT_EQ(result.first, SendFileResponseStatusEnum::OTHER);
    EXPECT_EQ(result.second, c.m_error);
    const std::vector<std::string> kinds = requests();
    EXPECT_EQ(std::vector<std::string>(kinds.begin() + static_cast<std::ptrdiff_t>(before), kinds.end()),
              (std::vector<std::string>{"begin", "update"}));
    EXPECT_FALSE(exists(m_in + "/" + name));
    before = kinds.size();
  }
}

TEST_F(FileTransfer, LocalFailuresReachTheCallbackOnceWithTheirText) {
  struct Case {
    const char* m_source;
    bool m_sendFails;
    const char* m_error;
  };
  const std::string missing = m_root.path() + "/missing";
  const std::string present = m_root.path() + "/present";
  writeFile(present, "abc");
  const Case cases[] = {
      {missing.c_str(), false, "Source file not found:"},
      {present.c_str(), true, "Unable to send begin file request"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_error);
    m_outcome.m_statuses.clear();
    m_outcome.m_errors.clear();
    m_pair->m_left->m_sendFails = c.m_sendFails;
    ASSERT_TRUE(send(c.m_source, "", "x"));
    const auto result = outcome();
    EXPECT_EQ(result.first, SendFileResponseStatusEnum::OTHER);
    EXPECT_EQ(result.second.rfind(c.m_error, 0), 0u) << result.second;
  }
  // An empty source fails at once; a channel never started refuses without a call.
  m_outcome.m_statuses.clear();
  EXPECT_FALSE(send("", "", "x"));
  EXPECT_EQ(m_outcome.m_statuses, std::vector<SendFileResponseStatusEnum>{SendFileResponseStatusEnum::OTHER});
  EXPECT_EQ(std::string(m_pair->m_left->getLastError().getData()), "Cannot send an empty source filepath");
  auto* idle = make<IClientFileRemoteChannel>("ClientFileRemoteChannel");
  EXPECT_FALSE(idle->sendFileAsync(String(present.c_str()), String(), String("x"), &recordOutcome, nullptr));
  EXPECT_EQ(m_outcome.m_statuses.size(), 1u);
  idle->release();
}

TEST_F(RemoteModuleReady, TheServerEndRefusesWorkWithoutAConnection) {
  auto* channel = make<IServerFileRemoteChannel>("ServerFileRemoteChannel");
  ASSERT_NE(channel, nullptr);
  EXPECT_FALSE(channel->stop());
  auto* begin = make<IItemBeginFileRequestRemoteMessage>("ItemBeginFileRequestRemoteMessage");
  begin->setFileName(String("x"));
  begin->setFileSize(5);
  EXPECT_FALSE(channel->handleMessage(begin, nullptr));
  begin->release();
  channel->release();
}

}  // namespace zor_file_channels_test
