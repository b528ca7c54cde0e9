#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace platform {

// libcurl, loaded at run time by the HTTP client only: a run that plays offline never maps it, nor
// the TLS, Kerberos, LDAP and SSH libraries it brings, and starts that much sooner. Holds the few
// functions the client calls, resolved once; the library stays mapped for the rest of the process.
class CurlLibrary {
  public:
    static constexpr const char* kSystemFile = "libcurl.so.4";

    // Throws std::runtime_error, naming the file and what failed, when the library cannot be
    // loaded, lacks one of the functions, or cannot be initialised.
    static std::shared_ptr<const CurlLibrary> load(const std::string& file = kSystemFile);

    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_reset) easyReset = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) urlCleanup = nullptr;
    decltype(&::curl_url_set) urlSet = nullptr;
    decltype(&::curl_url_get) urlGet = nullptr;
    decltype(&::curl_free) freeMemory = nullptr;

  private:
    CurlLibrary(void* handle, std::string file);
    template <typename Function>
    void resolve(Function& slot, const char* name);

    void* handle_;
    std::string file_;
};

}  // namespace platform
