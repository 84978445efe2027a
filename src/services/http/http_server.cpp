/*
 * Puts the service host behind HTTP and supplies the client side that talks to it. On the server a
 * POST's path names the service and operation, its Authorization header carries the ticket and its
 * body the JSON arguments; once these are checked, the host is called under a lock and its answer
 * goes back as JSON. The client handler builds the same kind of call, and turns a missing answer
 * into the called service's own timeout or connection error. Bind must succeed before Serve.
 */
#include "services/http/http_server.h"

#include <httplib.h>

#include <mutex>

#include "services/errors.h"
#include "services/http/wire.h"

namespace cardfort {
namespace {

constexpr std::size_t kWorkers = 64;
constexpr std::size_t kCallsPerConnection = 1000;
constexpr time_t kIdleConnectionSeconds = 1;

// The body carries the same error whatever the reason; the HTTP status and the message tell the
// reasons apart.
void Refuse(httplib::Response& res, int status, const std::string& why) {
  Response answer = ErrorResponse(kMalformedRequest, why);
  res.status = status;
  res.set_content(EncodeAnswer(answer), "application/json");
}

std::string TicketOf(const httplib::Request& req) {
  std::string header = req.get_header_value("Authorization");
  const std::string bearer = "Bearer ";
  // The prefix must open the header in exactly this spelling. Otherwise the ticket is empty and
  // the call still goes to the host, as one without a ticket.
  return header.rfind(bearer, 0) == 0 ? header.substr(bearer.size()) : std::string();
}

}  // namespace

// The host is held by reference and must outlive the server.
struct HttpServer::Impl {
  ServiceHost& host;
  HttpServerOptions options;
  std::unique_ptr<httplib::Server> server;
  std::mutex calls;  // the host answers one call at a time
  int port = 0;

  // The path and headers are checked before the reader is used, so a call refused for them never
  // has its body read into memory here.
  void Handle(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
    if (req.path.find("..") != std::string::npos) return Refuse(res, 400, "a path may not hold ..");
    auto call = ParseCallPath(req.path);
    if (!call) return Refuse(res, 404, "no such call");
    // A chunked body does not state its length in advance, so the check of the declared size would
    // have nothing to go by.
    if (req.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos) {
      return Refuse(res, 411, "a body needs a length");
    }
    // A compressed body could grow far beyond its declared length; "identity" means no
    // compression.
    std::string encoding = req.get_header_value("Content-Encoding");
    if (!encoding.empty() && encoding != "identity") return Refuse(res, 415, "compressed bodies are refused");
    if (!req.has_header("Content-Length")) return Refuse(res, 411, "a body needs a length");
    std::size_t declared = 0;
    try {
      // stoull throws for text that does not start with a number and for a number too large to
      // hold; both end in the 400 below.
      declared = std::stoull(req.get_header_value("Content-Length"));
    } catch (const std::exception&) {
      return Refuse(res, 400, "a length is a number");
    }
    if (declared > kMaxRequestBytes) return Refuse(res, 413, "the body is too large");
    std::string body;
    bool tooLarge = false;
    // The limit is applied again to the bytes that really arrive; returning false stops the
    // reading.
    reader([&](const char* data, std::size_t length) {
      if (body.size() + length > kMaxRequestBytes) {
        tooLarge = true;
        return false;
      }
      body.append(data, length);
      return true;
    });
    if (tooLarge) return Refuse(res, 413, "the body is too large");
    Request request;
    request.service = call->first;
    request.operation = call->second;
    request.ticket = TicketOf(req);
    try {
      // An empty body counts as an empty object, so an operation without arguments needs none.
      request.body = body.empty() ? nlohmann::json::object() : nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception&) {
      return Refuse(res, 400, "the body is not JSON");
    }
    if (!request.body.is_object()) return Refuse(res, 400, "the body is not a JSON object");
    Response answer;
    {
      // Only the host's work is locked. Reading, parsing and encoding stay outside, so a slow
      // connection does not hold up the calls of others.
      std::lock_guard lock(calls);
      answer = host.Handle(request);
    }
    // Status 0 marks a service that was not reached and is no HTTP status, so it travels as 503.
    res.status = answer.status == 0 ? 503 : answer.status;
    res.set_content(EncodeAnswer(answer), "application/json");
  }
};

HttpServer::HttpServer(ServiceHost& host, HttpServerOptions options)
    : impl_(new Impl{host, std::move(options)}) {
  // TLS needs both the certificate and the key; otherwise the server speaks plain HTTP.
  if (impl_->options.certificate && impl_->options.key) {
    impl_->server = std::make_unique<httplib::SSLServer>(impl_->options.certificate->c_str(),
                                                         impl_->options.key->c_str());
  } else {
    impl_->server = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *impl_->server;
  server.set_tcp_nodelay(true);
  // A device keeps its connection between calls, which saves a connection and two thread hand-overs a
  // call. Each connection holds a worker while it lasts, so an idle one is closed after a second, and
  // the pool is large enough that idle devices do not hold back busy ones.
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server.set_keep_alive_max_count(kCallsPerConnection);
  server.set_keep_alive_timeout(kIdleConnectionSeconds);
  server.set_payload_max_length(kMaxRequestBytes);
  server.set_read_timeout(10, 0);
  server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    // The reason stays on the server: the client learns only that the call failed.
    Response answer = ErrorResponse(kMalformedRequest, "the call could not be handled");
    res.status = 500;
    res.set_content(EncodeAnswer(answer), "application/json");
  });
  // Taking a ContentReader leaves the body unread until Handle asks for it, which its early
  // refusals rely on.
  server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) { impl_->Handle(req, res, reader); });
  server.Get(R"(/.*)",
             [](const httplib::Request&, httplib::Response& res) { Refuse(res, 405, "calls are POST"); });
}

HttpServer::~HttpServer() { Stop(); }

bool HttpServer::Bind(std::string& error) {
  // An SSLServer is invalid when its certificate or key could not be loaded.
  if (!impl_->server->is_valid()) {
    error = "the certificate or key cannot be used";
    return false;
  }
  // Port 0 lets the system pick a free port, which Port() then reports. A failure leaves the port
  // at 0 or makes it negative, so one check below covers both ways.
  if (impl_->options.port == 0) {
    impl_->port = impl_->server->bind_to_any_port(impl_->options.host);
  } else if (impl_->server->bind_to_port(impl_->options.host, impl_->options.port)) {
    impl_->port = impl_->options.port;
  }
  if (impl_->port <= 0) {
    error = "cannot listen on " + impl_->options.host + ":" + std::to_string(impl_->options.port);
    return false;
  }
  return true;
}

int HttpServer::Port() const { return impl_->port; }
// Blocks its thread until the server is stopped, so Stop has to come from another one.
void HttpServer::Serve() { impl_->server->listen_after_bind(); }
void HttpServer::Stop() {
  if (impl_->server) impl_->server->stop();
}

std::function<Response(const Request&)> MakeHttpHandler(const std::string& address,
                                                        std::optional<std::filesystem::path> caFile) {
  ServerAddress server = ParseServerAddress(address);
  std::string origin =
      (server.tls ? "https://" : "http://") + server.host + ":" + std::to_string(server.port);
  // Shared because std::function must be copyable and the client is not; the connection lives as
  // long as the handler.
  auto client = std::make_shared<httplib::Client>(origin);
  if (server.tls) {
    client->enable_server_certificate_verification(true);
    if (caFile) client->set_ca_cert_path(caFile->c_str());
  }
  client->set_connection_timeout(10, 0);
  client->set_read_timeout(30, 0);
  client->set_keep_alive(true);
  // A kept connection sends a call's headers and body in two writes; without this the body waits for
  // the server's delayed acknowledgement of the headers.
  client->set_tcp_nodelay(true);
  // Runs on the transport's one worker thread, so the client is never shared.
  return [client](const Request& request) {
    httplib::Headers headers;
    if (!request.ticket.empty()) headers.emplace("Authorization", "Bearer " + request.ticket);
    std::string path = std::string(kWirePrefix) + request.service + "/" + request.operation;
    auto result = client->Post(path, headers, request.body.dump(), "application/json");
    if (!result) {
      // After a read error the call may already have been carried out, so it is reported as a
      // timeout; other errors count as no connection.
      return result.error() == httplib::Error::Read ? TimeoutResponse(request.service)
                                                    : NoConnectionResponse(request.service);
    }
    // An oversized answer is passed on as an empty 502, so its text is never decoded.
    if (result->body.size() > kMaxAnswerBytes) return DecodeAnswer(request.service, 502, "");
    return DecodeAnswer(request.service, result->status, result->body);
  };
}

}  // namespace cardfort
