// Fetching a file of the peer's clipboard between two joined viewer-kind connections: the file
// lands where the fetching side chose, the refusals answer at once, one fetch is served per
// connection while another connection's proceeds, the wait lasts as long as pieces keep coming,
// and an answer after the time-out changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <mutex>
#include <string>
#include <vector>

#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_remote/channels/file_channel_test_support.h"
#include "zor_remote/channels/file_remote_channels.h"
#include "zor_remote/connections/clipboard_transfer.h"
#include "zor_remote/remote_test_support.h"

namespace zor_clipboard_fetch_test {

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

// The local files the serving side offers, by relative path.
std::mutex g_mutex;
std::string g_offered;
std::vector<std::pair<IClientToServerRemoteConnection*, SendFileResponseStatusEnum>> g_outcomes;
std::vector<std::string> g_errors;

bool_t lookUp(IClientToServerRemoteConnection*, const String& p_relativePath, String& p_localPath) {
  std::lock_guard<std::mutex> guard(g_mutex);
  if (std::string(p_relativePath.getData()) != "docs/a.bin") {
    return FALSE;
  }
  p_localPath = String(g_offered.c_str());
  return TRUE;
}

void fetched(IClientToServerRemoteConnection* p_connection, SendFileResponseStatusEnum p_status) {
  std::lock_guard<std::mutex> guard(g_mutex);
  g_outcomes.emplace_back(p_connection, p_status);
  g_errors.push_back(p_connection->getLastError().getData());
}

size_t outcomeCount() {
  std::lock_guard<std::mutex> guard(g_mutex);
  return g_outcomes.size();
}

// Left fetches from right; both have clipboard and file channels.
struct Pair {
  Pair() {
    for (LoopbackConnection* side : {m_files.m_left, m_files.m_right}) {
      side->m_clipboardChannel = zor_createObjectAs<IClientClipboardRemoteChannel>(String("ClientClipboardRemoteChannel"));
      EXPECT_TRUE(side->m_clipboardChannel->start(side));
    }
    m_files.m_right->m_onFilePath = &lookUp;
  }
  LoopbackConnection* left() { return m_files.m_left; }
  LoopbackConnection* right() { return m_files.m_right; }
  FileChannelPair m_files;
};

class ClipboardFetch : public RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    {
      std::lock_guard<std::mutex> guard(g_mutex);
      g_outcomes.clear();
      g_errors.clear();
      g_offered = m_root.path() + "/offered.bin";
    }
    m_cache = m_root.path() + "/cache";
    ASSERT_EQ(mkdir(m_cache.c_str(), 0700), 0);
  }

  bool fetch(LoopbackConnection* p_connection, const char* p_relativePath, const char* p_name) {
    return p_connection->fetchClipboardFileAsync(String(p_relativePath), String(m_cache.c_str()), String(p_name),
                                                 &fetched) != 0;
  }
  std::pair<SendFileResponseStatusEnum, std::string> only() {
    EXPECT_TRUE(waitFor([] { return outcomeCount() >= 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard<std::mutex> guard(g_mutex);
    EXPECT_EQ(g_outcomes.size(), 1u);
    return g_outcomes.empty() ? std::make_pair(SendFileResponseStatusEnum::OTHER, std::string())
                              : std::make_pair(g_outcomes[0].second, g_errors[0]);
  }

  TemporaryDirectory m_root;
  std::string m_cache;
};

TEST_F(ClipboardFetch, TheFileLandsWhereTheFetchingSideChose) {
  Pair pair;
  const std::string content = std::string(1000, 'a') + std::string(1000, 'b');
  writeFile(g_offered, content);
  ASSERT_TRUE(fetch(pair.left(), "docs/a.bin", "a.bin"));
  const auto result = only();
  EXPECT_EQ(result.first, SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(result.second, "");
  EXPECT_EQ(readFile(m_cache + "/a.bin"), content);
  EXPECT_EQ(listDirectory(m_cache), std::vector<std::string>{"a.bin"});
}

TEST_F(ClipboardFetch, RefusalsAnswerOtherAndNothingArrives) {
  Pair pair;
  writeFile(g_offered, "abc");
  // Refused here, at once, without sending.
  EXPECT_FALSE(fetch(pair.left(), "", "x"));
  ASSERT_EQ(outcomeCount(), 1u);
  EXPECT_EQ(g_outcomes[0].second, SendFileResponseStatusEnum::OTHER);
  EXPECT_EQ(g_errors[0], "Cannot fetch clipboard file with empty relative path");
  EXPECT_TRUE(pair.right()->received().empty());
  g_outcomes.clear();
  g_errors.clear();
  // Refused by the peer: a path its list did not offer.
  ASSERT_TRUE(fetch(pair.left(), "../../etc/passwd", "x"));
  const auto result = only();
  EXPECT_EQ(result.first, SendFileResponseStatusEnum::OTHER);
  EXPECT_EQ(result.second, "Remote fetch clipboard file request failed with status:7");
  EXPECT_TRUE(listDirectory(m_cache).empty());
}

TEST_F(ClipboardFetch, OneFetchIsServedPerConnectionWhileAnotherConnectionsProceeds) {
  Pair busy;
  Pair other;
  writeFile(g_offered, "abc");
  // The fetching side of the busy pair answers nothing, so its first transfer stays open.
  busy.left()->m_deaf = true;
  dynamic_cast<FileItemExpectations*>(busy.right()->m_fileChannel)->setResponseTimeout(2000);
  auto* request = make<IFetchClipboardFileRequestRemoteMessage>("FetchClipboardFileRequestRemoteMessage");
  request->setRelativePath(String("docs/a.bin"));
  request->setDirectoryPath(String(m_cache.c_str()));
  request->setFileName(String("first"));
  request->getRequestRemoteMessageReserved()->setRequestID(41);
  EXPECT_TRUE(busy.right()->m_clipboardChannel->handleMessage(request, nullptr));
  request->getRequestRemoteMessageReserved()->setRequestID(42);
  EXPECT_TRUE(busy.right()->m_clipboardChannel->handleMessage(request, nullptr));
  request->release();
  ASSERT_TRUE(waitFor([&] { return !busy.left()->fetchResponses().empty(); }));
  EXPECT_EQ(busy.left()->fetchResponses()[0],
            std::make_pair(uint32_t{42}, SendFileResponseStatusEnum::OTHER));

  // Meanwhile another connection's fetch goes through.
  ASSERT_TRUE(fetch(other.left(), "docs/a.bin", "b.bin"));
  EXPECT_EQ(only().first, SendFileResponseStatusEnum::SUCCESS);
  EXPECT_EQ(readFile(m_cache + "/b.bin"), "abc");

  // The first ends with its transfer's time-out and frees the slot.
  ASSERT_TRUE(waitFor([&] { return busy.left()->fetchResponses().size() == 2; }));
  EXPECT_EQ(busy.left()->fetchResponses()[1], std::make_pair(uint32_t{41}, SendFileResponseStatusEnum::OTHER));
}

TEST_F(ClipboardFetch, ASlowTransferThatNeverPausesForTheWholeWaitCompletes) {
  Pair pair;
  // Two pieces and five messages on the fetching side, each handled 700 ms late: 3.5 s in all,
  // more than the 2 s wait, which each piece starts again. What a step takes beside its delay
  // (moving a piece of 8 MB, slow on a busy machine under a sanitizer) has 1.3 s before the wait
  // runs out.
  std::string content(ZOR_FILE_TRANSFER_PIECE_SIZE + 1, 'z');
  content[ZOR_FILE_TRANSFER_PIECE_SIZE] = 'y';
  writeFile(g_offered, content);
  pair.left()->m_fetchState.setTimeout(2000);
  pair.left()->m_handlingDelay = 700;
  ASSERT_TRUE(fetch(pair.left(), "docs/a.bin", "slow.bin"));
  const auto result = only();
  EXPECT_EQ(result.first, SendFileResponseStatusEnum::SUCCESS) << result.second;
  EXPECT_TRUE(readFile(m_cache + "/slow.bin") == content);
}

TEST_F(ClipboardFetch, AnAnswerAfterTheTimeOutChangesNothing) {
  Pair pair;
  writeFile(g_offered, "abc");
  pair.left()->m_fetchState.setTimeout(200);
  // The serving side handles the request only after the fetching side gave up.
  pair.right()->m_handlingDelay = 600;
  ASSERT_TRUE(fetch(pair.left(), "docs/a.bin", "late.bin"));
  const auto result = only();
  EXPECT_EQ(result.first, SendFileResponseStatusEnum::OTHER);
  EXPECT_EQ(result.second, "Timeout while waiting for fetch clipboard file response");
  // The late transfer is refused and its answer ignored.
  ASSERT_TRUE(waitFor([&] { return !pair.left()->fetchResponses().empty(); }));
  EXPECT_EQ(pair.left()->fetchResponses()[0].second, SendFileResponseStatusEnum::ACCESS_DENIED);
  EXPECT_EQ(outcomeCount(), 1u);
  EXPECT_EQ(std::string(pair.left()->getLastError().getData()), "Timeout while waiting for fetch clipboard file response");
  EXPECT_FALSE(exists(m_cache + "/late.bin"));
  EXPECT_TRUE(listDirectory(m_cache).empty());
}

TEST_F(ClipboardFetch, AFetchEndsWithItsConnection) {
  Pair pair;
  writeFile(g_offered, "abc");
  pair.right()->m_deaf = true;
  ASSERT_TRUE(fetch(pair.left(), "docs/a.bin", "x"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  pair.left()->m_fetchState.close();
  const auto result = only();
  EXPECT_EQ(result.first, SendFileResponseStatusEnum::OTHER);
  EXPECT_EQ(result.second, "Clipboard file fetch ended with its connection");
}

}  // namespace zor_clipboard_fetch_test
