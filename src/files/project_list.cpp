#include "files/project_list.h"

#include <iterator>
#include <sstream>

#include "files/upgrade.h"
#include "files/xml_form.h"
#include "model/errors.h"
#include "model/format_settings.h"
#include "model/project.h"

namespace ravelo {

RAVELO_DEFINE_CLASS(TEPGDocument, TPersistent,
    Prop("Software", &Self::Software, &Self::SetSoftware),
    Prop("Versie", &Self::Versie, &Self::SetVersie),
    Prop("Projecten", &Self::Projecten))

std::string TEPGDocument::Software() const { return RunningProgram().Name; }

std::string TEPGDocument::Versie() const { return RunningProgram().FileVersion; }

std::string TEPGProjectenLijst::SaveToString() const {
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
bool IsProjecten(pugi::xml_node node) {
    return node.type() == pugi::node_element && std::string_view(node.name()) == "Projecten" &&
           std::string_view(node.attribute("Class").value()) == "TEPGProjectenLijst";
}

// The first descendant Dataversie (depth first, document order), or 100 without one.
int DocumentDataversie(pugi::xml_node projecten) {
    const pugi::xml_node node = projecten.find_node([](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == "Dataversie";
    });
    return node ? static_cast<int>(StrToInt64(node.text().get())) : 100;
}
}  // namespace

std::unique_ptr<TEPGProjectenLijst> TEPGProjectenLijst::CreateFromString(std::string_view text) {
    pugi::xml_document xml;
    ParseDocument(text, xml);
    const pugi::xml_node root = xml.document_element();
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
        lijst->SetModified(false);
    } else {
        UpgradeProjectList(versie, projecten, *lijst);
    }
    return lijst;
}

std::unique_ptr<TEPGProjectenLijst> TEPGProjectenLijst::CreateFromStream(std::istream& stream) {
    return CreateFromString(std::string(std::istreambuf_iterator<char>(stream), {}));
}

}  // namespace ravelo
