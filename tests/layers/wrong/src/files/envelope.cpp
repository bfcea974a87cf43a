#include "files/envelope.h"
#include "app/window.h"
