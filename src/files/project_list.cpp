/*
 * Gives the project list its stored properties, change tracking and numbering, and turns it into
 * the EPG project document and back. Saving wraps the list in a TEPGDocument and builds the XML
 * under the root name EPG. Reading finds the Projecten element and checks its Dataversie. It then
 * either reads the list directly or hands the document to the upgrade first.
 */
#include "files/project_list.h"

#include <iterator>
#include <limits>
#include <sstream>

#include "core/errors.h"
#include "core/format_settings.h"
#include "core/xml_form.h"
#include "files/upgrade.h"
#include "model/project.h"

namespace ravelo {

// The projects of one file

RAVELO_DEFINE_CLASS(TEPGProjectenLijst, TEpgCollection,
    Prop("Filename", &Self::Filename).NotStored(),
    Prop("Dataversie", &Self::Dataversie, &Self::SetDataversie),
    Prop("SoftwareOorspronkelijk", &Self::SoftwareOorspronkelijk),
    Prop("Software", &Self::Software, &Self::SetSoftware),
    Prop("VersieOorspronkelijk", &Self::VersieOorspronkelijk),
    Prop("Versie", &Self::Versie, &Self::SetVersie),
    Prop("Projectomschrijving", &Self::Projectomschrijving, &Self::SetProjectomschrijving),
    Prop("Opdrachtgever", &Self::Opdrachtgever, &Self::SetOpdrachtgever),
    Prop("Projectgegevens", &Self::Projectgegevens, &Self::SetProjectgegevens))

TEPGProjectenLijst::TEPGProjectenLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}

// A lower version raises EEpgOldDataVersion and a higher one EEpgInvalidDataVersion, so reading
// only succeeds once the Dataversie element holds the current version.
void TEPGProjectenLijst::SetDataversie(int32_t value) {
    if (value < kHuidigeDataversie) throw EEpgOldDataVersion(value);
    if (value > kHuidigeDataversie) throw EEpgInvalidDataVersion(value);
    FDataversie = value;
}

void TEPGProjectenLijst::SetProjectomschrijving(std::string value) {
    // An equal value leaves FModified alone, so setting the same text again does not mark the list
    // changed.
    if (value == FProjectomschrijving) return;
    FProjectomschrijving = std::move(value);
    FModified = true;
}

void TEPGProjectenLijst::SetOpdrachtgever(std::string value) {
    if (value == FOpdrachtgever) return;
    FOpdrachtgever = std::move(value);
    FModified = true;
}

void TEPGProjectenLijst::SetProjectgegevens(std::string value) {
    if (value == FProjectgegevens) return;
    FProjectgegevens = std::move(value);
    FModified = true;
}

TProjectData* TEPGProjectenLijst::Add() {
    TProjectData* project = TEpgBaseList::Add();
    FModified = true;
    // Codes follow position: index i gets RomeinsCijfer(i + 1), so the new last project gets the
    // numeral for Count().
    RenumberCodes();
    return project;
}

void TEPGProjectenLijst::RenumberCodes() {
    for (int i = 0; i < Count(); ++i) Item(i)->Projectgegevens->Code = RomeinsCijfer(i + 1);
}

bool TEPGProjectenLijst::Modified() const {
    if (FModified || Count() == 0) return true;
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->Modified()) return true;
    return false;
}

void TEPGProjectenLijst::SetModified(bool value) {
    FModified = value;
    // Sets the flag on every project as well, since Modified() also asks each project.
    for (int i = 0; i < Count(); ++i) Item(i)->SetModified(value);
}

// ---------------------------------------------------------------------------------------------
// The document

RAVELO_DEFINE_CLASS(TEPGDocument, TPersistent,
    Prop("Software", &Self::Software, &Self::SetSoftware),
    Prop("Versie", &Self::Versie, &Self::SetVersie),
    Prop("Projecten", &Self::Projecten))

std::string TEPGDocument::Software() const { return RunningProgram().Name; }

std::string TEPGDocument::Versie() const { return RunningProgram().FileVersion; }

std::string TEPGProjectenLijst::SaveToString() const {
    // TEPGDocument takes a non-const pointer, hence the const_cast; the document lives only for
    // this call.
    TEPGDocument document(const_cast<TEPGProjectenLijst*>(this));
    pugi::xml_document xml;
    BuildDocument(document, "EPG", xml);
    return DocumentText(xml);
}

void TEPGProjectenLijst::SaveToStream(std::iostream& stream) const {
    const std::streampos begin = stream.tellp();
    stream << SaveToString();
    stream.seekg(begin);
}

namespace {
// Only an element named exactly Projecten whose Class attribute is TEPGProjectenLijst qualifies; a
// Projecten of another class is passed over.
bool IsProjecten(pugi::xml_node node) {
    return node.type() == pugi::node_element && std::string_view(node.name()) == "Projecten" &&
           std::string_view(node.attribute("Class").value()) == "TEPGProjectenLijst";
}

// The list's own Dataversie. A list without one is read as the oldest version, so that the
// upgrade gives it the current one: a Dataversie of a project further down says nothing about the
// list, and the list's absent element would otherwise read as no version at all.
int DocumentDataversie(pugi::xml_node projecten) {
    // Only a direct child is consulted, with its name matched without regard to case.
    const pugi::xml_node node = FindChildNoCase(projecten, "Dataversie");
    if (!node) return 100;
    const std::string_view text = node.text().get();
    const auto refuse = [&] {
        return EStorageError(Format("'%.*s' is geen geldig geheel getal bij %s", int(text.size()), text.data(),
                                    ElementPath(node).c_str()),
                             true);
    };
    // Parsed as 64 bits first, so a number such as 3000000000 is refused as out of range rather
    // than wrapping; text that is no integer is refused the same way.
    int64_t versie = 0;
    try {
        versie = StrToInt64(text);
    } catch (const EConvertError&) {
        throw refuse();
    }
    if (versie < std::numeric_limits<int32_t>::min() || versie > std::numeric_limits<int32_t>::max()) throw refuse();
    return static_cast<int>(versie);
}
}  // namespace

std::unique_ptr<TEPGProjectenLijst> TEPGProjectenLijst::CreateFromString(std::string_view text) {
    pugi::xml_document xml;
    ParseDocument(text, xml);
    const pugi::xml_node root = xml.document_element();
    // A document whose element is not EPG, or that has no qualifying Projecten child, gives null
    // rather than an error; only the first qualifying Projecten is read.
    if (std::string_view(root.name()) != "EPG") return nullptr;
    pugi::xml_node projecten;
    for (pugi::xml_node c = root.first_child(); c && !projecten; c = c.next_sibling())
        if (IsProjecten(c)) projecten = c;
    if (!projecten) return nullptr;

    const int versie = DocumentDataversie(projecten);
    if (versie > kHuidigeDataversie) throw EEpgInvalidDataVersion(versie);
    auto lijst = std::make_unique<TEPGProjectenLijst>();
    if (versie == kHuidigeDataversie) {
        ReadObject(*lijst, projecten);
        // Reset after reading, so a list just read at the current version starts unmodified; the
        // upgrade branch leaves it modified instead.
        lijst->SetModified(false);
    } else {
        UpgradeProjectList(versie, projecten, *lijst);
    }
    return lijst;
}

std::unique_ptr<TEPGProjectenLijst> TEPGProjectenLijst::CreateFromStream(std::istream& stream) {
    // Takes everything from the stream's current position to its end as one string.
    return CreateFromString(std::string(std::istreambuf_iterator<char>(stream), {}));
}

}  // namespace ravelo
