#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_backend {

// A stand-in for the network between the client and the server, on 127.0.0.1: it passes the
// traffic on to the real server, or plays one of the faults a real network or server shows.
class FaultProxy {
  public:
    enum class Mode {
        Forward,     // both ways, untouched
        DropReply,   // the request reaches the server, the answer is lost (the connection closes)
        Hang,        // accepts and never answers
        Down,        // nothing listens: connections are refused
        FixedReply,  // answers every request with the given bytes, then closes
    };

    FaultProxy(std::string upstreamHost, int upstreamPort);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    // The next connections get this mode; DropReply and FixedReply last for `connections`
    // connections, then Forward again.
    void setMode(Mode mode, int connections = 1);
    void setFixedReply(std::string bytes);
    std::string url(const std::string& mountPath) const;
    int connectionsSeen() const { return connections_; }

  private:
    void listen();
    void closeListener();
    void acceptLoop();
    void serve(int client, Mode mode, int generation);
    void forward(int client, bool dropReply, int generation);
    Mode takeMode();

    std::string upstreamHost_;
    int upstreamPort_;
    int port_ = 0;
    std::atomic<int> listener_{-1};
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    // Goes up when the proxy goes down, which ends the connections it was carrying.
    std::atomic<int> generation_{0};
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Forward;
    int modeConnections_ = 0;
    std::string fixedReply_;
    std::thread acceptor_;
    std::vector<std::thread> handlers_;
};

}  // namespace testing_backend
