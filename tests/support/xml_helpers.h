#pragma once
// Small helpers for tests that look at written documents.

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace ravelo {
class TEpgBaseData;
}

namespace ravelo::test {

// The XML document of an object as it would be saved.
std::string DocumentOf(const TEpgBaseData& object);

// Names of the child elements of node, in document order.
std::vector<std::string> ChildNames(pugi::xml_node node);
// Names of the child elements of the document element of xml, in document order.
std::vector<std::string> ChildNames(const std::string& xml);
// Paths (element names joined by '/') of the elements whose text is a number that is not finite.
std::vector<std::string> NonFiniteElements(const std::string& xml);

}  // namespace ravelo::test
