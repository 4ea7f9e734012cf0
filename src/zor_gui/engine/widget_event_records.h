// The records of widget events that can only be finished once the page is laid out and drawn
// (placing a caret under the pointer, scrolling to the caret, refreshing a look or a list view's
// scroll bars). The screen GUI engine queues one with its feedback function for the end of the next
// frame, and the graphics context releases it after the call. A record holds one reference to its
// widget and gives it back when it goes, so a widget dropped from its page before the frame ends is
// still there for its feedback, which finds it detached and leaves it alone. It holds no reference
// to its engine: the engine holds the illustrator, which holds the graphics context, which holds the
// queued records, and an engine released before the frame ends would keep that ring alive for ever.
// The record is linked instead into the engine's list of live records, and the engine unlinks them
// all when it goes, leaving each record a null engine: its feedback then does nothing. A copy (the
// next pass of a two-pass event) holds a reference and a link of its own.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/gui/i_widget.h"

namespace zor {

class ScreenGuiEngine;
class WidgetEventData;

// The live records of one engine, linked through the records themselves (nothing is allocated for
// a record). Everything runs on the engine's thread.
class WidgetEventRecordList {
 public:
  WidgetEventRecordList() = default;
  WidgetEventRecordList(const WidgetEventRecordList&) = delete;
  WidgetEventRecordList& operator=(const WidgetEventRecordList&) = delete;

  void link(WidgetEventData* p_record);
  void unlink(WidgetEventData* p_record);
  // Every record on the list for p_widget has its selection taken by a newer key.
  void takeSelections(const IWidget<float>* p_widget);
  // Every record on the list forgets its engine; the list is empty afterwards.
  void detachAll();

 private:
  WidgetEventData* m_first = nullptr;
};

class WidgetEventData : public RefCountedData {
 public:
  // Linked into p_engine's live records (a null engine makes a record that does nothing).
  WidgetEventData(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  WidgetEventData(const WidgetEventData& p_other);
  WidgetEventData& operator=(const WidgetEventData&) = delete;
  ~WidgetEventData() override;

  // Null once the engine has been released.
  ScreenGuiEngine* m_engine;
  IWidget<float>* m_widget;
  // A key handled for the widget after this record was queued has placed the selection since, so
  // the record's late selection step (a key's, a click's caret) would undo a newer choice. Kept by
  // the next pass.
  bool_t m_selectionTaken = FALSE;

 private:
  friend class WidgetEventRecordList;
  WidgetEventData* m_previousLive = nullptr;
  WidgetEventData* m_nextLive = nullptr;
};

class WidgetEventLoadData final : public WidgetEventData {
 public:
  WidgetEventLoadData(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, uint32_t p_eventID)
      : WidgetEventData(p_engine, p_widget), m_eventID(p_eventID) {}

  // 0 for the load event, 1 for a look refresh.
  uint32_t m_eventID;
};

class WidgetEventResizeData final : public WidgetEventData {
 public:
  WidgetEventResizeData(ScreenGuiEngine* p_engine, IWidget<float>* p_widget)
      : WidgetEventData(p_engine, p_widget), m_eventID(0) {}

  uint32_t m_eventID;
};

// A press (or a drag step) in a text box: the window's button states and position.
class WidgetEventPointerData : public WidgetEventData {
 public:
  WidgetEventPointerData(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_left, int32_t p_middle,
                         int32_t p_right, int32_t p_x, int32_t p_y)
      : WidgetEventData(p_engine, p_widget),
        m_left(p_left),
        m_middle(p_middle),
        m_right(p_right),
        m_x(p_x),
        m_y(p_y),
        m_eventID(0) {}

  int32_t m_left;
  int32_t m_middle;
  int32_t m_right;
  int32_t m_x;
  int32_t m_y;
  // 0 for the first pass, 1 for the second.
  uint32_t m_eventID;
};

class WidgetEventMouseDownData final : public WidgetEventPointerData {
 public:
  using WidgetEventPointerData::WidgetEventPointerData;
};

class WidgetEventMouseMoveData final : public WidgetEventPointerData {
 public:
  using WidgetEventPointerData::WidgetEventPointerData;
};

// A key that moved the caret or changed the text of a text box.
class WidgetEventKeyDownData final : public WidgetEventData {
 public:
  WidgetEventKeyDownData(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, uint32_t p_character, uint32_t p_key,
                         bool_t p_extendSelection, bool_t p_keepSelection, uint32_t p_eventID)
      : WidgetEventData(p_engine, p_widget),
        m_character(p_character),
        m_key(p_key),
        m_extendSelection(p_extendSelection),
        m_keepSelection(p_keepSelection),
        m_eventID(p_eventID) {}

  uint32_t m_character;
  // A SystemKeyEnum value.
  uint32_t m_key;
  // With Shift down, the caret's move extends the selection.
  bool_t m_extendSelection;
  // The selection stays as it is.
  bool_t m_keepSelection;
  // 0 and 1 begin a caret move and a text change, 2 and 3 finish them.
  uint32_t m_eventID;
};

}  // namespace zor
