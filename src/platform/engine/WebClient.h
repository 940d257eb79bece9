#pragma once

#include <memory>
#include <string>

#include "platform/engine/WebRequest.h"

// Starts web requests. The platform provides one as an engine service
// (Engine::Service<WebClient>()); a run without one has no network.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::unique_ptr<WebRequest> Get(std::string url, WebRequest::Options options) = 0;
};
