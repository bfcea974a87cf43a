/*
 * Tests how importers are chosen and what they return: the own project-list format is recognised
 * by its content, plain or enciphered, under any file name, while other formats are registered by
 * extension through a fake importer. Messages from every importer that was tried are joined into
 * one import error. The fixture clears the key environment variable before each test and
 * unregisters the fake format after it, so registry contents and the key never carry over between
 * tests. The helpers build a one-project document and encipher it with the same stream routine the
 * loader reads. Streams that cannot seek, fuzz seed folders and files on disk are covered too.
 */
#include "files/importer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/extra_properties.h"
#include "core/format_settings.h"
#include "files/envelope.h"
#include "files/project_list.h"
#include "model/project.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

// Builds a list holding one project whose description is the given text and serialises it; tests
// read that description back to see which document was imported.
std::string ProjectDocument(const std::string& omschrijving) {
    TEPGProjectenLijst list;
    list.Add()->Omschrijving = omschrijving;
    return list.SaveToString();
}

// Produces the enciphered form of a document, so the loader's second content kind can be tested
// from the same plain text.
std::string Encipher(const std::string& document) {
    std::istringstream in(document);
    std::ostringstream out;
    EncryptProjectStream(in, out);
    return out.str();
}

// A foreign format: content that starts with "FAKE" becomes a list of one project; "FAKE!"
// fails with a message; "FAKE?" throws.
class TFakeImporter : public TEpgImporter {
public:
    static const TEpgImporterClass& StaticClass() {
        // The function-local static gives one class object for the whole run, so comparing
        // addresses, as the registry lookups in these tests do, stays valid; the lambda makes a
        // new importer on each call.
        static const TEpgImporterClass cls{"TFakeImporter", [] { return std::make_unique<TFakeImporter>(); }};
        return cls;
    }
    const char* ClassName() const override { return "TFakeImporter"; }
    using TEpgImporter::CanImport;
    // Fewer than four bytes make gcount smaller than 4 and give false, so "FAKE" is the shortest
    // content accepted; the stream is left where reading stopped.
    bool CanImport(std::istream& stream) override {
        char head[4] = {};
        stream.read(head, 4);
        return stream.gcount() == 4 && std::string(head, 4) == "FAKE";
    }
    bool ImportFromStream(std::istream& stream, const std::string&) override {
        Clear();
        std::string all(std::istreambuf_iterator<char>(stream), {});
        // rfind with start 0 can only match at the very beginning, so this is a prefix test; the
        // failing prefixes are checked before the normal path.
        if (all.rfind("FAKE!", 0) == 0) {
            AddMessage("Nep-formaat kapot.", 3);
            AddMessage("nep-formaat KAPOT.", 4);  // equal without regard to case: kept once
            return false;
        }
        // MessagesOfAllImportersAreCollected shows that this exception's text ends up among the
        // collected messages instead of escaping.
        if (all.rfind("FAKE?", 0) == 0) throw EEpgError("Nep-formaat gooit.");
        auto list = std::make_unique<TEPGProjectenLijst>();
        TProjectData* project = list->Add();
        // Dropping the four tag bytes turns "FAKEproject uit elders" into "project uit elders".
        project->Omschrijving = all.substr(4);
        // The importer writes its own OriginalProject record here, so ExistingOriginalIsKept can
        // check that the registry leaves such a record unchanged and adds no Filename to it.
        if (all.find("ORIGINEEL") != std::string::npos) {
            TExtraProperty* original = project->Extra().Add("OriginalProject");
            original->SetAsText("eerder");
            original->Attributes().Add("Class")->SetAsText("TEerder");
        }
        // The importer takes ownership of the list.
        SetProjects(std::move(list));
        return true;
    }
};

class Importer : public ::testing::Test {
protected:
    // A key left in the environment, for example by MalformedKeySettingIsReported, would change
    // how enciphered content is read.
    void SetUp() override { unsetenv("RAVELO_PROJECT_KEY"); }
    // Tests that never register the fake format run this too, so unregistering a format that is
    // absent must be harmless; registry sizes are compared in later tests.
    void TearDown() override { UnregisterFormat(TFakeImporter::StaticClass()); }

    // The default name "x.qvl" has an extension with no registered format (see
    // RegistryStartsWithTheOwnFormat), so the choice rests on content alone.
    static std::unique_ptr<TEpgImporter> Open(const std::string& bytes, const std::string& filename = "x.qvl") {
        std::istringstream in(bytes);
        return CreateFromStream(in, filename);
    }
    // Returns the text of the import error, or a marker text when Open returns normally;
    // exceptions of any other type propagate and fail the test.
    static std::string ImportErrorOf(const std::string& bytes) {
        try {
            Open(bytes);
        } catch (const EEpgImportError& e) {
            return e.what();
        }
        return "(no import error)";
    }
};

TEST_F(Importer, RegistryStartsWithTheOwnFormat) {
    const auto formats = RegisteredFormats();
    ASSERT_FALSE(formats.empty());
    // Entries are written as "extension|description", and the own format comes first.
    EXPECT_EQ(formats.front(), ".epg|Korva-projecten");
    // Matching ignores the folder and the case of the extension; "epg" has no dot and so no
    // extension, and finds nothing.
    EXPECT_EQ(FindFormatImporter("map/project.EPG"), &TEPGLoader::StaticClass());
    EXPECT_EQ(FindFormatImporter("project.qvl"), nullptr);
    EXPECT_EQ(FindFormatImporter("epg"), nullptr);
}

TEST_F(Importer, RegisterFormat) {
    const auto before = RegisteredFormats().size();
    RegisterFormat(TFakeImporter::StaticClass(), "*.fak", "Nep-projecten");
    RegisterFormat(TFakeImporter::StaticClass(), ".FAK", "nep-projecten");  // same text as its first entry
    EXPECT_EQ(RegisteredFormats().size(), before + 1);
    EXPECT_EQ(RegisteredFormats().back(), ".fak|Nep-projecten");
    // A different class under the own extension does add an entry, and FindFormatImporters then
    // returns both importers in registration order.
    RegisterFormat(TFakeImporter::StaticClass(), ".epg", "Nep onder de eigen extensie");
    EXPECT_EQ(RegisteredFormats().size(), before + 2);

    EXPECT_EQ(FindFormatImporter("a.Fak"), &TFakeImporter::StaticClass());
    const auto forEpg = FindFormatImporters("a.epg");
    ASSERT_EQ(forEpg.size(), 2u);
    EXPECT_EQ(forEpg[0], &TEPGLoader::StaticClass());
    EXPECT_EQ(forEpg[1], &TFakeImporter::StaticClass());
}

TEST_F(Importer, RecognitionByContent) {
    const std::string plain = ProjectDocument("Rijtjeshuis");
    struct Case {
        std::string name;
        std::string bytes;
        TEPGLoader::TContent expected;
    } cases[] = {
        {"plain", plain, TEPGLoader::TContent::Plain},
        {"single project", "<?xml version=\"1.0\"?><TProjectData/>", TEPGLoader::TContent::Plain},
        {"enciphered", Encipher(plain), TEPGLoader::TContent::Enciphered},
        {"enciphered other root", Encipher("<Anders/>"), TEPGLoader::TContent::Neither},
        {"other root", "<Anders><EPG/></Anders>", TEPGLoader::TContent::Neither},
        {"empty", "", TEPGLoader::TContent::Neither},
        {"nine bytes", "123456789", TEPGLoader::TContent::Neither},
        {"sixteen bytes", "0123456789abcdef", TEPGLoader::TContent::Neither},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two leading bytes make the content start in the middle of the stream, so the test
        // checks that Recognise reads from the current position and returns to 2, not to 0.
        std::istringstream in("xx" + c.bytes);
        in.seekg(2);
        EXPECT_EQ(TEPGLoader::Recognise(in), c.expected);
        EXPECT_EQ(in.tellg(), 2) << "position restored";
        TEPGLoader loader;
        // Runs after Recognise has restored the position; CanImport accepts plain and enciphered
        // content alike.
        EXPECT_EQ(loader.CanImport(in), c.expected != TEPGLoader::TContent::Neither);
    }
}

TEST_F(Importer, OwnFilesUnderAnyExtension) {
    const std::string plain = ProjectDocument("Twee-onder-een-kap");
    // Both forms under four names, including none, show that the own format is found by content
    // whatever the extension.
    for (const std::string& bytes : {plain, Encipher(plain)}) {
        for (const char* filename : {"a.qvl", "a.epg", "a.txt", ""}) {
            SCOPED_TRACE(filename);
            // "prefix" is six bytes long, so seekg(6) places the start right after it.
            std::istringstream in("prefix" + bytes);
            in.seekg(6);
            auto importer = CreateFromStream(in, filename);
            ASSERT_NE(importer, nullptr);
            EXPECT_STREQ(importer->ClassName(), "TEPGLoader");
            EXPECT_TRUE(importer->NativeFormat);
            ASSERT_EQ(importer->Projects()->Count(), 1);
            EXPECT_EQ(importer->Projects()->Item(0)->Omschrijving, "Twee-onder-een-kap");
            // Own files carry no record of an import.
            EXPECT_EQ(importer->Projects()->Item(0)->Extra().FindProperty("OriginalProject"), nullptr);
            // TakeProjects hands over the list, after which the importer holds none.
            std::unique_ptr<TEPGProjectenLijst> taken = importer->TakeProjects();
            EXPECT_NE(taken, nullptr);
            EXPECT_EQ(importer->Projects(), nullptr);
        }
    }
}

TEST_F(Importer, UnreadableContentRaisesTheCollectedMessages) {
    // Empty, nine-byte and sixteen-byte content all give the same error: the heading, a blank
    // line, then the collected messages one per line.
    for (const std::string& bytes : {std::string(), std::string("123456789"), std::string(16, 'x')}) {
        SCOPED_TRACE(bytes.size());
        EXPECT_EQ(ImportErrorOf(bytes), "Kan dit project niet lezen:\n\nGeen leesbaar Korva-project.");
    }
    TEPGLoader loader;
    std::istringstream empty("");
    // Called directly, the loader reports failure by returning false and leaves the message in
    // Messages instead of throwing.
    EXPECT_FALSE(loader.ImportFromStream(empty, ""));
    ASSERT_EQ(loader.Messages().size(), 1u);
    EXPECT_EQ(loader.Messages()[0].Text, "Geen leesbaar Korva-project.");
    EXPECT_EQ(loader.Messages()[0].Kind, 0);
}

TEST_F(Importer, ReadErrorsBecomeMessages) {
    // Recognised by its first element, then refused by the reader.
    const std::string broken = ImportErrorOf("<EPG><Projecten Class=\"TEPGProjectenLijst\">");
    // Only the heading is fixed; the reader's own text follows it and must not be empty.
    EXPECT_EQ(broken.rfind("Kan dit project niet lezen:\n\n", 0), 0u) << broken;
    EXPECT_GT(broken.size(), std::string("Kan dit project niet lezen:\n\n").size());

    // The version refusal passes through the enciphered path unchanged into the import error.
    const std::string newer = ImportErrorOf(Encipher(
        "<EPG><Projecten Class=\"TEPGProjectenLijst\"><Dataversie>102</Dataversie></Projecten></EPG>"));
    EXPECT_EQ(newer, "Kan dit project niet lezen:\n\nDataversie 102 niet ondersteund");
}

TEST_F(Importer, DocumentWithoutListIsNotAnError) {
    // A single project passes recognition but holds no project list, and says nothing.
    EXPECT_EQ(Open("<?xml version=\"1.0\"?><TProjectData><Omschrijving>x</Omschrijving></TProjectData>"), nullptr);
    EXPECT_EQ(Open("<EPG><Software>x</Software></EPG>"), nullptr);
}

TEST_F(Importer, ForeignImportRecordsItsOrigin) {
    RegisterFormat(TFakeImporter::StaticClass(), ".fak", "Nep-projecten");
    // Taken before the import, so the recorded import date can be checked to lie between this and
    // the current time.
    const double before = NowAsDateTime();
    auto importer = Open("FAKEproject uit elders", "map/elders.fak");
    ASSERT_NE(importer, nullptr);
    EXPECT_STREQ(importer->ClassName(), "TFakeImporter");
    EXPECT_FALSE(importer->NativeFormat);
    TProjectData* project = importer->Projects()->Item(0);
    EXPECT_EQ(project->Omschrijving, "project uit elders");

    TExtraProperty* original = project->Extra().FindProperty("OriginalProject");
    ASSERT_NE(original, nullptr);
    ASSERT_NE(original->AsBlob(), nullptr);
    // The blob holds the whole input, tag included, not only the part used as the description.
    EXPECT_EQ(*original->AsBlob(), "FAKEproject uit elders");
    TExtraProperties& attributes = original->Attributes();
    ASSERT_NE(attributes.FindProperty("Class"), nullptr);
    EXPECT_EQ(attributes.FindProperty("Class")->AsText(), "TFakeImporter");
    ASSERT_NE(attributes.FindProperty("Filename"), nullptr);
    EXPECT_EQ(attributes.FindProperty("Filename")->AsText(), "map/elders.fak");
    ASSERT_NE(attributes.FindProperty("Imported using"), nullptr);
    // The program name and version text are joined by a single space.
    EXPECT_EQ(attributes.FindProperty("Imported using")->AsText(),
              RunningProgram().Name + " " + RunningProgram().VersionText);
    ASSERT_NE(attributes.FindProperty("Import date"), nullptr);
    const double date = attributes.FindProperty("Import date")->AsDateTime();
    EXPECT_GE(date, before);
    EXPECT_LE(date, NowAsDateTime());

    // Without a file name there is no Filename attribute.
    auto unnamed = Open("FAKEzonder naam", "");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->Projects()->Item(0)->Extra().FindProperty("OriginalProject")->Attributes().FindProperty("Filename"),
              nullptr);
}

TEST_F(Importer, ExistingOriginalIsKept) {
    RegisterFormat(TFakeImporter::StaticClass(), ".fak", "Nep-projecten");
    auto importer = Open("FAKE met ORIGINEEL", "b.fak");
    ASSERT_NE(importer, nullptr);
    TExtraProperty* original = importer->Projects()->Item(0)->Extra().FindProperty("OriginalProject");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->AsText(), "eerder");
    EXPECT_EQ(original->Attributes().FindProperty("Class")->AsText(), "TEerder");
    EXPECT_EQ(original->Attributes().FindProperty("Filename"), nullptr);
}

TEST_F(Importer, MessagesOfAllImportersAreCollected) {
    RegisterFormat(TFakeImporter::StaticClass(), ".fak", "Nep-projecten");
    // The own loader's message comes first, then the fake's; its second message, equal to the
    // first when case is ignored, appears once.
    EXPECT_EQ(ImportErrorOf("FAKE!"), "Kan dit project niet lezen:\n\nGeen leesbaar Korva-project.\nNep-formaat kapot.");
    EXPECT_EQ(ImportErrorOf("FAKE?"), "Kan dit project niet lezen:\n\nGeen leesbaar Korva-project.\nNep-formaat gooit.");
}

TEST_F(Importer, MalformedKeySettingIsReported) {
    // "kapot" is not sixteen hexadecimal digits; the variable is removed again right after the
    // import so the rest of the test runs without it.
    setenv("RAVELO_PROJECT_KEY", "kapot", 1);
    const std::string error = ImportErrorOf(std::string(16, 'x'));
    unsetenv("RAVELO_PROJECT_KEY");
    EXPECT_NE(error.find("RAVELO_PROJECT_KEY moet uit precies 16 hexadecimale cijfers bestaan."), std::string::npos)
        << error;
}

// A stream that cannot seek, as a pipe is.
class TPipeBuffer : public std::stringbuf {
public:
    // Opened for input only.
    explicit TPipeBuffer(const std::string& bytes) : std::stringbuf(bytes, std::ios::in) {}

protected:
    // pos_type(-1) is the stream buffer's failure value, so every seek or tell on the stream fails
    // as it would on a pipe.
    pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override { return pos_type(-1); }
    pos_type seekpos(pos_type, std::ios::openmode) override { return pos_type(-1); }
};

TEST_F(Importer, StreamsThatCannotSeek) {
    const std::string plain = ProjectDocument("Uit een pijp");
    // Both forms must be read even though the loader can never rewind the stream.
    for (const std::string& bytes : {plain, Encipher(plain)}) {
        TPipeBuffer buffer(bytes);
        std::istream in(&buffer);
        auto importer = CreateFromStream(in, "");
        ASSERT_NE(importer, nullptr);
        EXPECT_EQ(importer->Projects()->Item(0)->Omschrijving, "Uit een pijp");
    }
    TPipeBuffer empty("");
    std::istream in(&empty);
    // An empty pipe still ends in an import error rather than a null result.
    EXPECT_THROW(CreateFromStream(in, ""), EEpgImportError);
}

TEST_F(Importer, FuzzSeedsAreValidProjectFiles) {
    // The fuzzer starts from these; they must stay readable as the model grows.
    const fs::path corpus = fs::path(RAVELO_TEST_DATA_DIR).parent_path().parent_path() / "fuzz" / "corpus";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        // A seed that starts with "ENC:" holds plain text; the prefix is stripped and the rest is
        // enciphered at test time.
        if (bytes.rfind("ENC:", 0) == 0) bytes = Encipher(bytes.substr(4));
        auto importer = Open(bytes);
        ASSERT_NE(importer, nullptr);
        EXPECT_NE(importer->Projects(), nullptr);
        ++files;
    }
    // A lower bound on the count keeps an empty corpus from passing without checks.
    EXPECT_GE(files, 5);
}

TEST_F(Importer, CraftedFuzzSeedsAreReadOrRefusedAsTheirNamesSay) {
    // Hand-made documents that once crashed or corrupted a project: "read_" ones load,
    // "refused_" ones end in an import error.
    const fs::path crafted = fs::path(RAVELO_TEST_DATA_DIR).parent_path().parent_path() / "fuzz" / "crafted";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(crafted)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        if (name.rfind("read_", 0) == 0) {
            auto importer = Open(bytes);
            ASSERT_NE(importer, nullptr);
            EXPECT_NE(importer->Projects(), nullptr);
        } else {
            // Any name that does not start with "read_" must start with "refused_".
            ASSERT_EQ(name.rfind("refused_", 0), 0u) << "a seed's name says what becomes of it";
            EXPECT_THROW(Open(bytes), EEpgImportError);
        }
        ++files;
    }
    // As above, an emptied folder would otherwise pass.
    EXPECT_GE(files, 8);
}

TEST_F(Importer, Files) {
    // mkdtemp replaces the XXXXXX in place and creates the folder; the string's buffer is writable
    // through data().
    std::string pattern = (fs::temp_directory_path() / "ravelo-import-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path file = dir / "woning.dat";
    // ".dat" is not a registered extension, so the enciphered content alone decides.
    std::ofstream(file, std::ios::binary) << Encipher(ProjectDocument("Vrijstaand"));

    auto importer = CreateFromFile(file);
    ASSERT_NE(importer, nullptr);
    EXPECT_EQ(importer->Projects()->Item(0)->Omschrijving, "Vrijstaand");

    TEPGLoader loader;
    EXPECT_TRUE(loader.CanImport(file));
    EXPECT_TRUE(loader.ImportFromFile(file));
    // Reading from a file records its path as the list's Filename.
    EXPECT_EQ(loader.Projects()->Filename, file.string());
    // For a missing file CanImport returns false, while CreateFromFile throws EEpgError.
    EXPECT_FALSE(loader.CanImport(dir / "ontbreekt.qvl"));
    EXPECT_THROW(CreateFromFile(dir / "ontbreekt.qvl"), EEpgError);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ravelo
