// The chooser among implementations: only a valid one with a strictly higher priority replaces
// the best so far, so the first of equals wins and INT32_MIN is never chosen; the others are
// released.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "zor_common/system/implementation_chooser.h"
#include "zor_system/capture/screen_capture.h"
#include "zor_system/system_test_support.h"

namespace zor_implementation_chooser_test {

using namespace zor;

class RatedCapture : public ScreenCapture {
 public:
  RatedCapture(int32_t p_priority, bool_t p_valid) : m_priority(p_priority), m_valid(p_valid) {}
  int32_t getPriority() const override { return m_priority; }
  bool_t validate() const override { return m_valid; }

 private:
  int32_t m_priority;
  bool_t m_valid;
};

struct Candidate {
  int32_t m_priority;
  bool_t m_valid;
};

struct ChooserCase {
  const char* m_name;
  std::vector<Candidate> m_candidates;
  // -1: none.
  int m_chosen;
};

class ImplementationChooser : public zor_system_test::InitializedSystem {};

TEST_F(ImplementationChooser, KeepsTheFirstValidCandidateOfTheStrictlyHighestPriority) {
  const ChooserCase cases[] = {
      {"highest wins", {{0, TRUE}, {100, TRUE}, {50, TRUE}}, 1},
      {"first of equals", {{100, TRUE}, {100, TRUE}}, 0},
      {"invalid never", {{200, FALSE}, {0, TRUE}}, 1},
      {"lowest never", {{INT32_MIN, TRUE}}, -1},
      {"none valid", {{5, FALSE}, {6, FALSE}}, -1},
      {"negative taken", {{INT32_MIN, TRUE}, {-7, TRUE}}, 1},
      {"none", {}, -1},
  };
  for (const ChooserCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    std::vector<IScreenCapture*> candidates;
    for (const Candidate& candidate : c.m_candidates) {
      IScreenCapture* capture = new RatedCapture(candidate.m_priority, candidate.m_valid);
      // A second holder shows whether the chooser released its reference.
      capture->addRef();
      candidates.push_back(capture);
    }
    candidates.push_back(nullptr);
    IScreenCapture* chosen = zor_chooseImplementation<IScreenCapture>(candidates.data(), candidates.size());
    EXPECT_EQ(chosen, c.m_chosen < 0 ? nullptr : candidates[c.m_chosen]);
    for (size_t i = 0; i + 1 < candidates.size(); ++i) {
      EXPECT_EQ(candidates[i]->getRefCount(), static_cast<int>(i) == c.m_chosen ? 1u : 0u);
      if (static_cast<int>(i) == c.m_chosen) {
        candidates[i]->release();
      }
      candidates[i]->release();
    }
  }
}

TEST_F(ImplementationChooser, ChoosesAmongRegisteredClassesByName) {
  Array<String> names;
  names.pushBack(String("ScreenCapture"));
  names.pushBack(String("NoSuchCapture"));
  names.pushBack(String("Window"));
  // Every system capture is a base or a stand-in that does not validate yet.
  EXPECT_EQ(zor_createBestImplementation<IScreenCapture>(names), nullptr);
}

}  // namespace zor_implementation_chooser_test
