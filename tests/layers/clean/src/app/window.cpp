#include <QWidget>
#include "model/zone.h"
