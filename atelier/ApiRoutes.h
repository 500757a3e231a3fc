#pragma once
#include <httplib.h>

#include "atelier/DesignFolder.h"

namespace kalmor::atelier {

// The JSON API of the page over a folder of designs (docs/kalmor-atelier.1):
// GET /api/designs, GET /api/design?name=, POST /api/edit, /api/compute,
// /api/compare, /api/save, /api/save-as, /api/sheet. A refusal answers its
// status with {"error": message}.
void addApiRoutes(httplib::Server& http, DesignFolder& folder);

}  // namespace kalmor::atelier
