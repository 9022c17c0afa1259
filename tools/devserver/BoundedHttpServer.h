#pragma once
// An HTTP server that one client cannot take over: its pool of threads grows while every one is busy
// (up to one for each open connection), so slow clients hold no worker that others wait for; a
// request's head must arrive within a time limit and a size; and a POST body is read through a cap
// on its decoded size, however it is sent (with a length, in chunks, gzipped). A request past a
// limit is refused and its connection closed, since the rest of it is still unread.
#include <httplib.h>

#include <string>

#include "tools/devserver/HttpLimits.h"

namespace Zentro::Glimmark::DevServer {

class BoundedHttpServer final : private httplib::Server {
public:
    using Handler = httplib::Server::Handler;

    explicit BoundedHttpServer(HttpLimits limits);
    ~BoundedHttpServer() override;

    // The handler gets the decoded body in `req.body`. Routes are added before Bind: a POST that
    // none of them takes is then answered 404, its body read through the same cap.
    void Post(const std::string& pattern, Handler handler);
    using httplib::Server::Get;

    // On `host`; the port bound, -1 when none could be.
    int Bind(const std::string& host, int port = 0);
    using httplib::Server::is_running;
    using httplib::Server::listen_after_bind;
    using httplib::Server::set_keep_alive_timeout;
    using httplib::Server::stop;

private:
    class Connection;
    void ServePost(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader,
                   const Handler& handler);
    static void Refuse(httplib::Response& res, int status, const std::string& why);
    bool process_and_close_socket(socket_t sock) override;

    HttpLimits limits_;
};

}  // namespace Zentro::Glimmark::DevServer
