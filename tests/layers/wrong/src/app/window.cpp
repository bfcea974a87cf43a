#include "cli/commands.h"
#include <QWidget>
