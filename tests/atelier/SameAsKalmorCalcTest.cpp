// The API's taper, stations, bent rod, measures and comparison are kalmor-calc's
// own JSON for the same design: the same keys in the same order, the same
// numbers written the same way.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/atelier/RunningServer.h"

namespace kalmor::test {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// What kalmor-calc writes on standard output, run in the server's folder.
std::string kalmorCalc(const RunningServer& server, const std::string& arguments) {
    const std::string command = "cd '" + server.folder().string() + "' && '" KALMOR_CALC_BINARY "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return out;
}

ordered_json calcJson(const RunningServer& server, const std::string& arguments) {
    return ordered_json::parse(kalmorCalc(server, arguments + " --format json"));
}

// The server's answer read as written: its members in their order.
ordered_json answerOf(RunningServer& server, const std::string& path, const json& body) {
    const auto answer = server.post(path, body);
    EXPECT_TRUE(answer && answer->status == 200) << path << (answer ? answer->body : std::string());
    return answer ? ordered_json::parse(answer->body) : ordered_json();
}

// Equal key for key, in order, and number for number as written.
void expectSame(const ordered_json& page, const ordered_json& calc, const std::string& what) {
    ASSERT_FALSE(calc.is_null()) << what;
    EXPECT_EQ(page.dump(2), calc.dump(2)) << what;
}

json designOf(RunningServer& server, const std::string& name) {
    return server.json(server.get("/api/design?name=" + name))["design"];
}

TEST(AtelierSameAsKalmorCalc, EveryObjectOfAComputedDesignIsKalmorCalcs) {
    RunningServer server;
    // A heavy solid rod, a hollow five-weight and a solid four-weight.
    for (const std::string name : {"ESSAI.KLR", "EVIDEE.KLR", "SEPT4.KLR"}) {
        const ordered_json answer = answerOf(server, "/api/compute", {{"design", designOf(server, name)}});
        expectSame(answer["taper"], calcJson(server, "taper " + name), name + ": taper");
        expectSame(answer["stationsIn"], calcJson(server, "taper " + name + " --step 5in")["stations"],
                   name + ": stations every 5 in");
        expectSame(answer["bent"], calcJson(server, "deflect " + name + " --third"), name + ": bent rod");
        ordered_json measures = calcJson(server, "measure " + name)[0];
        measures.erase("file");
        expectSame(answer["measures"], measures, name + ": measures");
    }
}

TEST(AtelierSameAsKalmorCalc, ADesignEditedInThePageIsKalmorCalcsOnceSaved) {
    RunningServer server;
    json design = designOf(server, "ESSAI.KLR");
    design = server.json(server.post("/api/edit", json{{"design", design},
                                                        {"edit", {{"field", "stressPoint"}, {"value", "900"}, {"position", "60"}}}}))["design"];
    design = server.json(server.post("/api/edit", json{{"design", design},
                                                        {"edit", {{"field", "minWall"}, {"answer", ".9"}}}}))["design"];
    server.json(server.post("/api/save-as", json{{"name", "EDITEE"}, {"design", design}}));
    const ordered_json live = answerOf(server, "/api/compute", {{"design", design}, {"live", true}});
    expectSame(live["taper"], calcJson(server, "taper EDITEE.klr"), "taper");
    expectSame(live["bent"], calcJson(server, "deflect EDITEE.klr --third"), "bent rod");
    EXPECT_FALSE(live.contains("measures"));
}

TEST(AtelierSameAsKalmorCalc, TheComparisonIsKalmorCalcCompares) {
    RunningServer server;
    const ordered_json answer = answerOf(
        server, "/api/compare", {{"design", designOf(server, "ESSAI.KLR")}, {"name", "ESSAI.KLR"}, {"other", "EVIDEE.KLR"}});
    expectSame(answer["comparison"], calcJson(server, "compare ESSAI.KLR EVIDEE.KLR"), "every 5 cm");
    expectSame(answer["comparisonIn"], calcJson(server, "compare ESSAI.KLR EVIDEE.KLR --step 5in"), "every 5 in");
    expectSame(answer["taper"], calcJson(server, "taper EVIDEE.KLR"), "the other's taper");
    expectSame(answer["bent"], calcJson(server, "deflect EVIDEE.KLR --third"), "the other's bent rod");
}

}  // namespace
}  // namespace kalmor::test
