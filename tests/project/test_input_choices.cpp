// Choices applied as the input screen applies them, with their follow-up choices.

#include <gtest/gtest.h>

#include "model/project.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "project_support.h"

namespace ravelo {
namespace {

using test::ComparableModel;
using test::FirstDifference;
using test::NewComparison;
using test::OpaquePart;
using test::TapWaterAppliance;

// Applies a choice the way the input screen does, through the measure's row, so the follow-up
// choices come with it. own is passed only with an own value for option 4.
void Choose(TRaveloProject& project, TMeasure measure, int option, int p, std::optional<double> own = std::nullopt) {
    ApplyMeasureChoice(project, MeasureRowOf(measure), option, p, own);
}

// Each stored key must find its row, and that row's Key must name back to the same string, so a
// renamed key breaks the round trip here.
TEST(InputChoices, EveryStoredKeyHasItsRow) {
    for (const char* key : {"Orientatie", "RcGevelIdx", "RcVloerIdx", "RcDakIdx", "BeglazingIdx", "ZonweringIdx",
                            "ThermoIdx", "WarmteverliesIdx", "Opwekking", "AfgifteIdx", "TapwaterIdx", "DoucheWTWIdx",
                            "VentSysteemIdx", "VentTypeIdx", "VentStroomIdx", "VentRedementIdx", "KoelingIndex",
                            "ZonneboilerIdx", "PVSysteemIdx", "DeurenIdx"}) {
        const TMeasureRow* row = FindMeasureRow(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(KeyName(row->Key), key);
    }
    // The lowercase key finds the same row as the stored "Opwekking", so this lookup does not
    // depend on case.
    EXPECT_EQ(FindMeasureRow("opwekking"), &MeasureRowOf(TMeasure::Verwarming));
    EXPECT_EQ(FindMeasureRow("BuildingType"), nullptr);  // the type is chosen for both packages at once
}

// One Verwarming option with the tap water option it brings along and the appliance type that tap
// water option writes.
struct THeatGenerationRow {
    int Option;
    int TapWater;
    TTapwToestelType Appliance;
};

TEST(InputChoices, HeatGenerationBringsItsTapWaterAndNoCooling) {
    // Option 1 brings tap water 3, option 0 brings 0, and option 3 brings 5. The option-0 row
    // needs a different generation first, or choosing 0 again would change nothing.
    const THeatGenerationRow rows[] = {{1, 3, ttCombiWarmtepomp_11}, {0, 0, ttCombiHRww_6}, {3, 5, ttKwalVerkl_12}};
    for (const THeatGenerationRow& row : rows) {
        SCOPED_TRACE(row.Option);
        test::InEachPackage(
            [&](TRaveloProject& project) {
                for (int p = 0; p < kPackageCount; ++p) {
                    // Another generation first: the one the row shows brings nothing along.
                    if (row.Option == 0) Choose(project, TMeasure::Verwarming, 3, p);
                    // Cooling option 1 in every package first, so the checks show that the heat
                    // generation choice removes it.
                    Choose(project, TMeasure::Koeling, 1, p);
                }
            },
            [&](TRaveloProject& project, int p) { Choose(project, TMeasure::Verwarming, row.Option, p); },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetVerwarmingBron(p), row.Option);
                EXPECT_EQ(project.GetTapwaterBron(p), row.TapWater);
                EXPECT_EQ(TapWaterAppliance(project, p).TapwToestelType(), row.Appliance);
                EXPECT_EQ(ShownText(project, MeasureRowOf(TMeasure::Tapwater), p),
                          TapWaterOptions()[size_t(row.TapWater)].Text);
                EXPECT_EQ(project.GetKoeling(p), 0);
                EXPECT_EQ(project.GetIndexValue("KoelingIndex", p), 0);
                EXPECT_EQ(project.Package(p).KoelSysLijst->Count(), 0);
                // Tap water can only be edited after option 0. The other options fix it to their
                // own tap water.
                EXPECT_EQ(CanEditMeasure(project, MeasureRowOf(TMeasure::Tapwater), p), row.Option == 0);
            });
    }
    // District heating makes the tap water collective too.
    {
        // The heat generation the row shows already changes nothing: tap water and cooling stay.
        const auto project = NewComparison();
        Choose(*project, TMeasure::Verwarming, 1, 1);
        Choose(*project, TMeasure::Koeling, 3, 1);
        // A snapshot of the whole project state. ApplyMeasureChoice must report false for the
        // option already chosen, and the state must compare equal afterwards.
        const TObjectState before = project->State();
        EXPECT_FALSE(ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::Verwarming), 1, 1));
        EXPECT_TRUE(project->State() == before);
        EXPECT_EQ(project->GetIndexValue("KoelingIndex", 1), 3);
    }
    // A fresh comparison, so the earlier block's choices play no part. Verwarming option 2 sets
    // tap water option 4 with a collective system.
    const auto project = NewComparison();
    Choose(*project, TMeasure::Verwarming, 2, 1);
    EXPECT_EQ(project->GetTapwaterBron(1), 4);
    EXPECT_FALSE(project->TapWaterSystem(1).IsIndividueel());
}

TEST(InputChoices, CoolingLineGivesTheKindOfItsHeatGeneration) {
    struct TRow {
        int Generation, Position, Kind;
        TSoortKoelSysteem Soort;
    };
    const TRow rows[] = {{0, 1, 1, skCompressie_0}, {1, 2, 2, skKoudeopslag_2}, {1, 3, 3, skCompressie_0},
                         {2, 2, 4, skKwaliteit_4}, {3, 1, 1, skCompressie_0}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "generation " << row.Generation << " line " << row.Position);
        const auto project = NewComparison();
        Choose(*project, TMeasure::Verwarming, row.Generation, 1);
        Choose(*project, TMeasure::Koeling, row.Position, 1);
        EXPECT_EQ(project->GetIndexValue("KoelingIndex", 1), row.Position);
        EXPECT_EQ(project->GetKoeling(1), row.Kind);
        EXPECT_EQ(project->Package(1).KoelSysLijst->Item(0)->KoelToestellenLijst->Item(0)->SoortKoelSysteem(), row.Soort);
        EXPECT_EQ(project->Package(0).KoelSysLijst->Count(), 0);
    }
}

TEST(InputChoices, ABackToTheBoilerResetsTheCoolingLine) {
    const auto project = NewComparison();
    Choose(*project, TMeasure::Verwarming, 1, 1);
    Choose(*project, TMeasure::Koeling, 3, 1);  // "Warmtepomp in zomerbedrijf"
    Choose(*project, TMeasure::Verwarming, 0, 1);
    EXPECT_EQ(OfferedOptions(*project, MeasureRowOf(TMeasure::Koeling), 1)
                  .at(size_t(ShownOption(*project, MeasureRowOf(TMeasure::Koeling), 1))),
              "Niet aanwezig");
}

// Option 0 gives variant 7, no recovery, and a recovery choice that cannot be edited. Option 1
// gives variant 26 with wtwKwaliteit_10. Package 0 keeps the 26 it started with.
TEST(InputChoices, VentilationSystemBringsItsFirstVariant) {
    const auto project = NewComparison();
    Choose(*project, TMeasure::Ventilatie, 0, 1);
    // The reference is taken before the second choice, so the checks after it rely on that choice
    // changing the same system object in place.
    const TVentilatieSysteemData& sys = project->VentilationSystem(1);
    EXPECT_EQ(project->GetVentType(1), 0);
    EXPECT_EQ(sys.VentSysVariantEnum, 7);
    EXPECT_EQ(project->GetVentRendement(1), 0);
    EXPECT_EQ(sys.WTWtype, wtwGeen_0);  // the recovery row stored after the system no longer brings it back
    EXPECT_EQ(sys.nWTW, 0.0);
    EXPECT_FALSE(CanEditMeasure(*project, MeasureRowOf(TMeasure::WTW), 1));

    Choose(*project, TMeasure::Ventilatie, 1, 1);
    EXPECT_EQ(sys.VentSysVariantEnum, 26);
    EXPECT_EQ(sys.WTWtype, wtwKwaliteit_10);
    EXPECT_EQ(sys.nWTW, 0.0);               // "Niet aanwezig" was stored with natural supply
    EXPECT_TRUE(sys.MaxVentCapaciteit);      // a leftover of natural supply
    EXPECT_EQ(project->VentilationSystem(0).VentSysVariantEnum, 26);
}

// Going 0, 1, 0 must leave package 1 exactly as choosing 0 once does. The detour through option 1
// may leave nothing behind. FirstDifference returns an empty string when the models agree.
TEST(InputChoices, TheSameVentilationChoicesGiveTheSameModel) {
    const auto direct = NewComparison();
    Choose(*direct, TMeasure::Ventilatie, 0, 1);
    const auto roundabout = NewComparison();
    for (int system : {0, 1, 0}) Choose(*roundabout, TMeasure::Ventilatie, system, 1);
    EXPECT_EQ(FirstDifference(ComparableModel(direct->Package(1)), ComparableModel(roundabout->Package(1))), "");
}

// An own-value measure, the list that names its stored key, and a getter for the model value where
// the own value lands.
struct TOwnValueRow {
    TMeasure Measure;
    TOwnValueList List;
    double Own;
    // For example 3.5 for each Rc row and 1.8 for Beglazing.
    double Cancelled;  // stored when the own-value dialog is cancelled
    std::function<double(const TRaveloProject&, int)> ModelValue;
};

// The Own values lie inside each dialog's range, and every one differs from what the package-0
// template gives, so the checks against package 0 can tell them apart.
const TOwnValueRow kOwnValueRows[] = {
    {TMeasure::RcGevel, TOwnValueList::RcGevel, 6.0, 3.5,
     [](const TRaveloProject& project, int p) { return OpaquePart(project, kLinkergevel, p).Rc; }},
    {TMeasure::RcVloer, TOwnValueList::RcVloer, 7.5, 3.5,
     [](const TRaveloProject& project, int p) { return OpaquePart(project, kBeganeGrondvloer, p).Rc; }},
    {TMeasure::RcDak, TOwnValueList::RcDak, 8.0, 3.5,
     [](const TRaveloProject& project, int p) { return OpaquePart(project, kDakvlak, p).Rc; }},
    {TMeasure::Beglazing, TOwnValueList::Beglazing, 0.8, 1.8,
     [](const TRaveloProject& project, int p) { return test::TransparentPart(project, kAchtergevel, 0, p).U; }},
    {TMeasure::WTW, TOwnValueList::WTWRendement, 0.9, 0.0,
     [](const TRaveloProject& project, int p) { return project.VentilationSystem(p).nWTW; }},
    {TMeasure::PV, TOwnValueList::PV, 15.0, 0.0,
     [](const TRaveloProject& project, int p) {
         // -99 when there is no PV system, so the getter never calls Item(0) on an empty list and
         // never equals an own value.
         return project.Package(p).PVLijst->Count() ? project.Package(p).PVLijst->Item(0)->Apv : -99.0;
     }},
};

// An own value is used at option 4 only, and kept while another option is chosen: the adviser's
// number is there again on a return to "Eigen waarde". Without one, option 4 takes option 0's value.
TEST(InputChoices, OwnValueRowsKeepTheirValueWhileAnotherOptionIsChosen) {
    for (const TOwnValueRow& row : kOwnValueRows) {
        const TOwnValueInfo& info = OwnValueInfo(row.List);
        SCOPED_TRACE(info.ValueKey);
        const auto project = NewComparison();
        // Option 4 on a fresh project, with no value, stores the row's Cancelled value.
        Choose(*project, row.Measure, 4, 1);  // without a value
        EXPECT_EQ(project->GetFloatIndexValue(info.ValueKey, 1), row.Cancelled);

        Choose(*project, row.Measure, 1, 1);
        Choose(*project, row.Measure, 4, 1, row.Own);
        EXPECT_EQ(project->GetFloatIndexValue(info.ValueKey, 1), row.Own);
        EXPECT_EQ(row.ModelValue(*project, 1), row.Own);
        // The choice was made in package 1, so package 0's model keeps its own value.
        EXPECT_NE(row.ModelValue(*project, 0), row.Own);

        Choose(*project, row.Measure, 4, 1);  // chosen again, without a value: as it is
        EXPECT_EQ(project->GetFloatIndexValue(info.ValueKey, 1), row.Own);

        Choose(*project, row.Measure, 1, 1);
        EXPECT_EQ(project->GetFloatIndexValue(info.ValueKey, 1), row.Own) << "kept";
        EXPECT_NE(row.ModelValue(*project, 1), row.Own) << "but not used";
        Choose(*project, row.Measure, 4, 1);  // back, without a value: the kept one
        EXPECT_EQ(row.ModelValue(*project, 1), row.Own);
    }
}

// An own value given while option 0 is chosen is stored under "RcGevelValue" but leaves the model
// at option 0's Rc 3.5. Once option 4 is chosen, a later own value goes straight to the model.
TEST(InputChoices, AnOwnValueReachesTheModelWhileItsOptionIsChosen) {
    const auto project = NewComparison();
    ApplyOwnValue(*project, TOwnValueList::RcGevel, 6.0, 1);
    EXPECT_EQ(OpaquePart(*project, kVoorgevel, 1).Rc, 3.5);  // option 0 still chosen
    EXPECT_EQ(project->GetFloatIndexValue("RcGevelValue", 1), 6.0);
    Choose(*project, TMeasure::RcGevel, 4, 1, 6.0);
    ApplyOwnValue(*project, TOwnValueList::RcGevel, 9.5, 1);
    EXPECT_EQ(OpaquePart(*project, kVoorgevel, 1).Rc, 9.5);
    // The option text formats the stored own value to one decimal place inside fixed padding.
    EXPECT_EQ(project->OptionText(TOwnValueList::RcGevel, 4, 1), "Eigen waarde (  9.5 )");

    // The range of the own-value dialog.
    EXPECT_THROW(ApplyOwnValue(*project, TOwnValueList::RcGevel, 3.4, 1), EChoiceError);
    EXPECT_THROW(ApplyOwnValue(*project, TOwnValueList::RcGevel, 12.5, 1), EChoiceError);
    EXPECT_THROW(ApplyOwnValue(*project, TOwnValueList::Beglazing, 2.3, 1), EChoiceError);
    EXPECT_THROW(ApplyOwnValue(*project, TOwnValueList::WTWRendement, 0.35, 1), EChoiceError);
    EXPECT_THROW(ApplyOwnValue(*project, TOwnValueList::PV, 55, 1), EChoiceError);
    EXPECT_NO_THROW(ApplyOwnValue(*project, TOwnValueList::PV, 5, 1));
    // The refused calls left the wall Rc at the 9.5 given earlier.
    EXPECT_EQ(OpaquePart(*project, kVoorgevel, 1).Rc, 9.5);
}

// Every refused choice throws EChoiceError. The accepted choices are made in package 0 only, so
// package 1's model must come through unchanged.
TEST(InputChoices, ChoicesTheScreenDoesNotOfferAreRefused) {
    const auto project = NewComparison();
    const std::string before = ComparableModel(project->Package(1));
    // Tap water offers 0-2; the variants of natural supply 0-3; orientation 0-7.
    EXPECT_THROW(Choose(*project, TMeasure::Tapwater, 3, 1), EChoiceError);
    EXPECT_THROW(Choose(*project, TMeasure::Orientatie, 8, 1), EChoiceError);
    EXPECT_THROW(Choose(*project, TMeasure::RcGevel, -1, 1), EChoiceError);
    // Natural supply in package 0, which limits its VentType variants to 0-3 and refuses WTW
    // option 3.
    Choose(*project, TMeasure::Ventilatie, 0, 0);
    EXPECT_THROW(Choose(*project, TMeasure::VentType, 4, 0), EChoiceError);
    EXPECT_THROW(Choose(*project, TMeasure::WTW, 3, 0), EChoiceError);  // natural supply
    // Verwarming option 1 fixes the tap water, so any Tapwater choice is then refused.
    Choose(*project, TMeasure::Verwarming, 1, 0);
    EXPECT_THROW(Choose(*project, TMeasure::Tapwater, 1, 0), EChoiceError);  // follows the heat pump
    EXPECT_EQ(FirstDifference(ComparableModel(project->Package(1)), before), "");
}

// Offered lists depend on each package's own choices. Package 0 keeps the template's five VentType
// options and two cooling lines, while package 1, after Verwarming 1, gets four cooling lines.
TEST(InputChoices, OfferedOptionsFollowThePackage) {
    const auto project = NewComparison();
    Choose(*project, TMeasure::Ventilatie, 0, 1);
    Choose(*project, TMeasure::Verwarming, 1, 1);
    Choose(*project, TMeasure::PV, 4, 1, 25.0);
    EXPECT_EQ(OfferedOptions(*project, MeasureRowOf(TMeasure::VentType), 0).size(), 5u);
    EXPECT_EQ(OfferedOptions(*project, MeasureRowOf(TMeasure::VentType), 1).front(),
              "Natuurlijke toevoer en mechanische afvoer (C.1)");
    EXPECT_EQ(OfferedOptions(*project, MeasureRowOf(TMeasure::Koeling), 0).size(), 2u);
    EXPECT_EQ(OfferedOptions(*project, MeasureRowOf(TMeasure::Koeling), 1).size(), 4u);
    EXPECT_EQ(OfferedOptions(*project, MeasureRowOf(TMeasure::Tapwater), 1).size(), 3u);
    // The PV own-value option shows the value stored in that package only; package 0 has none and
    // shows the plain text.
    EXPECT_EQ(OfferedOptions(*project, MeasureRowOf(TMeasure::PV), 1).back(), "Eigen waarde ( 25.0 )");
    EXPECT_EQ(OfferedOptions(*project, MeasureRowOf(TMeasure::PV), 0).back(), "Eigen waarde");
}

// ---------------------------------------------------------------------------------------------
// Geometry grid

TEST(InputChoices, GeometryEditsReachBothPackagesOnlyWhenUnlocked) {
    // Geometry cells are locked until SetEditable(true), and a locked edit throws. Once unlocked,
    // one edit writes every package.
    const auto project = NewComparison();
    const TGeometryCell* cell = FindGeometryCell("ramenvoorgevel");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(CanEditGeometry(*project, cell->Geometry));
    EXPECT_THROW(ApplyGeometryEdit(*project, cell->Geometry, 10), EChoiceError);

    project->SetEditable(true);
    ApplyGeometryEdit(*project, cell->Geometry, 10);
    for (int p = 0; p < kPackageCount; ++p) {
        EXPECT_EQ(project->GetRamenVoorGevel(p), 10.0) << p;
        // 1.4 is the template's roof window area; only the cell's own area changes.
        EXPECT_EQ(project->GetRamenDak(p), 1.4) << p;  // the roof windows stay
    }
    // The unlock is stored in package 0 only, so package 1 still reads 0.
    EXPECT_EQ(project->GetIndexValue("EditableIdx", 1), 0);  // kept in package 0 only
    EXPECT_THROW(ApplyGeometryEdit(*project, cell->Geometry, -1), EChoiceError);
    // Negative and very large areas are refused.
    EXPECT_THROW(ApplyGeometryEdit(*project, cell->Geometry, 100000), EChoiceError);
}

// Each cell of the grid, where it stands, and the getter that must show its edit. The edit goes
// through the cell's own table, the getter is named here, so a cell wired to a neighbour's part
// shows up.
struct TGeometryCellRow {
    const char* Name;
    const char* Caption;
    // Grid position as the screen shows it, with Column 1 for the areas and 3 for the windows and
    // doors.
    int Row, Column;
    // Pointer to a const getter, called as (project->*Get)(package).
    double (TRaveloProject::*Get)(int) const;
};

// One row for each area cell. GeometryCells() holds one more, the dwelling count, which is checked
// on its own.
const TGeometryCellRow kGeometryCellRows[] = {
    {"GebruiksOpp", "Gebruiksoppervlakte", 1, 1, &TRaveloProject::GetAg},
    {"GrondVloerOpp", "Begane grondvloer", 2, 1, &TRaveloProject::GetGrondVloerOpp},
    {"DakOpp", "Dak", 3, 1, &TRaveloProject::GetDakOpp},
    {"VoorgevelOpp", "Voorgevel", 4, 1, &TRaveloProject::GetVoorgevelDichteDelen},
    {"AchtergevelOpp", "Achtergevel", 5, 1, &TRaveloProject::GetAchtergevelDichteDelen},
    {"LinkergevelOpp", "Linker zijgevel", 6, 1, &TRaveloProject::GetLinkergevelDichteDelen},
    {"RechtergevelOpp", "Rechter zijgevel", 7, 1, &TRaveloProject::GetRechtergevelDichteDelen},
    {"RamenVoorGevel", "Ramen voorgevel", 1, 3, &TRaveloProject::GetRamenVoorGevel},
    {"RamenAchterGevel", "Ramen achtergevel", 2, 3, &TRaveloProject::GetRamenAchterGevel},
    {"RamenLinksGevel", "Ramen linker zijgevel", 3, 3, &TRaveloProject::GetRamenLinksGevel},
    {"RamenRechtsGevel", "Ramen rechter zijgevel", 4, 3, &TRaveloProject::GetRamenRechtsGevel},
    {"RamenDak", "Ramen dak", 5, 3, &TRaveloProject::GetRamenDak},
    {"DeurenOpp", "Deuren", 6, 3, &TRaveloProject::GetDeurenOpp},
};

TEST(InputChoices, EachGeometryCellEditsThePartOfItsRow) {
    ASSERT_EQ(GeometryCells().size(), std::size(kGeometryCellRows) + 1);  // and "Aantal woningen"
    const TGeometryCell& count = GeometryCells().back();
    EXPECT_EQ(count.Caption, "Aantal woningen");
    // Row and column folded into one number: 73 means row 7, column 3.
    EXPECT_EQ(count.Row * 10 + count.Column, 73);

    for (const TGeometryCellRow& row : kGeometryCellRows) {
        SCOPED_TRACE(row.Name);
        const TGeometryCell* cell = FindGeometryCell(row.Name);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Caption, row.Caption);
        EXPECT_EQ(cell->Row, row.Row);
        EXPECT_EQ(cell->Column, row.Column);

        const auto project = NewComparison();
        project->SetEditable(true);
        ApplyGeometryEdit(*project, cell->Geometry, 77.7);  // no template area is 77.7
        for (int p = 0; p < kPackageCount; ++p) {
            // Both the named getter and GeometryValue must show the edit in every package.
            EXPECT_EQ((project.get()->*row.Get)(p), 77.7) << p;
            EXPECT_EQ(GeometryValue(*project, cell->Geometry, p), 77.7) << p;
        }
    }
}

// The dwelling count stays locked for a single dwelling even when the grid is editable. Only after
// the building type can it be edited, and then it is refused unless it is a whole number of at
// least one.
TEST(InputChoices, DwellingCountOnlyForABuildingAndItScalesTheSolarSystems) {
    const auto project = NewComparison();
    project->SetEditable(true);
    EXPECT_FALSE(CanEditGeometry(*project, TGeometry::AantalWoningen));
    EXPECT_THROW(ApplyGeometryEdit(*project, TGeometry::AantalWoningen, 2), EChoiceError);

    project->ApplyDwellingType(kAppartementenComplex);
    // PV option 2 in package 1, so the PV area can be seen to scale with the count.
    Choose(*project, TMeasure::PV, 2, 1);
    ApplyGeometryEdit(*project, TGeometry::AantalWoningen, 30);
    for (int p = 0; p < kPackageCount; ++p) {
        EXPECT_EQ(project->GetAantalWoningen(p), 30) << p;
        ASSERT_EQ(project->Package(p).ZonnecollLijst->Count(), 1) << p;
        EXPECT_EQ(project->Package(p).ZonnecollLijst->Item(0)->Aantal, 30) << p;
    }
    // The PV area is the number of dwellings times option 2's area per dwelling, so 30 × 4.8 gives
    // 144.
    EXPECT_DOUBLE_EQ(project->Package(1).PVLijst->Item(0)->Apv, 144.0);  // 30 x 4.8
    EXPECT_EQ(GeometryValue(*project, TGeometry::AantalWoningen, 1), 30.0);
    EXPECT_THROW(ApplyGeometryEdit(*project, TGeometry::AantalWoningen, 2.5), EChoiceError);
    EXPECT_THROW(ApplyGeometryEdit(*project, TGeometry::AantalWoningen, 0), EChoiceError);
}

TEST(InputChoices, CaptionsWithoutMarkup) {
    // PlainCaption strips tags and leaves non-ASCII letters such as ë alone.
    EXPECT_EQ(PlainCaption("R<sub>c</sub> gevels"), "Rc gevels");
    EXPECT_EQ(PlainCaption("Oriëntatie voorgevel"), "Oriëntatie voorgevel");
}

}  // namespace
}  // namespace ravelo
