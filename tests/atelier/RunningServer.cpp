#include "tests/atelier/RunningServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace kalmor::test {
namespace {

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kalmor-atelier-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    for (const char* name : {"ESSAI.KLR", "EVIDEE.KLR", "SEPT4.KLR"})
        std::filesystem::copy_file(std::filesystem::path(KALMOR_FIXTURES) / name, std::filesystem::path(pattern) / name);
    return pattern;
}

std::string startedServerKey() { return atelier::AccessKey::generate().text(); }

}  // namespace

RunningServer::RunningServer()
    : folder_(freshFolder()), key_(startedServerKey()), server_(folder_.string(), atelier::AccessKey(key_)) {
    // Bound, the socket takes connections at once; the thread then answers them.
    if (!server_.bind("127.0.0.1", 0)) throw std::runtime_error("no free port");
    thread_ = std::thread([this] { server_.run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_.port());
}

RunningServer::~RunningServer() {
    server_.stop();
    thread_.join();
    std::filesystem::remove_all(folder_);
}

httplib::Headers RunningServer::pageHeaders() const {
    return {{"Cookie", "kalmor_cle_" + std::to_string(port()) + "=" + key_}, {"Origin", origin()}};
}

httplib::Result RunningServer::get(const std::string& path, httplib::Headers headers) {
    return client_->Get(path, headers);
}

httplib::Result RunningServer::post(const std::string& path, const std::string& body, httplib::Headers headers,
                                    const std::string& type) {
    return client_->Post(path, headers, body, type);
}

nlohmann::json RunningServer::json(const httplib::Result& result, int status) const {
    if (!result) {
        ADD_FAILURE() << "no answer";
        return {};
    }
    EXPECT_EQ(result->status, status) << result->body;
    return nlohmann::json::parse(result->body, nullptr, false);
}

void RunningServer::writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
}

std::string RunningServer::readFile(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kalmor::test
