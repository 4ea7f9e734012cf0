#include "zor_gui/engine/widget_event_records.h"

#include <cmath>

#include "zor_common/base/log.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/widgets/widget_kinds.h"

namespace zor {

namespace {

// A widget that no tree holds any more (its page let it go while the record was queued).
bool_t isDetached(IWidget<float>* p_widget) {
  ITreeNodeListOfObjects* parent = p_widget->getParent(1);
  if (parent == nullptr) {
    return TRUE;
  }
  parent->release();
  return FALSE;
}

// FALSE, logged under the feedback p_function, for an event ID past the last one it handles.
bool_t knowsEventID(uint32_t p_eventID, uint32_t p_lastID, const char* p_function, const char* p_event) {
  if (p_eventID <= p_lastID) {
    return TRUE;
  }
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Unsupported widget %s event ID:%d", p_event,
               static_cast<int>(p_eventID));
  return FALSE;
}

// Whether the feedback p_function has work for p_record: its engine is still there (a record whose
// engine has gone does nothing, silently), its event ID is one it handles (up to p_lastID; logged
// otherwise) and a page still holds its widget.
template <typename R>
bool_t isServed(const R* p_record, uint32_t p_lastID, const char* p_function, const char* p_event) {
  return p_record->m_engine != nullptr && knowsEventID(p_record->m_eventID, p_lastID, p_function, p_event) &&
         !isDetached(p_record->m_widget);
}

// The text box a text-box feedback serves for p_record, or null: a widget of another kind is left
// alone as well.
template <typename R>
ITextBoxWidget<float>* servedTextBox(const R* p_record, uint32_t p_lastID, const char* p_function,
                                     const char* p_event) {
  if (!isServed(p_record, p_lastID, p_function, p_event)) {
    return nullptr;
  }
  return zor_asWidgetKind<ITextBoxWidget<float>>(p_record->m_widget, ZOR_TEXT_BOX_WIDGET_CLASS_GUID);
}

// A pixel value as the unsigned column it falls in: negative and not-a-number values give 0,
// values beyond the range its largest column.
uint32_t toColumn(float p_value) {
  if (!(p_value > 0.0f)) {
    return 0;
  }
  return p_value >= 4294967295.0f ? 4294967295u : static_cast<uint32_t>(p_value);
}

// Scrolls horizontally so that the column p_x keeps a margin from the visible text's edges: a fifth
// of the visible width, at most 100 pixels.
void scrollToColumn(ITextBoxWidget<float>* p_box, float p_x) {
  const uint64_t column = toColumn(p_x);
  const uint64_t first = p_box->getSkipPositionX();
  const uint64_t width = toColumn(p_box->getSolvedRect().width);
  const uint64_t margin = width > 499 ? 100 : width / 5;
  if (column < first) {
    p_box->setSkipPositionX(static_cast<uint32_t>(column >= margin ? column - margin : 0), TRUE);
  } else if (first + width + 1 < column) {
    const uint64_t target = column - width + margin;
    p_box->setSkipPositionX(target > 4294967295u ? 4294967295u : static_cast<uint32_t>(target), TRUE);
  }
}

// Scrolls vertically so that the caret's line is shown: the first line shown when it lies above,
// the last when it lies below. A box that shows no line yet scrolls as if it showed one.
void scrollToCursorLine(ITextBoxWidget<float>* p_box) {
  const int64_t line = p_box->getCursorYPositionInLines();
  const int64_t top = p_box->getSkipPositionY();
  const int64_t shown = p_box->getScreenLines();
  const int64_t count = shown > 0 ? shown : 1;
  if (line < top) {
    p_box->setSkipPositionY(static_cast<uint32_t>(line), TRUE);
  } else if (top + count - 1 < line) {
    p_box->setSkipPositionY(static_cast<uint32_t>(line - count + 1), TRUE);
  }
}

}  // namespace

void WidgetEventRecordList::link(WidgetEventData* p_record) {
  p_record->m_previousLive = nullptr;
  p_record->m_nextLive = m_first;
  if (m_first != nullptr) {
    m_first->m_previousLive = p_record;
  }
  m_first = p_record;
}

void WidgetEventRecordList::unlink(WidgetEventData* p_record) {
  if (p_record->m_previousLive != nullptr) {
    p_record->m_previousLive->m_nextLive = p_record->m_nextLive;
  } else {
    m_first = p_record->m_nextLive;
  }
  if (p_record->m_nextLive != nullptr) {
    p_record->m_nextLive->m_previousLive = p_record->m_previousLive;
  }
  p_record->m_previousLive = nullptr;
  p_record->m_nextLive = nullptr;
}

void WidgetEventRecordList::takeSelections(const IWidget<float>* p_widget) {
  for (WidgetEventData* record = m_first; record != nullptr; record = record->m_nextLive) {
    if (record->m_widget == p_widget) {
      record->m_selectionTaken = TRUE;
    }
  }
}

void WidgetEventRecordList::detachAll() {
  WidgetEventData* record = m_first;
  m_first = nullptr;
  while (record != nullptr) {
    WidgetEventData* next = record->m_nextLive;
    record->m_engine = nullptr;
    record->m_previousLive = nullptr;
    record->m_nextLive = nullptr;
    record = next;
  }
}

WidgetEventData::WidgetEventData(ScreenGuiEngine* p_engine, IWidget<float>* p_widget)
    : m_engine(p_engine), m_widget(p_widget) {
  m_widget->addRef();
  if (m_engine != nullptr) {
    m_engine->getLevel().m_liveRecords.link(this);
  }
}

WidgetEventData::WidgetEventData(const WidgetEventData& p_other)
    : WidgetEventData(p_other.m_engine, p_other.m_widget) {
  m_selectionTaken = p_other.m_selectionTaken;
}

WidgetEventData::~WidgetEventData() {
  if (m_engine != nullptr) {
    m_engine->getLevel().m_liveRecords.unlink(this);
  }
  m_widget->release();
}

bool_t ScreenGuiEngine::queueWidgetEvent(WidgetEventData* p_record, EndFrameCallback_FUNC p_feedback,
                                         bool_t p_pending) {
  ScreenGuiEngine* engine = p_record->m_engine;
  IWidget<float>* widget = p_record->m_widget;
  if (engine == nullptr || !engine->queueGraphicsFeedback(p_feedback, p_record)) {
    // Nothing would ever finish the event, so the widget must not wait for it.
    if (p_pending) {
      widget->setEventFeedbackPending(FALSE);
    }
    p_record->release();
    return FALSE;
  }
  if (p_pending) {
    widget->setEventFeedbackPending(TRUE);
  }
  return TRUE;
}

void ScreenGuiEngine::raiseRedraw(ScreenGuiEngine* p_engine) {
  RedrawEvent_FUNC redraw = p_engine->engines().m_widgetEventRedraw;
  if (redraw != nullptr) {
    redraw();
  }
}

void ScreenGuiEngine::widgetEventLoadFeedback(RefCountedData* p_data) {
  WidgetEventLoadData* record = static_cast<WidgetEventLoadData*>(p_data);
  if (!isServed(record, 1, ZOR_FUNCTION, "load")) {
    return;
  }
  record->m_widget->updateUnfoldedAspect();
  raiseRedraw(record->m_engine);
}

void ScreenGuiEngine::widgetEventResizeFeedback(RefCountedData* p_data) {
  WidgetEventResizeData* record = static_cast<WidgetEventResizeData*>(p_data);
  IWidget<float>* widget = record->m_widget;
  if (!isServed(record, 0, ZOR_FUNCTION, "resize")) {
    return;
  }
  if (IListViewWidget<float>* list = zor_asWidgetKind<IListViewWidget<float>>(widget, ZOR_LIST_VIEW_WIDGET_CLASS_GUID)) {
    list->updateScrollBars();
  } else if (widget->findClassGUID(ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID)) {
    widget->updateUnfoldedAspect();
  } else {
    return;
  }
  raiseRedraw(record->m_engine);
}

void ScreenGuiEngine::widgetEventMouseDownFeedback(RefCountedData* p_data) {
  WidgetEventMouseDownData* record = static_cast<WidgetEventMouseDownData*>(p_data);
  ITextBoxWidget<float>* box = servedTextBox(record, 1, ZOR_FUNCTION, "mouse down");
  if (box == nullptr) {
    return;
  }
  if (record->m_eventID == 0) {
    box->moveCursorToPointer();
    requeue(record, &widgetEventMouseDownFeedback, 1);
    raiseRedraw(record->m_engine);
    return;
  }
  box->updateCursorFeedback(FALSE);
  // A key after the press chose the selection since; the press still gives the focus.
  if (!record->m_selectionTaken) {
    box->setTextSelectionStartPositionInBytes(box->getCursorPositionInBytes());
    box->setTextSelectionEndPositionInBytes(box->getCursorPositionInBytes());
  }
  box->setOutOfFocus(FALSE, TRUE);
  raiseRedraw(record->m_engine);
  box->setEventFeedbackPending(FALSE);
}

void ScreenGuiEngine::widgetEventMouseMoveFeedback(RefCountedData* p_data) {
  WidgetEventMouseMoveData* record = static_cast<WidgetEventMouseMoveData*>(p_data);
  ITextBoxWidget<float>* box = servedTextBox(record, 1, ZOR_FUNCTION, "mouse move");
  if (box == nullptr) {
    return;
  }
  if (record->m_eventID == 0) {
    box->moveCursorToPointer();
    box->setTextSelectionEndPositionInBytes(box->getCursorPositionInBytes());
    requeue(record, &widgetEventMouseMoveFeedback, 1);
    raiseRedraw(record->m_engine);
    return;
  }
  box->updateCursorFeedback(FALSE);
  scrollToColumn(box, box->getCursorTargetXPositionInTextCoords());
  box->setEventFeedbackPending(FALSE);
}

void ScreenGuiEngine::widgetEventKeyDownFeedback(RefCountedData* p_data) {
  WidgetEventKeyDownData* record = static_cast<WidgetEventKeyDownData*>(p_data);
  ITextBoxWidget<float>* box = servedTextBox(record, 3, ZOR_FUNCTION, "key down");
  if (box == nullptr) {
    return;
  }
  switch (record->m_eventID) {
    case 0:
      box->moveCursorToPointer();
      requeue(record, &widgetEventKeyDownFeedback, 2);
      break;
    case 1:
      box->updateUnfoldedAspect();
      requeue(record, &widgetEventKeyDownFeedback, 3);
      break;
    default: {
      // A caret moved by the keyboard (2) keeps the column vertical moves aim at; a changed text
      // (3) aims at the caret's new place.
      const bool_t moved = record->m_eventID == 2;
      box->updateCursorFeedback(moved);
      // Placed again now that the caret's place on screen is known, unless a newer key of the box
      // placed the selection since.
      if (!record->m_keepSelection && !record->m_selectionTaken) {
        placeKeySelection(record->m_engine, box, record->m_extendSelection);
      }
      scrollToColumn(box, moved ? box->getCursorXPositionInTextCoords() : box->getCursorTargetXPositionInTextCoords());
      scrollToCursorLine(box);
      box->setEventFeedbackPending(FALSE);
      break;
    }
  }
  raiseRedraw(record->m_engine);
}

void ScreenGuiEngine::placeKeySelection(ScreenGuiEngine* p_engine, ITextBoxWidget<float>* p_box,
                                        bool_t p_extendSelection) {
  const bool_t shift = p_engine->getLevel().m_keyStates[16] != 0;
  if (!(shift && p_extendSelection)) {
    p_box->setTextSelectionStartPositionInBytes(p_box->getCursorPositionInBytes());
  }
  p_box->setTextSelectionEndPositionInBytes(p_box->getCursorPositionInBytes());
}

template <typename R>
void ScreenGuiEngine::requeue(const R* p_record, EndFrameCallback_FUNC p_feedback, uint32_t p_eventID) {
  R* next = new R(*p_record);
  next->m_eventID = p_eventID;
  (void)queueWidgetEvent(next, p_feedback, TRUE);
}

}  // namespace zor
