#pragma once
// An empty enemy script: does nothing when started or per frame.
#include "engine/component.h"

class laserCtrl : public eng::Component {};
