// The companions of the transport and certificate-handler levels as other modules see them. Each
// has the root companion's operations in the root companion's order (init_This and release_This on
// that level only, copy, read and write over every level), so each is handed out as an
// ObjectReserved.
#pragma once

#include "zor_common/object/object_reserved.h"

namespace zor {

typedef ObjectReserved TransportReserved;
typedef ObjectReserved ServerTransportReserved;
typedef ObjectReserved ClientTransportReserved;
typedef ObjectReserved CertificatesHandlerReserved;

}  // namespace zor
