/*
 * Listens on a loopback port and treats each accepted connection according to the mode in force at
 * that moment: passed on to the upstream server, cut, left silent or answered with fixed bytes.
 * One thread accepts, takes the mode and starts a handler thread per connection, so a later mode
 * change leaves running handlers with the mode they got. The mode and the fixed reply are shared
 * under the mutex, while the listener, the stop flag and the generation are atomics that the loops
 * check between short polls. Shutdown has to stop the acceptor before the handlers are joined.
 */
#include "tests/platform/backend/FaultProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace testing_backend {

namespace {

// The longest single wait in a poll, and so roughly how long a loop takes to notice a stop or a
// new generation.
constexpr int kPollMilliseconds = 20;

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Returns a connected descriptor that the caller must close, or -1. The host must be a numeric
// IPv4 address, as inet_pton resolves no names.
int connectTo(const std::string& host, int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(port);
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error; a SIGPIPE would by default end the whole test process.
        ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// Waits for input on `fd` while the proxy runs; false when it stops first.
bool readable(int fd, const std::atomic<bool>& stopping) {
    pollfd entry{fd, POLLIN, 0};
    while (!stopping) {
        // A hang-up or an error also counts as ready, so true means that recv or accept has
        // something to report, not that bytes are there.
        if (::poll(&entry, 1, kPollMilliseconds) > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

FaultProxy::FaultProxy(std::string upstreamHost, int upstreamPort)
    : upstreamHost_(std::move(upstreamHost)), upstreamPort_(upstreamPort) {
    // Listening comes before the thread starts: the port is known once the constructor returns,
    // and a failure throws while there is no thread to join.
    listen();
    acceptor_ = std::thread([this] { acceptLoop(); });
}

FaultProxy::~FaultProxy() {
    stopping_ = true;
    // The acceptor is the one thread that adds to handlers_, so it must end before the loop below
    // walks the vector.
    acceptor_.join();
    closeListener();
    for (std::thread& handler : handlers_) {
        handler.join();
    }
}

void FaultProxy::listen() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // port_ is 0 the first time, which lets the system pick a free port. Later calls bind the port
    // read back below, so addresses handed out by url() stay good after a Down.
    sockaddr_in address = loopback(port_);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        throw std::runtime_error("the fault proxy cannot listen on 127.0.0.1:" + std::to_string(port_));
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Published last, so the accept loop sees the descriptor only when it is already listening.
    listener_ = fd;
}

void FaultProxy::closeListener() {
    // The exchange hands the descriptor to one caller, so a second call, such as the destructor's
    // after a Down, finds -1 and closes nothing.
    int fd = listener_.exchange(-1);
    if (fd >= 0) {
        ::close(fd);
    }
}

// Holds the mutex across listen() and closeListener(), which therefore must not lock it
// themselves. A new socket is opened only when Down had closed the old one.
void FaultProxy::setMode(Mode mode, int connections) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
    modeConnections_ = connections;
    if (mode == Mode::Down) {
        ++generation_;
        closeListener();
    } else if (listener_ < 0) {
        listen();
    }
}

void FaultProxy::setFixedReply(std::string bytes) {
    std::lock_guard lock(mutex_);
    fixedReply_ = std::move(bytes);
}

std::string FaultProxy::url(const std::string& mountPath) const {
    return "http://127.0.0.1:" + std::to_string(port_) + mountPath;
}

FaultProxy::Mode FaultProxy::takeMode() {
    std::lock_guard lock(mutex_);
    Mode mode = mode_;
    // After setMode(DropReply, 2) the first call leaves 1, the second reaches 0 and restores
    // Forward, yet both return DropReply; the third returns Forward. The other modes are not
    // counted and stay until the next setMode.
    if ((mode_ == Mode::DropReply || mode_ == Mode::FixedReply) && --modeConnections_ <= 0) {
        mode_ = Mode::Forward;
    }
    return mode;
}

void FaultProxy::acceptLoop() {
    while (!stopping_) {
        int listener = listener_;
        // While the proxy is down the listener is -1, and the sleep keeps this loop from spinning
        // until listen() sets a new one.
        if (listener < 0 || !readable(listener, stopping_)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
            continue;
        }
        int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        ++connections_;
        Mode mode = takeMode();
        // The generation is read here and not in the handler, so a Down that arrives before the
        // handler runs still ends this connection.
        handlers_.emplace_back([this, client, mode, generation = generation_.load()] {
            serve(client, mode, generation);
            ::close(client);
        });
    }
}

// Returns when the connection is finished; the calling thread closes the client, so no branch here
// does.
void FaultProxy::serve(int client, Mode mode, int generation) {
    char buffer[4096];
    switch (mode) {
        case Mode::Forward:
        case Mode::DropReply:
            forward(client, mode == Mode::DropReply, generation);
            return;
        case Mode::FixedReply: {
            // The reply goes out after the first bytes arrive, without parsing them. A client that
            // closes without sending gets none.
            if (readable(client, stopping_) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
                std::string reply;
                {
                    // Copied under the lock, so that a slow send does not hold up setMode or the
                    // acceptor.
                    std::lock_guard lock(mutex_);
                    reply = fixedReply_;
                }
                sendAll(client, reply.data(), reply.size());
            }
            return;
        }
        case Mode::Hang:
        // A connection accepted just as the listener closes can still take Down; it is then read
        // and left unanswered like Hang.
        case Mode::Down:
            while (readable(client, stopping_) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
            }
            return;
    }
}

// Copies bytes both ways until one side closes. Dropping the reply: as soon as the server starts
// answering (so it has handled the request), both connections close and the client gets nothing.
void FaultProxy::forward(int client, bool dropReply, int generation) {
    int upstream = connectTo(upstreamHost_, upstreamPort_);
    if (upstream < 0) {
        return;
    }
    char buffer[16384];
    pollfd ends[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
    bool open = true;
    // The poll below times out regularly, so this condition is checked even when neither side
    // sends.
    while (open && !stopping_ && generation == generation_) {
        if (::poll(ends, 2, kPollMilliseconds) <= 0) {
            continue;
        }
        for (int side = 0; side < 2 && open; ++side) {
            if ((ends[side].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            ssize_t got = ::recv(ends[side].fd, buffer, sizeof buffer, 0);
            // Side 1 is the upstream server: with dropReply its first bytes end the loop instead
            // of being passed on.
            if (got <= 0 || (side == 1 && dropReply)) {
                open = false;
            } else {
                open = sendAll(ends[1 - side].fd, buffer, static_cast<std::size_t>(got));
            }
        }
    }
    ::close(upstream);
}

}  // namespace testing_backend
