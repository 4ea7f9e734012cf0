#include "apps/vyxviewer/connection/certificate_question.h"

#include "apps/vyxviewer/connection/about_form.h"
#include "apps/vyxviewer/connection/connection_start.h"
#include "apps/vyxviewer/display/page_scaling.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

const char* const kCertFormWindowName = "CertFormWindow";

namespace {

// The trust form is made this far above its place; presenting it puts it there.
constexpr float kFormSlide = 1600.0f;

// A fixed-size rectangle anchored at the parent's left and top.
ExtRect<float> formBoundary(const Rect<float>& p_rect) {
  return ExtRect<float>(p_rect, 0, 0, 0, 0, 300.0f, ExtRect<float>::DEFAULT_MAX_SIZE, 300.0f,
                        ExtRect<float>::DEFAULT_MAX_SIZE, ExtVector2<float>());
}

// The question is given up once the viewer ends or the start thread is asked to stop.
bool_t questionAbandoned(Viewer& p_viewer) {
  return p_viewer.m_quitFlag.get() != 0 ||
         (p_viewer.m_connectionStartThread.isStarted() && p_viewer.m_connectionStartThread.isStopRequested());
}

// Opens question p_number for p_fingerprint: no answer yet.
void openQuestion(Viewer& p_viewer, uint32_t& p_number, const String& p_fingerprint) {
  LockGuard<Mutex> lock(p_viewer.m_certificateQuestionMutex);
  uint32_t number = p_viewer.m_lastCertificateQuestionNumber + 1;
  // 0 stands for no question and the top two for any index in a search.
  if (number == 0 || number >= 0xFFFFFFFEu) {
    number = 1;
  }
  p_viewer.m_lastCertificateQuestionNumber = number;
  p_viewer.m_certificateQuestionNumber = number;
  p_viewer.m_pendingCertificateFingerprint = p_fingerprint;
  p_viewer.m_certificateAnswer = FALSE;
  p_viewer.m_certificateAnswered = FALSE;
  p_number = number;
}

// Closes the open question; its answer, FALSE when it was never given.
bool_t closeQuestion(Viewer& p_viewer) {
  LockGuard<Mutex> lock(p_viewer.m_certificateQuestionMutex);
  const bool_t answer = p_viewer.m_certificateAnswered ? p_viewer.m_certificateAnswer : FALSE;
  p_viewer.m_certificateQuestionNumber = 0;
  p_viewer.m_certificateAnswered = FALSE;
  p_viewer.m_pendingCertificateFingerprint = String();
  return answer;
}

// Waits until the open question is answered or given up.
void waitForAnswer(Viewer& p_viewer) {
  for (;;) {
    {
      LockGuard<Mutex> lock(p_viewer.m_certificateQuestionMutex);
      if (p_viewer.m_certificateAnswered) {
        return;
      }
    }
    // The stop sets its flag before it signals the event, and a signal is kept until consumed.
    if (questionAbandoned(p_viewer)) {
      return;
    }
    p_viewer.m_certificateAnswerEvent.wait();
  }
}

void wakeMainLoop(Viewer& p_viewer) {
  p_viewer.m_mainLoopEvent.signal();
  p_viewer.m_redrawFlag.exchange(1);
}

// Where the trust form goes in the window as it is now, and the scale of its own transform.
struct FormPlace {
  Rect<float> m_rect;
  float m_scale = 1.0f;
};

FormPlace trustFormPlace(Viewer& p_viewer) {
  FormPlace place;
  const double scaling = pageDisplayScaling(p_viewer);
  const double formScaling = formDisplayScaling(p_viewer, scaling);
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
    place.m_rect = formWindowRect(p_viewer.m_window, FALSE, scaling, formScaling);
  }
  place.m_scale = formTransformScale(scaling, formScaling);
  return place;
}

// Gives p_form p_place, p_above units above it.
void putForm(IFormWindowWidget<float>* p_form, const FormPlace& p_place, float p_above) {
  const Rect<float>& rect = p_place.m_rect;
  p_form->setBoundary(formBoundary(Rect<float>(rect.x, rect.y - p_above, rect.width, rect.height)));
  Transform2D<float> transform;
  transform.scale = Vector2<float>(p_place.m_scale, p_place.m_scale);
  p_form->setTransform(transform);
}

}  // namespace

PresentFormWindowAsyncData::PresentFormWindowAsyncData(IFormWindowWidget<float>* p_formWindow, float p_top)
    : m_formWindow(p_formWindow), m_top(p_top) {
  if (m_formWindow != nullptr) {
    m_formWindow->addRef();
  }
}

PresentFormWindowAsyncData::~PresentFormWindowAsyncData() {
  ZOR_ASSERT(m_formWindow != NULL);
  m_formWindow->release();
}

void asyncPresentFormWindow(AsyncData* p_data, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_data != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  PresentFormWindowAsyncData* data = static_cast<PresentFormWindowAsyncData*>(p_data);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    RefPtr<ITreeNodeListOfObjects> parent = RefPtr<ITreeNodeListOfObjects>::adopt(data->m_formWindow->getParent(1));
    if (parent.get() == nullptr) {
      IElement2D<float>* root =
          viewer->m_currentGuiPage != nullptr ? viewer->m_currentGuiPage->getMutableRoot(FALSE) : nullptr;
      if (root == nullptr || !root->pushBack(data->m_formWindow)) {
        ZOR_LOG_WARN("No page to show the form %s on", zor_escapeLogText(data->m_formWindow->getName()).getData());
        return;
      }
    }
    data->m_formWindow->getMutableBoundary().y = data->m_top;
  }
  wakeMainLoop(*viewer);
}

void asyncFitCertificateForm(AsyncData*, TaskQueue*) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  const FormPlace place = trustFormPlace(*viewer);
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    IElement2D<float>* root =
        viewer->m_currentGuiPage != nullptr ? viewer->m_currentGuiPage->getMutableRoot(FALSE) : nullptr;
    // A form still on its way in is on no page yet, and its presentation places it.
    IFormWindowWidget<float>* form =
        root != nullptr ? dynamic_cast<IFormWindowWidget<float>*>(
                              root->findByNameAndIndex(String(kCertFormWindowName), IElement::ANY_INDEX, TRUE))
                        : nullptr;
    if (form == nullptr) {
      return;
    }
    putForm(form, place, 0.0f);
  }
  wakeMainLoop(*viewer);
}

void asyncWithdrawFormWindow(AsyncData* p_data, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_data != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  PresentFormWindowAsyncData* data = static_cast<PresentFormWindowAsyncData*>(p_data);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    RefPtr<ITreeNodeListOfObjects> parent = RefPtr<ITreeNodeListOfObjects>::adopt(data->m_formWindow->getParent(1));
    if (parent.get() != nullptr) {
      (void)parent->remove(data->m_formWindow);
    }
  }
  wakeMainLoop(*viewer);
}

bool_t answerCertificateQuestion(Viewer& p_viewer, uint32_t p_number, bool_t p_answer, String* p_fingerprint) {
  {
    LockGuard<Mutex> lock(p_viewer.m_certificateQuestionMutex);
    if (p_number == 0 || p_number != p_viewer.m_certificateQuestionNumber || p_viewer.m_certificateAnswered) {
      return FALSE;
    }
    p_viewer.m_certificateAnswer = p_answer;
    p_viewer.m_certificateAnswered = TRUE;
    if (p_fingerprint != nullptr) {
      *p_fingerprint = p_viewer.m_pendingCertificateFingerprint;
    }
  }
  p_viewer.m_certificateAnswerEvent.signal();
  return TRUE;
}

void trustCertificateForGood(Viewer& p_viewer, const String& p_fingerprint) {
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_stateMutex);
    if (p_viewer.m_vyxViewerState == nullptr) {
      return;
    }
    HashSet<String>& trusted = p_viewer.m_vyxViewerState->getLevel().m_trustedCertificates;
    if (trusted.check(p_fingerprint)) {
      return;
    }
    // A state file with more would be refused whole at the next start.
    if (trusted.getSize() >= kMaxTrustedCertificates) {
      ZOR_LOG_WARN("The state already trusts %u certificates: %s is trusted for this connection only",
                   static_cast<unsigned>(kMaxTrustedCertificates), p_fingerprint.getData());
      return;
    }
    trusted.pushBack(p_fingerprint, nullptr);
  }
  saveApplicationState(p_viewer.m_stateMutex, p_viewer.m_vyxViewerState);
}

bool_t askAboutUnknownCertificate(Viewer& p_viewer, const String& p_fingerprint, const String& p_details) {
  uint32_t number = 0;
  openQuestion(p_viewer, number, p_fingerprint);

  const FormPlace place = trustFormPlace(p_viewer);
  // The form is made here, outside any page; the main thread puts it on the current page and
  // takes it off again, so the page's tree changes only where the engine walks it.
  RefPtr<IFormWindowWidget<float>> form;
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
    if (p_viewer.m_trustCertFormWindow != nullptr) {
      form = RefPtr<IFormWindowWidget<float>>::adopt(
          dynamic_cast<IFormWindowWidget<float>*>(p_viewer.m_trustCertFormWindow->clone()));
    }
  }
  if (form.get() == nullptr) {
    ZOR_LOG_WARN("No certificate form to ask about the certificate %s: not trusted", p_fingerprint.getData());
    (void)closeQuestion(p_viewer);
    return FALSE;
  }
  form->setName(String(kCertFormWindowName));
  form->setIndex(number);
  putForm(form.get(), place, kFormSlide);
  ITextBoxWidget<float>* details =
      dynamic_cast<ITextBoxWidget<float>*>(form->findByNameAndIndex(String("CertTextBox"), 0, TRUE));
  if (details == nullptr) {
    ZOR_LOG_WARN("The certificate form has no text box \"CertTextBox\": the certificate is not trusted");
    (void)closeQuestion(p_viewer);
    return FALSE;
  }
  details->setText(p_details);

  RefPtr<PresentFormWindowAsyncData> present =
      RefPtr<PresentFormWindowAsyncData>::adopt(new PresentFormWindowAsyncData(form.get(), place.m_rect.y));
  p_viewer.m_taskQueue.pushBackNewTask(&asyncPresentFormWindow, present.get(), FALSE, 0);
  wakeMainLoop(p_viewer);

  waitForAnswer(p_viewer);

  p_viewer.m_taskQueue.pushBackNewTask(&asyncWithdrawFormWindow, present.get(), FALSE, 0);
  wakeMainLoop(p_viewer);
  return closeQuestion(p_viewer);
}

}  // namespace vyx
