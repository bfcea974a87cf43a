#pragma once
// Named, typed extra values of a project, each with its own attributes.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/collection.h"

namespace ravelo {

class TExtraProperties;

class TExtraProperty : public TCollectionItem {
    RAVELO_CLASS(TExtraProperty)
public:
    RAVELO_NESTED_ENUM(TDataTypeEnum, dtEmpty, dtInteger, dtDecimal, dtText, dtBlob, dtDateTime)

    TExtraProperty();
    explicit TExtraProperty(std::nullptr_t) : TExtraProperty() {}
    ~TExtraProperty() override;

    std::string Name;

    TDataTypeEnum DataType() const { return FDataType; }
    // Discards the current value and leaves a zero value of the new type.
    void SetDataType(TDataTypeEnum type);
    bool IsEmpty() const { return FDataType == dtEmpty; }
    void Clear();

    // Getters convert from the held type; impossible conversions raise EInvalidCast
    // ("Cannot cast %s to %s."), text that does not parse raises EConvertError.
    int64_t AsInteger() const;
    double AsDecimal() const;
    std::string AsText() const;
    double AsDateTime() const;
    // The held bytes; null when empty.
    const std::string* AsBlob() const;

    void SetAsInteger(int64_t value);
    void SetAsDecimal(double value);
    void SetAsText(std::string value);
    void SetAsDateTime(double value);
    // The bytes from the stream's position to its end; null leaves the item empty.
    void SetAsBlob(std::istream* stream);
    void SetAsBlobBytes(std::string_view bytes);

    TExtraProperties& Attributes() const { return *FAttributes; }

    std::string DefinedData() const override;
    void ReadDefinedData(std::string_view data) override;

private:
    TDataTypeEnum FDataType = dtEmpty;
    int64_t FInteger = 0;
    double FDouble = 0;  // decimal and date-time
    std::string FText;
    std::optional<std::string> FBlob;
    TOwned<TExtraProperties> FAttributes;
};

class TExtraProperties : public TCollectionBase {
    RAVELO_CLASS(TExtraProperties)
public:
    TExtraProperties() = default;
    explicit TExtraProperties(std::nullptr_t) {}

    // Names compare exactly when true, without regard to case when false.
    bool CaseSensitive = false;

    TExtraProperty* Add() { return static_cast<TExtraProperty*>(AddNew()); }
    // Names are not checked for uniqueness.
    TExtraProperty* Add(const std::string& name);
    TExtraProperty* Insert(int index) { return static_cast<TExtraProperty*>(InsertNew(index)); }
    TExtraProperty* Item(int index) const { return static_cast<TExtraProperty*>(GetItem(index)); }
    int IndexOfName(std::string_view name) const;
    TExtraProperty* FindProperty(std::string_view name) const;
    int Remove(TExtraProperty* item);

    const ClassInfo& ItemClassInfo() const override { return TExtraProperty::StaticClassInfo(); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override { return std::make_unique<TExtraProperty>(); }
};

}  // namespace ravelo
