/*
 * Loads libcurl with dlopen and fills a table of function pointers for the client to call through.
 * load() opens the file, hands the handle to a new object, resolves each slot by its symbol name
 * and last of all runs libcurl's global initialisation. A failed step is thrown as a
 * std::runtime_error, and the caller gets the finished table as const.
 */
#include "platform/backend/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// dlerror() clears the message as it returns it, so ask once per failure: a second call would give
// the fallback text.
std::string loaderError() {
    const char* reason = dlerror();
    return reason != nullptr ? reason : "unknown reason";
}

}  // namespace

std::shared_ptr<const CurlLibrary> CurlLibrary::load(const std::string& file) {
    // Kept mapped after the last close: libcurl's TLS library registers exit handlers of its own.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        throw std::runtime_error("cannot load " + file + ": " + loaderError());
    }
    // From here the object owns the handle, so a throw from a later step closes it through the
    // destructor.
    std::shared_ptr<CurlLibrary> library(new CurlLibrary(handle, file));
    library->resolve(library->easyInit, "curl_easy_init");
    library->resolve(library->easyCleanup, "curl_easy_cleanup");
    library->resolve(library->easyReset, "curl_easy_reset");
    library->resolve(library->easySetopt, "curl_easy_setopt");
    library->resolve(library->easyGetinfo, "curl_easy_getinfo");
    library->resolve(library->easyStrerror, "curl_easy_strerror");
    library->resolve(library->multiInit, "curl_multi_init");
    library->resolve(library->multiCleanup, "curl_multi_cleanup");
    library->resolve(library->multiAddHandle, "curl_multi_add_handle");
    library->resolve(library->multiRemoveHandle, "curl_multi_remove_handle");
    library->resolve(library->multiPerform, "curl_multi_perform");
    library->resolve(library->multiInfoRead, "curl_multi_info_read");
    library->resolve(library->multiPoll, "curl_multi_poll");
    library->resolve(library->multiWakeup, "curl_multi_wakeup");
    library->resolve(library->slistAppend, "curl_slist_append");
    library->resolve(library->slistFreeAll, "curl_slist_free_all");
    library->resolve(library->url, "curl_url");
    library->resolve(library->urlCleanup, "curl_url_cleanup");
    library->resolve(library->urlSet, "curl_url_set");
    library->resolve(library->urlGet, "curl_url_get");
    library->resolve(library->freeMemory, "curl_free");
    decltype(&::curl_global_init) globalInit = nullptr;
    library->resolve(globalInit, "curl_global_init");
    // Counted by libcurl: every load initialises it once more.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("cannot initialise " + file);
    }
    return library;
}

CurlLibrary::CurlLibrary(void* handle, std::string file) : handle_(handle), file_(std::move(file)) {}

CurlLibrary::~CurlLibrary() {
    dlclose(handle_);
}

template <typename Function>
void CurlLibrary::resolve(Function& slot, const char* name) {
    // Clears any older error, so that a message read after a failed lookup belongs to this one.
    dlerror();
    void* symbol = dlsym(handle_, name);
    if (symbol == nullptr) {
        throw std::runtime_error(file_ + " has no " + name + ": " + loaderError());
    }
    // The slot's declared type decides the cast and nothing checks it against the symbol, so
    // load() must pair each slot with the right name.
    slot = reinterpret_cast<Function>(symbol);
}

}  // namespace platform
