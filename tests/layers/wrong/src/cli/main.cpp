#include "app/window.h"
#include "model/zone.h"
