/*
 * Helpers for the comparison tests. NewComparison builds and initializes a project.
 * ComparableModel turns a package into XML text with the project code blanked and each ID renamed
 * by its order of first appearance. FirstDifference names the first line that differs. The
 * remaining functions reach template model objects by partition and index.
 */
#include "project_support.h"

#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "core/xml_form.h"

namespace ravelo::test {

std::unique_ptr<TRaveloProject> NewComparison() {
    auto project = std::make_unique<TRaveloProject>();
    project->Initialize();
    return project;
}

namespace {

// Walks the elements depth first in document order and numbers each distinct ID text #0, #1 and so
// on. The number is built from the map size before insertion, and emplace keeps the first number
// when a value repeats.
void CollectIds(pugi::xml_node node, std::map<std::string, std::string>& order) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "ID") order.emplace(child.text().get(), "#" + std::to_string(order.size()));
        CollectIds(child, order);
    }
}

// Rewrites every element whose name ends in ID, so references such as VentSysID are mapped too.
// Texts that were never collected as an ID stay unchanged.
void ReplaceIds(pugi::xml_node node, const std::map<std::string, std::string>& order) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name.size() >= 2 && name.substr(name.size() - 2) == "ID") {
            const auto found = order.find(child.text().get());
            if (found != order.end()) child.text().set(found->second.c_str());
        }
        ReplaceIds(child, order);
    }
}

}  // namespace

std::string ComparableModel(const TProjectData& package) {
    pugi::xml_document document;
    ParseDocument(ObjectToXml(package), document);
    document.document_element().child("Projectgegevens").child("Code").text().set("");
    std::map<std::string, std::string> order;
    // All IDs are collected before any is replaced, so a reference that appears before its object
    // in the text still finds its number.
    CollectIds(document, order);
    ReplaceIds(document, order);
    return DocumentText(document);
}

// Compares both texts line by line, and a side that runs out first shows <end>. When every line is
// equal but the strings differ, as when only one text ends with a newline, the fixed message is
// returned.
std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return {};
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool moreLeft = bool(std::getline(left, l)), moreRight = bool(std::getline(right, r));
        if (!moreLeft && !moreRight) return "equal lines, different texts";
        if (!moreLeft || !moreRight || l != r)
            return "line " + std::to_string(line) + ": " + (moreLeft ? l : "<end>") + " | " + (moreRight ? r : "<end>");
    }
}

// Always the first opaque part of the partition.
TDichtDeel& OpaquePart(const TRaveloProject& project, int partition, int Idx) {
    return *project.Partition(partition, Idx).DichteDelen->Item(0);
}

TTransparantDeel& TransparentPart(const TRaveloProject& project, int partition, int number, int Idx) {
    return *project.Partition(partition, Idx).TransparanteDelen->Item(number);
}

TVerwarmingsToestel& HeatGenerator(const TRaveloProject& project, int Idx) {
    return *project.HeatingSystem(Idx).PreferentToestel();
}

TDirectTapwToestel& TapWaterAppliance(const TRaveloProject& project, int Idx) {
    return *project.TapWaterSystem(Idx).IndividueelSysteemData->TapwToestelLijst->Item(0);
}

}  // namespace ravelo::test
