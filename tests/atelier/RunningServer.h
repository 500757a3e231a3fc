#pragma once
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "atelier/Server.h"

namespace kalmor::test {

// The atelier's real server on a free loopback port over a fresh temporary
// folder holding the fixtures' designs, and a client that talks to it as the
// page does (its key's cookie, its Host, its Origin) unless told otherwise.
class RunningServer {
public:
    RunningServer();
    ~RunningServer();

    std::filesystem::path folder() const { return folder_; }
    int port() const { return server_.port(); }
    const std::string& key() const { return key_; }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port()); }
    httplib::Headers pageHeaders() const;

    httplib::Result get(const std::string& path, httplib::Headers headers);
    httplib::Result get(const std::string& path) { return get(path, pageHeaders()); }
    httplib::Result post(const std::string& path, const std::string& body, httplib::Headers headers,
                         const std::string& type = "application/json");
    httplib::Result post(const std::string& path, const nlohmann::json& body) {
        return post(path, body.dump(), pageHeaders());
    }

    // The answer's JSON; fails the test when the status is not the one expected.
    nlohmann::json json(const httplib::Result& result, int status = 200) const;

    void writeFile(const std::string& name, const std::string& bytes) const;
    std::string readFile(const std::string& name) const;

private:
    std::filesystem::path folder_;
    std::string key_;
    atelier::Server server_;
    std::thread thread_;
    std::unique_ptr<httplib::Client> client_;
};

}  // namespace kalmor::test
