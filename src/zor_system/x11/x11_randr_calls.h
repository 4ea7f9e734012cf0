// The XRandR and screen queries that the screen capture and the layout manager make, behind one
// table of calls: the server's own by default, a scripted one in tests for the multi-monitor, EDID
// and mode-setting cases that a virtual framebuffer server cannot show. Each call has the meaning
// and the ownership of the Xlib call it stands for: what a get returns is given back through the
// matching free.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "zor_common/base/types.h"

namespace zor {

class X11RandrCalls {
 public:
  virtual ~X11RandrCalls() {}

  virtual XRRScreenResources* getScreenResources(Display* p_display, ::Window p_root) const;
  virtual XRRScreenResources* getScreenResourcesCurrent(Display* p_display, ::Window p_root) const;
  virtual void freeScreenResources(XRRScreenResources* p_resources) const;
  virtual XRRCrtcInfo* getCrtcInfo(Display* p_display, XRRScreenResources* p_resources, RRCrtc p_crtc) const;
  virtual void freeCrtcInfo(XRRCrtcInfo* p_info) const;
  virtual XRROutputInfo* getOutputInfo(Display* p_display, XRRScreenResources* p_resources, RROutput p_output) const;
  virtual void freeOutputInfo(XRROutputInfo* p_info) const;
  virtual RROutput getOutputPrimary(Display* p_display, ::Window p_root) const;
  // XInternAtom.
  virtual Atom internAtom(Display* p_display, const char* p_name, Bool p_onlyIfExists) const;
  // XRRGetOutputProperty; the data is given back with freeData.
  virtual int getOutputProperty(Display* p_display, RROutput p_output, Atom p_property, long p_offset,
                                long p_length, Bool p_delete, Bool p_pending, Atom p_type, Atom* p_actualType,
                                int* p_actualFormat, unsigned long* p_items, unsigned long* p_bytesAfter,
                                unsigned char** p_data) const;
  // XFree.
  virtual void freeData(void* p_data) const;
  virtual Status setCrtcConfig(Display* p_display, XRRScreenResources* p_resources, RRCrtc p_crtc, Time p_time,
                               int p_x, int p_y, RRMode p_mode, Rotation p_rotation, RROutput* p_outputs,
                               int p_outputCount) const;
  // The default screen's width in pixels and in millimetres.
  virtual void getScreenWidth(Display* p_display, int& p_pixels, int& p_millimetres) const;

  // The server's own calls; stateless, shared by every user.
  static const X11RandrCalls& getServerCalls();
};

}  // namespace zor
