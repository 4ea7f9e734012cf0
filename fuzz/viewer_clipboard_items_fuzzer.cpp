// Any sequence of the messages of server clipboard items (begins, text, images, custom data, file
// lists, ends, null contents among them), turns of the viewer's task queue, clock steps, ends and
// starts of connections, local file lists copied and the server's fetches, on a viewer with a
// scripted clipboard and the remote tests' recording connection: the item depth never wraps below
// 0 (it stays at most the number of begins ever handed over) and is 0 right after a connection's
// end or start; a fetch resolves exactly the paths of the last local list that named local paths,
// after the same normalising, and nothing else.
#include <fuzzer/FuzzedDataProvider.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "apps/vyxviewer/clipboard/clipboard_exchange.h"
#include "apps/vyxviewer/process/viewer.h"
#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_core/recording_fakes.h"
#include "zor_picture/picture_module.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_module.h"

namespace zor_viewer_clipboard_items_fuzzer {

using namespace zor;

// Text, images and custom data are accepted and dropped, and only file lists are scripted, through
// the public fields that the steps of run() change between calls into the viewer.
class ScriptedClipboard : public zor_core_test::RecordingFake<IClipboardManager> {
 public:
  bool_t clearClipboard() override { return TRUE; }
  bool_t isStringAvailableFromClipboard() const override { return FALSE; }
  bool_t setStringToClipboard(const String&) override { return TRUE; }
  bool_t isImageAvailableFromClipboard() const override { return FALSE; }
  bool_t setImageToClipboard(const IImage*) override { return TRUE; }
  bool_t getAvailableCustomFormatsFromClipboard(List<String>&) const override { return TRUE; }
  bool_t setCustomDataToClipboard(const String&, const Array<unsigned char>&) override { return TRUE; }
  bool_t isFileListAvailableFromClipboard() const override { return m_offerFiles ? TRUE : FALSE; }
  // Hands out m_files whatever m_offerFiles says: the flag steers only the availability answer, so
  // an offer can be withdrawn while the list stays in place.
  bool_t getFileListFromClipboard(List<ClipboardFileDescriptor>& p_files) const override {
    p_files = m_files;
    return TRUE;
  }
  // With m_acceptFiles false, placing a received file list on the local clipboard fails, which
  // takes the viewer down its refusal path.
  bool_t setFileListToClipboard(const List<ClipboardFileDescriptor>&) override { return m_acceptFiles ? TRUE : FALSE; }

  bool m_offerFiles = false;
  bool m_acceptFiles = true;
  List<ClipboardFileDescriptor> m_files;
};

class Connection : public zor_remote_test::FakeClientConnection {
 public:
  Connection() : m_channel(new zor_core_test::RecordingFake<IClientClipboardRemoteChannel>()) {}
  ~Connection() override { m_channel->release(); }
  // No reference is added for the caller. While m_connected is false the answer is null, but the
  // channel itself lives as long as the connection, so a later toggle brings the same one back.
  IClientClipboardRemoteChannel* getClipboardChannel() const override { return m_connected ? m_channel : nullptr; }

  bool m_connected = true;

 private:
  IClientClipboardRemoteChannel* m_channel;
};

// Read by the task queue's delayed-task thread as well.
std::atomic<int64_t> s_now{1000000000000LL};
// The clock only moves forward and is not set back between inputs, so one input starts at the time
// the previous one reached.
int64_t readClock() { return s_now.load(); }

// A few names, so that lists and fetches meet, in the spellings normalising unifies.
String pathFrom(FuzzedDataProvider& p_input) {
  static const char* const s_names[] = {"a", "a/", "a\\b", "a/b", "a/b/", "dir/x.txt", "dir\\x.txt", "", "/", "..",
                                        "../a", "x.txt"};
  if (p_input.ConsumeBool()) {
    return String(s_names[p_input.ConsumeIntegralInRange<size_t>(0, sizeof(s_names) / sizeof(s_names[0]) - 1)]);
  }
  const std::string text = p_input.ConsumeRandomLengthString(16);
  // Going through c_str() ends the path at the first zero byte: the bytes 'a', 0, 'b' give "a".
  return String(text.c_str());
}

// The caller owns the returned list and releases it. A count of 0 gives an empty list, which is a
// different case from the null list a server message may carry.
List<ClipboardFileDescriptor>* listFrom(FuzzedDataProvider& p_input, bool p_localPaths) {
  List<ClipboardFileDescriptor>* files = new List<ClipboardFileDescriptor>();
  const uint32_t count = p_input.ConsumeIntegralInRange<uint32_t>(0, 4);
  for (uint32_t i = 0; i < count; ++i) {
    ClipboardFileDescriptor file;
    file.m_relativePath = pathFrom(p_input);
    // Drawn per file, so one list can mix entries with and without a local source. For server
    // lists the test stops at p_localPaths and no input is spent on it.
    if (p_localPaths && p_input.ConsumeBool()) {
      file.m_sourcePath = String::newFormatted("/local/%u", p_input.ConsumeIntegralInRange<uint32_t>(1, 9));
    }
    file.m_size = p_input.ConsumeIntegral<uint8_t>();
    file.m_directory = p_input.ConsumeBool() ? TRUE : FALSE;
    files->pushBack(file);
  }
  return files;
}

// Normalises a copy, since the call changes its string in place. The model stores and looks up by
// this one key, so two spellings that normalise alike name the same entry.
std::string keyOf(const String& p_path) {
  String key = p_path;
  key.normalizeDirectoryPath();
  return key.getData();
}

// One viewer for the whole run, brought back to a fresh one's clipboard state for each input:
// making and ending a viewer costs more than most inputs.
vyx::Viewer& sharedViewer() {
  // Never deleted, so whatever run() attaches to it must be detached again before run() returns.
  static vyx::Viewer* s_viewer = new vyx::Viewer();
  return *s_viewer;
}

void run(FuzzedDataProvider& p_input) {
  vyx::Viewer& viewer = sharedViewer();
  vyx::Viewer::setCurrent(&viewer);
  vyx::resetClipboardExchange(viewer);
  // Resetting the exchange is not relied on to forget offered paths (case 9 resets and leaves the
  // model as it was), so they are cleared here. Otherwise a path from the previous input could
  // resolve while the model starts empty.
  viewer.m_clipboardFilePaths.clear();
  ScriptedClipboard* clipboard = new ScriptedClipboard();
  Connection* connection = new Connection();
  // One reference goes with setConnection(), the other stays with this function until its last
  // line.
  connection->addRef();
  viewer.setConnection(connection);
  viewer.m_clipboardManager = clipboard;
  char pages[4] = {};
  for (int i = 0; i < 4; ++i) {
    // The addresses of four local bytes serve as distinct page pointers. They are good for
    // comparing only; calling through one would be invalid.
    viewer.m_guiPages[i] = reinterpret_cast<IGuiPage<float>*>(&pages[i]);
  }
  viewer.m_currentGuiPage = viewer.m_guiPages[3];

  // The paths a fetch must resolve, by normalised key.
  std::map<std::string, std::string> offered;
  // Counts begins as they are handed over, before their tasks run, and is not lowered by ends or
  // resets, so it is an upper bound and not the exact depth. With no begin, a single end that took
  // the depth below 0 would show as a huge value, above 0.
  uint64_t begins = 0;
  const auto checkDepth = [&] { ZOR_FUZZ_CHECK(viewer.m_remoteClipboardItemDepth.get() <= begins); };

  uint32_t steps = 0;
  while (p_input.remaining_bytes() > 0 && steps++ < 256) {
    switch (p_input.ConsumeIntegralInRange<int>(0, 13)) {
      case 0:
        ++begins;
        ZOR_FUZZ_CHECK(vyx::connectionEventBeginClipboardItem(connection));
        break;
      case 1: {
        const std::string text = p_input.ConsumeRandomLengthString(32);
        ZOR_FUZZ_CHECK(vyx::connectionEventReceiveClipboardString(connection, String(text.c_str())));
        break;
      }
      case 2: {
        IImage* image = nullptr;
        if (p_input.ConsumeBool()) {
          image = zor_createObject<IImage>();
          image->init(p_input.ConsumeIntegralInRange<uint32_t>(1, 4), p_input.ConsumeIntegralInRange<uint32_t>(1, 4),
                      0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
        }
        ZOR_FUZZ_CHECK(vyx::connectionEventReceiveClipboardImage(connection, image));
        // Released while the viewer's task may still be waiting in the queue, so a task that needs
        // the image depends on a reference of its own.
        if (image != nullptr) {
          image->release();
        }
        break;
      }
      case 3: {
        Array<unsigned char>* data = nullptr;
        if (p_input.ConsumeBool()) {
          data = new Array<unsigned char>();
          const std::string bytes = p_input.ConsumeRandomLengthString(16);
          data->pushBackRange(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        }
        const std::string format = p_input.ConsumeRandomLengthString(8);
        ZOR_FUZZ_CHECK(vyx::connectionEventReceiveClipboardCustomData(connection, String(format.c_str()), data));
        if (data != nullptr) {
          data->release();
        }
        break;
      }
      case 4: {
        List<ClipboardFileDescriptor>* files = p_input.ConsumeBool() ? listFrom(p_input, false) : nullptr;
        ZOR_FUZZ_CHECK(vyx::connectionEventReceiveClipboardFileList(connection, files));
        if (files != nullptr) {
          files->release();
        }
        break;
      }
      case 5:
        ZOR_FUZZ_CHECK(vyx::connectionEventEndClipboardItem(connection));
        break;
      case 6:
      case 7:
        // Two of the fourteen steps run the queue; until one comes up, messages pile up and later
        // steps meet a depth that lags behind them.
        viewer.m_taskQueue.flushAll(0);
        break;
      case 8:
        s_now += p_input.ConsumeIntegralInRange<int64_t>(0, 40000000000LL);
        break;
      case 9:
        // A connection ends (status 1) or a new one starts.
        vyx::resetClipboardExchange(viewer);
        // The offered paths are deliberately left in the model: a fetch after a reset must still
        // resolve them.
        ZOR_FUZZ_CHECK(viewer.m_remoteClipboardItemDepth.get() == 0);
        ZOR_FUZZ_CHECK(viewer.m_remoteFileListPending.get() == 0);
        break;
      case 10: {
        // A local copy of a file list.
        List<ClipboardFileDescriptor>* files = listFrom(p_input, true);
        clipboard->m_files = *files;
        clipboard->m_offerFiles = true;
        // Worked out before the update is delivered, from the state the viewer will see: channel
        // present, page 3 shown, no server item open. If one fails, the update must leave the
        // offered paths alone.
        const bool sends = connection->m_connected && viewer.m_currentGuiPage == viewer.m_guiPages[3] &&
                           viewer.m_remoteClipboardItemDepth.get() == 0;
        vyx::clientEventClipboardUpdate(clipboard);
        if (sends) {
          std::map<std::string, std::string> local;
          for (const ClipboardFileDescriptor& file : *files) {
            if (file.m_sourcePath.getLength() != 0) {
              // A later file with the same key replaces the earlier one: "a" from /local/2 and
              // then "a" from /local/5 must resolve to /local/5.
              local[keyOf(file.m_relativePath)] = file.m_sourcePath.getData();
            }
          }
          // Three outcomes: a list with some local path replaces the whole offer, an empty list
          // withdraws it, and a list of files without a single local path keeps the former offer.
          if (!local.empty()) {
            offered.swap(local);
          } else if (files->isEmpty()) {
            offered.clear();
          }
        }
        files->release();
        clipboard->m_offerFiles = p_input.ConsumeBool();
        break;
      }
      case 11: {
        const String path = pathFrom(p_input);
        // Starts non-empty so that a failed fetch is seen to clear the result and not merely leave
        // it untouched.
        String local("stale");
        const bool_t found = vyx::connectionEventGetClipboardFilePath(connection, path, local);
        const auto expected = offered.find(keyOf(path));
        if (expected == offered.end()) {
          ZOR_FUZZ_CHECK(!found && local.getLength() == 0);
        } else {
          ZOR_FUZZ_CHECK(found && expected->second == local.getData());
        }
        break;
      }
      case 12:
        // Only the channel disappears; the viewer keeps its connection object, and messages can
        // still arrive on it.
        connection->m_connected = !connection->m_connected;
        break;
      default:
        clipboard->m_acceptFiles = p_input.ConsumeBool();
        viewer.m_currentGuiPage = viewer.m_guiPages[p_input.ConsumeIntegralInRange<int>(0, 3)];
        break;
    }
    checkDepth();
  }
  viewer.m_taskQueue.flushAll(0);
  checkDepth();
  // Drops whatever the flush left queued, so that no task of this input runs during the next one.
  viewer.m_taskQueue.clear();
  // The pointers lead into this function's stack, while the viewer outlives it.
  for (IGuiPage<float>*& page : viewer.m_guiPages) {
    page = nullptr;
  }
  viewer.m_currentGuiPage = nullptr;
  viewer.setConnection(nullptr);
  // The viewer's pointer goes first, so the shared viewer is not left with a released clipboard.
  viewer.m_clipboardManager = nullptr;
  clipboard->release();
  vyx::Viewer::setCurrent(nullptr);
  connection->release();
}

}  // namespace zor_viewer_clipboard_items_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_viewer_clipboard_items_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::pictureInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::remoteInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  // Installed before run() and removed after it, so the scripted time covers just the steps of one
  // input.
  zor_setCurrentTimeSource(&readClock);
  FuzzedDataProvider input(p_data, p_size);
  run(input);
  zor_setCurrentTimeSource(nullptr);
  return 0;
}
