// Two layers down, through model.
#include "cli/commands.h"
#include "core/base.h"
#include "model/zone.h"
#include "third_party/unknown.h"
