#include "atelier/ApiRoutes.h"

#include <functional>

#include "atelier/Analysis.h"
#include "atelier/DesignJson.h"
#include "atelier/FieldEdit.h"
#include "atelier/Refusal.h"
#include "bench/BenchError.h"
#include "bench/Calculations.h"
#include "bench/DesignFiles.h"
#include "report/ReportPage.h"
#include "core/calc/DesignFigures.h"
#include "core/design/DesignChecks.h"
#include "core/design/LineClass.h"
#include "results/FiguresJson.h"
#include "core/errors/ErrorMessages.h"
#include "core/errors/ProgramError.h"
#include "core/fileformats/DesignFileFormat.h"
#include "platform/Cp850.h"
#include "platform/RuntimeError.h"

namespace kalmor::atelier {
namespace {

using nlohmann::json;

// JSON answers are the output layer's, floats as they are stored, and are sent
// as they are: the library would compress an answer of the bare type
// application/json, and brotli at its best takes longer than the whole
// calculation of a dragged point.
void answerJson(httplib::Response& res, const output::Json& body, int status = 200) {
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, output::Json::error_handler_t::replace),
                    "application/json; charset=utf-8");
}

// Runs a handler, turning its refusals into their answers.
httplib::Server::Handler guarded(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    return [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        try {
            handler(req, res);
        } catch (const Refusal& refusal) {
            answerJson(res, {{"error", refusal.what()}}, refusal.status());
        } catch (const json::exception&) {
            answerJson(res, {{"error", "Demande mal formée."}}, http_status::badRequest);
        } catch (const std::exception&) {
            answerJson(res, {{"error", "Erreur interne du serveur."}}, http_status::serverError);
        }
    };
}

json bodyOf(const httplib::Request& req) {
    json body;
    try {
        body = json::parse(req.body);
    } catch (const json::parse_error&) {
        throw Refusal(http_status::badRequest, "Le corps de la demande n'est pas du JSON valide.");
    }
    if (!body.is_object()) throw Refusal(http_status::badRequest, "Le corps de la demande n'est pas un objet JSON.");
    return body;
}

const json& field(const json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end()) throw Refusal(http_status::badRequest, std::string("Champ « ") + name + " » absent.");
    return *found;
}

std::string textField(const json& body, const char* name) {
    const json& value = field(body, name);
    if (!value.is_string()) throw Refusal(http_status::badRequest, std::string("Champ « ") + name + " » : texte attendu.");
    return value.get<std::string>();
}

// The design a file holds, read as the program opens one.
RodDesign designOfBytes(const std::string& bytes) {
    try {
        return bench::designFromText(bytes);
    } catch (const RuntimeError& error) {
        throw Refusal(http_status::unprocessable, "Fichier illisible : " + runtimeErrorMessage(error.code()));
    }
}

// The bytes the full-screen program saves for a design, after its checks.
std::string savedBytes(const RodDesign& design) {
    try {
        checkStressCurveComplete(design);
    } catch (const ProgramError& error) {
        throw Refusal(http_status::unprocessable, "Enregistrement impossible : " + programErrorMessage(error.code()));
    }
    return writeDesignText(design);
}

output::Json listedDesign(const ListedFile& file) {
    output::Json entry = {{"name", file.name}};
    if (!file.problem.empty()) {
        entry["problem"] = file.problem;
        return entry;
    }
    try {
        const RodDesign design = designOfBytes(file.bytes);
        entry["rodName"] = utf8FromCp850(design.rodName);
        entry["rodLength"] = design.rodLength;
        const LineClass line = lineClassOf(design.lineWeight);
        entry["lineClass"] = line.number == 0 ? output::Json(nullptr) : output::Json(line.number);
        entry["lineClassRange"] = results::lineClassRangeName(line.range);
        if (const std::string outside = outsideClassesText(line.range); !outside.empty()) entry["lineClassText"] = outside;
        try {
            const output::Json computed = analysis(computedDesign(design), Detail::live);
            entry["blankWeightG"] = computed["taper"]["blankWeightG"];
            entry["thirdLoadG"] = computed["bent"]["thirdLoadG"];
        } catch (const Refusal& refusal) {
            entry["calculation"] = refusal.what();
        }
    } catch (const Refusal& refusal) {
        entry["problem"] = refusal.what();
    }
    return entry;
}

}  // namespace

void addApiRoutes(httplib::Server& http, DesignFolder& folder) {
    http.Get("/api/designs", guarded([&folder](const httplib::Request&, httplib::Response& res) {
        output::Json designs = output::Json::array();
        for (const ListedFile& file : folder.list()) designs.push_back(listedDesign(file));
        answerJson(res, {{"folder", folder.directory()}, {"designs", designs}});
    }));
    http.Get("/api/design", guarded([&folder](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("name")) throw Refusal(http_status::badRequest, "Nom du fichier absent (?name=).");
        const DesignFile file = folder.open(req.get_param_value("name"));
        const RodDesign design = designOfBytes(file.bytes);
        answerJson(res, {{"name", file.name}, {"version", file.version}, {"design", designToJson(design)}});
    }));
    http.Post("/api/edit", guarded([](const httplib::Request& req, httplib::Response& res) {
        const json body = bodyOf(req);
        RodDesign design = designFromJson(field(body, "design"));
        applyEdit(design, field(body, "edit"));
        answerJson(res, {{"design", designToJson(design)}});
    }));
    http.Post("/api/compute", guarded([](const httplib::Request& req, httplib::Response& res) {
        const json body = bodyOf(req);
        const bool live = body.contains("live") && field(body, "live") == true;
        answerJson(res, analysis(computedDesign(designFromJson(field(body, "design"))),
                                 live ? Detail::live : Detail::withMeasures));
    }));
    http.Post("/api/compare", guarded([&folder](const httplib::Request& req, httplib::Response& res) {
        const json body = bodyOf(req);
        const RodDesign first = computedDesign(designFromJson(field(body, "design")));
        const DesignFile other = folder.open(textField(body, "other"));
        const std::string firstName = body.contains("name") ? textField(body, "name") : std::string();
        answerJson(res, comparison(first, firstName, computedDesign(designOfBytes(other.bytes)), other.name));
    }));
    http.Post("/api/sheet", guarded([&folder](const httplib::Request& req, httplib::Response& res) {
        const json body = bodyOf(req);
        std::vector<bench::NamedRod> rods = {{"", computedDesign(designFromJson(field(body, "design")))}};
        if (body.contains("other"))
            rods.push_back({"", computedDesign(designOfBytes(folder.open(textField(body, "other")).bytes))});
        try {
            res.set_content(report::renderReport(rods, bench::staticTests(rods), report::ReportFormat::pdf,
                                                 report::Paper::a4, bench::Units::both),
                            "application/pdf");
        } catch (const bench::BenchError& error) {
            throw Refusal(http_status::serverError, std::string("Fiche impossible : ") + error.what());
        }
    }));
    http.Post("/api/save", guarded([&folder](const httplib::Request& req, httplib::Response& res) {
        const json body = bodyOf(req);
        const std::string bytes = savedBytes(designFromJson(field(body, "design")));
        const std::string name = textField(body, "name");
        const std::string version = folder.save(name, bytes, textField(body, "version"));
        answerJson(res, {{"name", folder.open(name).name}, {"version", version}});
    }));
    http.Post("/api/save-as", guarded([&folder](const httplib::Request& req, httplib::Response& res) {
        const json body = bodyOf(req);
        const std::string bytes = savedBytes(designFromJson(field(body, "design")));
        const DesignFile saved = folder.saveAs(textField(body, "name"), bytes);
        answerJson(res, {{"name", saved.name}, {"version", saved.version}});
    }));
}

}  // namespace kalmor::atelier
