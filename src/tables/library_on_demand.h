#pragma once
// A shared library that the program loads when one of its functions is first called, instead of
// linking it: libraries that only the quality-declarations downloads use (libcurl, libzip) and
// whose loading would otherwise cost every start of every command. The program defines the
// library's functions it calls under their own names (tables/*_on_demand.cpp); each hands the
// call on to the loaded library. The executables export none of these names (they are not
// linked with --export-dynamic), and the library is opened with RTLD_LOCAL, so the library's own
// calls never reach them.

#include <dlfcn.h>

#include <string>

namespace ravelo {

// The functions of one library, resolved by name once; Failure says why they cannot be used.
template <typename TFunctions>
struct TLoadedLibrary {
    TFunctions Functions{};
    std::string Failure;

    // `resolve(library, functions)` calls library.Resolve(name, functions.Member) for each.
    template <typename TResolve>
    TLoadedLibrary(const char* soname, TResolve resolve) {
        void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            Failure = std::string(soname) + " kan niet worden geladen" + (why ? std::string(": ") + why : "") + ".";
            return;
        }
        TResolver resolver{handle, {}};
        resolve(resolver, Functions);
        if (!resolver.Missing.empty()) Failure = std::string(soname) + " is te oud: het mist " + resolver.Missing + ".";
    }

    struct TResolver {
        void* Handle;
        std::string Missing;
        template <typename TFunction>
        void Resolve(const char* name, TFunction& function) {
            function = reinterpret_cast<TFunction>(::dlsym(Handle, name));
            if (!function) Missing += std::string(Missing.empty() ? "" : ", ") + name;
        }
    };
};

}  // namespace ravelo
