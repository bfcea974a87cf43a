/*
 * Evaluates the small path language declared alongside against a pugixml tree. Run picks where the
 * walk begins from the form of the path: the document element, the whole document or the given
 * node. A Selector then walks the path one step at a time by recursion and appends matches to the
 * caller's vector. The selector remembers the vector's size when it is made, so counting, removing
 * duplicates and stopping after one result only concern what this call appended.
 */
#include "files/path_select.h"
#include "core/text.h"

#include <algorithm>
#include <string>

namespace ravelo {

namespace {

class Selector {
public:
    Selector(std::vector<pugi::xml_node>& result, bool single) : FResult(result), FStart(result.size()), FSingle(single) {}

    bool Done() const { return FSingle && FResult.size() > FStart; }
    std::size_t Count() const { return FResult.size() - FStart; }

    void Apply(pugi::xml_node node, std::string_view path, bool descendant = false) {
        if (!node || Done()) return;
        // Each leading slash is absorbed here, so the rest "/b" left over from "a//b" turns the
        // next step into a descendant search.
        while (!path.empty() && path.front() == '/') {
            descendant = true;
            path.remove_prefix(1);
        }
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // The path is used up, so the node reached is the result; an empty relative path therefore
        // selects the start node itself.
        if (step.empty() && rest.empty()) {
            Select(node);
            return;
        }
        if (descendant && (step == "." || step == ".." || step == "*"))
            throw EAssertionFailed("The expression \"//" + std::string(step) + "\" is not supported.");
        if (step == ".") {
            Apply(node, rest);
        } else if (step == "..") {
            // ".." from the document node reaches a null parent, which the check at the top turns
            // into no result.
            Apply(node.parent(), rest);
        } else if (descendant) {
            ApplyToDescendants(node, step, rest);
        } else {
            for (pugi::xml_node child : node.children()) {
                if (Done()) break;
                if (child.type() == pugi::node_element && (step == "*" || step == child.name())) Apply(child, rest);
            }
        }
    }

private:
    // Depth first: an element is tried against the step before its own descendants are searched,
    // so a match nested inside another match is found too.
    void ApplyToDescendants(pugi::xml_node node, std::string_view step, std::string_view rest) {
        for (pugi::xml_node child : node.children()) {
            if (Done()) return;
            if (child.type() != pugi::node_element) continue;
            if (SameTextNoCase(step, child.name())) Apply(child, rest);
            ApplyToDescendants(child, step, rest);
        }
    }

    void Select(pugi::xml_node node) {
        // Only elements are kept: "/EPG/.." climbs to the document node itself, which is no
        // element and so yields nothing.
        if (node.type() != pugi::node_element) return;
        // ".." and nested descendant searches can reach one element twice.
        if (std::find(FResult.begin() + std::ptrdiff_t(FStart), FResult.end(), node) != FResult.end()) return;
        FResult.push_back(node);
    }

    std::vector<pugi::xml_node>& FResult;
    const std::size_t FStart;
    const bool FSingle;
};

// The first element child of the document that holds node, wherever node sits in that document.
pugi::xml_node DocumentElement(pugi::xml_node node) {
    for (pugi::xml_node child : node.root().children())
        if (child.type() == pugi::node_element) return child;
    return {};
}

std::size_t Run(pugi::xml_node node, std::string_view path, std::vector<pugi::xml_node>& result, bool single) {
    Selector selector(result, single);
    // "/EPG/Projecten" becomes "EPG/Projecten", needs the document element to be named EPG (or "*"
    // in that place) and goes on with "Projecten" from there; "/" alone matches no name and
    // selects nothing.
    if (path.size() >= 1 && path[0] == '/' && (path.size() == 1 || path[1] != '/')) {
        path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        const pugi::xml_node top = DocumentElement(node);
        if (top && (first == "*" || first == top.name()))
            selector.Apply(top, slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1));
    } else if (path.size() >= 2 && path[0] == '/') {
        // "//name" searches the whole document, the document element included.
        selector.Apply(node.root(), path);
    } else {
        selector.Apply(node, path);
    }
    return selector.Count();
}

}  // namespace

pugi::xml_node SelectNode(pugi::xml_node node, std::string_view path) {
    std::vector<pugi::xml_node> found;
    Run(node, path, found, true);
    return found.empty() ? pugi::xml_node() : found.front();
}

std::size_t SelectNodes(pugi::xml_node node, std::string_view path, std::vector<pugi::xml_node>& result) {
    // The count covers only this call's entries, not result.size().
    return Run(node, path, result, false);
}

}  // namespace ravelo
