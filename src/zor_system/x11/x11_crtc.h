// The one numbering of the monitors of an X screen, shared by the display's monitor list, the
// screen capture and the layout manager, so that "CRTC2" means the same monitor to all of them and
// to a viewer that asks for it: the CRTCs of the screen resources are counted in resource order,
// from 1, every CRTC whose information the server gives taking a number, whether or not it drives
// an output. A CRTC whose information cannot be read takes none.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdint>
#include <cstdlib>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

namespace zor {

// "CRTC%u".
inline String zor_getX11CrtcName(uint32_t p_number) { return String::newFormatted("CRTC%u", p_number); }

// The number of a name of the form "CRTC%u" with a number from 1; FALSE for any other text.
inline bool_t zor_parseX11CrtcName(const String& p_name, uint32_t& p_number) {
  const char* text = p_name.getData();
  if (text == nullptr || text[0] != 'C' || text[1] != 'R' || text[2] != 'T' || text[3] != 'C' || text[4] < '1' ||
      text[4] > '9') {
    return FALSE;
  }
  char* end = nullptr;
  const unsigned long number = std::strtoul(text + 4, &end, 10);
  if (end == nullptr || *end != '\0' || number > UINT32_MAX) {
    return FALSE;
  }
  p_number = static_cast<uint32_t>(number);
  return TRUE;
}

// Visits the CRTCs p_crtcs[0 .. p_count) in order with their numbers: p_getInfo(crtc) gives the
// CRTC's information or null (an unreadable CRTC is skipped and takes no number);
// p_visit(number, crtc, info) sees it and returns FALSE to end the walk; p_freeInfo(info) then
// gives the information back. The getter and the freer are parameters so that a seam over the
// XRandR calls numbers exactly as the server does. The count of numbers given is returned.
template <typename Info, typename GetInfo, typename FreeInfo, typename Visit>
uint32_t zor_visitX11Crtcs(const RRCrtc* p_crtcs, int p_count, GetInfo&& p_getInfo, FreeInfo&& p_freeInfo,
                           Visit&& p_visit) {
  uint32_t number = 0;
  for (int i = 0; p_crtcs != nullptr && i < p_count; ++i) {
    Info* info = p_getInfo(p_crtcs[i]);
    if (info == nullptr) {
      continue;
    }
    ++number;
    const bool_t more = p_visit(number, p_crtcs[i], info);
    p_freeInfo(info);
    if (!more) {
      break;
    }
  }
  return number;
}

// The same walk over the server's own CRTC information.
template <typename Visit>
uint32_t zor_visitX11Crtcs(Display* p_display, XRRScreenResources* p_resources, Visit&& p_visit) {
  if (p_resources == nullptr) {
    return 0;
  }
  return zor_visitX11Crtcs<XRRCrtcInfo>(
      p_resources->crtcs, p_resources->ncrtc,
      [p_display, p_resources](RRCrtc p_crtc) { return XRRGetCrtcInfo(p_display, p_resources, p_crtc); },
      [](XRRCrtcInfo* p_info) { XRRFreeCrtcInfo(p_info); }, p_visit);
}

}  // namespace zor
