// The API over the designs: opening, the form's answers, the calculations,
// comparison and saving, against the real server.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "core/calc/TaperComputation.h"
#include "core/fileformats/DesignFileFormat.h"
#include "tests/atelier/RunningServer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

using nlohmann::json;

json openedDesign(RunningServer& server, const std::string& name = "ESSAI.KLR") {
    return server.json(server.get("/api/design?name=" + name));
}

json edited(RunningServer& server, const json& design, const json& edit, int status = 200) {
    return server.json(server.post("/api/edit", json{{"design", design}, {"edit", edit}}), status);
}

TEST(AtelierDesigns, OpeningGivesTheDesignAndTheVersionOfItsBytes) {
    RunningServer server;
    const json answer = openedDesign(server);
    EXPECT_EQ(answer["name"], "ESSAI.KLR");
    EXPECT_EQ(answer["version"].get<std::string>().size(), 64u);
    const json& d = answer["design"];
    EXPECT_EQ(d["rodName"], "Essai");
    EXPECT_EQ(d["rodLength"], 210);
    EXPECT_EQ(d["lineWeight"].get<float>(), 0.085f);
    EXPECT_EQ(d["shown"]["lineWeight"], ".085");
    EXPECT_EQ(d["swellMode"], "mini");
    ASSERT_EQ(d["guides"].size(), 3u);
    EXPECT_EQ(d["guides"][1]["position"], 12);
    EXPECT_EQ(d["guides"][1]["weight"].get<float>(), 0.2f);
    ASSERT_EQ(d["stressPoints"].size(), 10u);
    EXPECT_EQ(d["stressPoints"][9]["position"], 210);
    EXPECT_EQ(d["stressPoints"][9]["stress"], 646);
    EXPECT_EQ(d["stressPoints"][9]["ounces"], 147);
}

struct EditCase {
    const char* field;
    const char* answer;
    int status;
    const char* shown;      // the field afterwards, as the form shows it
    const char* refusal;    // a piece of the message
};

TEST(AtelierDesigns, AnswersAreTakenOrRefusedAsTheFormTakesThem) {
    RunningServer server;
    const json design = openedDesign(server)["design"];
    const EditCase cases[] = {
        {"ferrulePosition", "210", 200, "210", ""},
        {"ferrulePosition", "211", 422, "105", "La virole doit être sur la canne (210 cm)."},
        {"caneDensity", "0", 200, "1.15", ""},
        {"caneDensity", "abc", 200, "1.15", ""},
        {"minWall", "0", 200, "0", ""},
        {"varnishWeight", "", 200, ".08", ""},
        {"rodLength", "250.5", 200, "250", ""},
        {"rodLength", "601", 422, "210", "La longueur de la canne va de 0 à 600 cm."},
        {"rodLength", "0", 200, "210", ""},
        {"lineLength", "99999", 422, "900", "Dépassement de capacité"},
        {"lineLength", "1,5", 422, "900", "Recommencer depuis le début"},
        {"swellLength", "211", 422, "10", "Le SWELL doit tenir dans la canne (210 cm)."},
        {"handleLength", "190", 200, "190", ""},
        {"reelSeatLength", "183", 422, "10", "SWELL, poignée et porte moulinet doivent tenir"},
        {"reelSeatLength", "182", 200, "182", ""},
    };
    for (const EditCase& c : cases) {
        const json answer = edited(server, design, {{"field", c.field}, {"answer", c.answer}}, c.status);
        if (c.status == 200) {
            EXPECT_EQ(answer["design"]["shown"][c.field], c.shown) << c.field << " " << c.answer;
        } else {
            EXPECT_NE(answer["error"].get<std::string>().find(c.refusal), std::string::npos) << answer["error"];
        }
    }
    EXPECT_EQ(edited(server, design, {{"field", "swellMode"}, {"answer", "a"}})["design"]["swellMode"], "maxi");
    EXPECT_EQ(edited(server, design, {{"field", "swellMode"}, {"answer", "Maxi"}})["design"]["swellMode"], "mini");
    EXPECT_EQ(edited(server, design, {{"field", "rodName"}, {"answer", "Épée"}})["design"]["rodName"], "Épée");
    edited(server, design, {{"field", "rodName"}, {"answer", std::string(76, 'x')}}, 422);
}

TEST(AtelierDesigns, GuidesAndStressPointsAreEditedAsInTheirEntries) {
    RunningServer server;
    const json design = openedDesign(server)["design"];
    json d = edited(server, design, {{"field", "stressPoint"}, {"value", "800"}, {"position", "30"}})["design"];
    ASSERT_EQ(d["stressPoints"].size(), 11u);
    EXPECT_EQ(d["stressPoints"][3], (json{{"position", 30}, {"stress", 800}, {"ounces", 182}}));
    d = edited(server, d, {{"field", "stressPoint"}, {"value", "862.5"}, {"position", "30"}})["design"];
    EXPECT_EQ(d["stressPoints"][3]["stress"], 862);
    d = edited(server, d, {{"field", "stressPoint"}, {"value", "0"}, {"position", "30"}})["design"];
    EXPECT_EQ(d["stressPoints"].size(), 10u);
    edited(server, d, {{"field", "stressPoint"}, {"value", "700"}, {"position", "211"}}, 422);
    EXPECT_TRUE(edited(server, d, {{"field", "stressPoint"}, {"value", "000"}, {"position", ""}})["design"]["stressPoints"].empty());

    d = edited(server, design, {{"field", "guide"}, {"weight", "1.2"}, {"position", "30"}})["design"];
    ASSERT_EQ(d["guides"].size(), 4u);
    EXPECT_EQ(d["guides"][3]["shownWeight"], "1.2");
    d = edited(server, d, {{"field", "guide"}, {"weight", "0"}, {"position", "30"}})["design"];
    EXPECT_EQ(d["guides"].size(), 3u);
    for (int p = 40; p < 40 + 13 * 5; p += 5)
        d = edited(server, d, {{"field", "guide"}, {"weight", ".3"}, {"position", std::to_string(p)}})["design"];
    EXPECT_EQ(d["guides"].size(), 16u);
    const json full = edited(server, d, {{"field", "guide"}, {"weight", ".3"}, {"position", "150"}}, 422);
    EXPECT_EQ(full["error"], "Pas plus de 16 anneaux.");
}

TEST(AtelierDesigns, BadBodiesAreRefusedWithWhyAndNothingChanges) {
    RunningServer server;
    const json design = openedDesign(server)["design"];
    const std::string before = server.readFile("ESSAI.KLR");
    const auto big = server.post("/api/compute", std::string(70 * 1024, ' '), server.pageHeaders());
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
    EXPECT_NE(big->body.find("64 Kio"), std::string::npos);
    for (const std::string body : {"{", "[1,2]", "\"x\"", "{\"design\": 3}", "", "{\"design\": {\"rodName\": 1}}"}) {
        const auto answer = server.post("/api/compute", body, server.pageHeaders());
        ASSERT_TRUE(answer) << body;
        EXPECT_TRUE(answer->status == 400 || answer->status == 422) << body << answer->body;
        EXPECT_TRUE(json::parse(answer->body).contains("error"));
    }
    const struct {
        const char* key;
        json value;
        const char* why;
    } fields[] = {
        {"rodLength", 601, "longueur hors de 0 à 600 cm"},
        {"rodLength", 2.5, "un nombre entier est attendu"},
        {"lineLength", 40000, "hors de -32768..32767"},
        {"lineWeight", "0.085", "un nombre est attendu"},
        {"lineWeight", 1e300, "nombre trop grand"},
        {"stressPoints", json::array({{{"position", 211}, {"stress", 700}}}), "hors de la canne"},
        {"stressPoints", json::array({{{"position", 0}, {"stress", 0}}}), "contrainte nulle"},
        {"guides", json::array({{{"position", 3}, {"weight", 1}}, {{"position", 3}, {"weight", 2}}}), "deux anneaux"},
        {"rodName", "\xe2\x82\xac", "caractère"},
    };
    for (const auto& f : fields) {
        json wrong = design;
        wrong[f.key] = f.value;
        const json answer = server.json(server.post("/api/save", json{{"name", "ESSAI.KLR"}, {"version", openedDesign(server)["version"]}, {"design", wrong}}), 422);
        EXPECT_NE(answer["error"].get<std::string>().find(f.why), std::string::npos) << f.key << ": " << answer["error"];
        EXPECT_NE(answer["error"].get<std::string>().find(f.key), std::string::npos);
    }
    EXPECT_EQ(server.readFile("ESSAI.KLR"), before);
}

TEST(AtelierDesigns, TheCalculationIsTheProgramsOwn) {
    RunningServer server;
    const json answer = server.json(server.post("/api/compute", json{{"design", openedDesign(server)["design"]}}));
    RodDesign design;
    createStartupTables(design);
    readDesign(fixture("ESSAI.KLR"), design);
    ProgressListener quiet;
    computeTaper(design, quiet);
    const json& taper = answer["taper"];
    ASSERT_EQ(taper["taperProfileCm"].size(), 211u);
    for (int p = 0; p <= 210; ++p) {
        EXPECT_EQ(taper["taperProfileCm"][p].get<float>(), design.taperProfile[p]);
        EXPECT_EQ(taper["stressPerCmKgCm2"][p], design.stressPerCm[p]);
    }
    // The stations of the planing form every 5 cm, with the butt.
    ASSERT_EQ(taper["stations"].size(), 43u);
    EXPECT_EQ(taper["stations"][42]["positionCm"], 210);
    EXPECT_EQ(taper["stations"][0]["diameterMm"].get<double>(), 1.60);
    EXPECT_EQ(taper["stations"][0]["formMm"].get<double>(), 0.80);
    EXPECT_TRUE(taper["lineClass"].is_null());  // 1199.5 grains: past class 12
    EXPECT_EQ(taper["lineClassRange"], "above");
    EXPECT_EQ(answer["lineClassText"], "au-delà de la classe 12");
    EXPECT_EQ(taper["ferrule"]["sizeIn"], "20/64");
    EXPECT_NEAR(taper["blankWeightG"].get<double>(), 189.632, 1e-3);
    // Bent under its third load, the tip drops a third of the free length (182 cm).
    EXPECT_EQ(answer["bent"]["freeLengthCm"], 182);
    EXPECT_NEAR(answer["bent"]["loads"][0]["tipDropCm"].get<double>(), 182.0 / 3, 0.01);

    json incomplete = openedDesign(server)["design"];
    incomplete["stressPoints"].erase(incomplete["stressPoints"].size() - 1);
    EXPECT_EQ(server.json(server.post("/api/compute", json{{"design", incomplete}}), 422)["error"],
              "La contrainte au talon ne peut pas être nulle.");
}

TEST(AtelierDesigns, StationsAreThoseKalmorCalcPrints) {
    RunningServer server;
    const json answer = server.json(server.post("/api/compute", json{{"design", openedDesign(server)["design"]}}));
    // kalmor-calc taper ESSAI.KLR: 5 cm 2.46 mm, form 1.23 mm; 200 cm 11.44 mm, 650 kg/cm2, O 148.
    const json& stations = answer["taper"]["stations"];
    EXPECT_EQ(stations[1]["diameterMm"].get<double>(), 2.46);
    EXPECT_EQ(stations[1]["formMm"].get<double>(), 1.23);
    EXPECT_EQ(stations[1]["diameterIn"].get<double>(), 0.0970);
    EXPECT_EQ(stations[40]["diameterMm"].get<double>(), 11.44);
    EXPECT_EQ(stations[40]["stressKgCm2"], 650);
    EXPECT_EQ(stations[40]["stressO"], 148);
    // Every 5 in up to 82.68 in: 17 stations, the last at 80 in (203.2 cm), then the butt.
    const json& inches = answer["stationsIn"];
    ASSERT_EQ(inches.size(), 18u);
    EXPECT_EQ(inches[16]["positionIn"].get<double>(), 80.0);
    EXPECT_EQ(inches[16]["positionCm"].get<double>(), 203.2);
    EXPECT_EQ(inches[17]["positionCm"], 210);
    EXPECT_EQ(inches[17]["positionIn"].get<double>(), 82.68);
    EXPECT_EQ(inches[0]["diameterIn"].get<double>(), 0.0630);
}

TEST(AtelierDesigns, MeasuresComeWithEveryCalculationButThoseOfADrag) {
    RunningServer server;
    const json design = openedDesign(server, "SEPT4.KLR")["design"];
    const json full = server.json(server.post("/api/compute", json{{"design", design}}));
    const json& measures = full["measures"];
    // The static deflection load is counted in whole cents of 2.5 g, the first count that reaches it.
    EXPECT_EQ(measures["sdlCents"].get<int>(), static_cast<int>(std::ceil(measures["sdlG"].get<double>() / 2.5)));
    EXPECT_GT(measures["modes"]["finished"]["f1Hz"].get<double>(), 0);
    EXPECT_LT(measures["modes"]["tipMass"]["f1Hz"].get<double>(), measures["modes"]["finished"]["f1Hz"].get<double>());
    const json live = server.json(server.post("/api/compute", json{{"design", design}, {"live", true}}));
    EXPECT_FALSE(live.contains("measures"));
    EXPECT_EQ(live["taper"], full["taper"]);
}

TEST(AtelierDesigns, ARodHeldNowhereHasNeitherThirdLoadNorMeasuresAndSaysWhy) {
    RunningServer server;
    json design = openedDesign(server)["design"];
    // The handle and the reel seat cover the 210 cm: no free length to bend.
    design["swellLength"] = 0;
    design["handleLength"] = 200;
    design["reelSeatLength"] = 10;
    const json answer = server.json(server.post("/api/compute", json{{"design", design}}));
    const std::string why = "la poignée et le porte-moulinet couvrent toute la canne";
    EXPECT_EQ(answer["bent"], (json{{"freeLengthCm", 0}, {"thirdLoadG", nullptr}, {"missing", why}}));
    EXPECT_EQ(answer["measures"], (json{{"format", 2}, {"missing", why}}));
    EXPECT_EQ(answer["taper"]["stations"].size(), 43u);
}

TEST(AtelierDesigns, TheSheetIsAPdfOfBothDesigns) {
    RunningServer server;
    const auto answer = server.post("/api/sheet", json{{"design", openedDesign(server)["design"]}, {"other", "EVIDEE.KLR"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Content-Type"), "application/pdf");
    EXPECT_EQ(answer->body.substr(0, 5), "%PDF-");
    EXPECT_EQ(answer->body.substr(answer->body.size() - 6, 5), "%%EOF");
    server.json(server.post("/api/sheet", json{{"design", openedDesign(server)["design"]}, {"other", "../x.klr"}}), 400);
}

TEST(AtelierDesigns, AnotherDesignIsComparedStationByStation) {
    RunningServer server;
    const json answer = server.json(server.post(
        "/api/compare", json{{"design", openedDesign(server)["design"]}, {"name", "ESSAI.KLR"}, {"other", "EVIDEE.KLR"}}));
    EXPECT_EQ(answer["name"], "EVIDEE.KLR");
    EXPECT_EQ(answer["design"]["rodLength"], 213);
    const json& compared = answer["comparison"];
    EXPECT_EQ(compared["designs"][0]["file"], "ESSAI.KLR");
    EXPECT_EQ(compared["designs"][1]["file"], "EVIDEE.KLR");
    const json& rows = compared["stations"];
    EXPECT_EQ(rows.back()["positionCm"], 213);
    // At 50 cm the two tapers are 5.64 and 2.97 mm, as kalmor-calc compare prints them.
    EXPECT_EQ(rows[10]["diameterMm"], json::array({5.64, 2.97}));
    EXPECT_EQ(rows[10]["differenceMm"][1].get<double>(), -2.67);
    // Past the first rod's butt it has no diameter, nor a difference.
    EXPECT_TRUE(rows.back()["diameterMm"][0].is_null());
    EXPECT_TRUE(rows.back()["differenceMm"][1].is_null());
}

TEST(AtelierDesigns, SavedBytesAreThoseOfTheFullScreenProgram) {
    // The full-screen program opens ESSAI (the file ESSAI.KLR), puts a point of 800 at 30 cm,
    // moves the ferrule to 100 cm and saves the design as prog.klr.
    Scenario s;
    s.writeFile("ESSAI.KLR", fixture("ESSAI.KLR"));
    // Each task ends on the main menu.
    // Each task ends on its menu, Esc goes back to the main menu.
    s.keys({"F4", "F1", "ESSAI", "Enter", " ", "Esc",
            "F2", "F1", "800", "Enter", "30", "Enter", "Enter", "Esc",
            "F1", "F1", "Enter", "Enter", "Enter", "Enter", "Enter", "100", "Enter", "Enter",
            "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "O", "Enter", "Esc",
            "F4", "F2", "prog", "Enter", " ", "Esc", "Esc"});
    s.runMenus();
    const std::string programs = s.readFile("prog.klr");
    ASSERT_FALSE(programs.empty()) << s.dump();

    // The page does the same and saves as page.klr.
    RunningServer server;
    json d = openedDesign(server)["design"];
    d = edited(server, d, {{"field", "stressPoint"}, {"value", "800"}, {"position", "30"}})["design"];
    d = edited(server, d, {{"field", "ferrulePosition"}, {"answer", "100"}})["design"];
    const json saved = server.json(server.post("/api/save-as", json{{"name", "page"}, {"design", d}}));
    EXPECT_EQ(saved["name"], "page.klr");
    EXPECT_EQ(server.readFile("page.klr"), programs);
    EXPECT_NE(programs, fixture("ESSAI.KLR"));
}

TEST(AtelierDesigns, AFileChangedOnDiskSinceItWasOpenedIsNeverReplaced) {
    RunningServer server;
    const json opened = openedDesign(server);
    const std::string changed = server.readFile("ESSAI.KLR") + "";
    server.writeFile("ESSAI.KLR", server.readFile("EVIDEE.KLR"));
    const json answer = server.json(
        server.post("/api/save", json{{"name", "ESSAI.KLR"}, {"version", opened["version"]}, {"design", opened["design"]}}),
        409);
    EXPECT_NE(answer["error"].get<std::string>().find("a changé sur le disque depuis son ouverture"), std::string::npos);
    EXPECT_EQ(server.readFile("ESSAI.KLR"), server.readFile("EVIDEE.KLR"));
    // Saved under another name, nothing is lost.
    server.json(server.post("/api/save-as", json{{"name", "ESSAI2"}, {"design", opened["design"]}}));
    EXPECT_EQ(server.readFile("ESSAI2.klr"), fixture("ESSAI.KLR"));
    // A name that a file has, in any case, is never taken by "Enregistrer sous".
    for (const char* name : {"ESSAI2", "essai2.klr", "EVIDEE", "evidee"})
        server.json(server.post("/api/save-as", json{{"name", name}, {"design", opened["design"]}}), 409);
    // The program's rule of the extension: ESSAI.KLR typed becomes ESSAI.KLR.klr.
    EXPECT_EQ(server.json(server.post("/api/save-as", json{{"name", "ESSAI.KLR"}, {"design", opened["design"]}}))["name"],
              "ESSAI.KLR.klr");
}

TEST(AtelierDesigns, TwoPagesSavingTheSameDesignAtOnceLoseNothing) {
    RunningServer server;
    const json opened = openedDesign(server);
    json first = edited(server, opened["design"], {{"field", "ferrulePosition"}, {"answer", "90"}})["design"];
    json second = edited(server, opened["design"], {{"field", "ferrulePosition"}, {"answer", "120"}})["design"];
    std::atomic<int> ready = 0;
    int statuses[2] = {0, 0};
    auto save = [&](int page, const json& design) {
        httplib::Client client("127.0.0.1", server.port());
        const std::string body = json{{"name", "ESSAI.KLR"}, {"version", opened["version"]}, {"design", design}}.dump();
        ++ready;
        while (ready < 2) std::this_thread::yield();
        const auto answer = client.Post("/api/save", server.pageHeaders(), body, "application/json");
        statuses[page] = answer ? answer->status : -1;
    };
    std::thread one(save, 0, first), two(save, 1, second);
    one.join();
    two.join();
    ASSERT_EQ(statuses[0] + statuses[1], 200 + 409) << statuses[0] << " " << statuses[1];
    const json& winner = statuses[0] == 200 ? first : second;
    EXPECT_EQ(openedDesign(server)["design"]["ferrulePosition"], winner["ferrulePosition"]);
    // The page told keeps its design and may save it under another name.
    const json& told = statuses[0] == 200 ? second : first;
    server.json(server.post("/api/save-as", json{{"name", "AUTRE"}, {"design", told}}));
    EXPECT_EQ(openedDesign(server, "AUTRE.klr")["design"]["ferrulePosition"], told["ferrulePosition"]);
}

TEST(AtelierDesigns, AnIncompleteDesignIsNotSaved) {
    RunningServer server;
    const json opened = openedDesign(server);
    json incomplete = opened["design"];
    incomplete["stressPoints"].erase(0);
    const json answer = server.json(
        server.post("/api/save", json{{"name", "ESSAI.KLR"}, {"version", opened["version"]}, {"design", incomplete}}), 422);
    EXPECT_EQ(answer["error"], "Enregistrement impossible : La contrainte au scion ne peut pas être nulle.");
    EXPECT_EQ(server.readFile("ESSAI.KLR"), fixture("ESSAI.KLR"));
}

}  // namespace
}  // namespace kalmor::test
