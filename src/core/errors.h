#pragma once

#include <stdexcept>
#include <string>

namespace ravelo {

// Base of every error that the model and its files raise.
class EEpgError : public std::runtime_error {
public:
    explicit EEpgError(const std::string& message) : std::runtime_error(message) {}
    virtual const char* className() const { return "EEpgError"; }
};

// No importer could read a file and at least one said why.
class EEpgImportError : public EEpgError {
public:
    using EEpgError::EEpgError;
    const char* className() const override { return "EEpgImportError"; }
};

// A project document of a data version this program cannot read.
class EEpgInvalidDataVersion : public EEpgError {
public:
    explicit EEpgInvalidDataVersion(int dataVersion);
    // messageFormat holds one "%d", which receives dataVersion.
    EEpgInvalidDataVersion(int dataVersion, const std::string& messageFormat);
    int DataVersion() const { return FDataVersion; }
    const char* className() const override { return "EEpgInvalidDataVersion"; }

private:
    int FDataVersion;
};

class EEpgOldDataVersion : public EEpgInvalidDataVersion {
public:
    using EEpgInvalidDataVersion::EEpgInvalidDataVersion;
    const char* className() const override { return "EEpgOldDataVersion"; }
};

// Error while reading or writing the XML form of an object; the message carries the element path.
class EStorageError : public EEpgError {
public:
    explicit EStorageError(const std::string& message, bool carriesPath = false)
        : EEpgError(message), FCarriesPath(carriesPath) {}
    const char* className() const override { return "EStorageError"; }
    bool CarriesPath() const { return FCarriesPath; }

private:
    bool FCarriesPath;
};

// A value that cannot be converted to the requested type.
class EInvalidCast : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that does not parse as a number or date.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Index or operation errors of the small number lists.
class EListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A broken internal expectation ("Assertion failure", an unsupported path expression, a gap in
// the upgrade chain): a defect of the program rather than of the input.
class EAssertionFailed : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// printf-style formatting for the messages above.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ravelo
