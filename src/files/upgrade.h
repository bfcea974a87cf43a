#pragma once

#include <pugixml.hpp>

namespace ravelo {

class TEPGProjectenLijst;

// Brings a project list document of an older data version up to the current one and reads
// `list` from it. `projecten` is the `Projecten` element of the document.
void UpgradeProjectList(int version, pugi::xml_node projecten, TEPGProjectenLijst& list);

}  // namespace ravelo
