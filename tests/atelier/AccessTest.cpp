// Nobody but the page of this run gets in: the key, the Host, the Origin, the
// answers' headers.
#include <gtest/gtest.h>

#include "tests/atelier/RunningServer.h"

namespace kalmor::test {
namespace {

TEST(AtelierAccess, TheKeyInTheAddressBecomesACookieAndLeavesTheAddress) {
    RunningServer server;
    const auto answer = server.get("/?cle=" + server.key(), {});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 303);
    EXPECT_EQ(answer->get_header_value("Location"), "/");
    EXPECT_EQ(answer->get_header_value("Set-Cookie"),
              "kalmor_cle_" + std::to_string(server.port()) + "=" + server.key() + "; Path=/; HttpOnly; SameSite=Strict");
    const auto page = server.get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("<script type=\"module\" src=\"/js/main.js\">"), std::string::npos);
}

TEST(AtelierAccess, WithoutTheKeyEverythingIsRefused) {
    RunningServer server;
    std::string wrongKey = server.key();
    wrongKey.back() = wrongKey.back() == '0' ? '1' : '0';
    const std::string cookie = "kalmor_cle_" + std::to_string(server.port()) + "=";
    const struct {
        std::string path;
        httplib::Headers headers;
    } cases[] = {
        {"/", {}},
        {"/?cle=" + wrongKey, {}},
        {"/?cle=", {}},
        {"/api/designs", {}},
        {"/js/main.js", {}},
        {"/api/designs", {{"Cookie", cookie + wrongKey}}},
        {"/api/designs", {{"Cookie", cookie + server.key().substr(0, 63)}}},
        // The cookie of another port's server is not this one's.
        {"/api/designs", {{"Cookie", "kalmor_cle_1=" + server.key()}}},
    };
    for (const auto& c : cases) {
        const auto answer = server.get(c.path, c.headers);
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, 403) << c.path;
        EXPECT_NE(answer->body.find("Accès refusé"), std::string::npos) << answer->body;
        EXPECT_EQ(answer->body.find("Essai"), std::string::npos);
    }
    const auto answer = server.post("/api/compute", "{}", {{"Origin", server.origin()}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 403);
}

TEST(AtelierAccess, OnlyTheServersOwnHostNamesAreAnswered) {
    RunningServer server;
    const std::string port = std::to_string(server.port());
    const struct {
        std::string host;
        int status;
    } cases[] = {
        {"127.0.0.1:" + port, 200}, {"localhost:" + port, 200}, {"evil.example:" + port, 403},
        {"127.0.0.1", 403},         {"127.0.0.1:1" + port, 403}, {"localhost.evil.example:" + port, 403},
        {"LOCALHOST:" + port, 403},
    };
    for (const auto& c : cases) {
        httplib::Headers headers = server.pageHeaders();
        headers.emplace("Host", c.host);
        const auto answer = server.get("/api/designs", headers);
        ASSERT_TRUE(answer) << c.host;
        EXPECT_EQ(answer->status, c.status) << c.host;
    }
}

TEST(AtelierAccess, ChangesFromAnotherPageAreRefused) {
    RunningServer server;
    const std::string port = std::to_string(server.port());
    const nlohmann::json body = {{"design", nlohmann::json::object()}};
    const struct {
        std::string origin;
        int status;
    } cases[] = {
        {"http://evil.example", 403},        {"http://127.0.0.1:" + port + ".evil.example", 403},
        {"https://127.0.0.1:" + port, 403},  {"null", 403},
        {"http://localhost:" + port, 422},   {"http://127.0.0.1:" + port, 422},
    };
    for (const auto& c : cases) {
        httplib::Headers headers = {{"Cookie", "kalmor_cle_" + port + "=" + server.key()}, {"Origin", c.origin}};
        const auto answer = server.post("/api/compute", body.dump(), headers);
        ASSERT_TRUE(answer) << c.origin;
        EXPECT_EQ(answer->status, c.status) << c.origin << " " << answer->body;
    }
    // A form of another site cannot send JSON without asking first, which nothing answers.
    const auto form = server.post("/api/save", "name=ESSAI.KLR", server.pageHeaders(), "application/x-www-form-urlencoded");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 415);
}

TEST(AtelierAccess, EveryAnswerForbidsOtherSourcesAndSniffingAndNoneAllowsOtherOrigins) {
    RunningServer server;
    httplib::Headers foreign = server.pageHeaders();
    foreign.erase("Origin");
    foreign.emplace("Origin", "http://evil.example");
    for (const std::string path : {"/", "/js/main.js", "/style.css", "/api/designs", "/nothing", "/api/design?name=x"}) {
        for (const auto& headers : {server.pageHeaders(), foreign, httplib::Headers{}}) {
            const auto answer = server.get(path, headers);
            ASSERT_TRUE(answer) << path;
            const std::string policy = answer->get_header_value("Content-Security-Policy");
            EXPECT_NE(policy.find("default-src 'none'"), std::string::npos) << path;
            EXPECT_NE(policy.find("script-src 'self'"), std::string::npos) << path;
            EXPECT_EQ(policy.find("unsafe-inline"), std::string::npos);
            EXPECT_EQ(policy.find("http"), std::string::npos);
            EXPECT_EQ(answer->get_header_value("X-Content-Type-Options"), "nosniff") << path;
            EXPECT_FALSE(answer->has_header("Access-Control-Allow-Origin")) << path;
        }
    }
    const auto script = server.get("/js/main.js");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
}

TEST(AtelierAccess, ThePageHasNoInlineScriptAndNamesNoOtherServer) {
    RunningServer server;
    const auto page = server.get("/");
    ASSERT_TRUE(page);
    for (const char* inline_ : {"<script>", "onclick=", "onload=", "style=", "javascript:"})
        EXPECT_EQ(page->body.find(inline_), std::string::npos) << inline_;
    for (const std::string path : {"/", "/js/main.js", "/js/api.js", "/style.css"}) {
        const auto answer = server.get(path);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body.find("https://"), std::string::npos) << path;
        EXPECT_EQ(answer->body.find("//cdn"), std::string::npos) << path;
    }
}

}  // namespace
}  // namespace kalmor::test
