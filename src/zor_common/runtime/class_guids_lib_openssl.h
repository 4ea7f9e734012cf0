// The class-GUID rows of the TLS module's classes: class name, constant name (ZOR_<name>_CLASS_GUID) and
// text, in the framework's class order. A value once given never changes; a new class of the
// module is appended with a value of its own. Included by the code that names these classes.
#pragma once

#include "zor_common/runtime/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_LIB_OPENSSL(p_entry) \
  p_entry(OpenSSLServerTransport, OPENSSL_SERVER_TRANSPORT, "45c3387c-dd8e-4e9d-bf2d-492de4c12a91") \
  p_entry(OpenSSLClientTransport, OPENSSL_CLIENT_TRANSPORT, "93d567e8-691e-4f4b-bde8-031955792061") \
  p_entry(OpenSSLWSServerTransport, OPENSSL_WS_SERVER_TRANSPORT, "38acedf3-cb7b-4b20-8900-e662c3173bf6") \
  p_entry(OpenSSLWSClientTransport, OPENSSL_WS_CLIENT_TRANSPORT, "131161a7-b967-4648-9ad2-d343c3949c3a") \
  p_entry(OpenSSLCertificatesHandler, OPENSSL_CERTIFICATES_HANDLER, "96d211c9-a404-402f-8912-d286735fa6bd")

ZOR_DECLARE_MODULE_CLASS_GUIDS(LibOpenSSL, ZOR_CLASS_GUID_ROWS_LIB_OPENSSL)
