#pragma once
// Opening a project file never trusts its extension: every registered importer is asked in turn
// whether it recognises the content, and the first that reads it delivers the project list.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"

namespace ravelo {

class TEPGProjectenLijst;
class TEpgImporter;

// What an importer noted while recognising or reading; Kind is the importer's own code.
struct TImportMessage {
    std::string Text;
    int Kind = 0;
};

// The class of an importer as the registry keeps it: a name and a way to make one.
struct TEpgImporterClass {
    std::string Name;
    std::function<std::unique_ptr<TEpgImporter>()> Create;
};

class TEpgImporter {
public:
    using TProgressEvent = std::function<void(TEpgImporter& sender, double position, double maximum)>;

    TEpgImporter();
    virtual ~TEpgImporter();
    TEpgImporter(const TEpgImporter&) = delete;
    TEpgImporter& operator=(const TEpgImporter&) = delete;

    virtual const char* ClassName() const = 0;

    virtual void ClearMessages();
    // Adds the message unless an equal one (without regard to case) is there; returns its index.
    virtual int AddMessage(const std::string& message, int kind = 0);
    // Clears the messages and drops a project list that nobody took over.
    virtual void Clear();
    virtual bool CanImport(std::istream& stream) = 0;
    virtual bool CanImport(const std::filesystem::path& filename);
    // True when a project list was produced.
    virtual bool ImportFromStream(std::istream& stream, const std::string& filename) = 0;
    virtual bool ImportFromFile(const std::filesystem::path& filename);

    const std::vector<TImportMessage>& Messages() const { return FMessages; }
    // The list of the last successful import, still held by the importer.
    TEPGProjectenLijst* Projects() const { return FProjects.get(); }
    // Hands the list over to the caller.
    std::unique_ptr<TEPGProjectenLijst> TakeProjects();
    bool NativeFormat = false;
    // Declared for long imports; no importer of this program reports progress.
    TProgressEvent OnProgress;

protected:
    void SetProjects(std::unique_ptr<TEPGProjectenLijst> projects);

private:
    std::vector<TImportMessage> FMessages;
    std::unique_ptr<TEPGProjectenLijst> FProjects;
};

// Reads the program's own project files, enciphered or as plain XML.
class TEPGLoader : public TEpgImporter {
public:
    static const TEpgImporterClass& StaticClass();
    const char* ClassName() const override { return "TEPGLoader"; }

    enum class TContent { Neither, Plain, Enciphered };
    // Looks at the content from the stream's position without moving it.
    static TContent Recognise(std::istream& stream);

    using TEpgImporter::CanImport;
    // Notes "Geen leesbaar Korva-project." when the answer is no.
    bool CanImport(std::istream& stream) override;
    bool ImportFromStream(std::istream& stream, const std::string& filename) override;
};

// The registry. Entries are "<extension>|<description>"; the loader of the program's own files
// is registered for ".epg" before the first look-up.
void RegisterFormat(const TEpgImporterClass& importerClass, std::string_view fileExtension, std::string_view description);
// Removes every entry of the class (for plug-ins that go away, and for tests).
void UnregisterFormat(const TEpgImporterClass& importerClass);
// The entry texts in registration order.
std::vector<std::string> RegisteredFormats();
const TEpgImporterClass* FindFormatImporter(const std::filesystem::path& filename);
std::vector<const TEpgImporterClass*> FindFormatImporters(const std::filesystem::path& filename);

// The importer that read the content, holding its project list; null when no importer could read
// it and none said why. Raises EEpgImportError with every reason that the importers gave, in
// recognition or in reading.
std::unique_ptr<TEpgImporter> CreateFromStream(std::istream& stream, const std::string& filename = {});
std::unique_ptr<TEpgImporter> CreateFromFile(const std::filesystem::path& filename);

}  // namespace ravelo
