/*
 * Finds and runs an importer for a project stream. A registry, seeded with the native .epg format,
 * maps file extensions to importer classes. CreateFromStream rewinds the stream to one start
 * position for each registered importer in turn. It keeps the first importer whose CanImport and
 * ImportFromStream both succeed, and gathers the other importers' messages into one error.
 * TEPGLoader accepts plain XML project documents and, through ProjectCipher, enciphered ones.
 * Foreign imports get a copy of their source stored in the first project.
 */
#include "files/importer.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <fstream>
#include <istream>
#include <sstream>

#include <zlib.h>

#include "core/extra_properties.h"
#include "core/format_settings.h"
#include "core/xml_form.h"
#include "files/envelope.h"
#include "files/project_list.h"
#include "model/project.h"
#include "core/text.h"

namespace ravelo {

namespace {

// From the last full stop of the file name on; empty without one.
std::string ExtensionOf(const std::filesystem::path& filename) {
    // Takes the text from the last dot of the file name on: "plan.v2.epg" gives ".epg", a bare
    // name ".epg" gives ".epg" itself, and "epg" gives an empty string.
    const std::string name = filename.filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Only the pointer is stored, so the class object must live as long as the registry, as the static
// StaticClass objects do.
struct TRegistryEntry {
    std::string Text;  // extension|description
    const TEpgImporterClass* Class;
};

constexpr char kSeparator = '|';
constexpr char kNotReadable[] = "Geen leesbaar Korva-project.";

std::vector<TRegistryEntry>& Registry() {
    // As a function-local static it is built on first use, so the native entry exists before any
    // RegisterFormat call, whatever the order of static initialisation.
    static std::vector<TRegistryEntry> entries = [] {
        std::vector<TRegistryEntry> initial;
        initial.push_back({std::string(".epg") + kSeparator + "Korva-projecten", &TEPGLoader::StaticClass()});
        return initial;
    }();
    return entries;
}

// The text up to the first separator, or the whole text when it has no separator.
std::string EntryExtension(const TRegistryEntry& entry) { return entry.Text.substr(0, entry.Text.find(kSeparator)); }

// No project document comes near this; a longer input is not read into memory to look at it.
std::uint64_t MaxRecognisedLength() {
    // The 8-byte stored length, zlib's bound for the largest document, and up to 8 bytes of
    // padding that the 64-bit block cipher adds.
    return 8 + compressBound(uLong(kMaxProjectDocumentSize)) + 8;
}

// The bytes from the stream's position to its end, or nullopt when there are too many.
std::optional<std::string> ReadBounded(std::istream& stream) {
    // The length comes from seeking to the end and back, so an unseekable stream throws rather
    // than being read blindly.
    const std::istream::pos_type start = stream.tellg();
    stream.seekg(0, std::ios::end);
    const std::istream::pos_type end = stream.tellg();
    stream.seekg(start);
    if (start == std::istream::pos_type(-1) || end == std::istream::pos_type(-1) || !stream)
        throw EEpgError("Kan het bestand niet lezen.");
    const auto length = std::uint64_t(end - start);
    if (length > MaxRecognisedLength()) return std::nullopt;
    std::string bytes(length, '\0');
    stream.read(bytes.data(), std::streamsize(length));
    // A short read, for example from a stream whose end moved, counts as unreadable rather than
    // yielding a zero-padded string.
    if (std::uint64_t(stream.gcount()) != length) throw EEpgError("Kan het bestand niet lezen.");
    return bytes;
}

bool IsProjectDocument(std::string_view text) {
    // Only the root element's name is checked, and a parse exception means "not a project", never
    // an error.
    try {
        const std::optional<std::string> name = DocumentElementName(text);
        return name && (*name == "EPG" || *name == "TProjectData");
    } catch (const std::exception&) {
        return false;
    }
}

void AddTextAttribute(TExtraProperties& attributes, const std::string& name, const std::string& value) {
    // An attribute that already exists keeps its value.
    if (!attributes.FindProperty(name)) attributes.Add(name)->SetAsText(value);
}

// Foreign imports keep their source in the first project, so nothing of it is lost.
void RecordOriginal(TEpgImporter& importer, std::istream& stream, const std::string& filename) {
    TProjectData* first = importer.Projects()->Item(0);
    TExtraProperties& extra = first->Extra();
    // A project that already carries an original keeps it, so importing again does not replace the
    // first source.
    if (extra.FindProperty("OriginalProject")) return;
    TExtraProperty* original = extra.Add("OriginalProject");
    // The import may have left eof or fail set, and that would make the seek do nothing.
    stream.clear();
    stream.seekg(0);
    original->SetAsBlob(&stream);
    TExtraProperties& attributes = original->Attributes();
    AddTextAttribute(attributes, "Class", importer.ClassName());
    if (!filename.empty()) AddTextAttribute(attributes, "Filename", filename);
    AddTextAttribute(attributes, "Imported using", RunningProgram().Name + " " + RunningProgram().VersionText);
    if (!attributes.FindProperty("Import date")) attributes.Add("Import date")->SetAsDateTime(NowAsDateTime());
}

}  // namespace

TEpgImporter::TEpgImporter() = default;
TEpgImporter::~TEpgImporter() = default;

void TEpgImporter::ClearMessages() { FMessages.clear(); }

int TEpgImporter::AddMessage(const std::string& message, int kind) {
    // Duplicates are matched without regard to case, and the index of the earlier message is
    // returned with its kind unchanged.
    for (std::size_t i = 0; i < FMessages.size(); ++i)
        if (SameTextNoCase(FMessages[i].Text, message)) return int(i);
    FMessages.push_back({message, kind});
    return int(FMessages.size() - 1);
}

void TEpgImporter::Clear() {
    ClearMessages();
    // With the projects gone, Projects() stays null until an import sets a list, and
    // ImportFromStream's result depends on that.
    FProjects.reset();
}

bool TEpgImporter::CanImport(const std::filesystem::path& filename) {
    std::ifstream file(filename, std::ios::binary);
    // A file that cannot be opened is simply not importable, whereas ImportFromFile throws for it.
    return file && CanImport(file);
}

bool TEpgImporter::ImportFromFile(const std::filesystem::path& filename) {
    std::ifstream file(filename, std::ios::binary);
    if (!file) throw EEpgError("Kan " + filename.string() + " niet openen.");
    const bool imported = ImportFromStream(file, filename.string());
    // A file name the importer set itself is kept.
    if (imported && FProjects->Filename.empty()) FProjects->Filename = filename.string();
    return imported;
}

std::unique_ptr<TEPGProjectenLijst> TEpgImporter::TakeProjects() { return std::move(FProjects); }

void TEpgImporter::SetProjects(std::unique_ptr<TEPGProjectenLijst> projects) { FProjects = std::move(projects); }

const TEpgImporterClass& TEPGLoader::StaticClass() {
    static const TEpgImporterClass cls{"TEPGLoader", [] { return std::make_unique<TEPGLoader>(); }};
    return cls;
}

TEPGLoader::TContent TEPGLoader::Recognise(std::istream& stream) {
    const std::istream::pos_type start = stream.tellg();
    // The destructor restores the start position on every exit, including exceptions. clear()
    // comes first so that the seek works after a read hit eof.
    struct TRestorePosition {
        std::istream& Stream;
        std::istream::pos_type Position;
        ~TRestorePosition() {
            Stream.clear();
            Stream.seekg(Position);
        }
    } restore{stream, start};

    std::optional<std::string> bytes;
    try {
        bytes = ReadBounded(stream);
    } catch (const std::exception&) {
        // An unseekable or unreadable stream is "not ours" here, not an error.
        return TContent::Neither;
    }
    if (!bytes) return TContent::Neither;
    // The plain check comes first, so readable XML is never passed to the cipher.
    if (IsProjectDocument(*bytes)) return TContent::Plain;
    // Ciphertext of a 64-bit block cipher is whole blocks, so a 20-byte input is rejected without
    // any deciphering.
    if (bytes->empty() || bytes->size() % 8 != 0) return TContent::Neither;
    // Outside the guard below: a malformed key setting must be reported, not taken for "not ours".
    const std::shared_ptr<const TBlockCipher> cipher = ProjectCipher();
    try {
        std::istringstream enciphered(*bytes);
        // The whole content is deciphered just to check it, and ImportFromStream deciphers it a
        // second time.
        if (IsProjectDocument(DecryptProjectToMemory(enciphered, *cipher)->str())) return TContent::Enciphered;
    } catch (const std::exception&) {
    }
    return TContent::Neither;
}

bool TEPGLoader::CanImport(std::istream& stream) {
    if (Recognise(stream) != TContent::Neither) return true;
    // The message is what CreateFromStream collects to explain why no importer fitted.
    AddMessage(kNotReadable, 0);
    return false;
}

bool TEPGLoader::ImportFromStream(std::istream& stream, const std::string& /*filename*/) {
    Clear();
    // Recognise leaves the stream at its start, so the Plain case reads the document from the same
    // position.
    switch (Recognise(stream)) {
        case TContent::Enciphered: {
            const std::unique_ptr<std::stringstream> document = DecryptProjectToMemory(stream);
            NativeFormat = true;
            SetProjects(TEPGProjectenLijst::CreateFromStream(*document));
            break;
        }
        case TContent::Plain:
            NativeFormat = true;
            SetProjects(TEPGProjectenLijst::CreateFromStream(stream));
            break;
        case TContent::Neither:
            AddMessage(kNotReadable, 0);
            break;
    }
    // True only when a project list was set.
    return Projects() != nullptr;
}

void RegisterFormat(const TEpgImporterClass& importerClass, std::string_view fileExtension, std::string_view description) {
    const std::string text = ExtensionOf(std::string(fileExtension)) + kSeparator + std::string(description);
    auto& entries = Registry();
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [&](const TRegistryEntry& e) { return e.Class->Name == importerClass.Name; });
    // Nothing is added only when the first entry of the same class has the same text, ignoring
    // case. Any other text is appended, so one class may serve several extensions.
    if (first != entries.end() && SameTextNoCase(first->Text, text)) return;
    entries.push_back({text, &importerClass});
}

void UnregisterFormat(const TEpgImporterClass& importerClass) {
    // Removes every entry of that class, the built-in .epg one included.
    std::erase_if(Registry(), [&](const TRegistryEntry& e) { return e.Class->Name == importerClass.Name; });
}

std::vector<std::string> RegisteredFormats() {
    std::vector<std::string> texts;
    for (const TRegistryEntry& e : Registry()) texts.push_back(e.Text);
    return texts;
}

const TEpgImporterClass* FindFormatImporter(const std::filesystem::path& filename) {
    const std::vector<const TEpgImporterClass*> all = FindFormatImporters(filename);
    // The entry registered earliest wins.
    return all.empty() ? nullptr : all.front();
}

std::vector<const TEpgImporterClass*> FindFormatImporters(const std::filesystem::path& filename) {
    const std::string extension = ExtensionOf(filename);
    std::vector<const TEpgImporterClass*> classes;
    for (const TRegistryEntry& e : Registry())
        if (SameTextNoCase(EntryExtension(e), extension)) classes.push_back(e.Class);
    return classes;
}

std::unique_ptr<TEpgImporter> CreateFromStream(std::istream& stream, const std::string& filename) {
    const std::istream::pos_type start = stream.tellg();
    if (start == std::istream::pos_type(-1)) {
        // Every importer reads from the same start; without seeking, read from a copy.
        std::stringstream copy(std::ios::in | std::ios::out | std::ios::binary);
        // The rest of the stream is copied into a seekable stringstream, so the recursion happens
        // once.
        if (stream.peek() != std::char_traits<char>::eof()) copy << stream.rdbuf();
        if (stream.bad()) throw EEpgError("Kan het bestand niet lezen.");
        copy.clear();
        copy.seekg(0);
        return CreateFromStream(copy, filename);
    }
    std::vector<std::string> collected;
    // A copy: an importer may register formats while it runs.
    const std::vector<TRegistryEntry> entries = Registry();
    for (const TRegistryEntry& entry : entries) {
        stream.clear();
        // The previous importer may have consumed the stream, so every importer starts again from
        // the same position.
        stream.seekg(start);
        std::unique_ptr<TEpgImporter> importer = entry.Class->Create();
        try {
            // What an importer noted while not recognising the content explains a failure too.
            if (!importer->CanImport(stream)) {
                for (const TImportMessage& m : importer->Messages()) collected.push_back(m.Text);
                continue;
            }
            stream.clear();
            stream.seekg(start);
            if (importer->ImportFromStream(stream, filename)) {
                // Only non-native imports that produced at least one project are recorded, since
                // RecordOriginal writes into the first project.
                if (!importer->NativeFormat && importer->Projects()->Count() > 0)
                    RecordOriginal(*importer, stream, filename);
                return importer;
            }
            for (const TImportMessage& m : importer->Messages()) collected.push_back(m.Text);
        } catch (const std::exception& e) {
            collected.push_back(e.what());
        }
    }
    // When no importer left any message or exception, the result is null rather than an error.
    if (collected.empty()) return nullptr;
    std::string message = "Kan dit project niet lezen:\n";
    for (const std::string& line : collected) message += "\n" + line;
    throw EEpgImportError(message);
}

std::unique_ptr<TEpgImporter> CreateFromFile(const std::filesystem::path& filename) {
    std::ifstream file(filename, std::ios::binary);
    // Unlike CanImport, a file that cannot be opened is an error here.
    if (!file) throw EEpgError("Kan " + filename.string() + " niet openen.");
    return CreateFromStream(file, filename.string());
}

}  // namespace ravelo
