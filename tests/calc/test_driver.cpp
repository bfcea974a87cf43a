#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/driver.h"
#include "calc/finite_results.h"
#include "model/project.h"
#include "support/xml_helpers.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

std::string XmlVan(const TProjectData& project) {
    std::ostringstream out;
    project.SaveToStream(out);
    return out.str();
}

TRekenzone& EersteZone(TProjectData& p) { return *p.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0); }

TEST(RekenProject, StepsInTheirBindingOrder) {
    const auto stappen = RekenStappen();
    ASSERT_EQ(stappen.size(), 36u);
    const std::vector<std::pair<int, std::string>> vast = {
        {1, "RekenNwoon"}, {3, "RekenPV"}, {4, "RekenVerlichting"}, {5, "RekenSetpointTemperaturen"},
        {6, "RekenTransmissie"}, {7, "RekenVentilatie"}, {8, "RekenSetpointTemperaturenB"},
        {9, "RekenTijdconstanten"}, {13, "RekenVentilatoren"}, {18, "RekenBehoefteAandelen"},
    };
    for (const auto& [nummer, naam] : vast) EXPECT_EQ(stappen[nummer - 1].naam, naam) << nummer;
    for (const RekenStap& stap : stappen) EXPECT_NE(stap.functie, nullptr) << stap.naam;
}

TEST(RekenProject, WithoutHeatedAreaOnlyResetsAndMarksSystems) {
    auto project = MaakTussenwoning(true);
    TRekenzone& zone = EersteZone(*project);
    zone.GebrFuncLijst->Clear();  // no use functions: no heated area
    project->EPC = 1.5;
    project->ALsWoon = 100;
    project->ESC[3] = 7;
    project->EH.GetWaarden(edGas_1)[0] = 9;
    project->EEPdel.SetWaarde(edElektr_0, 4);
    zone.TransmissieData->TIntSetH = 99;
    zone.TransmissieData->LD = 42;
    project->VentSysLijst->Item(0)->VentLevering = vlBeide_3;

    RekenProject(*project);

    EXPECT_EQ(project->EPC, 0.0);
    EXPECT_EQ(project->ALsWoon, 0.0);
    EXPECT_EQ(project->ESC[3], 0.0);
    EXPECT_EQ(project->EH.GetWaarden(edGas_1)[0], 0.0);
    EXPECT_EQ(project->EEPdel.GetWaarde(edElektr_0), 0.0);
    // No step ran: the zone keeps what it had.
    EXPECT_EQ(zone.TransmissieData->TIntSetH, 99.0);
    EXPECT_EQ(zone.TransmissieData->LD, 42.0);
    // The system use is set all the same; a zone without use functions is not residential.
    EXPECT_EQ(project->VentSysLijst->Item(0)->VentLevering, vlUtiliteit_1);
}

// Variations on the terraced house that take the chain through its other branches.
struct Variant {
    const char* naam;
    bool koudebruggenForfaitair;
    void (*pas)(TProjectData&);
};

void Kantoor(TProjectData& p) {
    // An office with balanced ventilation without heat recovery, cooling and air-handling units,
    // detailed lighting and detailed fans of every kind.
    TKlimatiseringsZoneData& k = *p.KlimZoneLijst->Item(0);
    TRekenzone& zone = EersteZone(p);
    zone.GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    zone.AddGebrFunc(gfWinkel_12)->Ag = 40;
    k.KeuzeWarmtetransport = wktWaterEnLucht_1;
    k.KeuzeKoudetransport = wktLucht_2;
    k.SetKoelSys(p.KoelSysLijst->Add());
    zone.KoelingData->SetGekoeld(true);
    zone.VerwarmingData->LBK->InGebruik = true;
    zone.KoelingData->LBK->InGebruik = true;
    p.VerlichtingForfaitair = false;
    p.VentilatorenForfaitair = false;
    TVentilatieSysteemData& s = *p.VentSysLijst->Item(0);
    s.VentSysVariantEnum = 17;
    s.WTWtype = wtwGeen_0;
    s.TerugRegeling = trKwaliteitTerugReg_3;
    s.TerugRegPerc = 70;
    s.qvInstForfaitair = false;
    s.qveInst1d = 150;
    s.qveInstRecirc = 30;
    TVentilatorenLijst& fans = *s.Ventilatoren->VentilatorenLijst;
    fans.Item(0)->Pas = 450;
    TVentilator& werk = *fans.Add();
    werk.RekenType = rtNelmWerk_2;
    werk.Pas = 700;
    werk.VentilatorMotorkeuze = mkDraaistroom_2;
    werk.Arbeidsfactor = 0.85;
    werk.Uelm = 400;
    werk.I = 1.5;
    TVentilator& bekend = *fans.Add();
    bekend.RekenType = rtPnomBekend_0;
    bekend.Pnom = 300;
}

void NatuurlijkGeventileerd(TProjectData& p) { p.VentSysLijst->Item(0)->VentSysVariantEnum = 0; }

void GedetailleerdeVentilatoren(TProjectData& p) {
    p.VentilatorenForfaitair = false;
    p.VentSysLijst->Item(0)->Ventilatoren->VentilatorenLijst->Item(0)->Pnom = 35;
    p.VentSysLijst->Item(0)->Ventilatoren->Gelijkstroom = true;
}

void TweeKlimaatzones(TProjectData& p) {
    // A second climate zone on the same system, with an office (the system serves both kinds)
    // and a calculation zone without use functions; a lodging zone next to the dwelling.
    TKlimatiseringsZoneData* kantoor = p.AddKlimZone();
    kantoor->RekenzoneLijst->Item(0)->GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    kantoor->RekenzoneLijst->Item(0)->GebrFuncLijst->Item(0)->Ag = 200;
    kantoor->AddRekenzone()->DeleteAllGebrFunc();
    p.KlimZoneLijst->Item(0)->AddRekenzone()->GebrFuncLijst->Item(0)->GebrFunc = gfLogiesNietInGebouw_15;
}

void Houtskeletbouw(TProjectData& p) {
    EersteZone(p).ThermCapaciteitData->Bouwtype = btHoutskelet_2;
    EersteZone(p).KoelingData->SetGekoeld(true);
    p.KlimZoneLijst->Item(0)->SetKoelSys(p.KoelSysLijst->Add());
}

const Variant Varianten[] = {
    {"terraced house, flat rate", true, [](TProjectData&) {}},
    {"terraced house, detailed", false, [](TProjectData&) {}},
    {"office", false, Kantoor},
    {"natural ventilation", true, NatuurlijkGeventileerd},
    {"detailed fans", true, GedetailleerdeVentilatoren},
    {"two climate zones", true, TweeKlimaatzones},
    {"timber frame, cooled", false, Houtskeletbouw},
};

TEST(RekenProject, TwiceGivesTheSameDocumentWithOnlyFiniteNumbers) {
    for (const Variant& v : Varianten) {
        auto project = MaakTussenwoning(v.koudebruggenForfaitair);
        v.pas(*project);
        RekenProject(*project);
        const std::string eerste = XmlVan(*project);
        RekenProject(*project);
        EXPECT_EQ(XmlVan(*project), eerste) << v.naam;

        const std::vector<std::string> gevonden = test::NonFiniteElements(eerste);
        EXPECT_TRUE(gevonden.empty()) << v.naam << ": " << gevonden.size() << " values, first " << gevonden[0];
        // The chain reached its end: the net demand of the first zone is there.
        EXPECT_GT(EersteZone(*project).VerwarmingData->QHnd[0], 0.0) << v.naam;
    }
}

// A figure that comes out as no finite number is an error that names the step that made it and
// the quantity, or the input when no step made one; nan or inf is never left as a result.
TEST(RekenProject, FiguresThatAreNoNumberNameTheStepAndTheQuantity) {
    const struct {
        const char* naam;
        std::function<void(TProjectData&)> pas;
        std::string melding;
    } gevallen[] = {
        {"a floor area beyond any heat flow",
         [](TProjectData& p) { EersteZone(p).GebrFuncLijst->Item(0)->Ag = 1e308; },
         "Rekenstap 2 (RekenTapwaterBehoefte) geeft geen eindig getal voor "
         "TProjectData/TapwSysLijst/TTapwaterSysteemData/QWNd/Tot."},
        {"an infinite window area set by a program",
         [](TProjectData& p) {
             EersteZone(p).TransmissieData->SchConstrLijst->Item(2)->TransparanteDelen->Item(0)->A =
                 std::numeric_limits<double>::infinity();
         },
         "De invoer bevat geen eindig getal: TProjectData/KlimZoneLijst/TKlimatiseringsZoneData/RekenzoneLijst/"
         "TRekenzone/TransmissieData/SchConstrLijst/TScheidingsConstructieData[3]/TransparanteDelen/TTransparantDeel/A."},
    };
    for (const auto& g : gevallen) {
        auto project = MaakTussenwoning(true);
        g.pas(*project);
        try {
            RekenProject(*project);
            ADD_FAILURE() << g.naam << ": no error";
        } catch (const ERekenfout& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, g.melding.size()), g.melding) << g.naam << ": " << e.what();
        }
    }
    // Stopped before the step that overflows: nothing is wrong yet.
    auto project = MaakTussenwoning(true);
    EersteZone(*project).GebrFuncLijst->Item(0)->Ag = 1e308;
    RekenOpties opties;
    opties.TotEnMet("RekenNwoon");
    EXPECT_NO_THROW(RekenProject(*project, opties));
}

// Fans, lighting and auxiliary energy only consume. An input that no bound of its own catches
// and that would make one of them negative is an error naming the step and the post.
TEST(RekenProject, PostsThatOnlyConsumeNeverComeOutNegative) {
    const auto installed = [](TProjectData& p) {
        RekenProject(p);
        const TVentilatieSysteemData& v = *p.VentSysLijst->Item(0);
        return v.qveInst1a + v.qveInst1b + v.qveInst1c + v.qveInst1d;
    };
    const struct {
        const char* naam;
        std::function<void(TProjectData&)> pas;
        std::string melding;  // empty: calculated without error
    } gevallen[] = {
        {"a recirculated flow of 1000", [](TProjectData& p) { p.VentSysLijst->Item(0)->qveInstRecirc = 1000; },
         "Rekenstap 13 (RekenVentilatoren) geeft een negatieve energie voor EV (ventilatoren): "},
        // Supply and exhaust fans each move (1 - share) and the recirculation the share: below zero
        // once the recirculated flow passes twice the installed one.
        {"a recirculated flow three times the installed one",
         [&](TProjectData& p) { p.VentSysLijst->Item(0)->qveInstRecirc = installed(p) * 3; },
         "Rekenstap 13 (RekenVentilatoren) geeft een negatieve energie voor EV (ventilatoren): "},
        {"all the installed flow recirculated", [&](TProjectData& p) { p.VentSysLijst->Item(0)->qveInstRecirc = installed(p); },
         ""},
        {"no recirculation", [](TProjectData& p) { p.VentSysLijst->Item(0)->qveInstRecirc = 0; }, ""},
    };
    for (const auto& g : gevallen) {
        auto project = MaakTussenwoning(true);
        project->VentSysLijst->Item(0)->qvInstForfaitair = true;
        g.pas(*project);
        try {
            RekenProject(*project);
            EXPECT_EQ(g.melding, "") << g.naam << ": no error";
            EXPECT_GE(project->EV[0], 0.0) << g.naam;
            EXPECT_EQ(NegatieveVerbruikspost(*project), "") << g.naam;
        } catch (const ERekenfout& e) {
            EXPECT_NE(g.melding, "") << g.naam << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).substr(0, g.melding.size()), g.melding) << g.naam << ": " << e.what();
        }
    }
}

TEST(RekenProject, StopsAfterTheGivenStepAndTimesEachStep) {
    auto project = MaakTussenwoning(true);
    std::vector<int> gerund;
    RekenOpties opties;
    opties.totEnMetStap = 5;
    opties.naStap = [&](int stap, std::string_view naam, std::chrono::nanoseconds duur) {
        gerund.push_back(stap);
        EXPECT_EQ(naam, RekenStappen()[stap - 1].naam);
        EXPECT_GE(duur.count(), 0);
    };
    RekenProject(*project, opties);
    EXPECT_EQ(gerund, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(EersteZone(*project).TransmissieData->TIntSetH, 20.0);  // step 5 ran
    EXPECT_EQ(EersteZone(*project).TransmissieData->LD, 0.0);         // step 6 did not
}

TEST(RekenProject, StepsAreFoundByName) {
    const auto stappen = RekenStappen();
    for (size_t i = 0; i < stappen.size(); ++i) EXPECT_EQ(StapNummer(stappen[i].naam), int(i + 1)) << stappen[i].naam;
    EXPECT_EQ(StapNummer("RekenTransmissie"), 6);
    EXPECT_EQ(StapNummer("rekentransmissie"), 0) << "names are exact";
    EXPECT_EQ(StapNummer(""), 0);

    RekenOpties opties;
    EXPECT_EQ(opties.TotEnMet("RekenEnergiePrestatie").totEnMetStap, 36);
    EXPECT_EQ(opties.TotEnMet("RekenNwoon").totEnMetStap, 1);
    EXPECT_THROW(opties.TotEnMet("RekenNiets"), std::invalid_argument);
    EXPECT_EQ(opties.totEnMetStap, 1) << "an unknown name changes nothing";
}

TEST(BepaalLevering, SystemsByTheZonesTheyServe) {
    auto project = MaakTussenwoning(true);
    TProjectData& p = *project;
    TVentilatieSysteemData* ongebruikt = p.AddVentSys();
    // A second climate zone with an office, on the same ventilation system.
    TKlimatiseringsZoneData* kantoor = p.AddKlimZone();
    kantoor->RekenzoneLijst->Item(0)->GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    kantoor->RekenzoneLijst->Item(0)->GebrFuncLijst->Item(0)->Ag = 50;
    // A cooling system on the dwelling's climate zone, whose zone is not cooled.
    TKoelSysteemData* koeling = p.KoelSysLijst->Add();
    p.KlimZoneLijst->Item(0)->SetKoelSys(koeling);
    // The dwelling's tap-water system, and one of the office zone.
    TTapwaterSysteemData& tapw = *p.TapwSysLijst->Item(0);
    TTapwaterSysteemData& kantoorTapw = *p.TapwSysLijst->Add();
    kantoor->RekenzoneLijst->Item(0)->TapwaterData->TapwSysLijst->Add()->SetTapwSysID(kantoorTapw.ID());

    BepaalLevering(p);

    EXPECT_EQ(p.VentSysLijst->Item(0)->VentLevering, vlBeide_3);
    EXPECT_EQ(ongebruikt->VentLevering, vlGeen_2);
    EXPECT_EQ(p.VerwSysLijst->Item(0)->VerwLevering, vlBeide_3);
    EXPECT_EQ(koeling->KoelLevering, vlGeen_2);
    EXPECT_EQ(tapw.TapwLevering, vlWoon_0);
    EXPECT_EQ(kantoorTapw.TapwLevering, vlUtiliteit_1);

    EersteZone(p).KoelingData->SetGekoeld(true);
    BepaalLevering(p);
    EXPECT_EQ(koeling->KoelLevering, vlWoon_0);
}

TEST(RekenNwoon, ShareInTheResidentialArea) {
    auto project = MaakTussenwoning(true);
    TProjectData& p = *project;
    RekenNwoon(p);
    EXPECT_DOUBLE_EQ(EersteZone(p).Nwoon, 1.0);

    TRekenzone* tweede = p.KlimZoneLijst->Item(0)->AddRekenzone();
    tweede->GebrFuncLijst->Item(0)->Ag = 372.9;  // three times the first
    TRekenzone* gebouw = p.KlimZoneLijst->Item(0)->AddRekenzone();
    gebouw->GebrFuncLijst->Item(0)->GebrFunc = gfWoongebouw_1;
    gebouw->GebrFuncLijst->Item(0)->Ag = 0;
    gebouw->Nwoon = 12;
    RekenNwoon(p);
    EXPECT_DOUBLE_EQ(EersteZone(p).Nwoon, 0.25);
    EXPECT_DOUBLE_EQ(tweede->Nwoon, 0.75);
    EXPECT_EQ(gebouw->Nwoon, 12.0);  // entered
}

}  // namespace
}  // namespace ravelo
