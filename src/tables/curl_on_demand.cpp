// libcurl, loaded when it is first called (tables/library_on_demand.h). Linked in the ordinary way
// it brings some thirty libraries (TLS, Kerberos, LDAP, SSH ...) whose loading and initialisers
// cost every start of the command line more than a whole comparison, while only the downloads of
// the quality declarations use it.

#define CURL_DISABLE_TYPECHECK  // curl_easy_setopt and curl_easy_getinfo are functions here, no macros
#include <curl/curl.h>

#include <cstdarg>

#include "tables/http_client.h"
#include "tables/library_on_demand.h"

namespace ravelo {

namespace {

// The types as this libcurl's headers declare them.
struct TCurlFunctions {
    decltype(&::curl_global_init) GlobalInit;
    decltype(&::curl_easy_init) EasyInit;
    decltype(&::curl_easy_cleanup) EasyCleanup;
    decltype(&::curl_easy_setopt) EasySetopt;
    decltype(&::curl_easy_getinfo) EasyGetinfo;
    decltype(&::curl_easy_perform) EasyPerform;
    decltype(&::curl_easy_strerror) EasyStrerror;
    decltype(&::curl_free) Free;
    decltype(&::curl_getdate) Getdate;
    decltype(&::curl_slist_append) SlistAppend;
    decltype(&::curl_slist_free_all) SlistFreeAll;
    decltype(&::curl_url) Url;
    decltype(&::curl_url_cleanup) UrlCleanup;
    decltype(&::curl_url_get) UrlGet;
    decltype(&::curl_url_set) UrlSet;
};

// The handle of curl_url_get, const in newer libcurl.
template <typename TFunction>
struct TFirstParameter;
template <typename TResult, typename TFirst, typename... TRest>
struct TFirstParameter<TResult (*)(TFirst, TRest...)> {
    using Type = TFirst;
};

// Loaded once, by whichever thread calls first; a library that cannot be loaded is an error of
// each call that needs it, never a stop of the program.
const TCurlFunctions& Curl() {
    static const TLoadedLibrary<TCurlFunctions> curl("libcurl.so.4", [](auto& library, TCurlFunctions& f) {
        library.Resolve("curl_global_init", f.GlobalInit);
        library.Resolve("curl_easy_init", f.EasyInit);
        library.Resolve("curl_easy_cleanup", f.EasyCleanup);
        library.Resolve("curl_easy_setopt", f.EasySetopt);
        library.Resolve("curl_easy_getinfo", f.EasyGetinfo);
        library.Resolve("curl_easy_perform", f.EasyPerform);
        library.Resolve("curl_easy_strerror", f.EasyStrerror);
        library.Resolve("curl_free", f.Free);
        library.Resolve("curl_getdate", f.Getdate);
        library.Resolve("curl_slist_append", f.SlistAppend);
        library.Resolve("curl_slist_free_all", f.SlistFreeAll);
        library.Resolve("curl_url", f.Url);
        library.Resolve("curl_url_cleanup", f.UrlCleanup);
        library.Resolve("curl_url_get", f.UrlGet);
        library.Resolve("curl_url_set", f.UrlSet);
    });
    if (!curl.Failure.empty()) throw EHttpError(curl.Failure);
    return curl.Functions;
}

}  // namespace

}  // namespace ravelo

using ravelo::Curl;
using TUrlGetHandle = ravelo::TFirstParameter<decltype(&::curl_url_get)>::Type;

extern "C" {

CURLcode curl_global_init(long flags) { return Curl().GlobalInit(flags); }
CURL* curl_easy_init() { return Curl().EasyInit(); }
void curl_easy_cleanup(CURL* handle) { Curl().EasyCleanup(handle); }
CURLcode curl_easy_perform(CURL* handle) { return Curl().EasyPerform(handle); }
const char* curl_easy_strerror(CURLcode code) { return Curl().EasyStrerror(code); }
void curl_free(void* p) { Curl().Free(p); }
time_t curl_getdate(const char* text, const time_t* unused) { return Curl().Getdate(text, unused); }
curl_slist* curl_slist_append(curl_slist* list, const char* text) { return Curl().SlistAppend(list, text); }
void curl_slist_free_all(curl_slist* list) { Curl().SlistFreeAll(list); }
CURLU* curl_url() { return Curl().Url(); }
void curl_url_cleanup(CURLU* handle) { Curl().UrlCleanup(handle); }
CURLUcode curl_url_get(TUrlGetHandle handle, CURLUPart what, char** part, unsigned int flags) {
    return Curl().UrlGet(handle, what, part, flags);
}
CURLUcode curl_url_set(CURLU* handle, CURLUPart what, const char* part, unsigned int flags) {
    return Curl().UrlSet(handle, what, part, flags);
}

// The one value after the option is read as libcurl itself reads it: by the option's type range.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    const auto& curl = Curl();
    va_list values;
    va_start(values, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = curl.EasySetopt(handle, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = curl.EasySetopt(handle, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = curl.EasySetopt(handle, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = curl.EasySetopt(handle, option, va_arg(values, curl_off_t));
    else
        result = curl.EasySetopt(handle, option, va_arg(values, void*));
    va_end(values);
    return result;
}

// Every kind of information is returned through one pointer.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    const auto& curl = Curl();
    va_list values;
    va_start(values, info);
    void* into = va_arg(values, void*);
    va_end(values);
    return curl.EasyGetinfo(handle, info, into);
}

}  // extern "C"
