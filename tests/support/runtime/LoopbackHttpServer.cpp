#include "support/runtime/LoopbackHttpServer.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include <httplib.h>

#include "base/Format.h"

namespace Testing {

class LoopbackHttpServer::Implementation {
public:
    Implementation() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Write(ReplyTo(request), response);
        };
        _http.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
        _http.set_keep_alive_max_count(1);  // An idle connection would delay the end of the test.
        _http.set_read_timeout(60);         // On a busy machine a client may stall between its headers and its body.
        Port = _http.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }

    ~Implementation() {
        _http.stop();
        _thread.join();
    }

    int Port = 0;
    std::mutex Mutex;
    std::condition_variable Released;
    bool IsReleased = false;
    std::deque<HttpReply> Queued;
    std::function<HttpReply(const ReceivedRequest&)> Handler = [](const ReceivedRequest&) { return HttpReply(); };
    std::vector<ReceivedRequest> Requests;

private:
    HttpReply ReplyTo(const httplib::Request& request) {
        ReceivedRequest received{.Method = request.method, .Target = request.target, .Body = request.body};
        received.Headers.SetAll(request.headers);

        std::unique_lock lock(Mutex);
        Requests.push_back(received);
        auto handler = Handler;
        if (!Queued.empty()) {
            handler = [next = Queued.front()](const ReceivedRequest&) { return next; };
            Queued.pop_front();
        }
        lock.unlock();
        const HttpReply reply = handler(received);
        lock.lock();
        Released.wait(lock, [&] { return IsReleased || !reply.Held; });
        return reply;
    }

    static void Write(const HttpReply& reply, httplib::Response& response) {
        response.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) response.set_header(name, value);
        if (!reply.Dropped) return response.set_content(reply.Body, "application/json");
        response.set_content_provider(1, "application/octet-stream",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    }

    httplib::Server _http;
    std::thread _thread;
};

LoopbackHttpServer::LoopbackHttpServer() : _server(std::make_unique<Implementation>()) {}

LoopbackHttpServer::~LoopbackHttpServer() {
    ReleaseHeld();
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return Base::Format("http://127.0.0.1:{0}/{1}", Port(), path);
}

int LoopbackHttpServer::Port() const {
    return _server->Port;
}

void LoopbackHttpServer::Enqueue(HttpReply reply) {
    std::lock_guard lock(_server->Mutex);
    _server->Queued.push_back(std::move(reply));
}

void LoopbackHttpServer::Always(HttpReply reply) {
    Handle([reply = std::move(reply)](const ReceivedRequest&) { return reply; });
}

void LoopbackHttpServer::Handle(std::function<HttpReply(const ReceivedRequest&)> handler) {
    std::lock_guard lock(_server->Mutex);
    _server->Handler = std::move(handler);
}

void LoopbackHttpServer::ReleaseHeld() {
    std::lock_guard lock(_server->Mutex);
    _server->IsReleased = true;
    _server->Released.notify_all();
}

std::vector<ReceivedRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(_server->Mutex);
    return _server->Requests;
}

ReceivedRequest LoopbackHttpServer::LastRequest() const {
    const auto requests = Requests();
    return requests.at(requests.size() - 1);
}

}  // namespace Testing
