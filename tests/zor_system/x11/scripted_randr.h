// XRandR answers scripted by a test: CRTCs, outputs and modes that a virtual framebuffer server
// cannot show (several monitors, unreadable CRTCs, EDID blocks, refused mode changes), handed out
// in the layout Xlib gives them and given back through the matching free. The CRTC's and output's
// numbers are the XIDs the code under test sees; every mode change asked for is recorded.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "zor_system/x11/x11_randr_calls.h"

namespace zor_system_test {

struct ScriptedMode {
  RRMode id;
  unsigned int width;
  unsigned int height;
  unsigned long dotClock = 0;
  unsigned int hTotal = 0;
  unsigned int vTotal = 0;
};

struct ScriptedCrtc {
  RRCrtc id;
  bool readable = true;
  int x = 0;
  int y = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  RRMode mode = 0;
  std::vector<RROutput> outputs;
  Rotation rotation = RR_Rotate_0;
};

inline ScriptedCrtc makeCrtc(RRCrtc p_id, int p_x, int p_y, unsigned int p_width, unsigned int p_height,
                             RRMode p_mode, std::vector<RROutput> p_outputs) {
  ScriptedCrtc crtc{p_id, true, p_x, p_y, p_width, p_height, p_mode, std::move(p_outputs), RR_Rotate_0};
  return crtc;
}

inline ScriptedCrtc makeUnreadableCrtc(RRCrtc p_id) {
  ScriptedCrtc crtc = makeCrtc(p_id, 0, 0, 0, 0, 0, {});
  crtc.readable = false;
  return crtc;
}

struct ScriptedOutput {
  RROutput id;
  std::string name;
  Connection connection = RR_Connected;
  std::vector<RRMode> modes;
  RRCrtc crtc = 0;
  std::vector<unsigned char> edid;
  bool readable = true;
};

struct ScriptedSetCall {
  RRCrtc crtc;
  int x;
  int y;
  RRMode mode;
  Rotation rotation;
  std::vector<RROutput> outputs;
};

class ScriptedRandr : public zor::X11RandrCalls {
 public:
  XRRScreenResources* getScreenResources(Display*, ::Window) const override { return makeResources(); }
  XRRScreenResources* getScreenResourcesCurrent(Display*, ::Window) const override { return makeResources(); }
  void freeScreenResources(XRRScreenResources* p_resources) const override {
    delete[] p_resources->crtcs;
    delete[] p_resources->outputs;
    delete[] p_resources->modes;
    delete p_resources;
  }
  XRRCrtcInfo* getCrtcInfo(Display*, XRRScreenResources*, RRCrtc p_crtc) const override {
    for (const ScriptedCrtc& crtc : m_crtcs) {
      if (crtc.id == p_crtc && crtc.readable) {
        XRRCrtcInfo* info = new XRRCrtcInfo();
        info->x = crtc.x;
        info->y = crtc.y;
        info->width = crtc.width;
        info->height = crtc.height;
        info->mode = crtc.mode;
        info->rotation = crtc.rotation;
        info->noutput = static_cast<int>(crtc.outputs.size());
        info->outputs = copyOf(crtc.outputs);
        return info;
      }
    }
    return nullptr;
  }
  void freeCrtcInfo(XRRCrtcInfo* p_info) const override {
    delete[] p_info->outputs;
    delete p_info;
  }
  XRROutputInfo* getOutputInfo(Display*, XRRScreenResources*, RROutput p_output) const override {
    for (const ScriptedOutput& output : m_outputs) {
      if (output.id == p_output && output.readable) {
        XRROutputInfo* info = new XRROutputInfo();
        info->name = new char[output.name.size() + 1];
        std::memcpy(info->name, output.name.c_str(), output.name.size() + 1);
        info->nameLen = static_cast<int>(output.name.size());
        info->connection = output.connection;
        info->crtc = output.crtc;
        info->nmode = static_cast<int>(output.modes.size());
        info->modes = copyOf(output.modes);
        return info;
      }
    }
    return nullptr;
  }
  void freeOutputInfo(XRROutputInfo* p_info) const override {
    delete[] p_info->name;
    delete[] p_info->modes;
    delete p_info;
  }
  RROutput getOutputPrimary(Display*, ::Window) const override { return m_primary; }
  Atom internAtom(Display*, const char* p_name, Bool) const override {
    return m_edidAtomExists && std::strcmp(p_name, "EDID") == 0 ? EDID_ATOM : None;
  }
  int getOutputProperty(Display*, RROutput p_output, Atom p_property, long, long p_length, Bool, Bool, Atom,
                        Atom* p_actualType, int* p_actualFormat, unsigned long* p_items, unsigned long* p_bytesAfter,
                        unsigned char** p_data) const override {
    *p_data = nullptr;
    *p_items = 0;
    *p_bytesAfter = 0;
    *p_actualType = None;
    *p_actualFormat = 0;
    for (const ScriptedOutput& output : m_outputs) {
      if (output.id == p_output && p_property == EDID_ATOM && !output.edid.empty()) {
        // The length is in 32-bit units, as the server counts it.
        const size_t items = output.edid.size() < static_cast<size_t>(p_length) * 4 ? output.edid.size()
                                                                                   : static_cast<size_t>(p_length) * 4;
        *p_data = new unsigned char[items];
        std::memcpy(*p_data, output.edid.data(), items);
        *p_items = items;
        *p_actualType = XA_INTEGER_ATOM;
        *p_actualFormat = 8;
        return Success;
      }
    }
    return Success;
  }
  void freeData(void* p_data) const override { delete[] static_cast<unsigned char*>(p_data); }
  Status setCrtcConfig(Display*, XRRScreenResources*, RRCrtc p_crtc, Time, int p_x, int p_y, RRMode p_mode,
                       Rotation p_rotation, RROutput* p_outputs, int p_outputCount) const override {
    m_setCalls.push_back({p_crtc, p_x, p_y, p_mode, p_rotation, std::vector<RROutput>(p_outputs, p_outputs + p_outputCount)});
    return m_setResult;
  }
  void getScreenWidth(Display*, int& p_pixels, int& p_millimetres) const override {
    p_pixels = m_screenWidthPixels;
    p_millimetres = m_screenWidthMillimetres;
  }

  std::vector<ScriptedCrtc> m_crtcs;
  std::vector<ScriptedOutput> m_outputs;
  std::vector<ScriptedMode> m_modes;
  RROutput m_primary = None;
  bool m_edidAtomExists = true;
  int m_screenWidthPixels = 1920;
  int m_screenWidthMillimetres = 508;
  Status m_setResult = RRSetConfigSuccess;
  mutable std::vector<ScriptedSetCall> m_setCalls;
  mutable int m_resourceReads = 0;

  static constexpr Atom EDID_ATOM = 500;
  static constexpr Atom XA_INTEGER_ATOM = 19;

 private:
  template <typename T>
  static T* copyOf(const std::vector<T>& p_values) {
    T* copy = new T[p_values.size() + 1];
    for (size_t i = 0; i < p_values.size(); ++i) {
      copy[i] = p_values[i];
    }
    return copy;
  }

  XRRScreenResources* makeResources() const {
    ++m_resourceReads;
    XRRScreenResources* resources = new XRRScreenResources();
    std::vector<RRCrtc> crtcs;
    for (const ScriptedCrtc& crtc : m_crtcs) {
      crtcs.push_back(crtc.id);
    }
    std::vector<RROutput> outputs;
    for (const ScriptedOutput& output : m_outputs) {
      outputs.push_back(output.id);
    }
    resources->ncrtc = static_cast<int>(crtcs.size());
    resources->crtcs = copyOf(crtcs);
    resources->noutput = static_cast<int>(outputs.size());
    resources->outputs = copyOf(outputs);
    resources->nmode = static_cast<int>(m_modes.size());
    resources->modes = new XRRModeInfo[m_modes.size() + 1]();
    for (size_t i = 0; i < m_modes.size(); ++i) {
      resources->modes[i].id = m_modes[i].id;
      resources->modes[i].width = m_modes[i].width;
      resources->modes[i].height = m_modes[i].height;
      resources->modes[i].dotClock = m_modes[i].dotClock;
      resources->modes[i].hTotal = m_modes[i].hTotal;
      resources->modes[i].vTotal = m_modes[i].vTotal;
    }
    return resources;
  }
};

}  // namespace zor_system_test
