#pragma once
// The XML form of persistent objects: one element per stored published property, in declaration
// order, one element per list item named after the item's class.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "core/errors.h"
#include "core/persistent.h"

namespace ravelo {

// Malformed XML text.
class EXmlParseError : public EStorageError {
public:
    using EStorageError::EStorageError;
    const char* className() const override { return "EXmlParseError"; }
};

// Float text of the project file: 9 significant digits, "." as separator, no leading zero
// (.5), exponent form for very small and very large values (5E-3, 1.23456789E11).
std::string FloatToXmlText(double value);
// Accepts "," as well as "."; refuses anything else, and infinities, with "'<text>' is geen geldig getal".
double XmlTextToFloat(std::string_view text);

// Writes the object's stored properties, list items and defined data into element. Characters
// that XML 1.0 cannot carry, and bytes that are no UTF-8, are left out of text values.
void WriteObject(const TPersistent& object, pugi::xml_node element);
// Reads the object from element; properties whose element is absent return to their default.
// Refuses (EStorageError with the element path) nesting beyond 256 objects, integers beyond 32
// bits and text that is no UTF-8; characters that XML 1.0 cannot carry are left out of text.
void ReadObject(TPersistent& object, pugi::xml_node element);

// A new document (UTF-8 declaration) whose document element, named rootName, holds the object.
void BuildDocument(const TPersistent& object, const std::string& rootName, pugi::xml_document& document);
// Document text: UTF-8 with declaration, two-blank indentation.
std::string DocumentText(const pugi::xml_document& document);
void WriteDocument(const pugi::xml_document& document, std::ostream& stream);

// The object's document, its element named after its class.
std::string ObjectToXml(const TPersistent& object);
// Reads the object from the document element of the text (the element's name is not checked).
void ObjectFromXml(TPersistent& object, std::string_view xml);

// Parses a whole document; raises EXmlParseError.
void ParseDocument(std::string_view text, pugi::xml_document& document);
// Name of the document element, reading no further than its start; nullopt when the text holds
// no element start or is not XML.
std::optional<std::string> DocumentElementName(std::string_view text);

// Path of an element for messages: names from the top down, "[n]" for the n-th sibling (n >= 2).
std::string ElementPath(pugi::xml_node element);

// The first child element whose name equals name without regard to case.
pugi::xml_node FindChildNoCase(pugi::xml_node parent, std::string_view name);

std::string Base64Encode(std::string_view bytes);
// Raises EConvertError on characters outside the alphabet.
std::string Base64Decode(std::string_view text);

}  // namespace ravelo
