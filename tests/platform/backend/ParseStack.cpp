/*
 * Reads the address and keys of a running test backend from the files in its folder, and talks to
 * it over HTTP with libcurl. All requests go through exchange, which makes a new curl handle each
 * time, so no connection or option carries over between calls. find and remove send the master
 * key, while post and send use the game key. HTTP error statuses come back to the callers of post
 * and send as ordinary answers; find and remove turn anything but 200 into an exception.
 */
#include "tests/platform/backend/ParseStack.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace testing_backend {

namespace {

// KEY=VALUE lines of a file the backend script wrote.
std::map<std::string, std::string> readSettings(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::map<std::string, std::string> settings;
    for (std::string line; std::getline(file, line);) {
        auto equals = line.find('=');
        if (equals != std::string::npos) {
            settings[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return settings;
}

std::string setting(const std::map<std::string, std::string>& settings, const std::string& name,
                    const std::string& file) {
    auto found = settings.find(name);
    // A key with nothing after the equals sign is refused like a missing one, so callers never get
    // an empty setting.
    if (found == settings.end() || found->second.empty()) {
        throw std::runtime_error(file + " has no " + name);
    }
    return found->second;
}

// libcurl may call this several times for one answer, so the pieces are appended. The data has no
// terminating zero, hence the explicit length, and returning any other count would make libcurl
// abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

std::string escaped(CURL* curl, const std::string& text) {
    // Length 0 tells libcurl to measure the text itself. The result is libcurl's own allocation
    // and has to go back through curl_free.
    std::unique_ptr<char, decltype(&curl_free)> value(curl_easy_escape(curl, text.c_str(), 0), &curl_free);
    return value.get();
}

// One exchange; throws when no answer came.
ParseStack::Answer exchange(const std::string& url, const std::vector<std::string>& headerLines,
                            const std::string* postBody, const char* method = nullptr,
                            const std::string& from = {}) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    curl_slist* headers = nullptr;
    for (const std::string& line : headerLines) {
        headers = curl_slist_append(headers, line.c_str());
    }
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    // Setting the post fields also turns the request into a POST; without a body it stays a GET.
    // libcurl does not copy these bytes, so postBody must live until the transfer is over.
    if (postBody != nullptr) {
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, postBody->data());
    }
    if (!from.empty()) {
        // The "host!" prefix makes libcurl take the value as a host name or address, not as the
        // name of a network interface.
        curl_easy_setopt(curl.get(), CURLOPT_INTERFACE, ("host!" + from).c_str());
    }
    if (method != nullptr) {
        // This replaces only the method word of the request, which is how remove sends a DELETE
        // without a body.
        curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, method);
    }
    CURLcode result = curl_easy_perform(curl.get());
    // The list must outlast the transfer that uses it, and is freed before the check below so that
    // the throw does not leak it.
    curl_slist_free_all(headers);
    if (result != CURLE_OK) {
        throw std::runtime_error(url + ": " + curl_easy_strerror(result));
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // With exceptions off, a body that is not JSON, such as an HTML error page, becomes a
    // discarded value and the status still reaches the caller.
    return {status, nlohmann::json::parse(body, nullptr, false)};
}

}  // namespace

ParseStack ParseStack::fromFixture() {
    const char* dir = std::getenv("RALVORIA_TEST_BACKEND_DIR");
    if (dir == nullptr || *dir == '\0') {
        throw std::runtime_error(
            "RALVORIA_TEST_BACKEND_DIR is not set: run the test through CTest, whose "
            "fixture starts the backend");
    }
    const std::string folder = dir;
    const std::string clientFile = folder + "/backend.env";
    const std::string secretFile = folder + "/secrets.env";
    ParseStack stack;
    stack.folder_ = folder;
    // Failures of either file are rethrown with the place to look, since the missing file or key
    // is usually a result of the start having failed earlier.
    try {
        auto client = readSettings(clientFile);
        stack.url_ = setting(client, "RALVORIA_BACKEND_URL", clientFile);
        stack.gameKey_ = setting(client, "RALVORIA_GAME_KEY", clientFile);
        stack.masterKey_ = setting(readSettings(secretFile), "PARSE_MASTER_KEY", secretFile);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("the backend fixture did not start (") + error.what() +
                                 "); see the output of the backend_start test and " + folder + "/parse.log");
    }
    return stack;
}

nlohmann::json ParseStack::find(const std::string& path, const nlohmann::json& where) const {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    // The filter is JSON full of quotes and braces, so it is percent-encoded to fit in a query.
    // One call returns at most 1000 rows.
    std::string url = url_ + "/" + path + "?limit=1000&where=" + escaped(curl.get(), where.dump());
    auto [status, answer] = exchange(
        url, {"X-Parse-Application-Id: " + std::string(gameId()), "X-Parse-Master-Key: " + masterKey_},
        nullptr);
    // A discarded answer contains nothing, so a 200 with an unreadable body also ends here.
    if (status != 200 || !answer.contains("results")) {
        throw std::runtime_error("reading " + path + " answered HTTP " + std::to_string(status));
    }
    return answer["results"];
}

void ParseStack::remove(const std::string& path, const nlohmann::json& where) const {
    // The rows are fetched once before the first deletion. A failed deletion throws at once and
    // leaves the remaining rows in place.
    for (const nlohmann::json& row : find(path, where)) {
        const std::string url = url_ + "/" + path + "/" + row["objectId"].get<std::string>();
        auto [status, answer] = exchange(
            url, {"X-Parse-Application-Id: " + std::string(gameId()), "X-Parse-Master-Key: " + masterKey_},
            nullptr, "DELETE");
        if (status != 200) {
            throw std::runtime_error("deleting from " + path + " answered HTTP " + std::to_string(status));
        }
    }
}

ParseStack::Answer ParseStack::post(const std::string& path, const nlohmann::json& body,
                                    const std::string& from) const {
    return send(path, body.dump(), from);
}

ParseStack::Answer ParseStack::send(const std::string& target, const std::string& body,
                                    const std::string& from, const std::string& url) const {
    std::vector<std::string> lines = {"X-Parse-Application-Id: " + std::string(gameId()),
                                      "X-Parse-REST-API-Key: " + gameKey_, "Content-Type: application/json"};
    // The address is used twice: as the forwarding header here, and as the local address exchange
    // binds to.
    if (!from.empty()) {
        lines.push_back("X-Forwarded-For: " + from);
    }
    return exchange((url.empty() ? url_ : url) + "/" + target, lines, body.empty() ? nullptr : &body, nullptr,
                    from);
}

std::string ParseStack::escape(const std::string& text) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    return escaped(curl.get(), text);
}

int ParseStack::port(const std::string& name) const {
    const std::string file = folder_ + "/ports.env";
    return std::stoi(setting(readSettings(file), name, file));
}

std::string ParseStack::secret(const std::string& name) const {
    const std::string file = folder_ + "/secrets.env";
    return setting(readSettings(file), name, file);
}

void ParseStack::script(const std::string& words) const {
    // Error output is folded into standard output, as popen reads only the latter and the
    // exception should carry both.
    const std::string command =
        std::string(RALVORIA_BACKEND_SCRIPT) + " " + words + " --dir '" + folder_ + "' 2>&1";
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
        output += buffer;
    }
    // The exit status comes only from pclose, so the pipe is released first to keep the deleter
    // from closing it again. Reading to the end beforehand keeps the script from blocking on a
    // full pipe.
    if (pclose(pipe.release()) != 0) {
        throw std::runtime_error("backend.sh " + words + " failed: " + output);
    }
}

}  // namespace testing_backend
