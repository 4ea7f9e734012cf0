// NvEncGLXContext: a 1 × 1 GLX pbuffer context, on a display of its own or on the caller's, alone or
// sharing objects with another context. Upload contexts are built on it.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

typedef struct _XDisplay Display;

class NvEncGLXContext {
 public:
  typedef int (*MakeCurrentFunction)(Display*, unsigned long, void*);
  typedef void (*DestroyContextFunction)(Display*, void*);
  typedef void (*DestroyPbufferFunction)(Display*, unsigned long);

  NvEncGLXContext() = default;
  ~NvEncGLXContext() { destroy(); }
  NvEncGLXContext(const NvEncGLXContext&) = delete;
  NvEncGLXContext& operator=(const NvEncGLXContext&) = delete;

  // With no display it opens (and later closes) the default one; p_share may be null. On success
  // the new context is current on the calling thread. A failure leaves what was made for destroy().
  zor::bool_t initialize(Display* p_display, void* p_share);
  void destroy();

  Display* display = nullptr;
  void* glLibrary = nullptr;
  void* context = nullptr;
  unsigned long pbuffer = 0;
  MakeCurrentFunction glXMakeCurrent = nullptr;
  DestroyContextFunction glXDestroyContext = nullptr;
  DestroyPbufferFunction glXDestroyPbuffer = nullptr;
  uint8_t ownsDisplay = 1;
};
