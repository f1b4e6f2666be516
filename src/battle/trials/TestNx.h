#pragma once
// Trial script that does nothing.
#include "engine/component.h"

class TestNx : public eng::Component {};
