// The CLIPBOARD conversations of X11Window: enumerating and reading what another client offers,
// publishing and answering what this window offers. Any local client can own the selection or ask
// for it, so every wait is bounded, every size is checked before it is read, and a conversation
// takes from the X queue only the events that belong to it.
#include <X11/Xatom.h>
#include <poll.h>

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_system/x11/x11_error_trap.h"
#include "zor_system/x11/x11_window.h"

namespace zor {

namespace {

constexpr int64_t MILLISECOND = 1000000;
// An owner answers its targets or refuses within this.
constexpr int64_t TARGETS_WAIT = 250 * MILLISECOND;
constexpr int64_t CONVERSION_WAIT = 500 * MILLISECOND;
constexpr int64_t INCR_CHUNK_WAIT = 500 * MILLISECOND;
constexpr int64_t INCR_TOTAL_WAIT = 30000 * MILLISECOND;
constexpr int64_t PUBLISH_WAIT = 500 * MILLISECOND;
// A requestor that takes no chunk for this long is given up.
constexpr int64_t INCR_SEND_STALL = 2000 * MILLISECOND;
constexpr uint64_t MAX_RECEIVED_SIZE = 64ull * 1024 * 1024;
constexpr uint64_t MAX_WHOLE_SIZE = 1048576;
constexpr uint64_t MAX_HANDOFF_SIZE = 262144;
constexpr unsigned int SEND_POLL_MICROSECONDS = 10000;

Atom atom(Display* p_display, const char* p_name) { return XInternAtom(p_display, p_name, False); }

// The atom's name for a log line; "None" for no atom.
String atomName(Display* p_display, Atom p_atom) {
  if (p_atom == None) {
    return String("None");
  }
  char* name = XGetAtomName(p_display, p_atom);
  String result(name != nullptr ? name : "");
  if (name != nullptr) {
    XFree(name);
  }
  return result;
}

Mutex* displayMutex(ISystemDisplay* p_display) {
  return p_display != nullptr ? &p_display->getSystemDisplayReserved()->getMutex() : nullptr;
}

// Holds the display's mutex when the window has a display.
class DisplayLock {
 public:
  explicit DisplayLock(Mutex* p_mutex) : m_mutex(p_mutex) {
    if (m_mutex != nullptr) {
      m_mutex->lock();
    }
  }
  ~DisplayLock() {
    if (m_mutex != nullptr) {
      m_mutex->unlock();
    }
  }
  DisplayLock(const DisplayLock&) = delete;
  DisplayLock& operator=(const DisplayLock&) = delete;

 private:
  Mutex* m_mutex;
};

// The events one conversation waits for; everything else stays in the queue.
struct ConversationMatch {
  ::Window m_window;
  Atom m_selection;
  // SelectionNotify: the converted target; PropertyNotify: the property.
  Atom m_target;
  Atom m_property;
  // SelectionRequest from this requestor (0: none taken).
  ::Window m_requestor;
  Atom m_requestSelection;
  bool_t m_incr;
};

Bool matchesConversation(Display*, XEvent* p_event, XPointer p_argument) {
  const ConversationMatch* match = reinterpret_cast<const ConversationMatch*>(p_argument);
  if (match->m_incr) {
    return p_event->type == PropertyNotify && p_event->xproperty.window == match->m_window &&
                   p_event->xproperty.atom == match->m_property && p_event->xproperty.state == PropertyNewValue
               ? True
               : False;
  }
  if (p_event->type == SelectionNotify) {
    const XSelectionEvent& notify = p_event->xselection;
    return notify.requestor == match->m_window && notify.selection == match->m_selection &&
                   notify.target == match->m_target && (notify.property == None || notify.property == match->m_property)
               ? True
               : False;
  }
  if (p_event->type == SelectionRequest && match->m_requestor != 0) {
    const XSelectionRequestEvent& request = p_event->xselectionrequest;
    return request.owner == match->m_window && request.requestor == match->m_requestor &&
                   request.selection == match->m_requestSelection
               ? True
               : False;
  }
  return False;
}

// Takes the next event of the conversation, waiting until p_deadline (monotonic); FALSE at the deadline.
bool_t waitForConversationEvent(Display* p_display, ConversationMatch& p_match, int64_t p_deadline, XEvent& p_event) {
  for (;;) {
    if (XCheckIfEvent(p_display, &p_event, matchesConversation, reinterpret_cast<XPointer>(&p_match))) {
      return TRUE;
    }
    const int64_t now = zor_getCurrentTime();
    if (now >= p_deadline) {
      return FALSE;
    }
    int64_t waitMs = (p_deadline - now) / MILLISECOND;
    waitMs = waitMs < 1 ? 1 : (waitMs > 5 ? 5 : waitMs);
    pollfd ready = {ConnectionNumber(p_display), POLLIN, 0};
    poll(&ready, 1, static_cast<int>(waitMs));
  }
}

// ABSENT: the property is not there (an older notification of it was taken).
enum class PropertyReadEnum { DATA, INCR, REFUSED, ABSENT };

// Reads p_property of p_window as format-8 data of at most p_limit bytes, asking for its size
// first, and deletes it. INCR gives its stated size in p_incrSize.
PropertyReadEnum readDataProperty(Display* p_display, ::Window p_window, Atom p_property, uint64_t p_limit,
                                  Array<uint8_t>& p_bytes, uint64_t& p_incrSize) {
  p_bytes.clear();
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(p_display, p_window, p_property, 0, 0, False, AnyPropertyType, &type, &format, &items, &after,
                         &data) != Success) {
    return PropertyReadEnum::REFUSED;
  }
  if (data != nullptr) {
    XFree(data);
    data = nullptr;
  }
  if (type == None) {
    return PropertyReadEnum::ABSENT;
  }
  if (type == atom(p_display, "INCR")) {
    // Some owners state no size (an empty INCR property): the chunks and the cap decide.
    p_incrSize = 0;
    if (after >= sizeof(uint32_t) &&
        XGetWindowProperty(p_display, p_window, p_property, 0, 1, False, AnyPropertyType, &type, &format, &items,
                           &after, &data) == Success &&
        data != nullptr && items == 1 && format == 32) {
      p_incrSize = static_cast<uint64_t>(reinterpret_cast<const long*>(data)[0]) & 0xFFFFFFFFull;
    }
    if (data != nullptr) {
      XFree(data);
    }
    XDeleteProperty(p_display, p_window, p_property);
    return PropertyReadEnum::INCR;
  }
  if (format != 8 || after > p_limit) {
    if (format != 8) {
      ZOR_LOG_WARN("Refused clipboard data of format %d: only bytes (format 8) are read", format);
    } else {
      ZOR_LOG_WARN("Refused clipboard data: %lu more bytes would pass the cap of %llu", after,
                   static_cast<unsigned long long>(MAX_RECEIVED_SIZE));
    }
    XDeleteProperty(p_display, p_window, p_property);
    return PropertyReadEnum::REFUSED;
  }
  PropertyReadEnum result = PropertyReadEnum::DATA;
  if (after > 0) {
    // Deleted once, below: each deletion asks an INCR owner for its next chunk.
    if (XGetWindowProperty(p_display, p_window, p_property, 0, static_cast<long>((after + 3) / 4), False,
                           AnyPropertyType, &type, &format, &items, &after, &data) != Success ||
        data == nullptr || format != 8 || after != 0 || !p_bytes.resize(items)) {
      result = PropertyReadEnum::REFUSED;
    } else if (items > 0) {
      std::memcpy(p_bytes.getData(), data, items);
    }
    if (data != nullptr) {
      XFree(data);
    }
  }
  XDeleteProperty(p_display, p_window, p_property);
  if (result != PropertyReadEnum::DATA) {
    p_bytes.clear();
  }
  return result;
}

// Receives the chunks of an INCR transfer into p_property of p_window, whose INCR property the
// caller has read and deleted; TRUE only with the closing empty chunk. p_data keeps the bytes while
// they are at most p_keepLimit and is emptied past it, the chunks then only counted (every chunk
// is still taken: an owner waits for each one). p_total is the size of all chunks. A failed
// transfer keeps nothing.
bool_t receiveIncr(Display* p_display, ::Window p_window, Atom p_property, uint64_t p_keepLimit,
                   Array<uint8_t>& p_data, uint64_t& p_total) {
  p_data.clear();
  p_total = 0;
  // Deleting the INCR property (done by the read) asks for the first chunk.
  XSync(p_display, False);
  ConversationMatch chunks = {p_window, None, None, p_property, 0, None, TRUE};
  const int64_t end = zor_getCurrentTime() + INCR_TOTAL_WAIT;
  bool_t complete = FALSE;
  bool_t keeping = TRUE;
  XEvent event;
  for (;;) {
    const int64_t now = zor_getCurrentTime();
    const int64_t deadline = now + INCR_CHUNK_WAIT < end ? now + INCR_CHUNK_WAIT : end;
    if (!waitForConversationEvent(p_display, chunks, deadline, event)) {
      ZOR_LOG_WARN("No answer from the clipboard owner within %lld ms to INCR after %llu bytes",
                   static_cast<long long>((deadline - now) / MILLISECOND), static_cast<unsigned long long>(p_total));
      break;
    }
    const uint64_t capRoom = MAX_RECEIVED_SIZE - p_total;
    const uint64_t keepRoom = p_keepLimit > p_total ? p_keepLimit - p_total : 0;
    const uint64_t room = keeping ? (keepRoom < capRoom ? keepRoom : capRoom) : 0;
    // One request reads the chunk and, when it came whole, deletes it, which asks for the next.
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(p_display, p_window, p_property, 0, static_cast<long>((room + 3) / 4), True,
                           AnyPropertyType, &type, &format, &items, &after, &data) != Success) {
      break;
    }
    if (type == None) {
      // An older notification of a chunk already taken.
      if (data != nullptr) {
        XFree(data);
      }
      continue;
    }
    const uint64_t size = format == 8 ? static_cast<uint64_t>(items) + after : 0;
    if (format != 8 || size > capRoom) {
      ZOR_LOG_WARN("Refused clipboard data: an INCR chunk of format %d and %llu bytes after %llu passes the cap of %llu",
                   format, static_cast<unsigned long long>(size), static_cast<unsigned long long>(p_total),
                   static_cast<unsigned long long>(MAX_RECEIVED_SIZE));
      if (data != nullptr) {
        XFree(data);
      }
      XDeleteProperty(p_display, p_window, p_property);
      break;
    }
    if (keeping && after == 0 && size <= room) {
      if (size > 0) {
        p_data.pushBackRange(data, static_cast<size_t>(size));
      }
    } else {
      keeping = FALSE;
      p_data.clear();
      if (after > 0) {
        XDeleteProperty(p_display, p_window, p_property);
      }
    }
    if (data != nullptr) {
      XFree(data);
    }
    ZOR_LOG_TRACE("-> Received chunk with nitems:%llu", static_cast<unsigned long long>(size));
    XFlush(p_display);
    if (size == 0) {
      complete = TRUE;
      break;
    }
    p_total += size;
  }
  ZOR_LOG_TRACE("Received INCR with totalSize:%llu", static_cast<unsigned long long>(p_total));
  if (!complete || p_total == 0) {
    p_data.clear();
    p_total = 0;
    return FALSE;
  }
  return TRUE;
}

bool_t containsAtom(const Array<Atom>& p_atoms, Atom p_atom) {
  for (size_t i = 0; i < p_atoms.getSize(); ++i) {
    if (p_atoms.getData()[i] == p_atom) {
      return TRUE;
    }
  }
  return FALSE;
}

void appendOnce(Array<Atom>& p_atoms, Atom p_atom) {
  if (!containsAtom(p_atoms, p_atom)) {
    p_atoms.pushBack(p_atom);
  }
}

void writeData(Display* p_display, ::Window p_requestor, Atom p_property, Atom p_type, const uint8_t* p_data,
               size_t p_size) {
  XChangeProperty(p_display, p_requestor, p_property, p_type, 8, PropModeReplace, p_data, static_cast<int>(p_size));
}

void writeAtoms(Display* p_display, ::Window p_requestor, Atom p_property, const Array<Atom>& p_atoms) {
  XChangeProperty(p_display, p_requestor, p_property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(p_atoms.getData()), static_cast<int>(p_atoms.getSize()));
}

enum class RequestorWaitEnum { DONE, STALLED, GONE };

// Polls the requestor's property list until p_property is absent (the requestor took the chunk).
RequestorWaitEnum waitForPropertyDeleted(Display* p_display, ::Window p_requestor, Atom p_property) {
  const int64_t deadline = zor_getCurrentTime() + INCR_SEND_STALL;
  for (;;) {
    X11ErrorTrap trap;
    int count = 0;
    Atom* properties = XListProperties(p_display, p_requestor, &count);
    bool_t present = FALSE;
    for (int i = 0; properties != nullptr && i < count; ++i) {
      if (properties[i] == p_property) {
        present = TRUE;
      }
    }
    if (properties != nullptr) {
      XFree(properties);
    }
    if (trap.check(p_display)) {
      return RequestorWaitEnum::GONE;
    }
    if (!present) {
      return RequestorWaitEnum::DONE;
    }
    if (zor_getCurrentTime() >= deadline) {
      return RequestorWaitEnum::STALLED;
    }
    zor_sleep(SEND_POLL_MICROSECONDS);
  }
}

// Builds the TARGETS answer from the stored payloads.
void storedTargets(Display* p_display, const X11WindowLevel& p_level, Array<Atom>& p_atoms) {
  if (p_level.m_clipboardStringData.getSize() > 0) {
    appendOnce(p_atoms, atom(p_display, "UTF8_STRING"));
    appendOnce(p_atoms, atom(p_display, "STRING"));
  }
  if (p_level.m_clipboardImageData.getSize() > 0) {
    appendOnce(p_atoms, atom(p_display, "image/png"));
  }
  X11WindowLevel& level = const_cast<X11WindowLevel&>(p_level);
  for (auto it = level.m_clipboardCustomData.begin(); it != level.m_clipboardCustomData.end(); ++it) {
    if (it->m_second.getSize() > 0) {
      appendOnce(p_atoms, atom(p_display, it->m_first.getData()));
    }
  }
}

// Serves the pairs of a MULTIPLE request; TRUE when at least one pair got a payload. p_payload
// gives the bytes of a pair's target (null: none).
template <typename PAYLOAD>
bool_t serveMultiple(Display* p_display, ::Window p_requestor, Atom p_property, PAYLOAD p_payload) {
  const Atom atomPair = atom(p_display, "ATOM_PAIR");
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  X11ErrorTrap trap;
  bool_t served = FALSE;
  // A pair list longer than this is not a clipboard request.
  if (XGetWindowProperty(p_display, p_requestor, p_property, 0, 1024, False, atomPair, &type, &format, &items, &after,
                         &data) == Success &&
      data != nullptr && type == atomPair && format == 32) {
    Atom* pairs = reinterpret_cast<Atom*>(data);
    for (unsigned long i = 0; i + 1 < items; i += 2) {
      const Array<uint8_t>* payload = p_payload(pairs[i]);
      if (payload != nullptr && payload->getSize() > 0 && payload->getSize() <= MAX_WHOLE_SIZE && pairs[i + 1] != None) {
        writeData(p_display, p_requestor, pairs[i + 1], pairs[i], payload->getData(), payload->getSize());
        served = TRUE;
      } else {
        pairs[i + 1] = None;
      }
    }
    XChangeProperty(p_display, p_requestor, p_property, atomPair, 32, PropModeReplace, data, static_cast<int>(items));
  }
  if (data != nullptr) {
    XFree(data);
  }
  return trap.check(p_display) ? FALSE : served;
}

void sendNotify(Display* p_display, const XSelectionRequestEvent& p_request, Atom p_property) {
  XEvent notify = {};
  notify.xselection.type = SelectionNotify;
  notify.xselection.display = p_display;
  notify.xselection.requestor = p_request.requestor;
  notify.xselection.selection = p_request.selection;
  notify.xselection.target = p_request.target;
  notify.xselection.property = p_property;
  notify.xselection.time = p_request.time;
  X11ErrorTrap trap;
  XSendEvent(p_display, p_request.requestor, False, 0, &notify);
  XFlush(p_display);
  trap.check(p_display);
}

}  // namespace

bool_t X11Window::ownsClipboard() const {
  const X11WindowLevel& level = getLevel();
  if (level.m_display == nullptr || level.m_window == 0) {
    return FALSE;
  }
  return XGetSelectionOwner(level.m_display, atom(level.m_display, "CLIPBOARD")) == level.m_window ? TRUE : FALSE;
}

bool_t X11Window::isFileClipboardTargetAtom(Display* p_display, Atom p_target) {
  ZOR_ASSERT(p_display != NULL);
  return p_target == atom(p_display, "text/uri-list") || p_target == atom(p_display, "x-special/gnome-copied-files")
             ? TRUE
             : FALSE;
}

const Array<uint8_t>* X11Window::getClipboardDataForTarget(X11Window* p_window, Atom p_target) {
  ZOR_ASSERT(p_window != NULL);
  X11WindowLevel& level = p_window->getLevel();
  Display* display = level.m_display;
  if (p_target == atom(display, "UTF8_STRING") || p_target == atom(display, "STRING")) {
    return &level.m_clipboardStringData;
  }
  if (p_target == atom(display, "image/png")) {
    return &level.m_clipboardImageData;
  }
  for (auto it = level.m_clipboardCustomData.begin(); it != level.m_clipboardCustomData.end(); ++it) {
    if (atom(display, it->m_first.getData()) == p_target) {
      return &it->m_second;
    }
  }
  return nullptr;
}

void X11Window::clearStoredClipboardPayloads(X11Window* p_window) {
  ZOR_ASSERT(p_window != NULL);
  X11WindowLevel& level = p_window->getLevel();
  level.m_clipboardStringFormat = "";
  level.m_clipboardStringData.clear();
  level.m_clipboardImageFormat = "";
  level.m_clipboardImageData.clear();
  level.m_clipboardCustomData.clear();
}

bool_t X11Window::clearClipboard() {
  if (!requireStarted()) {
    return FALSE;
  }
  X11WindowLevel& level = getLevel();
  if (!ownsClipboard()) {
    XSetSelectionOwner(level.m_display, atom(level.m_display, "CLIPBOARD"), level.m_window, CurrentTime);
    if (!ownsClipboard()) {
      ZOR_LOG_WARN("Unable to take clipboard ownership");
      return FALSE;
    }
    level.m_clipboardTaken.exchange(1);
  }
  clearStoredClipboardPayloads(this);
  return TRUE;
}

void X11Window::enumTargetsAvailableFromClipboard(Array<Atom>& p_targets) const {
  p_targets.clear();
  const X11WindowLevel& level = getLevel();
  Display* display = level.m_display;
  if (display == nullptr || level.m_window == 0) {
    return;
  }
  const Atom clipboard = atom(display, "CLIPBOARD");
  DisplayLock lock(displayMutex(windowLevel().m_systemDisplay));
  const ::Window owner = XGetSelectionOwner(display, clipboard);
  if (owner == None) {
    return;
  }
  if (owner == level.m_window) {
    if (level.m_clipboardStringFormat.getLength() > 0 && level.m_clipboardStringData.getSize() > 0) {
      p_targets.pushBack(atom(display, "UTF8_STRING"));
    }
    if (level.m_clipboardImageFormat.getLength() > 0 && level.m_clipboardImageData.getSize() > 0) {
      p_targets.pushBack(atom(display, "image/png"));
    }
    X11WindowLevel& stored = const_cast<X11WindowLevel&>(level);
    for (auto it = stored.m_clipboardCustomData.begin(); it != stored.m_clipboardCustomData.end(); ++it) {
      if (it->m_second.getSize() > 0) {
        p_targets.pushBack(atom(display, it->m_first.getData()));
      }
    }
    return;
  }
  const Atom targetsAtom = atom(display, "TARGETS");
  const Atom property = atom(display, "XSEL_DATA");
  XDeleteProperty(display, level.m_window, property);
  XConvertSelection(display, clipboard, targetsAtom, property, level.m_window, CurrentTime);
  XSync(display, False);
  ConversationMatch match = {level.m_window, clipboard, targetsAtom, property, 0, None, FALSE};
  XEvent event;
  if (!waitForConversationEvent(display, match, zor_getCurrentTime() + TARGETS_WAIT, event)) {
    ZOR_LOG_WARN("No answer from the clipboard owner within %lld ms to TARGETS",
                 static_cast<long long>(TARGETS_WAIT / MILLISECOND));
    return;
  }
  if (event.xselection.property == None) {
    return;
  }
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // More targets than this is not a clipboard owner.
  if (XGetWindowProperty(display, level.m_window, property, 0, 4096, True, AnyPropertyType, &type, &format, &items,
                         &after, &data) == Success &&
      data != nullptr && type == XA_ATOM && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < items; ++i) {
      p_targets.pushBack(atoms[i]);
    }
  } else if (type != None) {
    ZOR_LOG_WARN("Refused clipboard targets: type %lu, format %d", static_cast<unsigned long>(type), format);
  }
  if (data != nullptr) {
    XFree(data);
  }
  XDeleteProperty(display, level.m_window, property);
}

bool_t X11Window::isAnyClipboardTargetAvailable(const Array<Atom>& p_wanted) const {
  Array<Atom> targets;
  enumTargetsAvailableFromClipboard(targets);
  for (size_t i = 0; i < targets.getSize(); ++i) {
    if (containsAtom(p_wanted, targets.getData()[i])) {
      return TRUE;
    }
  }
  return FALSE;
}

bool_t X11Window::getTargetDataFromClipboard(Atom p_target, Array<uint8_t>& p_data) const {
  uint64_t size = 0;
  return getTargetDigestFromClipboard(p_target, MAX_RECEIVED_SIZE, p_data, size);
}

bool_t X11Window::getTargetDigestFromClipboard(Atom p_target, uint64_t p_limit, Array<uint8_t>& p_data,
                                               uint64_t& p_size) const {
  p_data.clear();
  p_size = 0;
  const X11WindowLevel& level = getLevel();
  Display* display = level.m_display;
  if (display == nullptr || level.m_window == 0) {
    return FALSE;
  }
  const Atom clipboard = atom(display, "CLIPBOARD");
  const Atom property = atom(display, "XSEL_DATA");
  DisplayLock lock(displayMutex(windowLevel().m_systemDisplay));
  XDeleteProperty(display, level.m_window, property);
  XConvertSelection(display, clipboard, p_target, property, level.m_window, CurrentTime);
  XSync(display, False);
  ConversationMatch match = {level.m_window, clipboard, p_target, property, 0, None, FALSE};
  XEvent event;
  if (!waitForConversationEvent(display, match, zor_getCurrentTime() + CONVERSION_WAIT, event)) {
    ZOR_LOG_WARN("No answer from the clipboard owner within %lld ms to '%s'",
                 static_cast<long long>(CONVERSION_WAIT / MILLISECOND),
                 zor_escapeLogText(atomName(display, p_target)).getData());
    return FALSE;
  }
  if (event.xselection.property == None) {
    return FALSE;
  }
  // Whole data past the limit (and within the cap) is only sized.
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* peeked = nullptr;
  if (XGetWindowProperty(display, level.m_window, property, 0, 0, False, AnyPropertyType, &type, &format, &items,
                         &after, &peeked) != Success) {
    return FALSE;
  }
  if (peeked != nullptr) {
    XFree(peeked);
  }
  if (type != None && type != atom(display, "INCR") && format == 8 && after > p_limit && after <= MAX_RECEIVED_SIZE) {
    XDeleteProperty(display, level.m_window, property);
    p_size = after;
    return TRUE;
  }
  uint64_t incrSize = 0;
  const PropertyReadEnum read = readDataProperty(display, level.m_window, property, MAX_RECEIVED_SIZE, p_data, incrSize);
  if (read == PropertyReadEnum::REFUSED || read == PropertyReadEnum::ABSENT) {
    return FALSE;
  }
  if (read == PropertyReadEnum::DATA) {
    p_size = p_data.getSize();
    return p_size > 0 ? TRUE : FALSE;
  }
  if (incrSize > MAX_RECEIVED_SIZE) {
    ZOR_LOG_WARN("Refused INCR clipboard transfer of %llu bytes", static_cast<unsigned long long>(incrSize));
    return FALSE;
  }
  // Owners that state no size, and owners that wait for every chunk to be taken however the
  // requestor ends, leave no shortcut for INCR: the chunks are taken, and only counted past the
  // limit.
  return receiveIncr(display, level.m_window, property, p_limit, p_data, p_size);
}

void X11Window::answerSelectionRequest(X11Window* p_window, const XSelectionRequestEvent& p_request) {
  ZOR_ASSERT(p_window != NULL);
  X11WindowLevel& level = p_window->getLevel();
  DisplayLock payloads(level.m_clipboardPayloadMutex);
  Display* display = level.m_display;
  const Atom clipboard = atom(display, "CLIPBOARD");
  const Atom replyProperty = p_request.property != None ? p_request.property : p_request.target;
  ZOR_LOG_INFO("X11 clipboard request: requestor=%lu target='%s' property='%s' replyProperty='%s'",
               static_cast<unsigned long>(p_request.requestor),
               zor_escapeLogText(atomName(display, p_request.target)).getData(),
               zor_escapeLogText(atomName(display, p_request.property)).getData(),
               zor_escapeLogText(atomName(display, replyProperty)).getData());
  if (!p_window->ownsClipboard() || p_request.selection != clipboard || p_request.target == clipboard ||
      p_request.property == clipboard) {
    sendNotify(display, p_request, None);
    return;
  }
  const Array<uint8_t>* payload = getClipboardDataForTarget(p_window, p_request.target);
  if (payload != nullptr && payload->getSize() > 0) {
    if (payload->getSize() <= MAX_WHOLE_SIZE) {
      X11ErrorTrap trap;
      writeData(display, p_request.requestor, replyProperty, p_request.target, payload->getData(), payload->getSize());
      sendNotify(display, p_request, trap.check(display) ? None : replyProperty);
      return;
    }
    // INCR: one transfer at a time, given up when the requestor stalls or goes.
    const uint64_t size = payload->getSize();
    ZOR_LOG_TRACE("Sending INCR response:");
    ZOR_LOG_TRACE("  Property: %s", zor_escapeLogText(atomName(display, replyProperty)).getData());
    ZOR_LOG_TRACE("  Size: %llu bytes", static_cast<unsigned long long>(size));
    {
      X11ErrorTrap trap;
      const long stated = static_cast<long>(size);
      XChangeProperty(display, p_request.requestor, replyProperty, atom(display, "INCR"), 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&stated), 1);
      if (trap.check(display)) {
        return;
      }
    }
    level.m_incrSendOffset = 0;
    sendNotify(display, p_request, replyProperty);
    for (;;) {
      const RequestorWaitEnum waited = waitForPropertyDeleted(display, p_request.requestor, replyProperty);
      if (waited != RequestorWaitEnum::DONE) {
        ZOR_LOG_WARN("Abandoned INCR clipboard transfer at %llu of %llu bytes: %s",
                     static_cast<unsigned long long>(level.m_incrSendOffset), static_cast<unsigned long long>(size),
                     waited == RequestorWaitEnum::GONE ? "the requestor is gone" : "the requestor stopped");
        level.m_incrSendOffset = 0;
        return;
      }
      const uint64_t left = size - level.m_incrSendOffset;
      const uint64_t bytesToSend = left < MAX_WHOLE_SIZE ? left : MAX_WHOLE_SIZE;
      X11ErrorTrap trap;
      writeData(display, p_request.requestor, replyProperty, p_request.target,
                payload->getData() + level.m_incrSendOffset, static_cast<size_t>(bytesToSend));
      if (trap.check(display)) {
        ZOR_LOG_WARN("Abandoned INCR clipboard transfer: the requestor is gone");
        level.m_incrSendOffset = 0;
        return;
      }
      if (bytesToSend == 0) {
        ZOR_LOG_TRACE("Final chunk has been sent: chunk (bytesToSend:0, offset:%llu)",
                      static_cast<unsigned long long>(level.m_incrSendOffset));
        level.m_incrSendOffset = 0;
        return;
      }
      ZOR_LOG_TRACE("Property found. New chunk has been sent: (bytesToSend:%llu, offset:%llu)",
                    static_cast<unsigned long long>(bytesToSend),
                    static_cast<unsigned long long>(level.m_incrSendOffset));
      level.m_incrSendOffset += bytesToSend;
    }
  }
  Atom notifyProperty = None;
  X11ErrorTrap trap;
  if (p_request.target == atom(display, "MULTIPLE")) {
    if (serveMultiple(display, p_request.requestor, replyProperty,
                      [p_window](Atom p_target) { return getClipboardDataForTarget(p_window, p_target); })) {
      notifyProperty = replyProperty;
    }
  } else if (p_request.target == atom(display, "TARGETS")) {
    Array<Atom> atoms;
    storedTargets(display, level, atoms);
    if (atoms.getSize() > 0) {
      atoms.pushBack(atom(display, "MULTIPLE"));
      atoms.pushBack(atom(display, "INCR"));
    }
    writeAtoms(display, p_request.requestor, replyProperty, atoms);
    ZOR_LOG_INFO("X11 clipboard targets reply: count=%u", static_cast<unsigned int>(atoms.getSize()));
    notifyProperty = replyProperty;
  }
  sendNotify(display, p_request, trap.check(display) ? None : notifyProperty);
}

bool_t X11Window::setTargetDataToClipboard(const Array<Atom>& p_targets, const Array<uint8_t>& p_data) {
  if (p_targets.getSize() == 0) {
    ZOR_LOG_WARN("Cannot set data to NULL targets");
    return FALSE;
  }
  if (!requireStarted()) {
    return FALSE;
  }
  X11WindowLevel& level = getLevel();
  Display* display = level.m_display;
  const Atom clipboard = atom(display, "CLIPBOARD");
  const Atom clipboardManager = atom(display, "CLIPBOARD_MANAGER");
  const Atom targetsAtom = atom(display, "TARGETS");
  const Atom multiple = atom(display, "MULTIPLE");
  bool_t fileMode = FALSE;
  for (size_t i = 0; i < p_targets.getSize(); ++i) {
    if (isFileClipboardTargetAtom(display, p_targets.getData()[i])) {
      fileMode = TRUE;
    }
  }
  const ::Window manager = XGetSelectionOwner(display, clipboardManager);
  bool_t handOff = FALSE;
  if (manager != None && p_data.getSize() <= MAX_HANDOFF_SIZE) {
    if (fileMode) {
      ZOR_LOG_INFO(
          "X11 clipboard publish: keep live owner for file-list targets; skip CLIPBOARD_MANAGER handoff");
    } else {
      handOff = TRUE;
    }
  }
  DisplayLock lock(displayMutex(windowLevel().m_systemDisplay));
  XSetSelectionOwner(display, clipboard, level.m_window, CurrentTime);
  if (XGetSelectionOwner(display, clipboard) != level.m_window) {
    ZOR_LOG_WARN("Unable to take clipboard ownership");
    return FALSE;
  }
  level.m_clipboardTaken.exchange(1);
  ConversationMatch match = {level.m_window, clipboard, targetsAtom, clipboard, level.m_window, clipboard, FALSE};
  if (handOff) {
    XConvertSelection(display, clipboardManager, atom(display, "SAVE_TARGETS"), None, level.m_window, CurrentTime);
    match.m_selection = clipboardManager;
    match.m_target = atom(display, "SAVE_TARGETS");
    match.m_property = None;
    match.m_requestor = manager;
  } else {
    XDeleteProperty(display, level.m_window, clipboard);
    XConvertSelection(display, clipboard, targetsAtom, clipboard, level.m_window, CurrentTime);
  }
  XSync(display, False);
  auto dataFor = [&](Atom p_target) -> const Array<uint8_t>* {
    if (!fileMode && containsAtom(p_targets, p_target)) {
      return &p_data;
    }
    return getClipboardDataForTarget(this, p_target);
  };
  bool_t published = FALSE;
  const int64_t deadline = zor_getCurrentTime() + PUBLISH_WAIT;
  XEvent event;
  while (!published && waitForConversationEvent(display, match, deadline, event)) {
    if (event.type == SelectionRequest) {
      const XSelectionRequestEvent& request = event.xselectionrequest;
      const Atom replyProperty = request.property != None ? request.property : request.target;
      ZOR_LOG_INFO("X11 clipboard owner request: target='%s' property='%s' replyProperty='%s' clipboardManager=%s",
                   zor_escapeLogText(atomName(display, request.target)).getData(),
                   zor_escapeLogText(atomName(display, request.property)).getData(),
                   zor_escapeLogText(atomName(display, replyProperty)).getData(), handOff ? "TRUE" : "FALSE");
      Atom notifyProperty = None;
      X11ErrorTrap trap;
      if (request.target == targetsAtom) {
        Array<Atom> atoms;
        atoms.pushBack(targetsAtom);
        if (handOff) {
          atoms.pushBack(multiple);
        }
        for (size_t i = 0; i < p_targets.getSize(); ++i) {
          appendOnce(atoms, p_targets.getData()[i]);
        }
        storedTargets(display, level, atoms);
        writeAtoms(display, request.requestor, replyProperty, atoms);
        ZOR_LOG_INFO("X11 clipboard targets reply: count=%u", static_cast<unsigned int>(atoms.getSize()));
        notifyProperty = replyProperty;
      } else if (request.target == multiple && handOff) {
        if (serveMultiple(display, request.requestor, replyProperty, dataFor)) {
          notifyProperty = replyProperty;
          published = TRUE;
        }
      } else {
        const Array<uint8_t>* payload = dataFor(request.target);
        if (payload != nullptr && payload->getSize() > 0 && payload->getSize() <= MAX_WHOLE_SIZE) {
          writeData(display, request.requestor, replyProperty, request.target, payload->getData(), payload->getSize());
          notifyProperty = replyProperty;
        }
      }
      sendNotify(display, request, trap.check(display) ? None : notifyProperty);
      continue;
    }
    // SelectionNotify: the answer to the self-check, or the manager's end of the hand-off.
    if (event.xselection.target != targetsAtom || event.xselection.property == None) {
      ZOR_LOG_DEBUG("SelectionNotify with unexpected target:%s",
                    zor_escapeLogText(atomName(display, event.xselection.target)).getData());
      break;
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, level.m_window, clipboard, 0, 4096, True, XA_ATOM, &type, &format, &items, &after,
                           &data) == Success &&
        data != nullptr && type == XA_ATOM && format == 32) {
      const Atom* atoms = reinterpret_cast<const Atom*>(data);
      Atom chosen = None;
      for (unsigned long i = 0; i < items && chosen == None; ++i) {
        if (atoms[i] == p_targets.getData()[0]) {
          chosen = atoms[i];
        }
      }
      for (unsigned long i = items; i-- > 0 && chosen == None;) {
        if (containsAtom(p_targets, atoms[i])) {
          chosen = atoms[i];
        }
      }
      if (chosen != None) {
        published = TRUE;
      } else {
        ZOR_LOG_WARN("Unable to find string target");
      }
    }
    if (data != nullptr) {
      XFree(data);
    }
    break;
  }
  if (!published) {
    published = XGetSelectionOwner(display, clipboard) == level.m_window ? TRUE : FALSE;
  }
  return published;
}

}  // namespace zor
