#include "support/xml_helpers.h"

#include "files/xml_form.h"

namespace ravelo::test {

std::vector<std::string> ChildNames(pugi::xml_node node) {
    std::vector<std::string> names;
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element) names.emplace_back(c.name());
    return names;
}

std::vector<std::string> ChildNames(const std::string& xml) {
    pugi::xml_document doc;
    ParseDocument(xml, doc);
    return ChildNames(doc.document_element());
}

}  // namespace ravelo::test
