// Every declared class can be created standalone and writes and re-reads its default form
// without loss.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/persistent.h"
#include "core/xml_form.h"
#include "files/project_list.h"

namespace ravelo {
namespace {

// The small classes of tests/support that exercise the mechanism itself.
const std::set<std::string>& FixtureClasses() {
    static const std::set<std::string> names = {"TOnderdeel", "TOnderdeelLijst", "TApparaat", "TApparaatLijst",
                                                "TTestProject"};
    return names;
}

TEST(AllClasses, FixtureListNamesRegisteredClasses) {
    for (const std::string& name : FixtureClasses()) EXPECT_NE(ClassInfo::Find(name), nullptr) << name;
}

TEST(AllClasses, DefaultFormSurvivesWriteReadWrite) {
    int created = 0;
    for (const ClassInfo* info : ClassInfo::All()) {
        if (FixtureClasses().count(info->Name())) continue;
        SCOPED_TRACE(info->Name());
        std::unique_ptr<TPersistent> original;
        ASSERT_NO_THROW(original = info->Create());
        if (!original) continue;  // abstract
        ++created;
        EXPECT_EQ(&original->GetClassInfo(), info) << "the factory makes an object of the class itself";

        std::string first;
        ASSERT_NO_THROW(first = ObjectToXml(*original));
        std::unique_ptr<TPersistent> copy = info->Create();
        ASSERT_NO_THROW(ObjectFromXml(*copy, first));
        std::string second;
        ASSERT_NO_THROW(second = ObjectToXml(*copy));
        EXPECT_EQ(second, first);
    }
    // The model has far more concrete classes than this; a broken registry would leave few.
    EXPECT_GT(created, 60);
}

// A declared default that differs from the value of a new object would turn an absent element
// into a value the object never had, and suppress writing a value it never has.
TEST(AllClasses, DeclaredDefaultsAreTheValuesOfNewObjects) {
    for (const ClassInfo* info : ClassInfo::All()) {
        if (FixtureClasses().count(info->Name())) continue;
        const std::unique_ptr<TPersistent> object = info->Create();
        if (!object) continue;
        for (const PropertyInfo& p : info->Properties()) {
            if (!p.declaredDefault || !p.get || p.name == "ID") continue;  // a root registers itself as 1
            EXPECT_EQ(p.get(*object).i, *p.declaredDefault) << info->Name() << "." << p.name;
        }
    }
}

// The classes of the building model and of the quality declarations, by name: each is declared,
// and each but the two abstract bases can be created standalone.
TEST(AllClasses, EveryModelClassIsDeclaredAndCreatable) {
    const std::vector<std::string> modelClasses = {
        "TAORuimteData", "TAORuimteLijst", "TAOSerreData", "TAOSerreLijst", "TAangewezenGebrFuncLijst",
        "TAfgifteSysteem", "TAfgifteSystemenLijst", "TAfgifteTapwData", "TAfgifteVerwData",
        "TAfgifteVerwPerVerdiepingData", "TAfgifteVerwPerVerdiepingLijst", "TBelemmeringsData", "TBevochtigingsData",
        "TBevochtigingsSysteemData", "TBevochtigingsSysteemLijst", "TConstructieDeel", "TDichtDeel",
        "TDichteDelenLijst", "TDirectTapwToestel", "TDirectTapwToestelLijst", "TDistributieTapwData", "TDoucheWTWData",
        "TEPGProjectenLijst", "TEnergiedragerMaandWaarden", "TEnergiedragerWaarden", "TEpgBaseData", "TEpgBaseDataRoot",
        "TEpgCollection", "TExtraProperties", "TExtraProperty", "TGebrFunc", "TGebrFuncLijst", "TGemRuimteRef",
        "TGemRuimteRefLijst", "THulpKoelToestel", "THulpUGlas", "THulpUfr", "THulpenergieTapwData",
        "THulpenergieTapwToestelData", "THulpenergieVerwData", "THulpenergieVerwToestelData",
        "THulpenergieVerwToestelDataLijst", "TIndirectTapwToestel", "TInterneWarmteData", "TKVDoucheWTWData",
        "TKVHulpenergieData", "TKVRendementData", "TKVRendementenLijst", "TKVVentilatieData", "TKVWTWData",
        "TKVWarmTapwaterData", "TKVZonneboilerData", "TKlimatiseringsZoneData", "TKlimatiseringsZoneDataLijst",
        "TKoelSysteemData", "TKoelSysteemLijst", "TKoelToestel", "TKoelToestellenLijst", "TKoelingData", "TKoudebrugLD",
        "TKoudebrugLDLijst", "TKoudebrugLS", "TKoudebrugLSLijst", "TKwalVerklaringsdata", "TLBKData", "TLBK_KoelData",
        "TLeidingdeelData", "TLeidingdeelDataLijst", "TMaandWaarden", "TNVN7125", "TOverstaandeBelemmeringData",
        "TOverstekData", "TPVLijst", "TPVTLijst", "TPVTdata", "TPVdata", "TPassiefZonneEnergieDeel", "TProjectData",
        "TProjectonderdeelGegevensData", "TRekenzone", "TRekenzoneLijst", "TScheidingsConstructieData",
        "TScheidingsConstructieLijst", "TTapwCollectiefSysteemData", "TTapwDirectCollectiefToestel",
        "TTapwDirectCollectiefToestelLijst", "TTapwInDirectCollectiefToestelLijst", "TTapwIndirectCollectiefToestel",
        "TTapwIndividueelSysteemData", "TTapwaterData", "TTapwaterSysteemData", "TTapwaterSysteemLijst",
        "TTapwaterToestel", "TTapwaterZoneSystData", "TTapwaterZoneSystLijst", "TThermischeCapaciteitData",
        "TTransmissieData", "TTransparantDeel", "TTransparanteDelenLijst", "TURaam", "TVatData", "TVatDataLijst",
        "TVentilatieData", "TVentilatieSysteemData", "TVentilatieSystemenLijst", "TVentilator", "TVentilatorData",
        "TVentilatorSysteemData", "TVentilatorenLijst", "TVerlichtingsData", "TVerlichtingsZoneData",
        "TVerlichtingsZoneLijst", "TVerwLeidingdeel", "TVerwLeidingdeelLijst", "TVerwarmingData",
        "TVerwarmingSysteemData", "TVerwarmingsToestel", "TVerwarmingsToestelLijst", "TVerwarmingsystemenLijst",
        "TZijBelemmeringData", "TZone", "TZonneEnergiesysteemData", "TZonnecollectorData", "TZonnecollectorLijst"};
    const std::set<std::string> abstract = {"TEpgCollection", "TTapwaterToestel"};
    for (const std::string& name : modelClasses) {
        SCOPED_TRACE(name);
        const ClassInfo* info = ClassInfo::Find(name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Create() == nullptr, abstract.count(name) == 1);
    }
}

TEST(AllClasses, NamesAreUniqueAndPropertiesToo) {
    std::set<std::string> classes;
    for (const ClassInfo* info : ClassInfo::All()) {
        EXPECT_TRUE(classes.insert(info->Name()).second) << "class declared twice: " << info->Name();
        std::set<std::string> props;
        for (const PropertyInfo& p : info->Properties())
            EXPECT_TRUE(props.insert(p.name).second) << info->Name() << "." << p.name;
    }
}

}  // namespace
}  // namespace ravelo
