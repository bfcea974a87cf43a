/*
 * Upgrades a project list document of data version 100 or below to 101 in two stages. The first
 * stage rewrites the XML under Projecten before the list is read. The second changes the objects
 * once they are read. Each stage raises its version step by step, and it must end at the current
 * version or an assertion is raised.
 */
#include "files/upgrade.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/value_sets.h"
#include "core/xml_form.h"
#include "files/path_select.h"
#include "files/project_list.h"
#include "model/project.h"
#include "core/text.h"

namespace ravelo {

namespace {

constexpr int kCurrentDataVersion = 101;

// Older documents stored the energy use of tap-water appliances in a form that no longer reads;
// they get an all-zero set in its place, which the next calculation fills again.
const char* const kTapWaterEnergyPaths[] = {
    "TProjectData/TapwSysLijst/TTapwaterSysteemData/IndividueelSysteemData/TapwToestelLijst/TDirectTapwToestel/EW",
    "TProjectData/TapwSysLijst/TTapwaterSysteemData/IndividueelSysteemData/IndirectToestel/EW",
    "TProjectData/TapwSysLijst/TTapwaterSysteemData/CollectiefSysteemData/DirectCollectiefToestelLijst/"
    "TTapwDirectCollectiefToestel/EW",
    "TProjectData/TapwSysLijst/TTapwaterSysteemData/CollectiefSysteemData/InDirectCollectiefToestelLijst/"
    "TTapwIndirectCollectiefToestel/EW",
};

const char kHeatingKindPath[] =
    "TProjectData/VerwSysLijst/TVerwarmingSysteemData/VerwToestellenLijst/TVerwarmingsToestel/SoortVerwSysteem";

void UpgradeXmlTo101(int version, pugi::xml_node projecten) {
    if (version > kCurrentDataVersion)
        throw EAssertionFailed(Format("Kan dataversie %d niet upgraden!", version));
    // Matches are collected before anything changes, so replacing elements does not disturb the
    // search. Each old EW gets a new element of the same name, inserted before it to keep its
    // place and filled from a default TEnergiedragerMaandWaarden.
    for (const char* path : kTapWaterEnergyPaths) {
        std::vector<pugi::xml_node> found;
        SelectNodes(projecten, path, found);
        for (pugi::xml_node old : found) {
            pugi::xml_node parent = old.parent();
            pugi::xml_node fresh = parent.insert_child_before(old.name(), old);
            fresh.append_attribute("Class") = "TEnergiedragerMaandWaarden";
            WriteObject(TEnergiedragerMaandWaarden(), fresh);
            parent.remove_child(old);
        }
    }
    std::vector<pugi::xml_node> kinds;
    SelectNodes(projecten, kHeatingKindPath, kinds);
    for (pugi::xml_node kind : kinds)
        if (SameTextNoCase(kind.text().get(), "svMicroWKK_8")) kind.text().set("svWKK_9");
}

void UpgradeObjectsTo101(int version, TEPGProjectenLijst& /*list*/) {
    if (version > kCurrentDataVersion)
        throw EAssertionFailed(Format("Kan dataversie %d niet upgraden!", version));
}

}  // namespace

void UpgradeProjectList(int version, pugi::xml_node projecten, TEPGProjectenLijst& list) {
    int xmlVersion = version;
    // Every version at or below 100, including the 100 given to a list without Dataversie, takes
    // the same XML step; 100 then becomes 101, which must equal kCurrentDataVersion.
    if (xmlVersion <= 100) {
        UpgradeXmlTo101(xmlVersion, projecten);
        xmlVersion = 101;
    }
    if (xmlVersion != kCurrentDataVersion)
        throw EAssertionFailed(Format("Project-XML is nog niet (helemaal) ge-upgradet: dataversie %d i.p.v. %d!",
                                      xmlVersion, kCurrentDataVersion));

    // The relative step matches a direct Dataversie child exactly; when there is none, one is
    // added as the first child. The value is written before ReadObject because SetDataversie
    // refuses any version but the current one.
    pugi::xml_node dataVersion = SelectNode(projecten, "Dataversie");
    if (!dataVersion) dataVersion = projecten.prepend_child("Dataversie");
    dataVersion.text().set(kCurrentDataVersion);

    ReadObject(list, projecten);

    int objectVersion = version;
    if (objectVersion <= 100) {
        UpgradeObjectsTo101(objectVersion, list);
        objectVersion = 101;
    }
    if (objectVersion != kCurrentDataVersion)
        throw EAssertionFailed(Format("Project is nog niet (helemaal) ge-upgradet: dataversie %d i.p.v. %d!",
                                      objectVersion, kCurrentDataVersion));
    // The user is asked to save the upgraded list.
    list.SetModified(true);
}

}  // namespace ravelo
