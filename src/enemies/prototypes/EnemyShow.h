#pragma once
// An empty enemy script: does nothing when started or per frame.
#include "engine/component.h"

class EnemyShow : public eng::Component {};
