#pragma once
// An empty enemy script (luanshe = scatter shot): does nothing when started or per frame.
#include "engine/component.h"

class luanshe : public eng::Component {};
