/*
 * Starts an extra server process on a loopback port the kernel picks, and holds the constructor
 * until the health path answers 200. The port goes into the address, the log name and the script's
 * arguments, so instances on different ports of one stack keep separate logs.
 */
#include "tests/platform/backend/ParseInstance.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace testing_backend {

namespace {

int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets bind take an unused one; getsockname then writes the chosen
    // number into the same struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no free port on 127.0.0.1");
    }
    close(socket);
    return ntohs(address.sin_port);
}

}  // namespace

ParseInstance::ParseInstance(const ParseStack& stack, const std::vector<std::string>& settings) {
    const int port = freePort();
    url_ = "http://127.0.0.1:" + std::to_string(port) + "/parse";
    const std::string log = stack.folder() + "/instance-" + std::to_string(port) + ".log";
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{RALVORIA_BACKEND_SCRIPT, "instance", "--port", std::to_string(port), "--dir",
                                 stack.folder()},
        settings, log);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        // Looked at before each try, so a process that dies early is reported at once with its
        // log, not after the full wait.
        if (!server_->running()) {
            throw std::runtime_error("the extra Parse Server instance exited, see " + log);
        }
        try {
            // The empty body makes this a GET, and url_ turns it from the stack's own server to
            // this instance. Any status but 200 means another try.
            if (stack.send("health", "", "", url_).first == 200) {
                return;
            }
        } catch (const std::runtime_error&) {
            // not listening yet
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw std::runtime_error("the extra Parse Server instance did not answer within 30 s, see " + log);
}

ParseInstance::~ParseInstance() = default;

}  // namespace testing_backend
