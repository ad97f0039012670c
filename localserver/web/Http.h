#pragma once

#include <map>
#include <string>

namespace LocalServer {

/// Named texts of a request; a name that is missing reads as empty.
struct Fields : std::map<std::string, std::string> {
    std::string Get(const std::string& name) const { return contains(name) ? at(name) : std::string(); }
};

struct HttpRequest {
    std::string Method;
    std::string Path;
    Fields Query;
    Fields Headers;    // Names in lower case.
    std::string Body;  // Inflated if it came compressed; empty for a multipart form.
    Fields FormParts;
};

struct HttpResponse {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    Fields Headers;
};

}  // namespace LocalServer
