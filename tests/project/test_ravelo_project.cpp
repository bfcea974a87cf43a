// The comparison project itself: stored values, messages, files and the modified state.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include "core/format_settings.h"

#include "core/extra_properties.h"
#include "files/envelope.h"
#include "model/project.h"
#include "project/open_comparison.h"
#include "project/ravelo_project.h"
#include "project_support.h"
#include "files/project_list.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;
using test::NewComparison;
using test::TRecordedMessages;

// One expected stored value: its key, its data type, and what AsDecimal reads from it. Own-value
// decimals start at -1, and keys that are only created (dtEmpty) are expected to read 0.
struct TStoredDefault {
    const char* Key;
    TExtraProperty::TDataTypeEnum Type;
    double Value;
};

// The stored values after the template, in the order they are created.
constexpr TStoredDefault kDefaults[] = {
    {"BuildingType", TExtraProperty::dtInteger, 0},   {"GebouwType", TExtraProperty::dtEmpty, 0},
    {"AantalWoningen", TExtraProperty::dtEmpty, 0},   {"Orientatie", TExtraProperty::dtInteger, 0},
    {"RcGevelIdx", TExtraProperty::dtInteger, 0},     {"RcGevelValue", TExtraProperty::dtDecimal, -1},
    {"RcVloerIdx", TExtraProperty::dtInteger, 0},     {"RcVloerValue", TExtraProperty::dtDecimal, -1},
    {"RcDakIdx", TExtraProperty::dtInteger, 0},       {"RcDakValue", TExtraProperty::dtDecimal, -1},
    {"BeglazingIdx", TExtraProperty::dtInteger, 0},   {"BeglazingValue", TExtraProperty::dtDecimal, -1},
    {"DeurenIdx", TExtraProperty::dtInteger, 0},      {"ZonweringIdx", TExtraProperty::dtInteger, 1},
    {"Opwekking", TExtraProperty::dtInteger, 0},      {"TapwaterIdx", TExtraProperty::dtInteger, 1},
    {"AfgifteIdx", TExtraProperty::dtInteger, 0},     {"VentSysteemIdx", TExtraProperty::dtInteger, 1},
    {"VentTypeIdx", TExtraProperty::dtInteger, 0},    {"VentStroomIdx", TExtraProperty::dtInteger, 0},
    {"VentRedementIdx", TExtraProperty::dtInteger, 3}, {"VentRedementValue", TExtraProperty::dtDecimal, -1},
    {"KoelingIdx", TExtraProperty::dtInteger, 0},     {"DoucheWTWIdx", TExtraProperty::dtInteger, 1},
    {"ZonneboilerIdx", TExtraProperty::dtInteger, 1}, {"PVSysteemIdx", TExtraProperty::dtInteger, 0},
    {"PVSysteemValue", TExtraProperty::dtDecimal, -1}, {"EditableIdx", TExtraProperty::dtInteger, 0},
    {"ThermoIdx", TExtraProperty::dtInteger, 0},      {"WarmteverliesIdx", TExtraProperty::dtInteger, 0},
    {"ExtraKosten", TExtraProperty::dtDecimal, 0},    {"Subsidies", TExtraProperty::dtDecimal, 0},
    {"KoelingIndex", TExtraProperty::dtInteger, 0},
};

TEST(ComparisonProject, TemplateStoresEveryKeyWithItsDefaultInBothPackages) {
    const auto project = NewComparison();
    for (int p = 0; p < kPackageCount; ++p) {
        const TExtraProperties& extra = project->Package(p).Extra();
        // An ASSERT rather than an EXPECT, because the loop below indexes kDefaults by the stored
        // count; a count larger than the table would read past its end instead of failing.
        ASSERT_EQ(extra.Count(), int(std::size(kDefaults))) << p;
        for (int i = 0; i < extra.Count(); ++i) {
            SCOPED_TRACE(testing::Message() << "package " << p << " key " << kDefaults[i].Key);
            EXPECT_EQ(extra.Item(i)->Name, kDefaults[i].Key);
            EXPECT_EQ(extra.Item(i)->DataType(), kDefaults[i].Type);
            EXPECT_EQ(extra.Item(i)->AsDecimal(), kDefaults[i].Value);
        }
    }
    // The template leaves geometry editing off and the PVT value at 0, besides the stored keys
    // above.
    EXPECT_FALSE(project->GetEditable());
    EXPECT_EQ(project->GetPVT(), 0);
}

TEST(ComparisonProject, TypedGettersReadTheirKeys) {
    const auto project = NewComparison();
    // Each getter against a value written under its key in package 1 only.
    struct TGetter {
        const char* Key;
        // A pointer to a member function lets one loop drive every getter; each getter takes the
        // package index, so the same entry can be read for package 0 and package 1.
        int (TRaveloProject::*Get)(int) const;
    };
    const TGetter getters[] = {
        {"BuildingType", &TRaveloProject::GetBuildingType},   {"GebouwType", &TRaveloProject::GetWoningType},
        {"Orientatie", &TRaveloProject::GetOrientatie},       {"RcGevelIdx", &TRaveloProject::GetRcGevel},
        {"RcVloerIdx", &TRaveloProject::GetRcVloer},          {"RcDakIdx", &TRaveloProject::GetRcDak},
        {"BeglazingIdx", &TRaveloProject::GetGlasU},          {"DeurenIdx", &TRaveloProject::GetDeur},
        {"ZonweringIdx", &TRaveloProject::GetZonwering},      {"Opwekking", &TRaveloProject::GetVerwarmingBron},
        {"TapwaterIdx", &TRaveloProject::GetTapwaterBron},    {"AfgifteIdx", &TRaveloProject::GetVerwarmingAfgifte},
        {"VentSysteemIdx", &TRaveloProject::GetVentSysteem},  {"VentTypeIdx", &TRaveloProject::GetVentType},
        {"VentStroomIdx", &TRaveloProject::GetVentStroom},    {"VentRedementIdx", &TRaveloProject::GetVentRendement},
        {"KoelingIdx", &TRaveloProject::GetKoeling},          {"DoucheWTWIdx", &TRaveloProject::GetDoucheWTW},
        {"ZonneboilerIdx", &TRaveloProject::GetZonneBoilerSysteem}, {"PVSysteemIdx", &TRaveloProject::GetPV},
        {"ThermoIdx", &TRaveloProject::GetThermisch},         {"WarmteverliesIdx", &TRaveloProject::GetWarmteVerlies},
    };
    for (const TGetter& getter : getters) {
        // Only package 1 gets 77, so package 0 reading something else shows that the getter
        // honours its index and that the two packages keep separate stores. Writes pile up over
        // the iterations, but each entry uses a different key.
        project->Package(1).Extra().FindProperty(getter.Key)->SetAsInteger(77);
        EXPECT_EQ((project.get()->*getter.Get)(1), 77) << getter.Key;
        EXPECT_NE((project.get()->*getter.Get)(0), 77) << getter.Key;
    }
}

TEST(ComparisonProject, StoredValuesConvertBetweenIntegerAndDecimal) {
    const auto project = NewComparison();
    // A decimal written to an integer key is stored rounded. The pair 2.5 and 3.5 tells rounding
    // to even apart from truncation and from always rounding up: the first goes down, the second
    // up.
    project->SetFloatIndexValue("RcGevelIdx", 1, 2.5);
    EXPECT_EQ(project->GetIndexValue("RcGevelIdx", 1), 2);  // halves to the even neighbour
    project->SetFloatIndexValue("RcGevelIdx", 1, 3.5);
    EXPECT_EQ(project->GetIndexValue("RcGevelIdx", 1), 4);
    // Writing an integer into a decimal key changes the stored type to integer. Reading it back as
    // a decimal still gives 7.0.
    project->SetIndexValue("RcGevelValue", 7, 0);
    EXPECT_EQ(project->Package(0).Extra().FindProperty("RcGevelValue")->DataType(), TExtraProperty::dtInteger);
    EXPECT_EQ(project->GetFloatIndexValue("RcGevelValue", 0), 7.0);
    EXPECT_EQ(project->GetIndexValue("AantalWoningen", 0), 0);  // created only
    EXPECT_EQ(project->GetIndexValue("rcgevelidx", 1), 4);       // keys compare without case
}

TEST(ComparisonProject, AMissingKeyIsShownAndReadsMinusOne) {
    // Each read or write of an absent key records a "Veld … niet gevonden" message. Reads give -1
    // and writes are dropped, so the messages below follow the order of the calls.
    TRaveloProject project;  // packages without stored choices, as read from a kernel file
    TRecordedMessages messages;
    project.SetMessages(&messages);
    EXPECT_EQ(project.GetIndexValue("Opwekking", 0), -1);
    EXPECT_EQ(project.GetFloatIndexValue("RcDakValue", 1), -1.0);
    project.SetIndexValue("Orientatie", 3, 0);
    project.SetFloatIndexValue("PVSysteemValue", 1, 5.0);
    // isWoning reads BuildingType, which is absent too; that read adds the fifth message in the
    // list.
    EXPECT_TRUE(project.isWoning(0));  // -1 counts as a single dwelling
    EXPECT_EQ(messages.Messages,
              (std::vector<std::string>{"Veld Opwekking niet gevonden", "Veld RcDakValue niet gevonden",
                                        "Veld Orientatie niet gevonden", "Veld PVSysteemValue niet gevonden",
                                        "Veld BuildingType niet gevonden"}));
    // The two writes above created no key, so the package store is still empty.
    EXPECT_EQ(project.Package(0).Extra().Count(), 0);  // nothing was created on the way
}

TEST(ComparisonProject, DwellingKindFollowsTheStoredType) {
    const auto project = NewComparison();
    // Only package 1 is rewritten. Types 0 to 3 count as single dwellings and 4 upward as dwelling
    // buildings, and the two kinds never hold together for one type.
    for (int type = 0; type < kDwellingTypeCount; ++type) {
        project->SetIndexValue("BuildingType", type, 1);
        EXPECT_EQ(project->isWoning(1), type <= 3) << type;
        EXPECT_EQ(project->isWoongebouw(1), type >= 4) << type;
    }
    // Package 0 still has the template's BuildingType of 0, whatever package 1 was set to.
    EXPECT_TRUE(project->isWoning(0));
}

TEST(ComparisonProject, OnlyPackagesZeroAndOneExist) {
    const auto project = NewComparison();
    // Indices outside 0 and 1 throw EEpgError both through Package and through a getter taking an
    // index; -1 is not treated like a missing key here.
    EXPECT_THROW(project->Package(2), EEpgError);
    EXPECT_THROW(project->GetIndexValue("Opwekking", -1), EEpgError);
}

TEST(ComparisonProject, OwnValueOptionsTakeTheStoredValueOfTheirPackage) {
    const auto project = NewComparison();
    project->SetFloatIndexValue("RcGevelValue", 1, 6.0);
    project->SetFloatIndexValue("VentRedementValue", 1, 0.85);
    // Fixed options give their listed value. Option 4 takes the value stored in its own package,
    // so package 0, still at -1, yields -1.0, and option 5 lies past the list and gives no value.
    EXPECT_EQ(project->OptionValue(TOwnValueList::RcGevel, 2, 1), 4.5);
    EXPECT_EQ(project->OptionValue(TOwnValueList::RcGevel, 4, 1), 6.0);
    EXPECT_EQ(project->OptionValue(TOwnValueList::RcGevel, 4, 0), -1.0);
    EXPECT_EQ(project->OptionValue(TOwnValueList::RcGevel, 5, 1), std::nullopt);
    // The text of option 4 shows the stored number only once the package holds one; package 0 gets
    // the bare label. Rc values get one decimal and the ventilation efficiency two, each padded to
    // a width of four.
    EXPECT_EQ(project->OptionText(TOwnValueList::RcGevel, 4, 1), "Eigen waarde (  6.0 )");  // "%4.1f"
    EXPECT_EQ(project->OptionText(TOwnValueList::RcGevel, 4, 0), "Eigen waarde");
    EXPECT_EQ(project->OptionText(TOwnValueList::RcGevel, 1, 1), "4.0");
    EXPECT_EQ(project->OptionText(TOwnValueList::WTWRendement, 4, 1), "Eigen waarde ( 0.85 )");  // "%4.2f"
}

TEST(ComparisonProject, OwnValueTextUsesTheDecimalSeparatorOfTheLocale) {
    const auto project = NewComparison();
    project->SetFloatIndexValue("BeglazingValue", 0, 12.5);
    // The separator is a global setting, so it is put back straight after the call and later tests
    // see the original. 12.5 in "%4.1f" fills the width exactly, giving "12,5" with no padding.
    const char saved = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = ',';
    const std::string text = project->OptionText(TOwnValueList::Beglazing, 4, 0);
    FormatSettings().DecimalSeparator = saved;
    EXPECT_EQ(text, "Eigen waarde ( 12,5 )");
}

// ---------------------------------------------------------------------------------------------
// Files and the modified state

class ComparisonFiles : public testing::Test {
protected:
    void SetUp() override {
        // Naming the folder after the process id keeps concurrent runs of the test binary apart;
        // TearDown removes it with everything written in it.
        folder = fs::temp_directory_path() / ("ravelo-project-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(ComparisonFiles, SaveRequiredUntilSavedAndAfterEveryChange) {
    TOpenComparison document;
    // SaveRequired is true while there is no file name, even when Modified is false; after a
    // SaveAs it follows the edits.
    EXPECT_TRUE(document.SaveRequired());  // never saved, even unchanged
    document.New();
    EXPECT_FALSE(document.Modified());
    EXPECT_TRUE(document.SaveRequired());  // still no file name
    document.SaveAs(folder / "a.qvl");
    EXPECT_FALSE(document.SaveRequired());
    document.Choose(MeasureRowOf(TMeasure::RcDak), 2, 1);
    EXPECT_TRUE(document.SaveRequired());
}

TEST_F(ComparisonFiles, ASavedProjectReopensEqualEncipheredAndPlain) {
    const auto project = NewComparison();
    project->SetRcGevel(3, 1);
    project->SetFloatIndexValue("PVSysteemValue", 1, 20.0);
    project->SetPV(4, 1);
    project->SetFloatIndexValue("ExtraKosten", 1, 1250.5);
    // The serialised text is taken before any saving and serves as the reference both files must
    // reload to.
    const std::string document = project->RefProjectLijst().SaveToString();

    project->SetProjectFile((folder / "vergelijking.qvl").string());
    project->SaveToFile();
    // The .qvl is written by SaveToFile and the .xml directly from the serialised text. Both must
    // load, give the same text back and leave the list unmodified.
    std::ofstream(folder / "vergelijking.xml") << document;

    for (const char* name : {"vergelijking.qvl", "vergelijking.xml"}) {
        TRaveloProject reopened;
        reopened.SetProjectFile((folder / name).string());
        ASSERT_TRUE(reopened.LoadFromFile()) << name;
        EXPECT_EQ(reopened.RefProjectLijst().SaveToString(), document) << name;
        EXPECT_EQ(reopened.GetRcGevel(1), 3);
        EXPECT_EQ(reopened.GetFloatIndexValue("ExtraKosten", 1), 1250.5);
        EXPECT_FALSE(reopened.RefProjectLijst().Modified()) << name;
    }
}

TEST_F(ComparisonFiles, AFileWithOtherThanTwoPackagesIsRefusedAndTheProjectKept) {
    // Lists of zero, one and three packages each make the check fail. Two, the accepted count, is
    // left out.
    for (int count : {0, 1, 3}) {
        TEPGProjectenLijst list;
        for (int i = 0; i < count; ++i) list.Add();
        std::ofstream(folder / "pakketten.xml") << list.SaveToString();

        const auto project = NewComparison();
        const std::string before = project->RefProjectLijst().SaveToString();
        project->SetProjectFile((folder / "pakketten.xml").string());
        // try/catch instead of EXPECT_THROW so the message can be checked as well; a load that
        // returns instead of throwing is reported as a failure.
        try {
            project->LoadFromFile();
            ADD_FAILURE() << count << " packages were accepted";
        } catch (const EEpgError& e) {
            EXPECT_NE(std::string(e.what()).find("precies twee pakketten"), std::string::npos) << e.what();
        }
        // The comparison is of the serialised text, so a partial load of any package would show up
        // here.
        EXPECT_EQ(project->RefProjectLijst().SaveToString(), before) << count;
    }
}

TEST_F(ComparisonFiles, AnUnreadableFileRaisesAndTheProjectIsKept) {
    std::ofstream(folder / "rommel.qvl") << "geen project";
    const auto project = NewComparison();
    const std::string before = project->RefProjectLijst().SaveToString();
    project->SetProjectFile((folder / "rommel.qvl").string());
    // Unreadable content has to raise EEpgError in particular; a missing file only has to raise
    // something. After both, the project text must still match what it was before.
    EXPECT_THROW(project->LoadFromFile(), EEpgError);
    project->SetProjectFile((folder / "bestaat-niet.qvl").string());
    EXPECT_ANY_THROW(project->LoadFromFile());
    EXPECT_EQ(project->RefProjectLijst().SaveToString(), before);
}

}  // namespace
}  // namespace ravelo
