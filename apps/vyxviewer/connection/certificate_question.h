// The question about a server certificate nobody vouches for, put to the person in the trust form
// over the current page, and its answer. Each question gets a number, which its form carries as
// its index; the question's fingerprint, answer and number are set under one mutex before the
// form is shown, and the form's buttons and exit answer only the question whose number it carries,
// so a late click on an old form cannot answer, or store the fingerprint of, a newer question.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
template <typename T>
class IFormWindowWidget;
}  // namespace zor

namespace vyx {

// The form window to move into view and its final vertical position; one reference on the form,
// released with the data.
class PresentFormWindowAsyncData : public zor::AsyncData {
 public:
  PresentFormWindowAsyncData(zor::IFormWindowWidget<float>* p_formWindow, float p_top);
  ~PresentFormWindowAsyncData() override;
  PresentFormWindowAsyncData(const PresentFormWindowAsyncData&) = delete;
  PresentFormWindowAsyncData& operator=(const PresentFormWindowAsyncData&) = delete;

  zor::IFormWindowWidget<float>* m_formWindow;
  float m_top;
};

// Puts the data's form window on the current page when it is on none, and gives it its final
// vertical position; main thread.
void asyncPresentFormWindow(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);
// Places the trust form on the current page again for the window as it is now, as the question
// placed it: in the window's middle, shrunk to a window too small for it. Queued on each resize and
// change of display scaling, so that a window made smaller, or larger, keeps the form's buttons
// in it. Main thread.
void asyncFitCertificateForm(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);
// Takes the data's form window off the page it is on (its position is not used); main thread.
void asyncWithdrawFormWindow(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);

// Answers question p_number with p_answer when it is the open question and not answered yet,
// and wakes the thread waiting for it; TRUE then, with its fingerprint in p_fingerprint (may be
// null). An old or unknown number answers nothing.
zor::bool_t answerCertificateQuestion(Viewer& p_viewer, uint32_t p_number, zor::bool_t p_answer,
                                      zor::String* p_fingerprint);

// Adds p_fingerprint to the certificates trusted for good and saves the state.
void trustCertificateForGood(Viewer& p_viewer, const zor::String& p_fingerprint);

// The name the shown trust form goes by.
extern const char* const kCertFormWindowName;

}  // namespace vyx
