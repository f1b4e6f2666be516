#pragma once
// The crystal's fire lightning: the chain lightning with its own template,
// record and level.
#include "battle/skills/dianBean.h"

class hDianBean : public dianBean {};
