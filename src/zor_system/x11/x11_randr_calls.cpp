#include "zor_system/x11/x11_randr_calls.h"

namespace zor {

XRRScreenResources* X11RandrCalls::getScreenResources(Display* p_display, ::Window p_root) const {
  return XRRGetScreenResources(p_display, p_root);
}

XRRScreenResources* X11RandrCalls::getScreenResourcesCurrent(Display* p_display, ::Window p_root) const {
  return XRRGetScreenResourcesCurrent(p_display, p_root);
}

void X11RandrCalls::freeScreenResources(XRRScreenResources* p_resources) const { XRRFreeScreenResources(p_resources); }

XRRCrtcInfo* X11RandrCalls::getCrtcInfo(Display* p_display, XRRScreenResources* p_resources, RRCrtc p_crtc) const {
  return XRRGetCrtcInfo(p_display, p_resources, p_crtc);
}

void X11RandrCalls::freeCrtcInfo(XRRCrtcInfo* p_info) const { XRRFreeCrtcInfo(p_info); }

XRROutputInfo* X11RandrCalls::getOutputInfo(Display* p_display, XRRScreenResources* p_resources,
                                            RROutput p_output) const {
  return XRRGetOutputInfo(p_display, p_resources, p_output);
}

void X11RandrCalls::freeOutputInfo(XRROutputInfo* p_info) const { XRRFreeOutputInfo(p_info); }

RROutput X11RandrCalls::getOutputPrimary(Display* p_display, ::Window p_root) const {
  return XRRGetOutputPrimary(p_display, p_root);
}

Atom X11RandrCalls::internAtom(Display* p_display, const char* p_name, Bool p_onlyIfExists) const {
  return XInternAtom(p_display, p_name, p_onlyIfExists);
}

int X11RandrCalls::getOutputProperty(Display* p_display, RROutput p_output, Atom p_property, long p_offset,
                                     long p_length, Bool p_delete, Bool p_pending, Atom p_type, Atom* p_actualType,
                                     int* p_actualFormat, unsigned long* p_items, unsigned long* p_bytesAfter,
                                     unsigned char** p_data) const {
  return XRRGetOutputProperty(p_display, p_output, p_property, p_offset, p_length, p_delete, p_pending, p_type,
                              p_actualType, p_actualFormat, p_items, p_bytesAfter, p_data);
}

void X11RandrCalls::freeData(void* p_data) const { XFree(p_data); }

Status X11RandrCalls::setCrtcConfig(Display* p_display, XRRScreenResources* p_resources, RRCrtc p_crtc, Time p_time,
                                    int p_x, int p_y, RRMode p_mode, Rotation p_rotation, RROutput* p_outputs,
                                    int p_outputCount) const {
  return XRRSetCrtcConfig(p_display, p_resources, p_crtc, p_time, p_x, p_y, p_mode, p_rotation, p_outputs,
                          p_outputCount);
}

void X11RandrCalls::getScreenWidth(Display* p_display, int& p_pixels, int& p_millimetres) const {
  const int screen = DefaultScreen(p_display);
  p_pixels = DisplayWidth(p_display, screen);
  p_millimetres = DisplayWidthMM(p_display, screen);
}

const X11RandrCalls& X11RandrCalls::getServerCalls() {
  static const X11RandrCalls s_serverCalls;
  return s_serverCalls;
}

}  // namespace zor
