#include "model/zone.h"
