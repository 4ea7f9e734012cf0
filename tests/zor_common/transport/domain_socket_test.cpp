/*
 * Exercises the Unix domain sockets of zor against the real kernel: connecting by name, bulk
 * transfer, time-outs, options on a closed socket, descriptor passing and the identity of the
 * peer. Most tests start from DomainPair, which listens, connects and accepts on a fresh name in
 * one thread. Failures are checked twice, by the returned value or descriptor and by the warning
 * that captureLog collects from stdout. Tests that need another user run one side through
 * runAsUnprivilegedChild and learn the outcome from its status.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/os/child_process.h"
#include "zor_common/transport/domain_client_socket.h"
#include "zor_common/transport/domain_server_socket.h"
#include "zor_common/transport/socket_test_support.h"

namespace zor_domain_socket_test {

using testing::HasSubstr;
using zor_socket_test::captureLog;
using zor_socket_test::isCloseOnExec;
using zor_socket_test::Owned;

// Names of the abstract namespace are shared by every process of the machine.
std::string uniqueName(const char* p_separator) {
  // The pid keeps test processes running side by side apart, the counter keeps calls within one
  // process apart. With separator "/" and pid 1234 the first name is "zor-test/1234/0", the next
  // "zor-test/1234/1".
  static std::atomic<int> s_counter{0};
  return "zor-test" + std::string(p_separator) + std::to_string(getpid()) + p_separator +
         std::to_string(s_counter++);
}

// The result also counts ".", ".." and the descriptor that opendir itself holds, so with only 0, 1
// and 2 open it is 6. That surplus is the same on each call: compare two results, never read one
// as an exact number.
int openDescriptorCount() {
  int count = 0;
  DIR* directory = opendir("/proc/self/fd");
  while (readdir(directory) != nullptr) {
    ++count;
  }
  closedir(directory);
  return count;
}

// A server and a client connected through one name, and the accepted end.
struct DomainPair {
  // Members are destroyed in reverse order, so the accepted end is released first and the listener
  // last.
  Owned<zor::DomainServerSocket> server;
  Owned<zor::DomainClientSocket> client;
  Owned<zor::DomainSocket> accepted;

  // The order matters: listen must precede connect, and connect completes from the backlog before
  // accept runs, which is why one thread is enough. The checks are EXPECT because ASSERT cannot be
  // used in a function that returns a value; callers therefore test accepted for null before using
  // it.
  static DomainPair open(const std::string& p_serverName, const std::string& p_clientName) {
    DomainPair pair;
    pair.server.reset(new zor::DomainServerSocket(zor::String(p_serverName.c_str())));
    EXPECT_TRUE(pair.server->listen(4));
    pair.client.reset(new zor::DomainClientSocket(zor::String(p_clientName.c_str()), 10000, 1));
    EXPECT_TRUE(pair.client->connect());
    pair.accepted.reset(pair.server->accept());
    EXPECT_NE(pair.accepted, nullptr);
    return pair;
  }
  static DomainPair open() {
    const std::string name = uniqueName("/");
    return open(name, name);
  }
};

// Backslashes become slashes, so both spellings meet; the address is abstract (no file on disk).
TEST(DomainSocket, BothSpellingsOfANameMeetInTheAbstractNamespace) {
  const std::string name = uniqueName("\\");
  std::string slashed = name;
  for (char& c : slashed) {
    c = c == '\\' ? '/' : c;
  }
  DomainPair pair = DomainPair::open(name, slashed);
  ASSERT_NE(pair.accepted, nullptr);
  EXPECT_TRUE(pair.client->isConnected());
  EXPECT_TRUE(pair.accepted->isConnected());
  EXPECT_FALSE(pair.accepted->isDatagramSocket());
  for (int descriptor : {pair.server->getSocket(), pair.client->getSocket(), pair.accepted->getSocket()}) {
    EXPECT_TRUE(isCloseOnExec(descriptor));
  }

  // An abstract name starts with a zero byte and has no terminator, so its end is known only from
  // the returned length. For a 15-character name the length is 2 + 1 + 15 = 18, and taking off the
  // family and the zero byte gives 15 again. Padding counted into the name would make the
  // comparison fail.
  sockaddr_un bound{};
  socklen_t length = sizeof(bound);
  ASSERT_EQ(getsockname(pair.server->getSocket(), reinterpret_cast<sockaddr*>(&bound), &length), 0);
  EXPECT_EQ(bound.sun_path[0], '\0');
  EXPECT_EQ(std::string(bound.sun_path + 1, length - sizeof(sa_family_t) - 1), slashed);

  const std::vector<uint8_t> data(1 << 20, 0x5A);
  std::vector<uint8_t> received(data.size());
  bool_t sent = FALSE;
  // The 1 MiB block is sent from a second thread, since a blocking send could fill the kernel
  // buffers and wait for ever if the same thread had to receive afterwards. The flag sent is a
  // plain variable, so it is read only after the join.
  std::thread sender([&] { sent = pair.client->sendAllData(data.data(), data.size(), TRUE); });
  EXPECT_TRUE(pair.accepted->receiveAllData(received.data(), received.size(), TRUE));
  sender.join();
  EXPECT_TRUE(sent);
  EXPECT_TRUE(received == data);

  pair.client->close();
  char buffer[8];
  // A start value other than 0 shows that the failing receive really writes the count.
  size_t done = 3;
  const std::string log = captureLog([&] { EXPECT_FALSE(pair.accepted->receiveData(buffer, 8, &done, TRUE)); });
  EXPECT_EQ(done, 0u);
  EXPECT_THAT(log, HasSubstr("WARN : Unable to recv 8 bytes with error:Connection closed by peer"));
}

// The longest name is padded to exactly MAX_NAME_LENGTH: a 16-character base gets 90 times 'n' to
// reach 106. One more character makes 107, which both constructors refuse with a warning. They
// still yield objects, with descriptor -1, and a later connect fails on that.
TEST(DomainSocket, NameThatDoesNotFitTheAddressIsRefused) {
  const std::string base = uniqueName("-") + "-";
  const std::string longest = base + std::string(zor::DomainSocket::MAX_NAME_LENGTH - base.size(), 'n');
  Owned<zor::DomainServerSocket> fits(new zor::DomainServerSocket(zor::String(longest.c_str())));
  EXPECT_GE(fits->getSocket(), 0);
  EXPECT_TRUE(fits->listen(1));

  const std::string tooLong = longest + "n";
  zor::DomainServerSocket* server = nullptr;
  zor::DomainClientSocket* client = nullptr;
  const std::string log = captureLog([&] {
    server = new zor::DomainServerSocket(zor::String(tooLong.c_str()));
    client = new zor::DomainClientSocket(zor::String(tooLong.c_str()), 0, 1);
  });
  Owned<zor::DomainServerSocket> ownedServer(server);
  Owned<zor::DomainClientSocket> ownedClient(client);
  EXPECT_THAT(log, HasSubstr("WARN : Socket name " + tooLong + " is 107 bytes long, at most 106 fit"));
  EXPECT_EQ(server->getSocket(), -1);
  EXPECT_EQ(client->getSocket(), -1);
  EXPECT_THAT(captureLog([&] { EXPECT_FALSE(client->connect()); }), HasSubstr("WARN : Invalid socket"));
}

// Closed twice, the socket refuses its options and logs each refusal under its own class's
// operation (full log lines, as written to a log file); a new wait time-out is only recorded.
TEST(DomainSocket, ClosedSocketRefusesOptionsUnderItsOwnOperations) {
  DomainPair pair = DomainPair::open();
  ASSERT_NE(pair.accepted, nullptr);
  pair.accepted->close();
  pair.accepted->close();
  EXPECT_EQ(pair.accepted->getSocket(), -1);
  EXPECT_FALSE(pair.accepted->isConnected());

  // With stdout as the log stream, captureLog sees the full lines including the operation's
  // signature. The application data must be in place before the calls and is taken out again right
  // after, so later tests log as before.
  zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
  appData->m_logStream = stdout;
  appData->m_logFileOpened = TRUE;
  zor_setApplicationData(appData);
  const std::string log = captureLog([&] {
    EXPECT_FALSE(pair.accepted->setNoDelay(TRUE));
    EXPECT_EQ(pair.accepted->getReceiveBufferSize(), 0u);
    EXPECT_TRUE(pair.accepted->setWaitTimeout(500));
  });
  zor_setApplicationData(nullptr);
  EXPECT_EQ(pair.accepted->getWaitTimeout(), 500u);
  EXPECT_THAT(log, HasSubstr("zor::DomainSocket::setNoDelay(bool_t) - Invalid socket\n"));
  EXPECT_THAT(log, HasSubstr("zor::DomainSocket::getReceiveBufferSize() const - Invalid socket\n"));
  // Three calls but two lines: setWaitTimeout succeeds on the closed socket and logs nothing.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
}

TEST(DomainClientSocket, GivesUpOnAMissingServerAfterItsAttempts) {
  // Zero attempts must end like one: a logged failure and a closed descriptor, not an endless
  // retry or a silent return.
  for (uint32_t attempts : {1u, 0u}) {
    const std::string name = uniqueName("/");
    Owned<zor::DomainClientSocket> client(new zor::DomainClientSocket(zor::String(name.c_str()), 10000, attempts));
    const std::string log = captureLog([&] { EXPECT_FALSE(client->connect()); });
    EXPECT_THAT(log, HasSubstr("WARN : Unable to connect to " + name)) << attempts;
    EXPECT_EQ(client->getSocket(), -1);
  }
}

TEST(DomainServerSocket, TakenNameAndSilentListenerFailCleanly) {
  // The first server has to stay alive through the test, because an abstract name is free again as
  // soon as its last descriptor closes.
  const std::string name = uniqueName("/");
  Owned<zor::DomainServerSocket> first(new zor::DomainServerSocket(zor::String(name.c_str())));
  ASSERT_TRUE(first->listen(1));
  zor::DomainServerSocket* second = nullptr;
  std::string log = captureLog([&] { second = new zor::DomainServerSocket(zor::String(name.c_str())); });
  Owned<zor::DomainServerSocket> owned(second);
  EXPECT_THAT(log, HasSubstr("WARN : bind() failed"));
  EXPECT_EQ(second->getSocket(), -1);

  ASSERT_TRUE(first->setWaitTimeout(100));
  // The pointer starts as a non-null dummy that is never dereferenced, so a null afterwards proves
  // that accept returned it.
  zor::DomainSocket* accepted = reinterpret_cast<zor::DomainSocket*>(1);
  log = captureLog([&] { accepted = first->accept(); });
  EXPECT_EQ(accepted, nullptr);
  EXPECT_THAT(log, HasSubstr("No client connected within 100 ms"));
}

TEST(DomainSocket, PassesAnOpenDescriptor) {
  DomainPair pair = DomainPair::open();
  ASSERT_NE(pair.accepted, nullptr);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  ASSERT_TRUE(pair.client->sendDescriptor(pipeEnds[1]));
  // The sender's copy can be closed before the other side receives: the message in flight holds
  // its own reference to the pipe's write end.
  close(pipeEnds[1]);

  const int received = pair.accepted->receiveDescriptor();
  ASSERT_GE(received, 0);
  EXPECT_TRUE(isCloseOnExec(received));
  // Bytes written to the received descriptor come out of the original read end, which shows that
  // it is the same pipe and not merely some valid number.
  ASSERT_EQ(write(received, "through", 7), 7);
  close(received);
  char buffer[16] = {};
  ASSERT_EQ(read(pipeEnds[0], buffer, sizeof(buffer)), 7);
  EXPECT_EQ(std::string(buffer, 7), "through");
  close(pipeEnds[0]);
}

// Messages a peer could craft instead of the one-descriptor form: none yields a descriptor, and
// none leaves one open here.
TEST(DomainSocket, RefusesEveryOtherDescriptorMessage) {
  struct Case {
    const char* name;
    std::string data;
    int descriptors;
  };
  // Rows one and three keep the byte "F" and change the number of descriptors; row two keeps a
  // single descriptor and changes the byte.
  const Case cases[] = {
      {"two descriptors", "F", 2},
      {"wrong marker", "G", 1},
      {"no descriptor", "F", 0},
  };
  for (const Case& c : cases) {
    DomainPair pair = DomainPair::open();
    ASSERT_NE(pair.accepted, nullptr);
    // Counted once the pair is open, so its sockets are in both counts.
    const int before = openDescriptorCount();

    std::vector<int> passed;
    for (int i = 0; i < c.descriptors; ++i) {
      passed.push_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
    }
    iovec data{const_cast<char*>(c.data.data()), c.data.size()};
    // Room for two descriptors, the most a row passes. The alignment is needed because the buffer
    // is accessed through a cmsghdr pointer.
    alignas(cmsghdr) char control[CMSG_SPACE(2 * sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    if (!passed.empty()) {
      message.msg_control = control;
      // CMSG_SPACE includes the trailing padding, CMSG_LEN does not: on a 64-bit system one
      // descriptor gives 24 and 20, two give 24 and 24. Without descriptors the control fields
      // stay null and only the data byte goes out.
      message.msg_controllen = CMSG_SPACE(passed.size() * sizeof(int));
      cmsghdr* header = CMSG_FIRSTHDR(&message);
      header->cmsg_level = SOL_SOCKET;
      header->cmsg_type = SCM_RIGHTS;
      header->cmsg_len = CMSG_LEN(passed.size() * sizeof(int));
      memcpy(CMSG_DATA(header), passed.data(), passed.size() * sizeof(int));
    }
    ASSERT_EQ(sendmsg(pair.client->getSocket(), &message, 0), static_cast<ssize_t>(c.data.size())) << c.name;
    // Our own copies are closed before the second count, so any surplus there comes from
    // descriptors the receiver was handed. Two left open would give before + 2.
    for (int descriptor : passed) {
      close(descriptor);
    }

    EXPECT_EQ(pair.accepted->receiveDescriptor(), -1) << c.name;
    EXPECT_EQ(openDescriptorCount(), before) << c.name;
  }
}

// The credentials of a peer in this process: same pid, same user.
TEST(DomainSocket, ReadsThePeerCredentials) {
  DomainPair pair = DomainPair::open();
  ASSERT_NE(pair.accepted, nullptr);
  int32_t pid = 0;
  uint64_t uid = 0;
  bool_t isRoot = TRUE;
  ASSERT_TRUE(pair.accepted->getPeerCredentials(pid, uid, isRoot));
  EXPECT_EQ(pid, getpid());
  EXPECT_EQ(uid, static_cast<uint64_t>(geteuid()));
  EXPECT_EQ(isRoot, geteuid() == 0);
  zor::String text("stale");
  ASSERT_TRUE(pair.accepted->getPeerUserID(text));
  EXPECT_EQ(text, std::to_string(geteuid()).c_str());

  // After the close the outputs are overwritten as well as the call failing. The uid becomes all
  // ones rather than 0, since 0 is root's id and a caller that ignored the result would take the
  // peer for root.
  pair.accepted->close();
  EXPECT_FALSE(pair.accepted->getPeerCredentials(pid, uid, isRoot));
  EXPECT_EQ(pid, 0);
  EXPECT_EQ(uid, ~uint64_t{0});
  EXPECT_FALSE(isRoot);
  EXPECT_FALSE(pair.accepted->getPeerUserID(text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(pair.accepted->isPeerTrusted(TRUE));
}

// An ordinary user's peer of the same user is trusted only when same-user peers are allowed.
TEST(DomainSocket, SameUserPeerIsTrustedOnlyWhenAllowed) {
  // The returned number names the step that went wrong: 1 no connection, 2 accepted without the
  // permission, 3 refused despite it. It runs unprivileged because a root peer can pass
  // isPeerTrusted(FALSE), as the next test shows, which would hide the difference.
  const int status = zor_test::runAsUnprivilegedChild([] {
    DomainPair pair = DomainPair::open();
    if (pair.accepted == nullptr) {
      return 1;
    }
    if (pair.accepted->isPeerTrusted(FALSE)) {
      return 2;
    }
    if (!pair.accepted->isPeerTrusted(TRUE)) {
      return 3;
    }
    return 0;
  });
  EXPECT_EQ(status, 0);
}

// Root on one end, the unprivileged account on the other: each side sees who the other runs as.
TEST(DomainSocket, ServerSeesAPeerOfAnotherUser) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to start a peer of another user";
  }
  const std::string name = uniqueName("/");
  Owned<zor::DomainServerSocket> server(new zor::DomainServerSocket(zor::String(name.c_str())));
  // Listening before the child starts lets its connect and its one-byte send complete from the
  // backlog, with no accept running yet.
  ASSERT_TRUE(server->listen(1));
  const int status = zor_test::runAsUnprivilegedChild([&] {
    zor::DomainClientSocket client(zor::String(name.c_str()), 10000, 1);
    if (!client.connect()) {
      return 1;
    }
    // The listener's credentials are those of the root process that made it.
    if (!client.isPeerTrusted(FALSE)) {
      return 2;
    }
    return client.sendAllData("k", 1, TRUE) ? 0 : 3;
  });
  ASSERT_EQ(status, 0);
  // The child has already finished here. Its connection still waits in the queue, and the kernel
  // recorded the peer's credentials when it connected, so they can still be read.
  Owned<zor::DomainSocket> accepted(server->accept());
  ASSERT_NE(accepted, nullptr);
  int32_t pid = 0;
  uint64_t uid = 0;
  bool_t isRoot = TRUE;
  ASSERT_TRUE(accepted->getPeerCredentials(pid, uid, isRoot));
  EXPECT_EQ(uid, static_cast<uint64_t>(zor_test::UNPRIVILEGED_ID));
  EXPECT_FALSE(isRoot);
  EXPECT_FALSE(accepted->isPeerTrusted(FALSE));
  // Allowing same-user peers does not help here, as this side runs as root and the peer does not.
  EXPECT_FALSE(accepted->isPeerTrusted(TRUE));
  zor::String text;
  ASSERT_TRUE(accepted->getPeerUserID(text));
  EXPECT_EQ(text, "65534");
}

}  // namespace zor_domain_socket_test
