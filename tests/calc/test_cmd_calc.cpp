// ravelo calc IN [OUT], run as a program on the terraced house.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "files/importer.h"
#include "model/project.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

class RaveloCalc : public ::testing::Test {
protected:
    void SetUp() override {
        map = fs::temp_directory_path() / ("ravelo-calc-" + std::to_string(::getpid()));
        fs::create_directories(map);
        TEPGProjectenLijst lijst;
        VulTussenwoning(*lijst.Add(), true);
        VulTussenwoning(*lijst.Add(), false);
        std::ofstream(map / "in.xml") << lijst.SaveToString();
    }
    void TearDown() override { fs::remove_all(map); }

    // Exit status of `ravelo ARGS`, with standard output in uit.txt.
    int Ravelo(const std::string& args) {
        const std::string opdracht = std::string("'") + RAVELO_BINARY_DIR + "/src/ravelo' " + args + " > '" +
                                     (map / "uit.txt").string() + "' 2> '" + (map / "fout.txt").string() + "'";
        const int status = std::system(opdracht.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Pad(const char* naam) { return "'" + (map / naam).string() + "'"; }

    static void VerwachtBerekend(const TEPGProjectenLijst& lijst) {
        ASSERT_EQ(lijst.Count(), 2);
        // Year totals of HHtrAdj of the hand calculation: flat rate, then detailed.
        const double jaar[] = {1266.59624, 1047.63468};
        for (int i = 0; i < 2; ++i) {
            const TRekenzone& zone = *lijst.Item(i)->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
            EXPECT_NEAR(zone.TransmissieData->HHtrAdj[0], jaar[i], 1e-4) << i;
            EXPECT_NEAR(zone.VentilatieData->HHveAdj[1], 38.539273, 1e-5) << i;
            EXPECT_EQ(zone.TransmissieData->TIntSetH, 20.0);
        }
    }

    fs::path map;
};

TEST_F(RaveloCalc, WritesTheCalculatedDocumentEncipheredOrAsXml) {
    for (const char* doel : {"uit.qvl", "uit.xml"}) {
        ASSERT_EQ(Ravelo("calc " + Pad("in.xml") + " " + Pad(doel)), 0) << doel;
        std::unique_ptr<TEpgImporter> importer = CreateFromFile(map / doel);
        ASSERT_TRUE(importer) << doel;
        VerwachtBerekend(*importer->Projects());
    }
}

TEST_F(RaveloCalc, WithoutTargetWritesXmlToStandardOutput) {
    ASSERT_EQ(Ravelo("calc " + Pad("in.xml")), 0);
    std::ifstream uit(map / "uit.txt");
    std::stringstream tekst;
    tekst << uit.rdbuf();
    VerwachtBerekend(*TEPGProjectenLijst::CreateFromString(tekst.str()));
}

TEST_F(RaveloCalc, UsageAndInputErrors) {
    EXPECT_EQ(Ravelo("calc " + Pad("in.xml") + " " + Pad("uit.txt")), 2);  // unknown target format
    EXPECT_EQ(Ravelo("calc"), 2);
    EXPECT_EQ(Ravelo("calc " + Pad("bestaat-niet.xml")), 1);
    std::ofstream(map / "rommel.xml") << "geen project";
    EXPECT_EQ(Ravelo("calc " + Pad("rommel.xml") + " " + Pad("uit.xml")), 1);
    EXPECT_FALSE(fs::exists(map / "uit.xml"));
}

}  // namespace
}  // namespace ravelo
