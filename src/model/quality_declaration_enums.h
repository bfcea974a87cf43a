#pragma once
// The enumerations of quality declarations, apart from the classes so that a header can name them
// without pulling in the model.

#include "core/enum_info.h"

namespace ravelo {

RAVELO_ENUM(TTypeKwalVerklaring, tkvGeen, tkvHulpenergie, tkvWarmTapwater, tkvZonneboiler, tkvWTW, tkvDoucheWTW,
            tkvVentilatie)

}  // namespace ravelo
