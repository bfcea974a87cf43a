// ravelo calc IN [OUT] on the terraced house.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "appliance_variants.h"
#include "calc/driver.h"
#include "calc/model_walk.h"
#include "cli/calc_summary.h"
#include "cli/command.h"
#include "files/importer.h"
#include "files/project_list.h"
#include "model/project.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

// Fixture for the command tests: each test gets a fresh temporary directory holding in.xml, a list
// of two terraced houses, the first with flat-rate thermal bridges and the second with detailed
// ones. TearDown removes the directory with everything the test wrote.
class RaveloCalc : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name carries the process id, so test processes running side by side do not
        // share it. Within one process each test creates it again after the previous TearDown
        // removed it.
        map = fs::temp_directory_path() / ("ravelo-calc-" + std::to_string(::getpid()));
        fs::create_directories(map);
        TEPGProjectenLijst lijst;
        // The order matters: VerwachtBerekend expects item 0 to be the flat-rate project and item
        // 1 the detailed one.
        VulTussenwoning(*lijst.Add(), true);
        VulTussenwoning(*lijst.Add(), false);
        std::ofstream(map / "in.xml") << lijst.SaveToString();
    }
    void TearDown() override { fs::remove_all(map); }

    // Exit status of `ravelo ARGS` (words, quoted with ' where they hold blanks), run in this
    // process, with standard output in uit.txt and standard error in fout.txt.
    int Ravelo(const std::string& args) {
        // A quote toggles quoting and marks a word as begun, so '' gives an empty word. Blanks
        // outside quotes end a word, and runs of them add no empty words. For example, calc
        // '/tmp/a b.xml' becomes {"calc", "/tmp/a b.xml"}.
        std::vector<std::string> woorden;
        std::string woord;
        bool gequoot = false, begonnen = false;
        for (char c : args) {
            if (c == '\'') {
                gequoot = !gequoot;
                begonnen = true;
            } else if (c == ' ' && !gequoot) {
                if (begonnen) woorden.push_back(woord);
                woord.clear();
                begonnen = false;
            } else {
                woord += c;
                begonnen = true;
            }
        }
        if (begonnen) woorden.push_back(woord);
        // Standard input is empty. Both output files are truncated on opening, so each call
        // replaces what the previous call wrote. They are closed on return, so the test can read
        // them afterwards.
        std::istringstream in;
        std::ofstream uit(map / "uit.txt", std::ios::binary), fout(map / "fout.txt", std::ios::binary);
        TCommandIO io{in, uit, fout};
        return RunCommandLine(woorden, io);
    }
    // The quotes keep a temporary path with blanks as one word for Ravelo.
    std::string Pad(const char* naam) { return "'" + (map / naam).string() + "'"; }

    // Index 0 of a monthly array is the year total and index 7 is July. Figures that do not depend
    // on the thermal-bridge choice, such as HHveAdj, Qint and EVel, have one expected value for
    // both projects.
    static void VerwachtBerekend(const TEPGProjectenLijst& lijst) {
        ASSERT_EQ(lijst.Count(), 2);
        // Year totals of the hand calculation (test_terraced_house.cpp, test_fans.cpp): flat rate,
        // then detailed. The document holds 9 significant digits.
        const double jaar[] = {1266.59624, 1047.63468};
        // The tolerances of 1e-4 and 1e-5 stay within the 9 significant digits of the written
        // document.
        const double tauH[] = {109.607916, 126.961859};
        const double qhtr[] = {28150.4923, 23370.8190};
        const double qhnd[] = {13614, 10277};
        const double qcnd[] = {3118, 3658};
        const double nHgnJul[] = {0.219282, 0.197865};
        for (int i = 0; i < 2; ++i) {
            const TProjectData& project = *lijst.Item(i);
            const TRekenzone& zone = *project.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
            EXPECT_NEAR(zone.TransmissieData->HHtrAdj[0], jaar[i], 1e-4) << i;
            EXPECT_NEAR(zone.VentilatieData->HHveAdj[1], 38.539273, 1e-5) << i;
            EXPECT_EQ(zone.TransmissieData->TIntSetH, 20.0);
            EXPECT_NEAR(zone.ThermCapaciteitData->tauH, tauH[i], 1e-5) << i;
            EXPECT_NEAR(zone.TransmissieData->QHtr[0], qhtr[i], 1e-3) << i;
            EXPECT_NEAR(zone.InterneWarmteData->Qint[0], 14309.1446, 1e-4) << i;
            EXPECT_NEAR(zone.VentilatorData->EVel[0], 3190.98186, 1e-4) << i;
            EXPECT_NEAR(project.EV[0], 3190.98186, 1e-4) << i;
            EXPECT_NEAR(project.EVP[0], 8168.91355, 1e-4) << i;
            // QHnd and QCnd are compared exactly, so the document must hold them as these whole
            // numbers.
            EXPECT_EQ(zone.VerwarmingData->QHnd[0], qhnd[i]) << i;
            EXPECT_EQ(zone.KoelingData->QCnd[0], qcnd[i]) << i;
            EXPECT_NEAR(zone.ThermCapaciteitData->nHgn[7], nHgnJul[i], 1e-6) << i;
        }
    }

    fs::path map;
};

// The extension decides the format: .qvl is written enciphered and .xml as plain text. Both files
// must read back through CreateFromFile with the same calculated figures.
TEST_F(RaveloCalc, WritesTheCalculatedDocumentEncipheredOrAsXml) {
    for (const char* doel : {"uit.qvl", "uit.xml"}) {
        ASSERT_EQ(Ravelo("calc " + Pad("in.xml") + " " + Pad(doel)), 0) << doel;
        std::unique_ptr<TEpgImporter> importer = CreateFromFile(map / doel);
        ASSERT_TRUE(importer) << doel;
        VerwachtBerekend(*importer->Projects());
    }
}

// Without a target, the XML goes to standard output, which Ravelo captures in uit.txt.
TEST_F(RaveloCalc, WithoutTargetWritesXmlToStandardOutput) {
    ASSERT_EQ(Ravelo("calc " + Pad("in.xml")), 0);
    std::ifstream uit(map / "uit.txt");
    std::stringstream tekst;
    tekst << uit.rdbuf();
    VerwachtBerekend(*TEPGProjectenLijst::CreateFromString(tekst.str()));
}

// Status 2 marks a usage error: an unknown target extension or a missing input argument. Status 1
// marks an input error: a missing file or content that is no project. On failure no output file is
// left behind.
TEST_F(RaveloCalc, UsageAndInputErrors) {
    EXPECT_EQ(Ravelo("calc " + Pad("in.xml") + " " + Pad("uit.txt")), 2);  // unknown target format
    EXPECT_EQ(Ravelo("calc"), 2);
    EXPECT_EQ(Ravelo("calc " + Pad("bestaat-niet.xml")), 1);
    std::ofstream(map / "rommel.xml") << "geen project";
    EXPECT_EQ(Ravelo("calc " + Pad("rommel.xml") + " " + Pad("uit.xml")), 1);
    EXPECT_FALSE(fs::exists(map / "uit.xml"));
}

// Input that cannot be right is refused where it is read; a calculation whose figures come out
// as no number is an error; a project without heated area is calculated, with a word about it.
TEST_F(RaveloCalc, ImpossibleInputsAndFiguresThatAreNoNumber) {
    TEPGProjectenLijst lijst;
    VulTussenwoning(*lijst.Add(), true);
    const std::string document = lijst.SaveToString();
    // Only the first occurrence is replaced. If the text is not found, the EXPECT reports it and
    // the unchanged document is returned, so the case fails with a message instead of crashing.
    const auto vervang = [&document](const std::string& van, const std::string& naar) {
        std::string d = document;
        const size_t at = d.find(van);
        EXPECT_NE(at, std::string::npos) << van;
        return at == std::string::npos ? d : d.replace(at, van.size(), naar);
    };
    const struct {
        const char* naam;
        std::string document;
        int status;
        std::string fout;  // part of standard error
    } gevallen[] = {
        {"negative area", vervang("<Ag>124.3</Ag>", "<Ag>-1</Ag>"), 1,
         "Waarde -1 buiten het bereik (0 of meer) bij EPG/Projecten/TProjectData/KlimZoneLijst/TKlimatiseringsZoneData/"
         "RekenzoneLijst/TRekenzone/GebrFuncLijst/TGebrFunc/Ag"},
        {"not a number", vervang("<Ag>124.3</Ag>", "<Ag>NaN</Ag>"), 1, "'NaN' is geen geldig getal bij EPG/"},
        {"infinite", vervang("<Ag>124.3</Ag>", "<Ag>-INF</Ag>"), 1, "'-INF' is geen geldig getal bij EPG/"},
        {"overflowing in the calculation", vervang("<Ag>124.3</Ag>", "<Ag>1E308</Ag>"), 1, "ravelo: Rekenstap "},
        {"no heated area", vervang("<Ag>124.3</Ag>", "<Ag>0</Ag>"), 0,
         "geen verwarmde gebruiksoppervlakte; niet doorgerekend, de EPC 0 is geen uitkomst."},
    };
    // uit.xml is removed first, so its existence after the run shows whether this run wrote it. A
    // file must be written exactly when the status is 0. 1E308 passes the reader's range check but
    // overflows inside a step, which is reported with the "Rekenstap" prefix.
    for (const auto& g : gevallen) {
        std::ofstream(map / "geval.xml") << g.document;
        fs::remove(map / "uit.xml");
        EXPECT_EQ(Ravelo("calc " + Pad("geval.xml") + " " + Pad("uit.xml")), g.status) << g.naam;
        std::ifstream fout(map / "fout.txt");
        std::stringstream tekst;
        tekst << fout.rdbuf();
        EXPECT_NE(tekst.str().find(g.fout), std::string::npos) << g.naam << ": " << tekst.str();
        EXPECT_EQ(fs::exists(map / "uit.xml"), g.status == 0) << g.naam;
    }
}

// A long name with a quote and accents: cut in the columns, whole in JSON.
const char* const LangeNaam = "Tussenwoning \"B\" met gedetailleerde koudebruggen, één";

// Adds namen.xml, holding the two houses with a short and a long name. The file is saved before
// calculating, so the command must calculate it itself. The same projects are then calculated
// here, to give the expected summary values.
class RaveloCalcSamenvatting : public RaveloCalc {
protected:
    void SetUp() override {
        RaveloCalc::SetUp();
        TEPGProjectenLijst lijst;
        VulTussenwoning(*lijst.Add(), true);
        VulTussenwoning(*lijst.Add(), false);
        lijst.Item(0)->Omschrijving = "Tussenwoning A";
        lijst.Item(1)->Omschrijving = LangeNaam;
        std::ofstream(map / "namen.xml") << lijst.SaveToString();
        // The same projects calculated here.
        for (TProjectData& p : Items(lijst)) {
            RekenProject(p);
            double qhnd = 0, qcnd = 0;
            for (TKlimatiseringsZoneData& k : Items(p.KlimZoneLijst))
                for (TRekenzone& z : Items(k.RekenzoneLijst)) {
                    qhnd += z.VerwarmingData->QHnd[0];
                    qcnd += z.KoelingData->QCnd[0];
                }
            // QHnd and QCnd are summed over every calculation zone of every climate zone.
            verwacht.push_back({p.EPC, p.EPTot, p.EPadmTot, qhnd, qcnd});
        }
    }
    std::vector<std::string> Regels() {
        std::ifstream uit(map / "uit.txt");
        std::vector<std::string> regels;
        for (std::string regel; std::getline(uit, regel);) regels.push_back(regel);
        return regels;
    }
    // Counts UTF-8 characters by skipping continuation bytes of the form 10xxxxxx. For example,
    // "één" is 5 bytes and 3 characters.
    static std::size_t Tekens(const std::string& tekst) {
        std::size_t n = 0;
        for (char c : tekst) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    }

    std::vector<std::array<double, 5>> verwacht;  // EPC, EPTot, EPadmTot, QHnd, QCnd
};

TEST_F(RaveloCalcSamenvatting, OneLinePerProjectInFixedColumns) {
    ASSERT_EQ(Ravelo("calc --summary " + Pad("namen.xml")), 0);
    const std::vector<std::string> regels = Regels();
    ASSERT_EQ(regels.size(), 2u);
    // Counting characters rather than bytes checks that the columns line up despite the multi-byte
    // accents and ellipsis.
    EXPECT_EQ(Tekens(regels[0]), Tekens(regels[1]));
    // The name column is 41 bytes here: 14 characters of name padded with 27 blanks.
    EXPECT_EQ(regels[0].substr(0, 41), "Tussenwoning A                           ");
    // 39 characters of the long name and an ellipsis fill the 40 of the column.
    EXPECT_EQ(regels[1].substr(0, 43), "Tussenwoning \"B\" met gedetailleerde kou\xE2\x80\xA6 ");
    for (std::size_t i = 0; i < 2; ++i) {
        // The figures start at the first double blank, which neither name contains. They are read
        // in the order EPC, EPTot, EPadmTot, QHnd, QCnd, each within half a unit of its last
        // printed decimal.
        std::istringstream getallen(regels[i].substr(regels[i].find("  ")));
        std::array<double, 5> gelezen{};
        for (double& g : gelezen) ASSERT_TRUE(getallen >> g) << regels[i];
        // Printed with 2, 1, 1, 0 and 0 decimals.
        const double tolerantie[] = {0.005, 0.05, 0.05, 0.5, 0.5};
        for (std::size_t j = 0; j < 5; ++j) EXPECT_NEAR(gelezen[j], verwacht[i][j], tolerantie[j]) << i << " " << j;
    }
}

// Each line must parse on its own as a JSON object. The long name comes back whole, with its quote
// and accents, and the figures at nearly full precision (relative 1e-9).
TEST_F(RaveloCalcSamenvatting, JsonObjectPerLine) {
    ASSERT_EQ(Ravelo("calc --json " + Pad("namen.xml")), 0);
    const std::vector<std::string> regels = Regels();
    ASSERT_EQ(regels.size(), 2u);
    const char* const namen[] = {"Tussenwoning A", LangeNaam};
    for (std::size_t i = 0; i < 2; ++i) {
        const nlohmann::json object = nlohmann::json::parse(regels[i]);
        EXPECT_EQ(object.at("Omschrijving"), namen[i]);
        const char* const sleutels[] = {"EPC", "EPTot", "EPadmTot", "QHnd", "QCnd"};
        for (std::size_t j = 0; j < 5; ++j)
            EXPECT_NEAR(object.at(sleutels[j]).get<double>(), verwacht[i][j], 1e-9 * (1 + std::abs(verwacht[i][j])))
                << i << " " << sleutels[j];
    }
}

// Summary modes take no target: status 2 and no file written. A missing input still gives 1.
TEST_F(RaveloCalcSamenvatting, SummaryWritesNoDocument) {
    EXPECT_EQ(Ravelo("calc --summary " + Pad("namen.xml") + " " + Pad("uit.xml")), 2);
    EXPECT_EQ(Ravelo("calc --json " + Pad("namen.xml") + " " + Pad("uit.xml")), 2);
    EXPECT_FALSE(fs::exists(map / "uit.xml"));
    EXPECT_EQ(Ravelo("calc --summary " + Pad("bestaat-niet.xml")), 1);
}

// A zone without use functions is not calculated: the demand it holds from an earlier state (its
// use functions removed after a calculation) is not the project's.
TEST_F(RaveloCalcSamenvatting, ZonesWithoutUseFunctionsAddNoDemand) {
    TEPGProjectenLijst lijst;
    TProjectData& p = *lijst.Add();
    VulTussenwoning(p, true);
    TRekenzoneLijst& zones = *p.KlimZoneLijst->Item(0)->RekenzoneLijst;
    // Both zones carry demand after the first calculation. Clearing the clone's use functions and
    // calculating again leaves its earlier QHnd in place, as the assert confirms, yet the summary
    // must report only the first zone's figures.
    auto* tweede = static_cast<TRekenzone*>(zones.Item(0)->Clone());
    RekenProject(p);
    tweede->GebrFuncLijst->Clear();
    RekenProject(p);
    ASSERT_GT(tweede->VerwarmingData->QHnd[0], 0.0) << "the earlier state's demand is still there";
    const TRekenzone& eerste = *zones.Item(0);

    std::ostringstream uit;
    // The third argument true selects JSON, as the parse that follows shows.
    WriteCalcSummary(lijst, uit, true);
    const nlohmann::json object = nlohmann::json::parse(uit.str());
    EXPECT_DOUBLE_EQ(object.at("QHnd").get<double>(), eerste.VerwarmingData->QHnd[0]);
    EXPECT_DOUBLE_EQ(object.at("QCnd").get<double>(), eerste.KoelingData->QCnd[0]);
}

// Every appliance variant of the terraced house, as one file: one summary line each, with the EPC
// that the calculation in this process gives.
TEST_F(RaveloCalcSamenvatting, EveryApplianceVariantSummarisedWithItsEpc) {
    // Every variant is applied to the flat-rate house and named after itself. The file is saved
    // before the in-process calculation that supplies each expected EPC.
    TEPGProjectenLijst lijst;
    std::vector<double> epc;
    for (const ToestelVariant& variant : ToestelVarianten()) {
        TProjectData& p = *lijst.Add();
        VulTussenwoning(p, true);
        variant.pas(p);
        p.Omschrijving = variant.naam;
    }
    std::ofstream(map / "varianten.xml") << lijst.SaveToString();
    for (TProjectData& p : Items(lijst)) {
        RekenProject(p);
        epc.push_back(p.EPC);
    }
    ASSERT_EQ(Ravelo("calc --summary " + Pad("varianten.xml")), 0);
    const std::vector<std::string> regels = Regels();
    ASSERT_EQ(regels.size(), epc.size());
    for (std::size_t i = 0; i < regels.size(); ++i) {
        std::istringstream getallen(regels[i].substr(regels[i].find("  ")));
        double gelezen = 0;
        ASSERT_TRUE(getallen >> gelezen) << regels[i];
        // The first figure of each line is the EPC, printed with 2 decimals, hence the tolerance
        // of 0.005.
        EXPECT_GT(gelezen, 0.0) << regels[i];
        EXPECT_NEAR(gelezen, epc[i], 0.005) << regels[i];
    }
}

// Steps are named: the chain stops after the named one and reports the time of each step run.
TEST_F(RaveloCalc, StopsAfterTheNamedStepAndTimesEachStep) {
    // stappen is the number of steps run per project up to and including the named one.
    // hhtrAdjJaar is 0 before the transmission step and the hand-calculated year value after it.
    struct Case {
        const char* stap;
        int stappen;           // steps run per project
        double hhtrAdjJaar;    // flat-rate project, after the step
    } cases[] = {
        {"RekenSetpointTemperaturen", 5, 0.0},    // transmission not yet calculated
        {"RekenTransmissie", 6, 1266.59624},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stap);
        ASSERT_EQ(Ravelo("calc " + Pad("in.xml") + " " + Pad("uit.xml") + " --stop-after " + c.stap + " --times"), 0);
        auto lijst = TEPGProjectenLijst::CreateFromString([&] {
            std::ifstream in(map / "uit.xml");
            std::stringstream tekst;
            tekst << in.rdbuf();
            return tekst.str();
        }());
        ASSERT_TRUE(lijst);
        const TRekenzone& zone = *lijst->Item(0)->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
        // The setpoint temperature is already set after the earlier of the two steps.
        EXPECT_EQ(zone.TransmissieData->TIntSetH, 20.0);
        EXPECT_NEAR(zone.TransmissieData->HHtrAdj[0], c.hhtrAdjJaar, 1e-4);

        std::ifstream fout(map / "fout.txt");
        std::vector<std::string> regels;
        for (std::string regel; std::getline(fout, regel);) regels.push_back(regel);
        // --times writes one line per step for each of the two projects to standard error. Steps
        // are numbered from 1, starting with RekenNwoon. The last line names the stop step and its
        // time in ms.
        ASSERT_EQ(regels.size(), 2u * c.stappen) << "one line per step and project";
        EXPECT_EQ(regels.front().rfind(" 1 RekenNwoon ", 0), 0u) << regels.front();
        EXPECT_NE(regels.back().find(c.stap), std::string::npos) << regels.back();
        EXPECT_NE(regels.back().find(" ms"), std::string::npos) << regels.back();
    }
    // An unknown step name is a usage error, status 2, with a message on standard error.
    EXPECT_EQ(Ravelo("calc " + Pad("in.xml") + " --stop-after RekenNiets"), 2);
    EXPECT_NE(std::ifstream(map / "fout.txt").peek(), EOF) << "the unknown name is reported";
}

}  // namespace
}  // namespace ravelo
