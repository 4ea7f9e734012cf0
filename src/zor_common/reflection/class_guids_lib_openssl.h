// The TLS module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_LIB_OPENSSL(p_row) \
  p_row(BY_NAME, OpenSSLServerTransport, OPENSSL_SERVER_TRANSPORT, "45c3387c-dd8e-4e9d-bf2d-492de4c12a91") \
  p_row(BY_NAME, OpenSSLClientTransport, OPENSSL_CLIENT_TRANSPORT, "93d567e8-691e-4f4b-bde8-031955792061") \
  p_row(BY_NAME, OpenSSLWSServerTransport, OPENSSL_WS_SERVER_TRANSPORT, "38acedf3-cb7b-4b20-8900-e662c3173bf6") \
  p_row(BY_NAME, OpenSSLWSClientTransport, OPENSSL_WS_CLIENT_TRANSPORT, "131161a7-b967-4648-9ad2-d343c3949c3a") \
  p_row(BY_NAME, OpenSSLCertificatesHandler, OPENSSL_CERTIFICATES_HANDLER, "96d211c9-a404-402f-8912-d286735fa6bd")

ZOR_DECLARE_MODULE_CLASS_GUIDS(LibOpenSSL, ZOR_CLASS_GUID_ROWS_LIB_OPENSSL)
