// The clipboard of the desktop, watched and published from a thread and a hidden window of its
// own: text, images, bytes under a format name, file lists and framework objects. The window
// offers the same content operations for its own clipboard use.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/text/string.h"

namespace zor {

class IClipboardManager;
class IImage;
class ISystemDisplay;

typedef void (*ClipboardUpdateEvent_FUNC)(IClipboardManager* p_manager);

// Frozen order.
class ClipboardManagerReserved {
 public:
  virtual ~ClipboardManagerReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline ClipboardManagerReserved::~ClipboardManagerReserved() {}

// The content operations, in the order both the manager and the window list them. Text is UTF-8;
// an image or an object handed out belongs to the caller.
#define ZOR_CLIPBOARD_CONTENT_OPERATIONS(X)                                                                            \
  X(CHECKED, bool_t, clearClipboard, (), (), )                                                                         \
  X(PLAIN, bool_t, isStringAvailableFromClipboard, (), (), const)                                                      \
  X(CHECKED, bool_t, getStringFromClipboard, (String & p_text), (p_text), const)                                       \
  X(CHECKED, bool_t, setStringToClipboard, (const String& p_text), (p_text), )                                         \
  X(PLAIN, bool_t, isImageAvailableFromClipboard, (), (), const)                                                       \
  X(CHECKED, bool_t, getImageFromClipboard, (IImage * &p_image), (p_image), const)                                     \
  X(CHECKED, bool_t, setImageToClipboard, (const IImage* p_image), (p_image), )                                        \
  X(PLAIN, bool_t, isCustomDataAvailableFromClipboard, (const String& p_format), (p_format), const)                    \
  X(CHECKED, bool_t, getAvailableCustomFormatsFromClipboard, (List<String> & p_formats), (p_formats), const)           \
  X(CHECKED, bool_t, getCustomDataFromClipboard, (const String& p_format, Array<unsigned char>& p_data),               \
    (p_format, p_data), const)                                                                                         \
  X(CHECKED, bool_t, setCustomDataToClipboard, (const String& p_format, const Array<unsigned char>& p_data),           \
    (p_format, p_data), )                                                                                              \
  X(PLAIN, bool_t, isFileListAvailableFromClipboard, (), (), const)                                                    \
  X(CHECKED, bool_t, getFileListFromClipboard, (List<ClipboardFileDescriptor> & p_files), (p_files), const)            \
  X(CHECKED, bool_t, setFileListToClipboard, (const List<ClipboardFileDescriptor>& p_files), (p_files), )              \
  X(CHECKED, bool_t, getCustomObjectFromClipboard, (const String& p_format, IObject*& p_object),                       \
    (p_format, p_object), const)                                                                                       \
  X(CHECKED, bool_t, setCustomObjectToClipboard, (const String& p_format, IObject* p_object), (p_format, p_object), )

#define ZOR_CLIPBOARD_MANAGER_OPERATIONS(X)                                                                            \
  ZOR_SYSTEM_BACK_END_HEAD_OPERATIONS(X)                                                                               \
  X(PLAIN, ISystemDisplay*, getSystemDisplay, (), (), const)                                                           \
  /* Retained. */                                                                                                      \
  X(PLAIN, void, setSystemDisplay, (ISystemDisplay * p_display), (p_display), )                                        \
  /* Starts the manager's thread and hidden window. */                                                                 \
  X(CHECKED, bool_t, start, (), (), )                                                                                  \
  X(PLAIN, void, signalDesktopSwitch, (), (), )                                                                        \
  X(PLAIN, ClipboardUpdateEvent_FUNC, getEventClipboardUpdate, (), (), )                                               \
  /* Run on the manager's thread whenever the clipboard changes. */                                                    \
  X(PLAIN, void, setEventClipboardUpdate, (ClipboardUpdateEvent_FUNC p_event), (p_event), )                            \
  X(PLAIN, void*, getUserData, (), (), const)                                                                          \
  X(PLAIN, void, setUserData, (void* p_userData), (p_userData), )                                                      \
  ZOR_CLIPBOARD_CONTENT_OPERATIONS(X)                                                                                  \
  X(PLAIN, ClipboardManagerReserved*, getClipboardManagerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClipboardManager, IObject, ZOR_CLIPBOARD_MANAGER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IClipboardManager, "ClipboardManager", System, CLIPBOARD_MANAGER)
