// The noting level that an interface's declaration gives: a class over another level that notes
// each call of the interface's own list and then lets that level answer it.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "zor_common/object/interface_operations.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"

namespace {

struct NotedCall {
  std::string m_name;
  size_t m_argumentCount;
  // The address the note saw for the first argument, which a forwarded reference keeps.
  const void* m_first;
};

std::vector<NotedCall>& notedCalls() {
  static std::vector<NotedCall> s_calls;
  return s_calls;
}

struct ListNote {
  template <typename F>
  struct Operation;
  template <typename... P>
  struct Operation<void(P...)> {
    template <typename Self>
    static void note(const Self&, const char* p_name, P... p_arguments) {
      const void* first = nullptr;
      ((first = first == nullptr ? static_cast<const void*>(std::addressof(p_arguments)) : first), ...);
      notedCalls().push_back({p_name, sizeof...(P), first});
    }
  };
};

class NotedServerTransport
    : public zor::InterfaceDeclaration<zor::IServerTransport>::Noting<
          zor_core_test::RecordingFake<zor::IServerTransport>, ListNote> {};

// Calls each operation of J's own list on the noted object, checking with the recording fake below
// it that the call reached it once with the same arguments and that its answer came back, and
// checking the one note it left.
template <typename J>
struct NotedWalk {
  J* m_object;
  bool m_noted;

  template <typename R, typename F, typename M>
  void visit(M p_member, const char* p_key) {
    notedCalls().clear();
    zor_core_test::OperationCaller<F>::template check<R>(m_object, p_member, p_key);
    const std::string key = p_key;
    if (!m_noted) {
      EXPECT_TRUE(notedCalls().empty()) << key;
      return;
    }
    ASSERT_EQ(notedCalls().size(), 1u) << key;
    EXPECT_EQ(notedCalls()[0].m_name, key.substr(0, key.find('('))) << key;
    EXPECT_EQ(notedCalls()[0].m_argumentCount, parameterCount(static_cast<F*>(nullptr))) << key;
  }

  template <typename... P>
  static size_t parameterCount(void (*)(P...)) {
    return sizeof...(P);
  }
};

class InterfaceNotingTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

TEST_F(InterfaceNotingTest, NotesEachOperationOfItsOwnListOnceAndLetsTheLevelBelowAnswer) {
  NotedServerTransport* noted = new NotedServerTransport();
  // The base interface's operations pass without a note; the interface's own are noted.
  NotedWalk<zor::ITransport> base{noted, false};
  zor::InterfaceDeclaration<zor::ITransport>::visitOperations(base);
  NotedWalk<zor::IServerTransport> own{noted, true};
  zor::InterfaceDeclaration<zor::IServerTransport>::visitOperations(own);
  noted->release();
}

TEST_F(InterfaceNotingTest, HandsTheNoteTheCallersOwnObjectBehindAReference) {
  NotedServerTransport* noted = new NotedServerTransport();
  const zor::String path("/socket");
  notedCalls().clear();
  noted->setWebSocketPath(path);
  ASSERT_EQ(notedCalls().size(), 1u);
  EXPECT_EQ(notedCalls()[0].m_name, "setWebSocketPath");
  EXPECT_EQ(notedCalls()[0].m_first, static_cast<const void*>(&path));
  noted->release();
}

}  // namespace
