#pragma once
#include "core/base.h"
#include "zone_enums.h"
