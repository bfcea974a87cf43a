// libzip, loaded when it is first called (tables/library_on_demand.h): it brings OpenSSL's
// libcrypto, whose loading is a large part of the start of every command, while only the
// downloaded quality declarations are unpacked with it.

#include <zip.h>

#include "tables/kv_database.h"
#include "tables/library_on_demand.h"

namespace ravelo {

namespace {

// The types as this libzip's headers declare them.
struct TZipFunctions {
    decltype(&::zip_discard) Discard;
    decltype(&::zip_error_fini) ErrorFini;
    decltype(&::zip_error_init) ErrorInit;
    decltype(&::zip_error_strerror) ErrorStrerror;
    decltype(&::zip_fclose) Fclose;
    decltype(&::zip_file_strerror) FileStrerror;
    decltype(&::zip_fopen_index) FopenIndex;
    decltype(&::zip_fread) Fread;
    decltype(&::zip_get_name) GetName;
    decltype(&::zip_get_num_entries) GetNumEntries;
    decltype(&::zip_name_locate) NameLocate;
    decltype(&::zip_open_from_source) OpenFromSource;
    decltype(&::zip_source_buffer_create) SourceBufferCreate;
    decltype(&::zip_source_free) SourceFree;
    decltype(&::zip_stat_index) StatIndex;
    decltype(&::zip_stat_init) StatInit;
    decltype(&::zip_strerror) Strerror;
};

// Gives libzip's function table, loading the library on the first call only; the static is built
// once and later calls reuse it.
const TZipFunctions& Zip() {
    // Every name is resolved even after one is missing, so the Failure message lists all the
    // missing names.
    static const TLoadedLibrary<TZipFunctions> zip("libzip.so.4", [](auto& library, TZipFunctions& f) {
        library.Resolve("zip_discard", f.Discard);
        library.Resolve("zip_error_fini", f.ErrorFini);
        library.Resolve("zip_error_init", f.ErrorInit);
        library.Resolve("zip_error_strerror", f.ErrorStrerror);
        library.Resolve("zip_fclose", f.Fclose);
        library.Resolve("zip_file_strerror", f.FileStrerror);
        library.Resolve("zip_fopen_index", f.FopenIndex);
        library.Resolve("zip_fread", f.Fread);
        library.Resolve("zip_get_name", f.GetName);
        library.Resolve("zip_get_num_entries", f.GetNumEntries);
        library.Resolve("zip_name_locate", f.NameLocate);
        library.Resolve("zip_open_from_source", f.OpenFromSource);
        library.Resolve("zip_source_buffer_create", f.SourceBufferCreate);
        library.Resolve("zip_source_free", f.SourceFree);
        library.Resolve("zip_stat_index", f.StatIndex);
        library.Resolve("zip_stat_init", f.StatInit);
        library.Resolve("zip_strerror", f.Strerror);
    });
    // The check runs on every call: after a failed load each wrapper raises EKwalVerklaringError
    // instead of calling a null pointer.
    if (!zip.Failure.empty()) throw EKwalVerklaringError(zip.Failure);
    return zip.Functions;
}

}  // namespace

}  // namespace ravelo

using ravelo::Zip;

extern "C" {

// These definitions carry libzip's own names with C linkage, so the program's calls land here, and
// Zip() hands each one on to the loaded library's function of the same name.
void zip_discard(zip_t* archive) { Zip().Discard(archive); }
void zip_error_fini(zip_error_t* error) { Zip().ErrorFini(error); }
void zip_error_init(zip_error_t* error) { Zip().ErrorInit(error); }
const char* zip_error_strerror(zip_error_t* error) { return Zip().ErrorStrerror(error); }
int zip_fclose(zip_file_t* file) { return Zip().Fclose(file); }
const char* zip_file_strerror(zip_file_t* file) { return Zip().FileStrerror(file); }
// The first of these calls, whichever it is, is what loads libzip.
zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
    return Zip().FopenIndex(archive, index, flags);
}
zip_int64_t zip_fread(zip_file_t* file, void* buffer, zip_uint64_t size) { return Zip().Fread(file, buffer, size); }
const char* zip_get_name(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
    return Zip().GetName(archive, index, flags);
}
zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags) { return Zip().GetNumEntries(archive, flags); }
zip_int64_t zip_name_locate(zip_t* archive, const char* name, zip_flags_t flags) {
    return Zip().NameLocate(archive, name, flags);
}
// Arguments and result are passed through unchanged; the loaded library reports its own errors in
// error.
zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error) {
    return Zip().OpenFromSource(source, flags, error);
}
// freeData is passed as given, so the loaded library frees data only when it is nonzero.
zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t size, int freeData, zip_error_t* error) {
    return Zip().SourceBufferCreate(data, size, freeData, error);
}
void zip_source_free(zip_source_t* source) { Zip().SourceFree(source); }
int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat) {
    return Zip().StatIndex(archive, index, flags, stat);
}
void zip_stat_init(zip_stat_t* stat) { Zip().StatInit(stat); }
const char* zip_strerror(zip_t* archive) { return Zip().Strerror(archive); }

}  // extern "C"
