// A capture broker for the tests: it listens on the given abstract socket name, optionally as
// another user, accepts one capture, answers its first request and then plays a script of frame
// replies, exporting lavapipe images as opaque file descriptors. Forged steps send what a broken
// or hostile broker might.
//
//   zor_amf_test_broker <name> <uid or -> <first reply: ok|refuse|othersize> <step>...
//   steps: new,<id>,<full>[,l,t,r,b]...   a frame (pixels from its id), its rectangles
//          same,<id>                       no new frame
//          forge,<id>,<what>               format, memtype, rects, size0, sizebig, full2, allocation,
//                                          short, nofd, twofds, threefds, replysize
// It prints "ready" once listening and ends when the capture closes the connection.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "amf_test_broker/vulkan_frame_exporter.h"
#include "zor_common/transport/domain_server_socket.h"
#include "zor_remote/server/amf_capture_client.h"

namespace {

using zor::AMFBrokerWire;

std::vector<std::string> split(const std::string& p_text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t comma = p_text.find(','); comma != std::string::npos; comma = p_text.find(',', start)) {
    parts.push_back(p_text.substr(start, comma - start));
    start = comma + 1;
  }
  parts.push_back(p_text.substr(start));
  return parts;
}

bool sendBytes(int p_fd, const void* p_data, size_t p_size) {
  const uint8_t* data = static_cast<const uint8_t*>(p_data);
  while (p_size > 0) {
    const ssize_t sent = send(p_fd, data, p_size, MSG_NOSIGNAL);
    if (sent <= 0) {
      return false;
    }
    data += sent;
    p_size -= static_cast<size_t>(sent);
  }
  return true;
}

bool receiveBytes(int p_fd, void* p_data, size_t p_size) {
  uint8_t* data = static_cast<uint8_t*>(p_data);
  while (p_size > 0) {
    const ssize_t received = recv(p_fd, data, p_size, 0);
    if (received <= 0) {
      return false;
    }
    data += received;
    p_size -= static_cast<size_t>(received);
  }
  return true;
}

// One marker byte with p_count descriptors attached (0: none).
// One message of p_bytes marker bytes with the descriptors attached to the first.
bool sendDescriptors(int p_socket, const int* p_fds, int p_count, size_t p_bytes = 1) {
  char marker[2] = {'F', 'F'};
  iovec data{marker, p_bytes};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)] = {};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  if (p_count > 0) {
    message.msg_control = control;
    message.msg_controllen = CMSG_SPACE(sizeof(int) * p_count);
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int) * p_count);
    memcpy(CMSG_DATA(header), p_fds, sizeof(int) * p_count);
  }
  return sendmsg(p_socket, &message, MSG_NOSIGNAL) == static_cast<ssize_t>(p_bytes);
}

void writeU32(uint8_t* p_bytes, uint32_t p_value) {
  for (int i = 0; i < 4; ++i) {
    p_bytes[i] = static_cast<uint8_t>(p_value >> (8 * i));
  }
}

void makeReply(uint8_t* p_reply, uint32_t p_status, uint32_t p_width, uint32_t p_height, uint64_t p_id) {
  AMFBrokerWire::writeRequest(p_reply, p_width, p_height);
  writeU32(p_reply + 8, p_status);
  writeU32(p_reply + 20, static_cast<uint32_t>(p_id));
  writeU32(p_reply + 24, static_cast<uint32_t>(p_id >> 32));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s <name> <uid|-> <ok|refuse|othersize> <step>...\n", argv[0]);
    return 2;
  }
  if (strcmp(argv[2], "-") != 0) {
    const uid_t uid = static_cast<uid_t>(atoi(argv[2]));
    if (setgid(uid) != 0 || setuid(uid) != 0) {
      perror("setuid");
      return 2;
    }
  }
  zor::DomainServerSocket server{zor::String(argv[1])};
  if (server.getSocket() < 0 || !server.listen(4)) {
    fprintf(stderr, "cannot listen on %s\n", argv[1]);
    return 2;
  }
  printf("ready\n");
  fflush(stdout);
  std::unique_ptr<zor::DomainSocket> connection;
  for (int i = 0; i < 100 && connection == nullptr; ++i) {
    connection.reset(server.accept());
  }
  if (connection == nullptr) {
    return 3;
  }
  const int fd = connection->getSocket();
  uint8_t request[AMFBrokerWire::MESSAGE_SIZE];
  uint8_t reply[AMFBrokerWire::MESSAGE_SIZE];
  if (!receiveBytes(fd, request, sizeof(request)) || !AMFBrokerWire::hasMagicAndVersion(request)) {
    return 4;
  }
  uint32_t width = 0;
  uint32_t height = 0;
  memcpy(&width, request + 12, 4);
  memcpy(&height, request + 16, 4);
  const std::string first = argv[3];
  makeReply(reply, first == "refuse" ? 1 : 0, first == "othersize" ? width + 1 : width, height, 0);
  if (!sendBytes(fd, reply, sizeof(reply))) {
    return 4;
  }
  amf_test_broker::VulkanFrameExporter exporter;
  for (int step = 4; step < argc; ++step) {
    if (!receiveBytes(fd, request, sizeof(request))) {
      break;
    }
    const std::vector<std::string> parts = split(argv[step]);
    const uint64_t id = parts.size() > 1 ? strtoull(parts[1].c_str(), nullptr, 10) : 0;
    if (parts[0] == "same") {
      makeReply(reply, 1, width, height, id);
      (void)sendBytes(fd, reply, sizeof(reply));
      continue;
    }
    const std::string forged = parts[0] == "forge" && parts.size() > 2 ? parts[2] : "";
    makeReply(reply, 0, forged == "replysize" ? width + 1 : width, height, id);
    int memoryFD = -1;
    zor::AMFFrameDescriptor descriptor;
    if (!exporter.exportFrame(width, height, amf_test_broker::makePattern(width, height, static_cast<uint8_t>(id)),
                              memoryFD, descriptor)) {
      fprintf(stderr, "cannot export a frame\n");
      return 5;
    }
    if (parts[0] == "new") {
      descriptor.m_fullFrame = parts.size() > 2 ? static_cast<uint32_t>(atoi(parts[2].c_str())) : 1;
      for (size_t p = 3; p + 3 < parts.size() + 0 && descriptor.m_rectangleCount < 128; p += 4) {
        for (size_t c = 0; c < 4; ++c) {
          descriptor.m_rectangles[descriptor.m_rectangleCount][c] = atoi(parts[p + c].c_str());
        }
        ++descriptor.m_rectangleCount;
      }
    }
    const struct {
      const char* name;
      void (*apply)(zor::AMFFrameDescriptor&);
    } forgeries[] = {
        {"format", [](zor::AMFFrameDescriptor& d) { d.m_format = 37; }},
        {"memtype", [](zor::AMFFrameDescriptor& d) { d.m_memoryTypeIndex = 32; }},
        {"rects", [](zor::AMFFrameDescriptor& d) { d.m_rectangleCount = 129; }},
        {"size0", [](zor::AMFFrameDescriptor& d) { d.m_allocationSize = 0; }},
        {"sizebig", [](zor::AMFFrameDescriptor& d) { d.m_allocationSize = 536870913; }},
        {"full2", [](zor::AMFFrameDescriptor& d) { d.m_fullFrame = 2; }},
        {"allocation", [](zor::AMFFrameDescriptor& d) { d.m_allocationSize += 1; }},
    };
    for (const auto& forgery : forgeries) {
      if (forged == forgery.name) {
        forgery.apply(descriptor);
      }
    }
    uint8_t wire[zor::AMFFrameDescriptor::WIRE_SIZE];
    descriptor.writeWire(wire);
    const int semaphoreFD = dup(memoryFD);
    bool sent = sendBytes(fd, reply, sizeof(reply));
    if (forged == "short") {
      sent = sent && sendBytes(fd, wire, 100);
      shutdown(fd, SHUT_WR);
    } else if (sent) {
      sent = sendBytes(fd, wire, sizeof(wire));
      const int both[2] = {memoryFD, semaphoreFD};
      if (forged == "twofds") {
        sent = sent && sendDescriptors(fd, both, 2) && sendDescriptors(fd, &semaphoreFD, 1);
      } else if (forged == "threefds") {
        // The third descriptor rides in the semaphore's message with a byte of its own, so it is
        // already waiting when the capture looks behind the second: a message of its own could
        // still be on its way then, and the refusal would come a frame later.
        const int semaphores[2] = {semaphoreFD, semaphoreFD};
        sent = sent && sendDescriptors(fd, &memoryFD, 1) && sendDescriptors(fd, semaphores, 2, 2);
      } else if (forged == "nofd") {
        sent = sent && sendDescriptors(fd, &memoryFD, 1) && sendDescriptors(fd, nullptr, 0);
      } else {
        sent = sent && sendDescriptors(fd, &memoryFD, 1) && sendDescriptors(fd, &semaphoreFD, 1);
      }
    }
    close(memoryFD);
    close(semaphoreFD);
    if (!sent) {
      break;
    }
  }
  // Until the capture hangs up, so that nothing it still reads is cut off.
  while (recv(fd, request, sizeof(request), 0) > 0) {
  }
  return 0;
}
