// The typed clipboard operations of X11Window on its CLIPBOARD transfer: text as UTF8_STRING,
// images, custom data under a format name and framework objects as zbf documents. Publishing one
// kind keeps what the window offers of the others.
#include <X11/Xlib.h>

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/text_escaping.h"
#include "zor_system/x11/x11_window.h"

namespace zor {

namespace {

// Passing False creates the atom when the server has none of that name yet, so a target no client
// has used so far still gets a valid atom to compare or request.
Atom atom(Display* p_display, const char* p_name) { return XInternAtom(p_display, p_name, False); }

// Image targets in the order they are preferred, with the importer's extension.
const struct {
  // Interned as the X target, both to ask whether the owner offers it and to request its bytes.
  const char* m_target;
  // Goes to the importer along with the bytes; image/jpeg and image/jpg share "jpg" because both
  // name one format.
  const char* m_extension;
} IMAGE_TARGETS[] = {{"image/png", "png"},        {"image/jpeg", "jpg"},
                     {"image/jpg", "jpg"},        {"image/bmp", "bmp"},
                     {"image/gif", "gif"},        {"image/x-tga", "tga"},
                     {"image/x-portable-pixmap", "ppm"}, {"image/x-portable-graymap", "pgm"}};

// Targets that carry text, images, files or the protocol itself: never a custom format.
const char* const STANDARD_TARGETS[] = {
    "UTF8_STRING", "STRING", "TEXT", "COMPOUND_TEXT", "text/plain", "text/plain;charset=utf-8", "text/uri-list",
    "text/ico", "text/_moz_htmlcontext", "TARGETS", "MULTIPLE", "SAVE_TARGETS", "TIMESTAMP", "INCR", "image/png",
    "image/jpeg", "image/jpg", "image/bmp", "image/gif", "image/x-tga", "image/x-portable-pixmap",
    "image/x-portable-graymap", "image/x-icon", "image/x-ico", "image/x-win-bitmap", "image/vnd.microsoft.icon",
    "image/ico", "image/icon", "image/tiff", "application/ico", "application/x-color",
    "application/x-nemo-icon-list", "x-special/gnome-copied-files"};

// Key under which setCustomObjectToClipboard writes its object and getCustomObjectFromClipboard
// looks it up. Changing the text makes objects published by a process with the old name unreadable
// to one with the new.
const String& objectVariableName() {
  static const String s_name("fileObject");
  return s_name;
}

// Compares whole names byte for byte, case included: "image/png" is standard, while "IMAGE/PNG"
// would count as a custom format.
bool_t isStandardTarget(const char* p_name) {
  for (const char* known : STANDARD_TARGETS) {
    if (std::strcmp(known, p_name) == 0) {
      return TRUE;
    }
  }
  return FALSE;
}

// On TRUE the caller receives the imported object's reference in p_image and has to release it. On
// FALSE p_image is left untouched, so a caller can go on to try another target with the same
// variable.
bool_t importImage(const Array<uint8_t>& p_bytes, const char* p_extension, IImage*& p_image) {
  IObject* imported = zor_importFromData(ZOR_IMAGE_CLASS_GUID, VariableTypeEnum(0), p_bytes, String(p_extension), nullptr);
  if (imported == nullptr) {
    return FALSE;
  }
  // The downcast below is valid only for this exact class. An object of another class is released
  // here because nobody else holds the reference just received.
  if (imported->getClassGUID() != ZOR_IMAGE_CLASS_GUID) {
    imported->release();
    return FALSE;
  }
  p_image = static_cast<IImage*>(imported);
  return TRUE;
}

}  // namespace

// Only UTF8_STRING counts as text: an owner that offers nothing but STRING is reported as having
// none, and getStringFromClipboard then fails as well.
bool_t X11Window::isStringAvailableFromClipboard() const {
  Display* display = getLevel().m_display;
  if (display == nullptr) {
    return FALSE;
  }
  Array<Atom> wanted;
  wanted.pushBack(atom(display, "UTF8_STRING"));
  return isAnyClipboardTargetAvailable(wanted);
}

bool_t X11Window::getStringFromClipboard(String& p_text) const {
  // Besides testing for text, this rules out a null display, which the atom lookup further down
  // depends on.
  if (!isStringAvailableFromClipboard()) {
    return FALSE;
  }
  const X11WindowLevel& level = getLevel();
  // While this window owns the selection, the text comes from its own stored copy and no transfer
  // from itself is requested.
  if (ownsClipboard()) {
    p_text.pushBackUTF8SubString(reinterpret_cast<const char*>(level.m_clipboardStringData.getData()),
                                 level.m_clipboardStringData.getSize());
    return TRUE;
  }
  Array<uint8_t> received;
  if (!getTargetDataFromClipboard(atom(level.m_display, "UTF8_STRING"), received)) {
    return FALSE;
  }
  // The text is appended, not assigned: with "ab" already in p_text and "cd" on the clipboard the
  // caller ends up with "abcd".
  p_text.pushBackUTF8SubString(reinterpret_cast<const char*>(received.getData()), received.getSize());
  return TRUE;
}

bool_t X11Window::setStringToClipboard(const String& p_text) {
  if (!requireStarted()) {
    return FALSE;
  }
  X11WindowLevel& level = getLevel();
  Array<uint8_t> bytes;
  bytes.pushBackRange(reinterpret_cast<const uint8_t*>(p_text.getData()), p_text.getLength());
  // The bytes and the format mark are stored before publishing and both are cleared if publishing
  // fails. A failed call therefore leaves no stored text, the previous one included.
  level.m_clipboardStringData.copy(&bytes);
  level.m_clipboardStringFormat = "utf8";
  Array<Atom> targets;
  targets.pushBack(atom(level.m_display, "UTF8_STRING"));
  targets.pushBack(atom(level.m_display, "STRING"));
  if (!setTargetDataToClipboard(targets, bytes)) {
    ZOR_LOG_WARN("Unable to set string data to clipboard");
    level.m_clipboardStringFormat = "";
    level.m_clipboardStringData.clear();
    return FALSE;
  }
  return TRUE;
}

// One offered target of the table is enough for TRUE. It does not promise that the image can be
// decoded; only getImageFromClipboard finds that out.
bool_t X11Window::isImageAvailableFromClipboard() const {
  Display* display = getLevel().m_display;
  if (display == nullptr) {
    return FALSE;
  }
  Array<Atom> wanted;
  for (const auto& target : IMAGE_TARGETS) {
    wanted.pushBack(atom(display, target.m_target));
  }
  return isAnyClipboardTargetAvailable(wanted);
}

bool_t X11Window::getImageFromClipboard(IImage*& p_image) const {
  const X11WindowLevel& level = getLevel();
  if (level.m_display == nullptr) {
    return FALSE;
  }
  if (ownsClipboard()) {
    // The format doubles as the mark that the stored image is usable. A failing
    // setImageToClipboard empties the format but leaves older bytes in place, so testing the size
    // alone could hand out an earlier image.
    if (level.m_clipboardImageData.getSize() == 0 || level.m_clipboardImageFormat.getLength() == 0) {
      return FALSE;
    }
    return importImage(level.m_clipboardImageData, level.m_clipboardImageFormat.getData(), p_image);
  }
  // A conversion the owner does not offer costs a refusal; ask only for what it lists.
  Array<Atom> offered;
  enumTargetsAvailableFromClipboard(offered);
  // Walking the table on the outside makes its order decide, not the owner's: if the owner lists
  // image/bmp before image/png, the PNG is still requested first.
  for (const auto& target : IMAGE_TARGETS) {
    const Atom wanted = atom(level.m_display, target.m_target);
    bool_t listed = FALSE;
    for (size_t i = 0; i < offered.getSize(); ++i) {
      if (offered.getData()[i] == wanted) {
        listed = TRUE;
      }
    }
    Array<uint8_t> bytes;
    // A failed transfer or an undecodable image only moves on to the next target, so a broken PNG
    // can still be replaced by a JPEG the owner also lists.
    if (listed && getTargetDataFromClipboard(wanted, bytes) && importImage(bytes, target.m_extension, p_image)) {
      return TRUE;
    }
  }
  return FALSE;
}

bool_t X11Window::setImageToClipboard(const IImage* p_image) {
  if (p_image == nullptr) {
    ZOR_LOG_WARN("Cannot copy NULL image to clipboard");
    return FALSE;
  }
  if (!requireStarted()) {
    return FALSE;
  }
  X11WindowLevel& level = getLevel();
  // Set ahead of the export because the same field is passed to it as the wanted format; each
  // failure below empties it again.
  level.m_clipboardImageFormat = "png";
  Array<uint8_t> bytes;
  if (!zor_exportToData(ZOR_IMAGE_CLASS_GUID, const_cast<IImage*>(p_image), bytes, level.m_clipboardImageFormat,
                        nullptr)) {
    ZOR_LOG_WARN("Unable to export image to data in png format");
    level.m_clipboardImageFormat = "";
    return FALSE;
  }
  Array<Atom> targets;
  targets.pushBack(atom(level.m_display, "image/png"));
  if (!setTargetDataToClipboard(targets, bytes)) {
    ZOR_LOG_WARN("Unable to set image data to clipboard");
    level.m_clipboardImageFormat = "";
    return FALSE;
  }
  // The encoded bytes replace the stored ones only once publishing has succeeded, unlike the text,
  // which is stored beforehand.
  level.m_clipboardImageData.copy(&bytes);
  return TRUE;
}

// Returns TRUE even without a display or when nothing custom is offered, so callers have to look
// at the list. Names are added behind whatever p_formats already holds.
bool_t X11Window::getAvailableCustomFormatsFromClipboard(List<String>& p_formats) const {
  Display* display = getLevel().m_display;
  if (display == nullptr) {
    return TRUE;
  }
  Array<Atom> targets;
  enumTargetsAvailableFromClipboard(targets);
  for (size_t i = 0; i < targets.getSize(); ++i) {
    // Xlib allocates the name, and each one that is not null has to go back through XFree. An atom
    // without a readable name is skipped and the rest are still listed.
    char* name = XGetAtomName(display, targets.getData()[i]);
    if (name == nullptr) {
      continue;
    }
    if (!isStandardTarget(name)) {
      p_formats.pushBack(String(name));
    }
    XFree(name);
  }
  return TRUE;
}

bool_t X11Window::isCustomDataAvailableFromClipboard(const String& p_format) const {
  Display* display = getLevel().m_display;
  if (display == nullptr) {
    return FALSE;
  }
  Array<Atom> wanted;
  wanted.pushBack(atom(display, p_format.getData()));
  return isAnyClipboardTargetAvailable(wanted);
}

// The format name is used directly as the target, without consulting STANDARD_TARGETS.
// getFileListFromClipboard depends on that to read text/uri-list through this method.
bool_t X11Window::getCustomDataFromClipboard(const String& p_format, Array<uint8_t>& p_data) const {
  const X11WindowLevel& level = getLevel();
  if (level.m_display == nullptr) {
    return FALSE;
  }
  if (ownsClipboard()) {
    // The constness is cast away only to call find on the map; the stored bytes are copied out and
    // not changed.
    X11WindowLevel& stored = const_cast<X11WindowLevel&>(level);
    auto found = stored.m_clipboardCustomData.find(p_format);
    if (found == stored.m_clipboardCustomData.end()) {
      return FALSE;
    }
    p_data.copy(&found->m_second);
    return TRUE;
  }
  return getTargetDataFromClipboard(atom(level.m_display, p_format.getData()), p_data);
}

bool_t X11Window::setCustomDataToClipboard(const String& p_format, const Array<uint8_t>& p_data) {
  // Refusing empty data also serves setCustomObjectToClipboard, which arrives here with an empty
  // array when its object could not be written.
  if (p_data.getSize() == 0 || p_data.getData() == nullptr) {
    ZOR_LOG_WARN("Cannot set NULL custom data to clipboard");
    return FALSE;
  }
  if (!requireStarted()) {
    return FALSE;
  }
  X11WindowLevel& level = getLevel();
  Array<Atom> targets;
  targets.pushBack(atom(level.m_display, p_format.getData()));
  if (!setTargetDataToClipboard(targets, p_data)) {
    ZOR_LOG_WARN("Unable to set custom data to clipboard");
    return FALSE;
  }
  Array<uint8_t>* existing = nullptr;
  // For a format that is already stored, pushBack adds nothing and hands back the old value, which
  // is then overwritten. Publishing one format twice thus leaves a single entry with the second
  // call's bytes.
  if (!level.m_clipboardCustomData.pushBack(p_format, p_data, &existing) && existing != nullptr) {
    existing->copy(&p_data);
  }
  return TRUE;
}

// Writes the object into an in-memory document and publishes it through setCustomDataToClipboard,
// with its class name as the target, so that the reader can derive the expected class from the
// format alone.
bool_t X11Window::setCustomObjectToClipboard(const String& p_format, IObject* p_object) {
  if (p_object == nullptr) {
    ZOR_LOG_WARN("Cannot set NULL object data to clipboard");
    return FALSE;
  }
  // A reader creates only the class its format names, so an object under another name could not
  // be read back.
  if (p_object->getClassName() != p_format) {
    ZOR_LOG_WARN("Cannot set an object of class %s to clipboard under the format %s: the format names its class",
                 p_object->getClassName().getData(), zor_escapeLogText(p_format).getData());
    return FALSE;
  }
  // adopt takes over the reference that creation returned, so the serializer is released on each
  // of the returns below.
  const RefPtr<ISerializer> serializer =
      RefPtr<ISerializer>::adopt(zor_createObjectAs<ISerializer>(String("ZbfSerializer")));
  ZOR_ASSERT(serializer != NULL);
  if (!serializer->begin()) {
    ZOR_LOG_WARN("The object cannot be serialized to system clipboard data: unable to begin");
    return FALSE;
  }
  // Clipboard data is sent whole: an object naming a deferred file goes as the placeholder alone.
  serializer->setSaveDeferredFiles(FALSE);
  bool_t written = FALSE;
  // A format with a header needs two passes over the same object and name: the header first, then
  // the body. The header is closed even when writing it failed, which keeps begin and end paired.
  if (!serializer->isHeaderRequired()) {
    written = serializer->writeSingleObject(objectVariableName(), p_object);
  } else if (serializer->beginWriteHeader()) {
    bool_t flag = TRUE;
    const bool_t header = serializer->writeHeaderSingleObject(objectVariableName(), p_object, flag);
    serializer->endWriteHeader();
    written = header && serializer->writeSingleObject(objectVariableName(), p_object);
  }
  // Stays empty when writing failed; setCustomDataToClipboard refuses empty data, so that failure
  // ends in the same warning and FALSE as a failed publish.
  Array<uint8_t> bytes;
  if (written) {
    // The output is copied before end(), after which the serializer's buffer is no longer touched.
    bytes.pushBackRange(serializer->getOutputData(), serializer->getOutputDataSize());
  }
  serializer->end();
  if (!topWindow()->setCustomDataToClipboard(p_format, bytes)) {
    ZOR_LOG_WARN("Unable to set custom data with format:%s to clipboard", zor_escapeLogText(p_format).getData());
    return FALSE;
  }
  return TRUE;
}

// p_object is null after every failure; on success the caller owns one reference. The object is
// accepted only if its class is exactly the one p_format names.
bool_t X11Window::getCustomObjectFromClipboard(const String& p_format, IObject*& p_object) const {
  p_object = nullptr;
  GUID_t classGUID = GUID_t();
  // Looking the class up first means that a format naming no class costs no transfer.
  if (!zor_findClassGUIDOfName(p_format, classGUID)) {
    ZOR_LOG_WARN("Unable to get an object with format:%s from clipboard: no class has that name",
                 zor_escapeLogText(p_format).getData());
    return FALSE;
  }
  // Capped by the transfer; whoever owns CLIPBOARD wrote these bytes.
  Array<uint8_t> bytes;
  if (!topWindow()->getCustomDataFromClipboard(p_format, bytes)) {
    ZOR_LOG_WARN("Unable to get custom data with format:%s from clipboard", zor_escapeLogText(p_format).getData());
    return FALSE;
  }
  const RefPtr<IDeserializer> deserializer =
      RefPtr<IDeserializer>::adopt(zor_createObjectAs<IDeserializer>(String("ZbfDeserializer")));
  ZOR_ASSERT(deserializer != NULL);
  const AllowedClasses allowed = {&classGUID, 1};
  // Both restrictions are in place before begin() sees the first byte, and if either cannot be set
  // nothing is read. The allowed list points at classGUID, which stays in scope until after end().
  if (!zor_setDeserializerTrusted(deserializer.get(), FALSE) ||
      !zor_setDeserializerAllowedClasses(deserializer.get(), &allowed) ||
      !deserializer->begin(bytes.getData(), bytes.getSize())) {
    ZOR_LOG_WARN("The object cannot be deserialized from system clipboard data: unable to begin");
    return FALSE;
  }
  bool_t found = FALSE;
  IObject* readObject = nullptr;
  const bool_t read = deserializer->readSingleObject<IObject>(objectVariableName(), found, &readObject, String());
  // Owning the result at once releases it on the rejecting path below; detach() passes the
  // reference on only when the checks succeed.
  RefPtr<IObject> object = RefPtr<IObject>::adopt(readObject);
  // Serves the log only, and is asked before end(). Whether the call succeeds is decided by the
  // test that follows.
  GUID_t refused = GUID_t();
  if (zor_getDeserializerRefusedClass(deserializer.get(), refused)) {
    ZOR_LOG_WARN("Refused an object of class GUID %s from clipboard data of format:%s",
                 String::newFromGUID(refused).getData(), zor_escapeLogText(p_format).getData());
  }
  deserializer->end();
  if (!read || !found || object == nullptr || object->getClassGUID() != classGUID) {
    ZOR_LOG_WARN("The object cannot be deserialized from system clipboard data: bad data format");
    return FALSE;
  }
  p_object = object.detach();
  return TRUE;
}

// Records size and bytes as getTargetDigestFromClipboard reports them, keyed by target name, so
// that isSameClipboardSnapshot can later tell whether two snapshots match. A target that gives no
// digest is left out.
void X11Window::takeClipboardSnapshot(X11Window* p_window, uint64_t p_limit,
                                      HashMap<String, X11ClipboardSnapshotEntry>& p_snapshot) {
  ZOR_ASSERT(p_window != NULL);
  p_snapshot.clear();
  Display* display = p_window->getLevel().m_display;
  Array<Atom> targets;
  p_window->enumTargetsAvailableFromClipboard(targets);
  // Text, image and file list by the first of their targets that answers, in the owner's order;
  // every custom target by itself.
  bool_t textTaken = FALSE;
  bool_t imageTaken = FALSE;
  bool_t filesTaken = FALSE;
  for (size_t i = 0; i < targets.getSize(); ++i) {
    const Atom target = targets.getData()[i];
    char* name = XGetAtomName(display, target);
    if (name == nullptr) {
      continue;
    }
    const String targetName(name);
    XFree(name);
    // Points at the flag of the target's group and stays null for a custom target. If UTF8_STRING
    // answers, textTaken makes a later STRING be skipped; if it does not, the flag stays FALSE and
    // STRING gets its turn.
    bool_t* taken = nullptr;
    if (targetName == "UTF8_STRING" || targetName == "STRING") {
      taken = &textTaken;
    } else if (targetName == "text/uri-list" || targetName == "x-special/gnome-copied-files") {
      taken = &filesTaken;
    } else {
      for (const auto& image : IMAGE_TARGETS) {
        if (targetName == image.m_target) {
          taken = &imageTaken;
        }
      }
      // Standard targets outside the three groups, such as TARGETS or TIMESTAMP, describe the
      // transfer or repeat content in another form, so they do not enter the comparison.
      if (taken == nullptr && isStandardTarget(targetName.getData())) {
        continue;
      }
    }
    // The count test catches a custom target that the owner lists twice, which no group flag
    // covers.
    if ((taken != nullptr && *taken) || p_snapshot.count(targetName) != 0) {
      continue;
    }
    X11ClipboardSnapshotEntry entry;
    if (!p_window->getTargetDigestFromClipboard(target, p_limit, entry.m_bytes, entry.m_size)) {
      continue;
    }
    p_snapshot.pushBack(targetName, entry, nullptr);
    if (taken != nullptr) {
      *taken = TRUE;
    }
  }
}

bool_t X11Window::isSameClipboardSnapshot(const HashMap<String, X11ClipboardSnapshotEntry>& p_first,
                                          const HashMap<String, X11ClipboardSnapshotEntry>& p_second) {
  // With equal entry counts and unique keys, finding each entry of the first map in the second
  // proves that the second holds nothing extra.
  if (p_first.getSize() != p_second.getSize()) {
    return FALSE;
  }
  for (auto it = p_first.beginConst(); it != p_first.endConst(); ++it) {
    // The recorded size is compared as well as the stored bytes, since the two are separate
    // fields. memcmp runs only for a length above zero, so empty arrays need no valid pointer.
    auto other = p_second.findConst(it->m_first);
    if (other == p_second.endConst() || other->m_second.m_size != it->m_second.m_size ||
        other->m_second.m_bytes.getSize() != it->m_second.m_bytes.getSize() ||
        (it->m_second.m_bytes.getSize() > 0 &&
         std::memcmp(other->m_second.m_bytes.getData(), it->m_second.m_bytes.getData(),
                     it->m_second.m_bytes.getSize()) != 0)) {
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace zor
