#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace testing_backend {

// The Parse Server that the test fixture started on this machine (scripts/backend.sh start), read
// from the files the script leaves in its folder. The master key is only used to look at what the
// server stored; the client under test never sees it.
class ParseStack {
  public:
    using Answer = std::pair<long, nlohmann::json>;

    // Throws std::runtime_error naming the reason when the fixture's stack is not there.
    static ParseStack fromFixture();

    const std::string& url() const { return url_; }
    const std::string& gameKey() const { return gameKey_; }
    const std::string& folder() const { return folder_; }
    static const char* gameId() { return "com_norvendi_ralvoria"; }
    // A value of the stack's ports.env (PG_PORT, REDIS_PORT, PARSE_PORT) or secrets.env.
    int port(const std::string& name) const;
    std::string secret(const std::string& name) const;
    // Percent-encoded, for a query value.
    static std::string escape(const std::string& text);
    // Runs scripts/backend.sh with the words and this stack's folder; throws with its output when
    // it fails.
    void script(const std::string& words) const;

    // The rows of a class that match `where`, read with the master key; `path` is "classes/Name"
    // or "installations".
    nlohmann::json find(const std::string& path, const nlohmann::json& where) const;
    // Deletes those rows with the master key.
    void remove(const std::string& path, const nlohmann::json& where) const;
    // A POST with the game key, as any client could send it: {status, answer}. `from` is a loopback
    // address to send from (127.x.y.z), as a client behind a proxy would, with its forwarding header.
    Answer post(const std::string& path, const nlohmann::json& body, const std::string& from = {}) const;
    // Any request with the game key, the body sent as it stands (a POST when not empty), to `url`
    // or, when empty, to this stack's server: `target` is the path after the mount, with its query.
    Answer send(const std::string& target, const std::string& body, const std::string& from = {},
                const std::string& url = {}) const;

  private:
    std::string folder_;
    std::string url_;
    std::string gameKey_;
    std::string masterKey_;
};

}  // namespace testing_backend
