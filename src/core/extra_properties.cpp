/*
 * Implements a named property that holds one value of a declared kind (integer, decimal, text,
 * date-time or blob) with nested attributes, and the list that finds such properties by name.
 * Every setter first calls Clear, so only the storage of the current kind carries meaning; the As
 * getters convert from whatever kind is held, raising EInvalidCast where a blob size or a range
 * allows no conversion. Blob bytes are not among the published properties; they pass through
 * DefinedData and ReadDefinedData as a small length-prefixed binary block.
 */
#include "core/extra_properties.h"

#include <cmath>
#include <cstring>
#include <istream>
#include <iterator>
#include <limits>
#include <strings.h>

#include "core/errors.h"
#include "core/format_settings.h"

namespace ravelo {

// Each As value property is stored only for the matching DataType. DataType comes before them;
// since SetDataType clears the value, a value set before the type would be lost.
RAVELO_DEFINE_CLASS(TExtraProperty, TPersistent,
    Prop("Name", &Self::Name),
    Prop("DataType", &Self::DataType, &Self::SetDataType),
    Prop("IsEmpty", &Self::IsEmpty),
    Prop("AsInteger", &Self::AsInteger, &Self::SetAsInteger)
        .StoredWhen<Self>([](const Self& p) { return p.DataType() == Self::dtInteger; }),
    Prop("AsDecimal", &Self::AsDecimal, &Self::SetAsDecimal)
        .StoredWhen<Self>([](const Self& p) { return p.DataType() == Self::dtDecimal; }),
    Prop("AsText", &Self::AsText, &Self::SetAsText)
        .StoredWhen<Self>([](const Self& p) { return p.DataType() == Self::dtText; }),
    Prop("AsDateTime", &Self::AsDateTime, &Self::SetAsDateTime)
        .StoredWhen<Self>([](const Self& p) { return p.DataType() == Self::dtDateTime; }),
    Prop("Attributes", &Self::Attributes))

RAVELO_DEFINE_CLASS(TExtraProperties, TPersistent,
    Prop("CaseSensitive", &Self::CaseSensitive).Default(false))

namespace {
[[noreturn]] void CannotCast(bool blob, const char* target) {
    throw EInvalidCast(Format("Kan %s niet omzetten naar %s.", blob ? "BLOB" : "waarde", target));
}

template <class T>
T ReadLittleEndian(const std::string& bytes) {
    T value{};
    // Callers check the size first, so bytes holds at least sizeof(T); memcpy avoids any alignment
    // requirement on the string's data.
    std::memcpy(&value, bytes.data(), sizeof(T));  // the machines we build for are little-endian
    return value;
}

int64_t RoundToInt64(double value) {
    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4); NaN fails both comparisons and, like
    // values at or beyond 2^63, throws.
    const double r = RoundHalfEven(value);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) CannotCast(false, "Integer");
    return static_cast<int64_t>(r);
}

// Text of a blob: encoding from a byte-order mark, UTF-8 otherwise.
std::string BlobText(const std::string& b) {
    auto fromUtf16 = [&](size_t start, bool bigEndian) {
        std::string out;
        // An odd trailing byte is dropped.
        for (size_t i = start; i + 1 < b.size(); i += 2) {
            uint32_t u = bigEndian ? (uint8_t(b[i]) << 8 | uint8_t(b[i + 1])) : (uint8_t(b[i + 1]) << 8 | uint8_t(b[i]));
            // A high surrogate followed by a low one forms one code point, e.g. D83D DE00 ->
            // 0x1F600; an unpaired surrogate is encoded as it stands.
            if (u >= 0xD800 && u < 0xDC00 && i + 3 < b.size()) {
                const uint32_t lo = bigEndian ? (uint8_t(b[i + 2]) << 8 | uint8_t(b[i + 3]))
                                              : (uint8_t(b[i + 3]) << 8 | uint8_t(b[i + 2]));
                if (lo >= 0xDC00 && lo < 0xE000) {
                    u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                    i += 2;
                }
            }
            if (u < 0x80) out += char(u);
            else if (u < 0x800) out += char(0xC0 | u >> 6), out += char(0x80 | (u & 0x3F));
            else if (u < 0x10000) out += char(0xE0 | u >> 12), out += char(0x80 | (u >> 6 & 0x3F)), out += char(0x80 | (u & 0x3F));
            else
                out += char(0xF0 | u >> 18), out += char(0x80 | (u >> 12 & 0x3F)), out += char(0x80 | (u >> 6 & 0x3F)),
                    out += char(0x80 | (u & 0x3F));
        }
        return out;
    };
    // A UTF-8 mark is stripped and UTF-16 marks are decoded to UTF-8 (FF FE 41 00 -> "A"); without
    // a mark the bytes are returned as they are.
    if (b.size() >= 3 && b.compare(0, 3, "\xEF\xBB\xBF") == 0) return b.substr(3);
    if (b.size() >= 2 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xFE) return fromUtf16(2, false);
    if (b.size() >= 2 && uint8_t(b[0]) == 0xFE && uint8_t(b[1]) == 0xFF) return fromUtf16(2, true);
    return b;
}

// The only value tag that DefinedData writes and ReadDefinedData accepts.
constexpr uint8_t kBinaryValueTag = 10;
}  // namespace

TExtraProperty::TExtraProperty() : FAttributes(std::make_unique<TExtraProperties>()) {}
TExtraProperty::~TExtraProperty() { Clear(); }

// Each setter starts here, so storage of a previous kind never leaks into the new value; Name and
// the attributes stay.
void TExtraProperty::Clear() {
    FDataType = dtEmpty;
    FInteger = 0;
    FDouble = 0;
    FText.clear();
    FBlob.reset();
}

// Switching kind leaves that kind's zero or empty value; SetDataType(dtBlob) leaves no blob bytes.
void TExtraProperty::SetDataType(TDataTypeEnum type) {
    Clear();
    FDataType = type;
}

void TExtraProperty::SetAsInteger(int64_t value) {
    Clear();
    FInteger = value;
    FDataType = dtInteger;
}

void TExtraProperty::SetAsDecimal(double value) {
    Clear();
    FDouble = value;
    FDataType = dtDecimal;
}

void TExtraProperty::SetAsText(std::string value) {
    Clear();
    FText = std::move(value);
    FDataType = dtText;
}

void TExtraProperty::SetAsDateTime(double value) {
    Clear();
    FDouble = value;
    FDataType = dtDateTime;
}

void TExtraProperty::SetAsBlob(std::istream* stream) {
    Clear();
    // A null stream leaves the property empty (dtEmpty), not an empty blob; otherwise the stream
    // is read to its end.
    if (!stream) return;
    SetAsBlobBytes(std::string(std::istreambuf_iterator<char>(*stream), {}));
}

void TExtraProperty::SetAsBlobBytes(std::string_view bytes) {
    Clear();
    FBlob = std::string(bytes);
    FDataType = dtBlob;
}

int64_t TExtraProperty::AsInteger() const {
    switch (FDataType) {
        case dtEmpty: return 0;
        case dtInteger: return FInteger;
        case dtDecimal:
        case dtDateTime: return RoundToInt64(FDouble);
        case dtText: return StrToInt64(FText);
        case dtBlob:
            if (!FBlob) return 0;
            // Only 1, 2, 4 or 8 bytes convert; one byte is unsigned (FF -> 255), two bytes are
            // signed (FF FF -> -1).
            switch (FBlob->size()) {
                case 1: return static_cast<uint8_t>((*FBlob)[0]);
                case 2: return ReadLittleEndian<int16_t>(*FBlob);
                case 4: return ReadLittleEndian<int32_t>(*FBlob);
                case 8: return ReadLittleEndian<int64_t>(*FBlob);
                default: CannotCast(true, "Integer");
            }
    }
    return 0;
}

double TExtraProperty::AsDecimal() const {
    switch (FDataType) {
        case dtEmpty: return 0;
        case dtInteger: return static_cast<double>(FInteger);
        case dtDecimal:
        case dtDateTime: return FDouble;
        case dtText: return StrToFloatLocale(FText);
        case dtBlob:
            if (!FBlob) return 0;
            // A 4-byte blob is read as a float and an 8-byte one as a double; any other size
            // throws.
            if (FBlob->size() == 4) return ReadLittleEndian<float>(*FBlob);
            if (FBlob->size() == 8) return ReadLittleEndian<double>(*FBlob);
            CannotCast(true, "Double");
    }
    return 0;
}

std::string TExtraProperty::AsText() const {
    switch (FDataType) {
        case dtEmpty: return {};
        case dtInteger: return std::to_string(FInteger);
        case dtDecimal: return FloatToStrGeneral(FDouble);
        case dtText: return FText;
        case dtBlob: return FBlob ? BlobText(*FBlob) : std::string();
        case dtDateTime: return DateTimeToStr(FDouble);
    }
    return {};
}

double TExtraProperty::AsDateTime() const {
    switch (FDataType) {
        case dtEmpty: return 0;
        case dtInteger: return static_cast<double>(FInteger);
        case dtDecimal:
        case dtDateTime: return FDouble;
        case dtText: return StrToDateTime(FText);
        case dtBlob:
            if (!FBlob) return 0;
            if (FBlob->size() == 8) return ReadLittleEndian<double>(*FBlob);
            CannotCast(true, "TDateTime");
    }
    return 0;
}

const std::string* TExtraProperty::AsBlob() const {
    // Empty gives null and other non-blob kinds throw; the pointer refers into this property and
    // is invalid once any setter or Clear runs.
    if (FDataType == dtEmpty) return nullptr;
    if (FDataType != dtBlob) CannotCast(false, "TStream");
    return FBlob ? &*FBlob : nullptr;
}

std::string TExtraProperty::DefinedData() const {
    if (FDataType != dtBlob || !FBlob) return {};
    std::string out;
    // Layout: name length 4, "Blob", the value tag, the byte count in four little-endian bytes,
    // then the bytes; a 3-byte blob gives 13 bytes, and non-blob values give nothing.
    out += char(4);
    out += "Blob";
    out += char(kBinaryValueTag);
    const uint32_t n = static_cast<uint32_t>(FBlob->size());
    for (int shift = 0; shift < 32; shift += 8) out += char((n >> shift) & 0xFF);
    out += *FBlob;
    return out;
}

void TExtraProperty::ReadDefinedData(std::string_view data) {
    size_t pos = 0;
    auto need = [&](size_t n) {
        // pos never passes data.size(), so the subtraction cannot wrap.
        if (data.size() - pos < n) throw EStorageError("Ongeldige extra eigenschappen: een waarde loopt voorbij het blok");
    };
    while (pos < data.size()) {
        const size_t nameLength = static_cast<uint8_t>(data[pos++]);
        // Covers the name and the tag byte after it.
        need(nameLength + 1);
        const std::string_view name = data.substr(pos, nameLength);
        pos += nameLength;
        const uint8_t tag = static_cast<uint8_t>(data[pos++]);
        if (tag != kBinaryValueTag) throw EStorageError(Format("Ongeldige extra eigenschappen: waardecode %d", tag));
        need(4);
        uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(static_cast<uint8_t>(data[pos + size_t(i)])) << (8 * i);
        pos += 4;
        need(n);
        // Unknown names are skipped. Blob bytes are kept only when the type is already dtBlob or
        // bytes are present, so DataType must be read first; the type itself is not changed here.
        if (name == "Blob" && (FDataType == dtBlob || FBlob)) FBlob = std::string(data.substr(pos, n));
        pos += n;
    }
}

TExtraProperty* TExtraProperties::Add(const std::string& name) {
    TExtraProperty* p = Add();
    p->Name = name;
    return p;
}

int TExtraProperties::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& n = Item(i)->Name;
        // Equal length first, then an exact or case-blind comparison per CaseSensitive; Add does
        // not reject duplicates, so the first match wins.
        const bool same = n.size() == name.size() &&
                          (CaseSensitive ? n == name : strncasecmp(n.data(), name.data(), n.size()) == 0);
        if (same) return i;
    }
    return -1;
}

TExtraProperty* TExtraProperties::FindProperty(std::string_view name) const {
    const int i = IndexOfName(name);
    return i >= 0 ? Item(i) : nullptr;
}

int TExtraProperties::Remove(TExtraProperty* item) {
    // Searches from the last item backwards; Delete destroys the item, and its former index, or
    // -1, is returned.
    for (int i = Count() - 1; i >= 0; --i)
        if (Item(i) == item) {
            Delete(i);
            return i;
        }
    return -1;
}

}  // namespace ravelo
