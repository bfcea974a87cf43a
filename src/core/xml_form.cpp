/*
 * Converts objects to and from XML with pugixml. Writing walks the stored form through TXmlWriter,
 * which appends one element per stored property, one per list item named by its class, and the
 * defined data as Base64. ReadObject matches elements to properties in declaration order, with a
 * search as fallback. It resets absent values to their defaults, refills collections and attaches
 * the element path to any error. A per-thread counter bounds how deep reading nests.
 */
#include "core/xml_form.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

#include "core/format_settings.h"
#include "core/message_text.h"
#include "core/stored_form.h"
#include "core/text.h"

namespace ravelo {

namespace {

// An exact match first, else one without regard to case: some classes publish names that differ
// only in case. An exact match lies after `next`, since every element before it matched another
// property.
pugi::xml_node FindPropertyElement(pugi::xml_node element, pugi::xml_node next, const char* name) {
    // When next is null no element qualifies for the exact pass, and the first case-blind match,
    // which takes in an exact one, is returned. The fallback is the first case-blind match in
    // document order, before or after next.
    pugi::xml_node noCase;
    bool exactPossible = false;
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
        if (c == next) exactPossible = true;
        if (c.type() != pugi::node_element) continue;
        if (exactPossible && std::strcmp(c.name(), name) == 0) return c;
        if (!noCase && strcasecmp(c.name(), name) == 0) noCase = c;
    }
    return noCase;
}

pugi::xml_node ElementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

[[noreturn]] void NotAnInteger(std::string_view text) {
    throw EConvertError(Format("'%s' is geen geldig geheel getal", TextExcerpt(text).c_str()));
}

[[noreturn]] void NotANumber(std::string_view text) {
    throw EConvertError(Format("'%s' is geen geldig getal", TextExcerpt(text).c_str()));
}

// A conversion error is replaced by this file's message; other exceptions pass unchanged.
int64_t ParseInteger(std::string_view text) {
    try {
        return StrToInt64(text);
    } catch (const EConvertError&) {
        NotAnInteger(text);
    }
}

// Integer properties hold 32 bits: a larger number would wrap into another value (an ID into
// the project's own, a year into nonsense), so it is refused like any other bad number.
int64_t ParseInteger32(std::string_view text) {
    const int64_t v = ParseInteger(text);
    // Example: "2147483648" fits an int64 but exceeds the int32 maximum, so it is refused.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) NotAnInteger(text);
    return v;
}

// Characters of XML 1.0 documents.
bool IsXmlChar(uint32_t cp) {
    // Refuses control characters below 0x20 other than tab, line feed and carriage return, as well
    // as surrogates, 0xFFFE and 0xFFFF. No upper bound is tested, since Utf8Sequence yields
    // nothing above 0x10FFFF.
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           cp >= 0x10000;
}

// The text without the characters an XML 1.0 document cannot hold; invalid UTF-8 is dropped as
// well when writing and refused when reading.
std::string XmlText(std::string_view text, bool refuseInvalidUtf8) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t n = Utf8Sequence(text, i, cp);
        // Example: a, byte 0x01, b becomes "ab" either way, since 0x01 decodes but is no XML
        // character. A lone 0xFF is dropped when writing and refused when reading, its position
        // counted from 1.
        if (n == 0) {
            if (refuseInvalidUtf8)
                throw EConvertError(Format("Ongeldige UTF-8-tekst (byte %zu)", i + 1));
            ++i;
            continue;
        }
        if (IsXmlChar(cp)) out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

// Far above the deepest real project (some twenty levels); deeper input would only exhaust the
// stack of the recursive reader.
constexpr int kMaxNesting = 256;
// Depth of nested ReadObject calls on this thread; NestingGuard raises it per object and lowers it
// on leaving, exceptions included.
thread_local int readNesting = 0;

struct NestingGuard {
    explicit NestingGuard(pugi::xml_node element) {
        // Checked before the increment: a constructor that throws runs no destructor, so the count
        // stays balanced.
        if (readNesting >= kMaxNesting)
            throw EStorageError(Format("Meer dan %d niveaus genest bij %s", kMaxNesting, ElementPath(element).c_str()),
                                true);
        ++readNesting;
    }
    ~NestingGuard() { --readNesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

// The declared range of a number, as the reader holds it.
void CheckRange(const PropertyInfo& p, double value, std::string_view text) {
    // Either bound may be absent. With no maximum the message is open-ended: minimum 0 and value
    // -1 give "(0 of meer)". With only a maximum, the low end prints as -INF.
    const bool low = p.minimum && value < *p.minimum;
    const bool high = p.maximum && value > *p.maximum;
    if (!low && !high) return;
    if (!p.maximum)
        throw EConvertError(Format("Waarde %s buiten het bereik (%s of meer)", TextExcerpt(text).c_str(),
                                   FloatToXmlText(*p.minimum).c_str()));
    throw EConvertError(Format("Waarde %s buiten het bereik (%s tot en met %s)", TextExcerpt(text).c_str(),
                               FloatToXmlText(p.minimum.value_or(-HUGE_VAL)).c_str(),
                               FloatToXmlText(*p.maximum).c_str()));
}

// Matches Written: an Integer left out because it equalled its default, or kNoIntegerValue, reads
// back as that value.
PropValue DefaultValue(const PropertyInfo& p) {
    PropValue v;
    switch (p.kind) {
        case PropKind::Integer: v.i = p.declaredDefault.value_or(kNoIntegerValue); break;
        case PropKind::Enum: v.i = p.declaredDefault.value_or(0); break;
        case PropKind::Double: v.d = p.declaredFloatDefault.value_or(0); break;
        default: break;  // strings empty, 64-bit integers 0
    }
    return v;
}

void ReadProperty(TPersistent& object, const PropertyInfo& p, pugi::xml_node child) {
    if (p.kind == PropKind::Object) {
        TPersistent* target = p.object(object);
        // A derived object without an owned one to receive it is still read, into a scratch
        // copy, so that a damaged element is refused all the same.
        std::unique_ptr<TPersistent> scratch;
        if (!target && p.build) {
            scratch = p.build(object);
            target = scratch.get();
        }
        const pugi::xml_attribute cls = child.attribute("Class");
        // Without a Class attribute the element is read into whatever target there is; with one,
        // the name must equal the target's class name exactly.
        if (cls) {
            if (!target)
                throw EStorageError(Format("Object van klasse %s op een plaats zonder object", cls.value()));
            if (target->ClassName() != cls.value())
                throw EStorageError(Format("Object van klasse %s op de plaats van een %s", cls.value(),
                                           target->ClassName().c_str()));
        }
        // With no target and no build, an element without Class is passed over.
        if (target) ReadObject(*target, child);
        return;
    }
    // An empty element gives empty text: a string becomes "" and a double is refused.
    const std::string_view text = child.text().get();
    PropValue v;
    switch (p.kind) {
        case PropKind::Integer:
            v.i = ParseInteger32(text);
            CheckRange(p, double(v.i), text);
            break;
        // 64-bit integers get no range check.
        case PropKind::Int64: v.i = ParseInteger(text); break;
        case PropKind::Double:
            v.d = XmlTextToFloat(text);
            CheckRange(p, v.d, text);
            break;
        case PropKind::String: v.s = XmlText(text, true); break;
        case PropKind::Enum: {
            // Find gives a negative ordinal for a name the enumeration lacks.
            const int ordinal = p.enumInfo->Find(text);
            if (ordinal < 0) throw EConvertError(Format("'%s' is geen geldige waarde", TextExcerpt(text).c_str()));
            v.i = ordinal;
            break;
        }
        case PropKind::Object: break;
    }
    // Set only after parsing succeeded, so a refused value leaves the property as it was.
    p.set(object, v);
}
}  // namespace

// ---------------------------------------------------------------------------------------------

std::string FloatToXmlText(double value) {
    // Writes at most 9 significant digits, drops trailing zeros and puts no zero before the point.
    // It uses exponent form only when more than two zeros would follow the digits or more than one
    // would precede them. Examples: 1234.5 gives "1234.5", 0.05 gives ".05" and 0.001 gives
    // "1E-3". 1E10 gives "10000000000", 1E12 gives "1E12" and -0.0 gives "0".
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.8e", std::fabs(value));  // 9 significant digits, rounded exactly
    const std::string s(buf);
    const auto epos = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
    // d counts the digits before the point: 1234.5 has exponent 3, so d is 4; 0.05 has exponent
    // -2, so d is -1.
    const int d = std::atoi(s.c_str() + epos + 1) + 1;  // digits before the point in plain notation
    // Trailing zeros go, but never digits before the decimal point.
    const size_t keepAtLeast = d > 0 ? static_cast<size_t>(std::min(d, 9)) : 1;
    while (digits.size() > keepAtLeast && digits.back() == '0') digits.pop_back();
    // Thanks to keepAtLeast, 1000000 keeps n 7 and stays plain; trimmed to one digit, it would
    // become "1E6".
    const int n = static_cast<int>(digits.size());
    std::string out = value < 0 ? "-" : "";
    if (d < -1 || d > n + 2) {
        out += digits.substr(0, 1);
        if (n > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(d - 1);
    } else if (d <= 0) {
        out += "." + std::string(static_cast<size_t>(-d), '0') + digits;
    } else if (d >= n) {
        out += digits + std::string(static_cast<size_t>(d - n), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(d)) + "." + digits.substr(static_cast<size_t>(d));
    }
    return out;
}

double XmlTextToFloat(std::string_view text) {
    // Optional sign, digits with optional fraction (either separator), optional exponent; nothing else.
    char buffer[64];
    std::string longer;
    char* t = buffer;
    // The text is copied into writable storage because a comma is rewritten to a point; short text
    // uses the stack buffer.
    if (text.size() >= sizeof buffer) {
        longer.resize(text.size());
        t = longer.data();
    }
    const size_t n = text.size();
    std::copy(text.begin(), text.end(), t);
    size_t i = 0;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t mantissaDigits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++mantissaDigits;
    if (i < n && (t[i] == '.' || t[i] == ',')) {
        t[i++] = '.';
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++mantissaDigits;
    }
    // Examples: "1,5" reads 1.5, and ".5" and "5." pass. "", ".", " 1", "INF", "1e" and "1x" are
    // refused.
    bool ok = mantissaDigits > 0;
    if (ok && i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++expDigits;
        ok = expDigits > 0;
    }
    if (!ok || i != n) NotANumber(text);
    // std::from_chars takes no leading plus sign, so it is skipped; n is positive here.
    const char* first = t + (t[0] == '+' ? 1 : 0);
    double value = 0;
    // A value outside the range of double comes back as an error here and goes on to strtod.
    const auto [end, error] = std::from_chars(first, t + n, value);
    if (error == std::errc() && end == t + n) return value;
    // Out of range: below it the C library gives zero, which stands; beyond it infinity, which no
    // quantity of a project can be.
    value = std::strtod(std::string(t, n).c_str(), nullptr);
    // "1e400" is refused; "1e-400" reads as zero.
    if (!std::isfinite(value)) NotANumber(text);
    return value;
}

pugi::xml_node FindChildNoCase(pugi::xml_node parent, std::string_view name) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && SameTextNoCase(c.name(), name)) return c;
    return {};
}

// Builds the path up to the document node, with a 1-based position from the second same-named
// sibling on, e.g. "Project/Items/Item[3]" for the third Item.
std::string ElementPath(pugi::xml_node element) {
    std::string path;
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
        int index = 1;
        for (pugi::xml_node s = n.previous_sibling(n.name()); s; s = s.previous_sibling(n.name())) ++index;
        std::string step = n.name();
        if (index >= 2) step += "[" + std::to_string(index) + "]";
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

namespace {
// Builds the elements as the stored form is walked.
class TXmlWriter : public IStoredFormVisitor {
public:
    // FElements is a stack of open elements: the bottom one is the element passed in, and the top
    // one receives each new child.
    explicit TXmlWriter(pugi::xml_node element) : FElements{element} {}

    void Value(const PropertyInfo& p, const PropValue& v) override {
        pugi::xml_node child = FElements.back().append_child(p.name.c_str());
        switch (p.kind) {
            case PropKind::Integer:
            case PropKind::Int64: child.text() = std::to_string(v.i).c_str(); break;
            case PropKind::Enum: child.text() = p.enumInfo->Name(static_cast<int>(v.i)).c_str(); break;
            case PropKind::Double:
                // Reading refuses it, so a document must never hold it.
                if (!std::isfinite(v.d))
                    throw EStorageError(Format("Kan %s niet schrijven, geen eindig getal, bij %s",
                                               FloatToXmlText(v.d).c_str(), ElementPath(child).c_str()),
                                        true);
                child.text() = FloatToXmlText(v.d).c_str();
                break;
            case PropKind::String:
                // An empty string still leaves an empty element, so reading sets "" rather than
                // the default.
                if (!v.s.empty()) child.text() = XmlText(v.s, false).c_str();
                break;
            case PropKind::Object: break;
        }
    }
    void BeginObject(const PropertyInfo* p, const TPersistent& object) override {
        // Owned objects are named by property and carry Class, which ReadProperty checks; list
        // items are named by their class, as ReadObject matches them.
        pugi::xml_node child = FElements.back().append_child(p ? p->name.c_str() : object.ClassName().c_str());
        if (p) child.append_attribute("Class") = object.ClassName().c_str();
        FElements.push_back(child);
    }
    void EndObject(bool keep) override {
        const pugi::xml_node child = FElements.back();
        FElements.pop_back();
        // Removes the element just begun, with everything it received, from its parent.
        if (!keep) FElements.back().remove_child(child);
    }
    void DefinedData(const std::string& data) override {
        FElements.back().append_child("DefinedProperties").text() = Base64Encode(data).c_str();
    }

private:
    std::vector<pugi::xml_node> FElements;
};
}  // namespace

void WriteObject(const TPersistent& object, pugi::xml_node element) {
    TXmlWriter writer(element);
    WalkStoredForm(object, writer);
}

void ReadObject(TPersistent& object, pugi::xml_node element) {
    // The guard comes first, so the depth count covers everything below.
    const NestingGuard nesting(element);
    object.BeginRead();
    // Elements come in declaration order: the one after the last match is tried first. It is
    // the first of its name, since every element before it matched another property.
    pugi::xml_node next = ElementFrom(element.first_child());
    // Conditions are evaluated as reading proceeds: a property read earlier may switch a later one on.
    for (const PropertyInfo& p : object.GetClassInfo().Properties()) {
        if (!p.IsStored(object)) continue;
        // As in WalkContent: read-only objects are still filled, while other read-only properties
        // are skipped.
        if (p.readOnly && p.kind != PropKind::Object) continue;
        pugi::xml_node child;
        // Fast path: with properties A, B, C stored as elements A, B, C, each one is found here in
        // turn without a search.
        if (next && std::strcmp(next.name(), p.name.c_str()) == 0) {
            child = next;
            next = ElementFrom(next.next_sibling());
        } else {
            child = FindPropertyElement(element, next, p.name.c_str());
        }
        if (child) {
            try {
                ReadProperty(object, p, child);
            } catch (const EStorageError& e) {
                // A path already attached by a nested ReadObject is kept, so the message names the
                // innermost element.
                if (e.CarriesPath()) throw;
                throw EStorageError(Format("%s bij %s", e.what(), ElementPath(child).c_str()), true);
            } catch (const std::exception& e) {
                throw EStorageError(Format("%s bij %s", e.what(), ElementPath(child).c_str()), true);
            }
        } else if (p.kind != PropKind::Object) {
            try {
                // An absent value takes its default; absent object properties keep what they hold.
                p.set(object, DefaultValue(p));
            } catch (const std::exception& e) {
                throw EStorageError(
                    Format("%s, eigenschap %s bij %s", e.what(), p.name.c_str(), ElementPath(element).c_str()),
                    true);
            }
        }
    }
    // Items are matched by name, ignoring case, anywhere among the children, even between property
    // elements. ClearItems runs first, so only the items read remain, and EndItems runs whether
    // reading succeeds or throws.
    if (ICollection* list = object.AsCollection()) {
        list->BeginItems();
        try {
            list->ClearItems();
            const std::string& itemClass = list->ItemClassName();
            for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element && SameTextNoCase(c.name(), itemClass))
                    ReadObject(*list->AddItemForReading(), c);
        } catch (...) {
            list->EndItems();
            throw;
        }
        list->EndItems();
    }
    if (const pugi::xml_node defined = FindChildNoCase(element, "DefinedProperties")) {
        try {
            object.ReadDefinedData(Base64Decode(defined.text().get()));
        } catch (const EStorageError& e) {
            if (e.CarriesPath()) throw;
            throw EStorageError(Format("%s bij %s", e.what(), ElementPath(defined).c_str()), true);
        } catch (const std::exception& e) {
            throw EStorageError(Format("%s bij %s", e.what(), ElementPath(defined).c_str()), true);
        }
    }
    object.EndRead();
}

void BuildDocument(const TPersistent& object, const std::string& rootName, pugi::xml_document& document) {
    // Reset first, so the document holds only the declaration and the one root element.
    document.reset();
    pugi::xml_node decl = document.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    WriteObject(object, document.append_child(rootName.c_str()));
}

void WriteDocument(const pugi::xml_document& document, std::ostream& stream) {
    document.save(stream, "  ", pugi::format_indent, pugi::encoding_utf8);
}

std::string DocumentText(const pugi::xml_document& document) {
    std::ostringstream out;
    WriteDocument(document, out);
    return out.str();
}

std::string ObjectToXml(const TPersistent& object) {
    pugi::xml_document doc;
    // The root element is named after the object's class.
    BuildDocument(object, object.ClassName(), doc);
    return DocumentText(doc);
}

void ParseDocument(std::string_view text, pugi::xml_document& document) {
    // Whitespace-only text of an element is a value (a string of blanks), not layout.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result r = document.load_buffer(text.data(), text.size(), options, pugi::encoding_auto);
    if (!r) throw EXmlParseError(Format("%s at offset %lld", r.description(), static_cast<long long>(r.offset)));
    // A text holding only a declaration or comments parses, but has no element to read.
    if (!document.document_element()) throw EXmlParseError("No document element");
}

void ObjectFromXml(TPersistent& object, std::string_view xml) {
    pugi::xml_document doc;
    ParseDocument(xml, doc);
    // The root's name is not checked against the object.
    ReadObject(object, doc.document_element());
}

// Scans the raw text without parsing. Whitespace, processing instructions, comments and other <!
// constructs are skipped, and the name of the first start tag is returned. Example: a declaration,
// a line break and <Project a="1"> give "Project".
std::optional<std::string> DocumentElementName(std::string_view t) {
    size_t i = 0;
    if (t.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    while (i < t.size()) {
        const char c = t[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // Any other text before the root gives no name.
        if (c != '<') return std::nullopt;
        const std::string_view rest = t.substr(i);
        size_t end = std::string_view::npos;
        if (rest.substr(0, 2) == "<?") end = rest.find("?>"), end = end == std::string_view::npos ? end : end + 2;
        else if (rest.substr(0, 4) == "<!--") end = rest.find("-->"), end = end == std::string_view::npos ? end : end + 3;
        else if (rest.substr(0, 2) == "<!") end = rest.find('>'), end = end == std::string_view::npos ? end : end + 1;
        else {
            size_t j = 1;
            while (j < rest.size() && !std::strchr(" \t\r\n/>", rest[j])) ++j;
            if (j == 1 || j >= rest.size()) return std::nullopt;  // no name, or a start that never ends
            const char first = rest[1];
            if (!(std::isalpha(static_cast<unsigned char>(first)) || first == '_' || first == ':' ||
                  static_cast<unsigned char>(first) >= 0x80))
                return std::nullopt;
            return std::string(rest.substr(1, j - 1));
        }
        if (end == std::string_view::npos) return std::nullopt;
        i += end;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Exact output size: each started group of three bytes gives four characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // A tail of one byte gives two characters and "==", a tail of two bytes three characters and
    // "=".
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const uint32_t v = (uint8_t(bytes[i]) << 16) | (two ? uint8_t(bytes[i + 1]) << 8 : 0);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += two ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        // Padding and whitespace are skipped wherever they stand.
        if (c == '=' || c == ' ' || c == '\r' || c == '\n' || c == '\t') continue;
        const char* pos = std::strchr(kAlphabet, c);
        // strchr also finds the terminating null, so a null byte is refused separately.
        if (!pos || c == '\0') throw EConvertError("Ongeldige Base64-tekst");
        buffer = (buffer << 6) | static_cast<uint32_t>(pos - kAlphabet);
        bits += 6;
        // Every 8 bits gathered yield a byte, and leftover bits are dropped. Example: four
        // characters give 24 bits and three bytes; two give 12 bits, one byte and 4 dropped bits.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace ravelo
