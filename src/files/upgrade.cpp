#include "files/upgrade.h"

#include <stdexcept>

namespace ravelo {

void UpgradeProjectList(int /*version*/, pugi::xml_node /*projecten*/, TEPGProjectenLijst& /*list*/) {
    throw std::logic_error("UpgradeProjectList: the upgrade of old data versions is not yet implemented");
}

}  // namespace ravelo
