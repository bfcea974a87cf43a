#pragma once
// The lowest layer reaches up.
#include "model/zone.h"
