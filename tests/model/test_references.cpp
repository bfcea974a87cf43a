// References between installations and zones when their target is removed.
#include <gtest/gtest.h>

#include "files/project_list.h"
#include "model/heating.h"
#include "model/hot_water.h"
#include "model/project.h"
#include "model/solar.h"
#include "model/zones.h"

namespace ravelo {
namespace {

// Removing a system that others still refer to must leave no dangling reference: the
// references read as none and the project can still be saved and read back.
TEST(InstallationReferences, RemovedSystemsReadAsNoneAndTheProjectStillSaves) {
    TEPGProjectenLijst list;
    TProjectData* project = list.Add();
    TVerwarmingSysteemData* heating = project->VerwSysLijst->Add();
    project->VentSysLijst->Add();
    TKlimatiseringsZoneData* zone = project->AddKlimZone();
    TBevochtigingsSysteemData* humidification = project->BevSysLijst->Add();
    TTapwaterSysteemData* hotWater = project->TapwSysLijst->Add();
    hotWater->SetIsIndividueel(false);
    TZonnecollectorData* collector = project->ZonnecollLijst->Add();

    TRekenzone* rekenzone = zone->RekenzoneLijst->Item(0);
    rekenzone->BevochtigingsData->SetBevSys(humidification);
    hotWater->CollectiefSysteemData->GekoppeldVerwSys = heating;
    collector->GekoppeldVerwSys = heating;
    collector->GekoppeldTapwSys = hotWater;
    ASSERT_EQ(collector->GekoppeldVerwSysID(), heating->ID());

    project->VerwSysLijst->Remove(heating);
    project->BevSysLijst->Remove(humidification);
    project->TapwSysLijst->Remove(hotWater);

    EXPECT_EQ(zone->VerwSys(), nullptr);
    EXPECT_EQ(zone->VerwSysID(), 0);
    EXPECT_EQ(rekenzone->BevochtigingsData->BevSysID(), 0);
    EXPECT_EQ(collector->GekoppeldVerwSysID(), 0);
    EXPECT_EQ(collector->GekoppeldTapwSysID(), 0);

    // A new system may reuse the freed memory; it must not take over the old references.
    TVerwarmingSysteemData* next = project->VerwSysLijst->Add();
    EXPECT_NE(zone->VerwSys(), next);
    EXPECT_EQ(collector->GekoppeldVerwSys, nullptr);

    const std::string saved = list.SaveToString();
    auto back = TEPGProjectenLijst::CreateFromString(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->SaveToString(), saved);
}

// An individual hot-water system without direct appliances (a solar boiler) must come back as
// one; the constructor's default appliance must not reappear after reading.
TEST(SavedState, SolarBoilerSurvivesSavingAndLoading) {
    TEPGProjectenLijst list;
    TProjectData* project = list.Add();
    TTapwaterSysteemData* sys = project->TapwSysLijst->Add();
    TTapwIndividueelSysteemData& individual = *sys->IndividueelSysteemData;
    individual.SetTypeAdditioneelToestel(taWarmtewisselaar_2);
    individual.TapwToestelLijst->Delete(0);
    ASSERT_TRUE(sys->IsZonneboiler());

    const std::string saved = list.SaveToString();
    EXPECT_NE(saved.find("<TapwToestelLijst Class=\"TDirectTapwToestelLijst\" />"), std::string::npos);
    auto back = TEPGProjectenLijst::CreateFromString(saved);
    ASSERT_NE(back, nullptr);
    TTapwaterSysteemData* read = back->Item(0)->TapwSysLijst->Item(0);
    EXPECT_TRUE(read->IsZonneboiler());
    EXPECT_EQ(read->IndividueelSysteemData->TapwToestelLijst->Count(), 0);
    EXPECT_EQ(back->SaveToString(), saved);
}

// A collective hot-water system with direct appliances only must not get the constructor's
// default storage heater back on reading.
TEST(SavedState, CollectiveSystemWithoutStorageHeatersSurvivesSavingAndLoading) {
    TEPGProjectenLijst list;
    TProjectData* project = list.Add();
    TTapwaterSysteemData* sys = project->TapwSysLijst->Add();
    sys->SetIsIndividueel(false);
    TTapwCollectiefSysteemData& collective = *sys->CollectiefSysteemData;
    collective.InDirectCollectiefToestelLijst->Delete(0);
    collective.DirectCollectiefToestelLijst->Add();

    const std::string saved = list.SaveToString();
    auto back = TEPGProjectenLijst::CreateFromString(saved);
    ASSERT_NE(back, nullptr);
    const TTapwCollectiefSysteemData& read = *back->Item(0)->TapwSysLijst->Item(0)->CollectiefSysteemData;
    EXPECT_EQ(read.InDirectCollectiefToestelLijst->Count(), 0);
    EXPECT_EQ(read.DirectCollectiefToestelLijst->Count(), 1);
    EXPECT_EQ(back->SaveToString(), saved);
}

}  // namespace
}  // namespace ravelo
