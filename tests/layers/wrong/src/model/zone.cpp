#include "model/zone.h"

#include "core/base.h"
#  include "files/envelope.h"
#include <QString>
