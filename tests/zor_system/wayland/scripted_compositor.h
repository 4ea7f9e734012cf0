// A compositor made for one test with libwayland-server: it announces exactly the globals a case
// asks for, at the versions it asks for, records the versions the client binds and the requests
// that matter, and sends the output and seat events the case scripts. It runs its event loop on a
// thread of its own, on a socket in a private runtime directory; everything the test asks of it
// runs on that thread.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-server-core.h>
#include <wayland-util.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern "C" {
extern const struct wl_interface wl_compositor_interface;
extern const struct wl_interface wl_seat_interface;
extern const struct wl_interface wl_pointer_interface;
extern const struct wl_interface wl_keyboard_interface;
extern const struct wl_interface wl_output_interface;
extern const struct wl_interface xdg_wm_base_interface;
extern const struct wl_interface zwp_relative_pointer_manager_v1_interface;
extern const struct wl_interface zwp_pointer_constraints_v1_interface;
extern const struct wl_interface wl_surface_interface;
extern const struct wl_interface wl_region_interface;
extern const struct wl_interface xdg_surface_interface;
extern const struct wl_interface xdg_toplevel_interface;
extern const struct wl_interface zwp_relative_pointer_v1_interface;
extern const struct wl_interface zwp_locked_pointer_v1_interface;
}

namespace zor_wayland_test {

struct ScriptedMode {
  int32_t m_width;
  int32_t m_height;
  // In millihertz, as wl_output.mode sends it: 60000 is 60 Hz.
  int32_t m_refresh;
};

struct ScriptedOutput {
  int32_t m_x = 0;
  int32_t m_y = 0;
  // One mode event is sent for each entry; an empty list sends none.
  std::vector<ScriptedMode> m_modes;
  // False withholds the closing done event, so the client sees an output whose description never
  // completes.
  bool m_sendDone = true;
  int32_t m_scale = 1;
  std::string m_make = "Maker";
  std::string m_model = "Panel";
};

struct CompositorScript {
  // The versions announced; a version of 0 leaves the global out.
  uint32_t m_compositor = 5;
  uint32_t m_wmBase = 3;
  uint32_t m_seat = 7;
  // A switch instead of a version, because libwayland creates this global itself and chooses its
  // version.
  bool m_shm = true;
  uint32_t m_relativePointer = 1;
  uint32_t m_pointerConstraints = 1;
  // The bits of wl_seat.capabilities: 1 is pointer and 2 is keyboard, so 3 announces both.
  uint32_t m_seatCapabilities = 3;
  std::vector<ScriptedOutput> m_outputs;
  // The size of the configure a new toplevel gets at its first commit.
  int32_t m_configureWidth = 320;
  int32_t m_configureHeight = 240;
};

// What a surface was last given, as the compositor saw it at its last commit.
struct ScriptedSurfaceState {
  // -1 until a shared memory buffer is committed; 0 would not do, since it is a real format
  // (ARGB8888).
  int64_t m_format = -1;
  int32_t m_width = 0;
  int32_t m_height = 0;
  // Whole rows with any padding: the stride times the height, which can exceed the width times the
  // pixel size.
  std::vector<uint8_t> m_pixels;
  // Counts commits without a buffer too.
  int m_commits = 0;
};

// Its address is the user data of the globals and resources, so it must stay in place while the
// display lives. The test thread may use the record getters and onServer(); the send, add and
// remove methods belong inside work given to onServer().
class ScriptedCompositor {
 public:
  explicit ScriptedCompositor(const CompositorScript& p_script) : m_script(p_script) {
    char pattern[] = "/tmp/zor_wayland_XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      return;
    }
    m_runtimeDir = pattern;
    chmod(pattern, 0700);
    // Must come before the socket is added, because libwayland places it in this directory. It
    // stays set so that the client finds the socket too; giving the old value back is left to the
    // test fixture.
    setenv("XDG_RUNTIME_DIR", pattern, 1);
    m_display = wl_display_create();
    m_socket = "wayland-test";
    if (m_display == nullptr || wl_display_add_socket(m_display, m_socket.c_str()) != 0) {
      // Clearing the name is how a failed start is reported; neither globals nor a thread exist
      // then.
      m_socket.clear();
      return;
    }
    createGlobals();
    // Started last, so the globals above are created without a lock and the thread finds every
    // member ready.
    m_thread = std::thread([this] { run(); });
  }

  ~ScriptedCompositor() {
    // The thread is joined first, as libwayland's display must not be used from two threads. It
    // notices the flag after its current round, whose wait is at most 5 ms.
    if (m_thread.joinable()) {
      m_running.store(false);
      m_thread.join();
    }
    if (m_display != nullptr) {
      // Destroying the clients runs the forget handlers, which still use this object's lists and
      // mutex.
      wl_display_destroy_clients(m_display);
      wl_display_destroy(m_display);
    }
    // The output globals point to these bindings, so they can only be freed once the display is
    // gone.
    for (OutputBinding* binding : m_outputBindings) {
      delete binding;
    }
    if (!m_runtimeDir.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(m_runtimeDir, ignored);
    }
  }

  ScriptedCompositor(const ScriptedCompositor&) = delete;
  ScriptedCompositor& operator=(const ScriptedCompositor&) = delete;

  // Empty when the compositor could not start.
  const std::string& getSocket() const { return m_socket; }

  // Runs p_work on the compositor's thread and waits for it (2 s at most).
  void onServer(std::function<void()> p_work) {
    // Each piece of work gets a ticket: with two pieces queued before, this one gets 3 and waits
    // until m_executed is at least 3. After a timeout the method returns without notice and the
    // work may still run later, so it should not depend on locals that could be gone. Calling it
    // from the compositor's thread would block for the full 2 s, because that thread could not
    // count the work meanwhile.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_work.push_back(std::move(p_work));
    const size_t target = ++m_queued;
    m_done.wait_for(lock, std::chrono::seconds(2), [&] { return m_executed >= target; });
  }

  std::map<std::string, uint32_t> boundVersions() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bound;
  }
  // Names are built as "interface.request", such as "xdg_toplevel.move", with "wl_pointer.get" and
  // "wl_output.destroy" for creation and end. A name never recorded gives 0, and so does a
  // misspelled one.
  int count(const std::string& p_what) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_counts[p_what];
  }
  // Gives 0 until the first pong has arrived.
  uint32_t lastPong() { return m_lastPong.load(); }
  // The request arguments recorded under their names ("xdg_toplevel.resize" edge, the cursor's
  // hot spot), the last value each.
  std::vector<int64_t> lastArguments(const std::string& p_what) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_arguments[p_what];
  }
  // The state of the surface that the client's most recent set_cursor named, or of the first
  // surface that got a toplevel.
  ScriptedSurfaceState cursorSurface() {
    // Before any cursor surface is named the key is null, and the result is an empty state with
    // format -1.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_surfaces[m_cursorSurface];
  }
  ScriptedSurfaceState toplevelSurface() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_surfaces[m_toplevelSurface];
  }
  // Server-side: a configure of the toplevels with the size and states given.
  void sendConfigure(int32_t p_width, int32_t p_height, const std::vector<uint32_t>& p_states) {
    for (ToplevelBinding& binding : m_toplevels) {
      wl_array states;
      wl_array_init(&states);
      for (uint32_t state : p_states) {
        *static_cast<uint32_t*>(wl_array_add(&states, sizeof(uint32_t))) = state;
      }
      // The toplevel's configure carries the size and states, and the xdg_surface's configure
      // after it completes the set with the serial the client must acknowledge. Their order
      // therefore matters.
      wl_resource_post_event(binding.m_toplevel, 0, p_width, p_height, &states);
      wl_array_release(&states);
      wl_resource_post_event(binding.m_xdgSurface, 0, ++m_serial);
    }
  }

  // Server-side work, for onServer.
  void sendCapabilities(uint32_t p_capabilities) {
    // Reaches only the seats bound now. The script is left alone, so a later bind still announces
    // the scripted capabilities.
    for (wl_resource* seat : m_seats) {
      wl_resource_post_event(seat, 0, p_capabilities);
    }
  }
  // The client's answer shows up in lastPong().
  void sendPing(uint32_t p_serial) {
    for (wl_resource* base : m_wmBases) {
      wl_resource_post_event(base, 0, p_serial);
    }
  }
  // The capabilities are shared by all seat globals, so a later bind of the first seat announces
  // the new value as well.
  void addSeat(uint32_t p_capabilities) {
    m_script.m_seatCapabilities = p_capabilities;
    wl_global_create(m_display, &wl_seat_interface, m_script.m_seat, this, &bindSeat);
  }
  // Removes the output global p_index and announces a new one.
  void removeOutput(size_t p_index) { wl_global_destroy(m_outputGlobals.at(p_index)); }
  // The binding holds an index and not a pointer, because m_outputs may reallocate as it grows.
  // With two outputs present the new one gets index 2. Removing an output keeps its entries, so
  // the indexes stay stable and each may be removed only once.
  void addOutput(const ScriptedOutput& p_output) {
    m_script.m_outputs.push_back(p_output);
    m_outputBindings.push_back(new OutputBinding{this, m_script.m_outputs.size() - 1});
    m_outputGlobals.push_back(wl_global_create(m_display, &wl_output_interface, 3, m_outputBindings.back(), &bindOutput));
  }

 private:
  struct OutputBinding {
    ScriptedCompositor* m_compositor;
    size_t m_index;
  };

  // The caller must hold m_mutex, unlike with record(), which takes it itself.
  void count(const std::string& p_what, int p_by) { m_counts[p_what] += p_by; }
  // Kept by interface name, so a second bind of the same interface, such as a second output,
  // overwrites the first.
  void bound(const wl_interface* p_interface, uint32_t p_version) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bound[p_interface->name] = p_version;
  }

  void createGlobals() {
    if (m_script.m_compositor != 0) {
      wl_global_create(m_display, &wl_compositor_interface, m_script.m_compositor, this, &bindPlain);
    }
    if (m_script.m_wmBase != 0) {
      wl_global_create(m_display, &xdg_wm_base_interface, m_script.m_wmBase, this, &bindWmBase);
    }
    if (m_script.m_seat != 0) {
      wl_global_create(m_display, &wl_seat_interface, m_script.m_seat, this, &bindSeat);
    }
    // libwayland handles the binding of wl_shm itself, so that interface does not appear in
    // boundVersions().
    if (m_script.m_shm) {
      wl_display_init_shm(m_display);
    }
    if (m_script.m_relativePointer != 0) {
      wl_global_create(m_display, &zwp_relative_pointer_manager_v1_interface, m_script.m_relativePointer, this,
                       &bindRelativePointer);
    }
    if (m_script.m_pointerConstraints != 0) {
      wl_global_create(m_display, &zwp_pointer_constraints_v1_interface, m_script.m_pointerConstraints, this,
                       &bindPointerConstraints);
    }
    for (size_t i = 0; i < m_script.m_outputs.size(); ++i) {
      m_outputBindings.push_back(new OutputBinding{this, i});
      m_outputGlobals.push_back(wl_global_create(m_display, &wl_output_interface, 3, m_outputBindings.back(), &bindOutput));
    }
  }

  void run() {
    wl_event_loop* loop = wl_display_get_event_loop(m_display);
    while (m_running.load()) {
      // The 5 ms limit bounds how long queued work or a stop request waits when no client sends
      // anything.
      wl_event_loop_dispatch(loop, 5);
      std::vector<std::function<void()>> work;
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The work is taken out under the lock but run without it: onServer() can keep queuing,
        // and an item that takes the mutex does not deadlock.
        work.swap(m_work);
      }
      for (std::function<void()>& item : work) {
        item();
      }
      // Flushed before the work is counted, so the events an item posted are on their way when
      // onServer() returns.
      wl_display_flush_clients(m_display);
      if (!work.empty()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_executed += work.size();
        m_done.notify_all();
      }
    }
  }

  // Fits all user data here except that of the output globals, which is an OutputBinding.
  static ScriptedCompositor* self(void* p_data) { return static_cast<ScriptedCompositor*>(p_data); }

  static wl_resource* create(wl_client* p_client, const wl_interface* p_interface, uint32_t p_version,
                             uint32_t p_id) {
    return wl_resource_create(p_client, p_interface, static_cast<int>(p_version), p_id);
  }

  static void bindPlain(wl_client* p_client, void* p_data, uint32_t p_version, uint32_t p_id) {
    self(p_data)->bound(&wl_compositor_interface, p_version);
    wl_resource* resource = create(p_client, &wl_compositor_interface, p_version, p_id);
    // The third argument reaches the dispatcher as p_data and the fourth is the resource's user
    // data, which the forget handlers read. Both are the compositor.
    wl_resource_set_dispatcher(resource, &compositorDispatcher, p_data, const_cast<void*>(p_data), nullptr);
  }

  // Ties the three objects of a window together: commits arrive on the surface, while configures
  // go to the other two.
  struct ToplevelBinding {
    wl_resource* m_surface;
    wl_resource* m_xdgSurface;
    wl_resource* m_toplevel;
    bool m_configured;
  };

  // Takes m_mutex itself, so it must not be called with the lock held. The count adds up, while
  // the arguments replace the previous ones.
  void record(const std::string& p_what, std::vector<int64_t> p_arguments) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_counts[p_what] += 1;
    m_arguments[p_what] = std::move(p_arguments);
  }

  static int compositorDispatcher(const void* p_data, void* p_target, uint32_t p_opcode, const wl_message*,
                                  wl_argument* p_arguments) {
    wl_resource* compositor = static_cast<wl_resource*>(p_target);
    const uint32_t version = static_cast<uint32_t>(wl_resource_get_version(compositor));
    wl_client* client = wl_resource_get_client(compositor);
    // Opcode 0 is create_surface and 1 is create_region; both carry the new object's id as their
    // first argument.
    if (p_opcode == 0) {
      wl_resource* surface = create(client, &wl_surface_interface, version, p_arguments[0].n);
      wl_resource_set_dispatcher(surface, &surfaceDispatcher, p_data, const_cast<void*>(p_data), &forgetSurface);
    } else {
      wl_resource* region = create(client, &wl_region_interface, version, p_arguments[0].n);
      wl_resource_set_dispatcher(region, &destroyingDispatcher, p_data, const_cast<void*>(p_data), nullptr);
    }
    return 0;
  }

  // Runs on a destroy request and also when the client disconnects. Only the attached buffer is
  // dropped; the recorded state stays, so a test can still read it afterwards.
  static void forgetSurface(wl_resource* p_resource) {
    ScriptedCompositor* compositor = self(wl_resource_get_user_data(p_resource));
    std::lock_guard<std::mutex> lock(compositor->m_mutex);
    compositor->m_attached.erase(p_resource);
  }

  static int surfaceDispatcher(const void* p_data, void* p_target, uint32_t p_opcode, const wl_message*,
                               wl_argument* p_arguments) {
    ScriptedCompositor* compositor = self(const_cast<void*>(p_data));
    wl_resource* surface = static_cast<wl_resource*>(p_target);
    // Opcode 0 is destroy, 1 attach and 6 commit; other requests, such as damage, are accepted
    // without effect.
    if (p_opcode == 0) {
      wl_resource_destroy(surface);
    } else if (p_opcode == 1) {
      std::lock_guard<std::mutex> lock(compositor->m_mutex);
      // Only remembered here and read at the commit; a null buffer detaches. The cast holds
      // because a wl_resource begins with its wl_object.
      compositor->m_attached[surface] = reinterpret_cast<wl_resource*>(p_arguments[0].o);
    } else if (p_opcode == 6) {
      compositor->commit(surface);
    }
    return 0;
  }

  // Copies the buffer under the lock, then answers a window's first commit with its first
  // configure.
  void commit(wl_resource* p_surface) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      ScriptedSurfaceState& state = m_surfaces[p_surface];
      ++state.m_commits;
      wl_resource* buffer = m_attached[p_surface];
      wl_shm_buffer* shm = buffer != nullptr ? wl_shm_buffer_get(buffer) : nullptr;
      // Without a shared memory buffer the last format, size and pixels stay, and only the commit
      // count moves.
      if (shm != nullptr) {
        state.m_format = wl_shm_buffer_get_format(shm);
        state.m_width = wl_shm_buffer_get_width(shm);
        state.m_height = wl_shm_buffer_get_height(shm);
        // The access bracket lets libwayland cope with a client that shrinks its pool during the
        // copy.
        wl_shm_buffer_begin_access(shm);
        const uint8_t* data = static_cast<const uint8_t*>(wl_shm_buffer_get_data(shm));
        // For example, a height of 32 and a stride of 128 copy 4096 bytes.
        state.m_pixels.assign(data, data + static_cast<size_t>(wl_shm_buffer_get_stride(shm)) * state.m_height);
        wl_shm_buffer_end_access(shm);
      }
    }
    for (ToplevelBinding& binding : m_toplevels) {
      // xdg_shell has the client commit once without a buffer and wait for a configure before it
      // draws. The flag keeps later commits from being answered again.
      if (binding.m_surface == p_surface && !binding.m_configured) {
        binding.m_configured = true;
        wl_array states;
        wl_array_init(&states);
        wl_resource_post_event(binding.m_toplevel, 0, m_script.m_configureWidth, m_script.m_configureHeight, &states);
        wl_array_release(&states);
        wl_resource_post_event(binding.m_xdgSurface, 0, ++m_serial);
      }
    }
  }

  static int xdgSurfaceDispatcher(const void* p_data, void* p_target, uint32_t p_opcode, const wl_message*,
                                  wl_argument* p_arguments) {
    ScriptedCompositor* compositor = self(const_cast<void*>(p_data));
    wl_resource* xdgSurface = static_cast<wl_resource*>(p_target);
    // Opcode 1 is get_toplevel, 0 destroy, 3 set_window_geometry and 4 ack_configure.
    if (p_opcode == 1) {
      wl_resource* toplevel = create(wl_resource_get_client(xdgSurface), &xdg_toplevel_interface,
                                     static_cast<uint32_t>(wl_resource_get_version(xdgSurface)), p_arguments[0].n);
      wl_resource_set_dispatcher(toplevel, &toplevelDispatcher, p_data, const_cast<void*>(p_data), &forgetToplevel);
      compositor->record("xdg_surface.get_toplevel", {});
      // The request does not name the wl_surface, so it is looked up in the pairs stored at
      // get_xdg_surface.
      for (auto& [xdg, wlSurface] : compositor->m_xdgSurfaces) {
        if (xdg == xdgSurface) {
          compositor->m_toplevels.push_back({wlSurface, xdgSurface, toplevel, false});
          std::lock_guard<std::mutex> lock(compositor->m_mutex);
          // Only the first window is kept, so toplevelSurface() does not change when more are
          // opened.
          if (compositor->m_toplevelSurface == nullptr) {
            compositor->m_toplevelSurface = wlSurface;
          }
        }
      }
      return 0;
    }
    if (p_opcode == 0) {
      // This resource has no destroy handler, so its pair has to be removed here.
      std::erase_if(compositor->m_xdgSurfaces, [&](const auto& p_entry) { return p_entry.first == xdgSurface; });
      wl_resource_destroy(xdgSurface);
      return 0;
    }
    if (p_opcode == 3) {
      compositor->record("xdg_surface.set_window_geometry",
                         {p_arguments[0].i, p_arguments[1].i, p_arguments[2].i, p_arguments[3].i});
    } else if (p_opcode == 4) {
      compositor->record("xdg_surface.ack_configure", {p_arguments[0].u});
    }
    return 0;
  }

  // Covers both the destroy request and a disconnect, so that commit() and sendConfigure() never
  // post to a freed toplevel.
  static void forgetToplevel(wl_resource* p_resource) {
    ScriptedCompositor* compositor = self(wl_resource_get_user_data(p_resource));
    std::erase_if(compositor->m_toplevels, [&](const ToplevelBinding& p_binding) { return p_binding.m_toplevel == p_resource; });
  }

  static int toplevelDispatcher(const void* p_data, void* p_target, uint32_t p_opcode, const wl_message*,
                                wl_argument* p_arguments) {
    ScriptedCompositor* compositor = self(const_cast<void*>(p_data));
    wl_resource* toplevel = static_cast<wl_resource*>(p_target);
    // The position is the opcode: the 14 names cover 0 to 13, and their order must stay that of
    // the protocol.
    static const char* const s_names[] = {"destroy", "set_parent", "set_title", "set_app_id", "show_window_menu",
                                          "move", "resize", "set_max_size", "set_min_size", "set_maximized",
                                          "unset_maximized", "set_fullscreen", "unset_fullscreen", "set_minimized"};
    const std::string name = std::string("xdg_toplevel.") + (p_opcode < 14 ? s_names[p_opcode] : "?");
    if (p_opcode == 0) {
      compositor->record(name, {});
      wl_resource_destroy(toplevel);
    } else if (p_opcode == 5) {
      // Argument 0 is the seat; the serial after it is what gets recorded.
      compositor->record(name, {p_arguments[1].u});
    } else if (p_opcode == 6) {
      // Recorded as the serial, then the edge: a resize with serial 7 from the bottom right corner
      // (10) gives {7, 10}.
      compositor->record(name, {p_arguments[1].u, p_arguments[2].u});
    } else {
      compositor->record(name, {});
    }
    return 0;
  }

  static int relativeManagerDispatcher(const void* p_data, void* p_target, uint32_t p_opcode, const wl_message* p_message,
                                       wl_argument* p_arguments) {
    ScriptedCompositor* compositor = self(const_cast<void*>(p_data));
    wl_resource* manager = static_cast<wl_resource*>(p_target);
    if (p_opcode != 1) {
      return destroyingDispatcher(p_data, p_target, p_opcode, p_message, p_arguments);
    }
    // Opcode 1 creates the relative pointer. No motion is ever sent on it; its creation and end
    // are just counted.
    wl_resource* relative = create(wl_resource_get_client(manager), &zwp_relative_pointer_v1_interface, 1, p_arguments[0].n);
    wl_resource_set_dispatcher(relative, &destroyingDispatcher, p_data, const_cast<void*>(p_data), nullptr);
    compositor->record("zwp_relative_pointer_manager_v1.get_relative_pointer", {});
    return 0;
  }

  static int constraintsDispatcher(const void* p_data, void* p_target, uint32_t p_opcode, const wl_message* p_message,
                                   wl_argument* p_arguments) {
    ScriptedCompositor* compositor = self(const_cast<void*>(p_data));
    wl_resource* constraints = static_cast<wl_resource*>(p_target);
    if (p_opcode != 1) {
      return destroyingDispatcher(p_data, p_target, p_opcode, p_message, p_arguments);
    }
    wl_resource* locked = create(wl_resource_get_client(constraints), &zwp_locked_pointer_v1_interface, 1, p_arguments[0].n);
    wl_resource_set_dispatcher(locked, &lockedPointerDispatcher, p_data, const_cast<void*>(p_data), nullptr);
    // Argument 4 is the lifetime: 1 for a one-shot lock, 2 for a persistent one.
    compositor->record("zwp_pointer_constraints_v1.lock_pointer", {p_arguments[4].u});
    // The locked event goes out at once, without looking at focus or region, so the client can
    // count on its lock.
    wl_resource_post_event(locked, 0);
    return 0;
  }

  static int lockedPointerDispatcher(const void* p_data, void* p_target, uint32_t p_opcode, const wl_message* p_message,
                                     wl_argument* p_arguments) {
    ScriptedCompositor* compositor = self(const_cast<void*>(p_data));
    if (p_opcode == 1) {
      // The coordinates are recorded as raw 24.8 fixed point numbers, so a hint of 10.5 is stored
      // as 2688 and a test must compare against that.
      compositor->record("zwp_locked_pointer_v1.set_cursor_position_hint", {p_arguments[0].f, p_arguments[1].f});
      return 0;
    }
    return destroyingDispatcher(p_data, p_target, p_opcode, p_message, p_arguments);
  }

  // Every request of these objects ends them (opcode 0 is destroy), except the pong of the base.
  static int destroyingDispatcher(const void* p_data, void* p_target, uint32_t p_opcode, const wl_message*,
                                  wl_argument* p_arguments) {
    ScriptedCompositor* compositor = self(const_cast<void*>(p_data));
    wl_resource* resource = static_cast<wl_resource*>(p_target);
    // The class is the interface's name, which lets one dispatcher serve several kinds of object.
    const std::string type = wl_resource_get_class(resource);
    if (type == "xdg_wm_base" && p_opcode == 3) {
      compositor->m_lastPong.store(p_arguments[0].u);
      return 0;
    }
    // Opcode 2 is get_xdg_surface. The pair stored here later lets get_toplevel find the window's
    // wl_surface.
    if (type == "xdg_wm_base" && p_opcode == 2) {
      wl_resource* xdgSurface = create(wl_resource_get_client(resource), &xdg_surface_interface,
                                       static_cast<uint32_t>(wl_resource_get_version(resource)), p_arguments[0].n);
      wl_resource_set_dispatcher(xdgSurface, &xdgSurfaceDispatcher, compositor, compositor, nullptr);
      compositor->m_xdgSurfaces.emplace_back(xdgSurface, reinterpret_cast<wl_resource*>(p_arguments[1].o));
      return 0;
    }
    if (type == "wl_pointer" && p_opcode == 0) {
      wl_resource* surface = reinterpret_cast<wl_resource*>(p_arguments[1].o);
      // Stored as the serial, 1 or 0 for with or without a surface, and the hot spot's x and y.
      compositor->record("wl_pointer.set_cursor", {p_arguments[0].u, surface != nullptr ? 1 : 0, p_arguments[2].i,
                                                   p_arguments[3].i});
      // Locked only after record(), which takes the same mutex and would deadlock otherwise.
      std::lock_guard<std::mutex> lock(compositor->m_mutex);
      // Hiding the cursor sends a null surface; the last real one stays, so its picture can still
      // be examined.
      if (surface != nullptr) {
        compositor->m_cursorSurface = surface;
      }
      return 0;
    }
    {
      std::lock_guard<std::mutex> lock(compositor->m_mutex);
      // Counted as "destroy" whatever the protocol calls the request: releasing an output counts
      // as "wl_output.destroy".
      compositor->count(type + ".destroy", 1);
    }
    wl_resource_destroy(resource);
    return 0;
  }

  static void bindWmBase(wl_client* p_client, void* p_data, uint32_t p_version, uint32_t p_id) {
    self(p_data)->bound(&xdg_wm_base_interface, p_version);
    wl_resource* resource = create(p_client, &xdg_wm_base_interface, p_version, p_id);
    wl_resource_set_dispatcher(resource, &destroyingDispatcher, p_data, const_cast<void*>(p_data), &forgetWmBase);
    // Listed so that sendPing() can reach it, until forgetWmBase() takes it out at its end.
    self(p_data)->m_wmBases.push_back(resource);
  }
  static void forgetWmBase(wl_resource* p_resource) {
    std::vector<wl_resource*>& list = self(wl_resource_get_user_data(p_resource))->m_wmBases;
    std::erase(list, p_resource);
  }

  static void bindRelativePointer(wl_client* p_client, void* p_data, uint32_t p_version, uint32_t p_id) {
    self(p_data)->bound(&zwp_relative_pointer_manager_v1_interface, p_version);
    wl_resource* resource = create(p_client, &zwp_relative_pointer_manager_v1_interface, p_version, p_id);
    wl_resource_set_dispatcher(resource, &relativeManagerDispatcher, p_data, const_cast<void*>(p_data), nullptr);
  }
  static void bindPointerConstraints(wl_client* p_client, void* p_data, uint32_t p_version, uint32_t p_id) {
    self(p_data)->bound(&zwp_pointer_constraints_v1_interface, p_version);
    wl_resource* resource = create(p_client, &zwp_pointer_constraints_v1_interface, p_version, p_id);
    wl_resource_set_dispatcher(resource, &constraintsDispatcher, p_data, const_cast<void*>(p_data), nullptr);
  }

  static int seatDispatcher(const void* p_data, void* p_target, uint32_t p_opcode, const wl_message*,
                            wl_argument* p_arguments) {
    ScriptedCompositor* compositor = self(const_cast<void*>(p_data));
    wl_resource* seat = static_cast<wl_resource*>(p_target);
    // Opcode 0 is get_pointer and 1 is get_keyboard. They are counted as "wl_pointer.get" and
    // "wl_keyboard.get", and the device then answers to destroyingDispatcher(), where set_cursor
    // arrives.
    if (p_opcode == 0 || p_opcode == 1) {
      const wl_interface* interface = p_opcode == 0 ? &wl_pointer_interface : &wl_keyboard_interface;
      wl_resource* device = create(wl_resource_get_client(seat), interface,
                                   static_cast<uint32_t>(wl_resource_get_version(seat)), p_arguments[0].n);
      wl_resource_set_dispatcher(device, &destroyingDispatcher, compositor, compositor, nullptr);
      std::lock_guard<std::mutex> lock(compositor->m_mutex);
      compositor->count(std::string(interface->name) + ".get", 1);
      return 0;
    }
    // Opcode 3 is release; the count lets a test tell a proper release from a disconnect.
    if (p_opcode == 3) {
      std::lock_guard<std::mutex> lock(compositor->m_mutex);
      compositor->count("wl_seat.release", 1);
    }
    wl_resource_destroy(seat);
    return 0;
  }

  static void bindSeat(wl_client* p_client, void* p_data, uint32_t p_version, uint32_t p_id) {
    ScriptedCompositor* compositor = self(p_data);
    compositor->bound(&wl_seat_interface, p_version);
    wl_resource* resource = create(p_client, &wl_seat_interface, p_version, p_id);
    wl_resource_set_dispatcher(resource, &seatDispatcher, p_data, const_cast<void*>(p_data), &forgetSeat);
    compositor->m_seats.push_back(resource);
    // Sent right at the bind, so the client learns of its devices without further prompting.
    wl_resource_post_event(resource, 0, compositor->m_script.m_seatCapabilities);
  }
  // Keeps sendCapabilities() from posting to a seat that the client has released or lost.
  static void forgetSeat(wl_resource* p_resource) {
    std::vector<wl_resource*>& list = self(wl_resource_get_user_data(p_resource))->m_seats;
    std::erase(list, p_resource);
  }

  static void bindOutput(wl_client* p_client, void* p_data, uint32_t p_version, uint32_t p_id) {
    // Here the user data is the binding, which says which scripted output this global stands for.
    // The resource itself gets the compositor, as the shared dispatcher expects.
    OutputBinding* binding = static_cast<OutputBinding*>(p_data);
    ScriptedCompositor* compositor = binding->m_compositor;
    compositor->bound(&wl_output_interface, p_version);
    wl_resource* resource = create(p_client, &wl_output_interface, p_version, p_id);
    wl_resource_set_dispatcher(resource, &destroyingDispatcher, compositor, compositor, nullptr);
    const ScriptedOutput& output = compositor->m_script.m_outputs[binding->m_index];
    // Geometry: the position, a panel of 300 x 200 mm, unknown subpixel order, make, model and no
    // transform.
    wl_resource_post_event(resource, 0, output.m_x, output.m_y, 300, 200, 0, output.m_make.c_str(),
                           output.m_model.c_str(), 0);
    for (const ScriptedMode& mode : output.m_modes) {
      // The flag 1 marks a mode as current, so with several modes the last one sent is the one in
      // force.
      wl_resource_post_event(resource, 1, 1u, mode.m_width, mode.m_height, mode.m_refresh);
    }
    wl_resource_post_event(resource, 3, output.m_scale);
    if (output.m_sendDone) {
      // Done closes the description, so it must follow the geometry, modes and scale.
      wl_resource_post_event(resource, 2);
    }
  }

  CompositorScript m_script;
  std::string m_runtimeDir;
  std::string m_socket;
  wl_display* m_display = nullptr;
  std::thread m_thread;
  std::atomic<bool> m_running{true};
  // Guards the work queue with its two counters, the bound versions, the counts and the last group
  // of members below.
  std::mutex m_mutex;
  std::condition_variable m_done;
  std::vector<std::function<void()>> m_work;
  // Both counters only grow; their difference is the work not yet finished.
  size_t m_queued = 0;
  size_t m_executed = 0;
  std::map<std::string, uint32_t> m_bound;
  std::map<std::string, int> m_counts;
  std::atomic<uint32_t> m_lastPong{0};
  // The seat and base lists are used on the compositor's thread, by bind and destroy handlers and
  // by work from onServer().
  std::vector<wl_resource*> m_seats;
  std::vector<wl_resource*> m_wmBases;
  std::vector<wl_global*> m_outputGlobals;
  // Owned here. Each is allocated on its own, so the pointers held by the globals survive growth
  // of the vector.
  std::vector<OutputBinding*> m_outputBindings;
  // Compositor thread only.
  std::vector<std::pair<wl_resource*, wl_resource*>> m_xdgSurfaces;
  std::vector<ToplevelBinding> m_toplevels;
  // Shared by all windows and raised before use, so the first configure has serial 1.
  uint32_t m_serial = 0;
  // Under m_mutex.
  std::map<wl_resource*, wl_resource*> m_attached;
  // Entries are not removed when a surface ends, so its last picture stays readable.
  std::map<wl_resource*, ScriptedSurfaceState> m_surfaces;
  std::map<std::string, std::vector<int64_t>> m_arguments;
  wl_resource* m_cursorSurface = nullptr;
  wl_resource* m_toplevelSurface = nullptr;
};

}  // namespace zor_wayland_test
