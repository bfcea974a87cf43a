/*
 * Helpers for tests of written documents: one turns a model object into its saved XML text, and
 * the others parse XML with ParseDocument to list element names or to find elements holding
 * non-finite numbers.
 */
#include "support/xml_helpers.h"

#include <sstream>

#include "core/base.h"
#include "core/xml_form.h"

namespace ravelo::test {

std::string DocumentOf(const TEpgBaseData& object) {
    std::ostringstream out;
    object.SaveToStream(out);
    return out.str();
}

std::vector<std::string> ChildNames(pugi::xml_node node) {
    std::vector<std::string> names;
    // Only element nodes count; text, comments and other node kinds are skipped.
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element) names.emplace_back(c.name());
    return names;
}

std::vector<std::string> ChildNames(const std::string& xml) {
    pugi::xml_document doc;
    ParseDocument(xml, doc);
    return ChildNames(doc.document_element());
}

namespace {
void CollectNonFinite(pugi::xml_node node, const std::string& path, std::vector<std::string>& found) {
    for (pugi::xml_node c : node.children()) {
        if (c.type() != pugi::node_element) continue;
        const std::string here = path + "/" + c.name();
        const std::string text = c.text().get();
        // The text is compared exactly with NAN, INF and -INF, so other spellings are not
        // reported. For <a><b>NAN</b></a> the path found is /a/b.
        if (text == "NAN" || text == "INF" || text == "-INF") found.push_back(here);
        CollectNonFinite(c, here, found);
    }
}
}  // namespace

std::vector<std::string> NonFiniteElements(const std::string& xml) {
    pugi::xml_document doc;
    ParseDocument(xml, doc);
    std::vector<std::string> found;
    // Starting at the document node rather than its root element puts the root's own name at the
    // start of each path.
    CollectNonFinite(doc, "", found);
    return found;
}

}  // namespace ravelo::test
