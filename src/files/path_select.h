#pragma once

#include <pugixml.hpp>

#include <string_view>
#include <vector>

#include "core/errors.h"

namespace ravelo {

// A small subset of XPath for the upgrades. Steps are separated by "/"; a step is an element
// name, "*", "." or ".."; an empty step ("//") makes the next step search all descendants, with
// names compared without regard to case (child steps compare exactly). A path starting with a
// single "/" begins at the document element, whose name (or "*") must be its first step.
// No predicates, attributes or functions.
pugi::xml_node SelectNode(pugi::xml_node node, std::string_view path);
// Appends the selected elements in document order (each once) and returns how many it appended.
std::size_t SelectNodes(pugi::xml_node node, std::string_view path, std::vector<pugi::xml_node>& result);

}  // namespace ravelo
