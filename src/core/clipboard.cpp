/*
 * Keeps the application key in a function-local static, "ravelo" until replaced, and derives the
 * private format name from it.
 */
#include "core/clipboard.h"

namespace ravelo {

namespace {
std::string& Key() {
    static std::string key = "ravelo";
    return key;
}
}  // namespace

void SetApplicationKey(const std::string& key) { Key() = key; }
const std::string& ApplicationKey() { return Key(); }
std::string ClipboardFormatName() { return ApplicationKey() + ".TEpgBaseData"; }

}  // namespace ravelo
