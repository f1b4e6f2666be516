#pragma once
// Points and directions of the battle plane: the engine's vectors.
#include "engine/math.h"

using Vector2 = eng::Vec2;
using Vector3 = eng::Vec3;
