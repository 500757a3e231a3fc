#include "atelier/DesignJson.h"

#include <cmath>
#include <limits>

#include "atelier/Refusal.h"
#include "core/design/GuideList.h"
#include "core/design/StressPoints.h"
#include "core/numbers/Formats.h"
#include "platform/Cp850.h"

namespace kalmor::atelier {
namespace {

using nlohmann::json;

// The whole numbers and reals of the record, by their names.
constexpr std::pair<const char*, int16_t RodDesign::*> wholeFields[] = {
    {"lineLength", &RodDesign::lineLength},       {"ferrulePosition", &RodDesign::ferrulePosition},
    {"swellLength", &RodDesign::swellLength},     {"handleLength", &RodDesign::handleLength},
    {"reelSeatLength", &RodDesign::reelSeatLength},
};
constexpr std::pair<const char*, float RodDesign::*> realFields[] = {
    {"lineWeight", &RodDesign::lineWeight},       {"ferruleWeight", &RodDesign::ferruleWeight},
    {"caneDensity", &RodDesign::caneDensity},     {"varnishWeight", &RodDesign::varnishWeight},
    {"minDiameter", &RodDesign::minDiameter},     {"minWall", &RodDesign::minWall},
    {"maxWall", &RodDesign::maxWall},             {"impactFactor", &RodDesign::impactFactor},
};

[[noreturn]] void refuse(const std::string& field, const std::string& why) {
    throw Refusal(http_status::unprocessable, "Champ " + field + " : " + why);
}

const json& member(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) refuse(name, "absent.");
    return *found;
}

int16_t wholeOf(const json& value, const std::string& field) {
    if (!value.is_number_integer()) refuse(field, "un nombre entier est attendu.");
    const auto number = value.get<long long>();
    if (number < std::numeric_limits<int16_t>::min() || number > std::numeric_limits<int16_t>::max())
        refuse(field, "nombre hors de -32768..32767.");
    return static_cast<int16_t>(number);
}

float realOf(const json& value, const std::string& field) {
    if (!value.is_number()) refuse(field, "un nombre est attendu.");
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        refuse(field, "nombre trop grand.");
    return static_cast<float>(number);
}

std::string textOf(const json& value, const std::string& field) {
    if (!value.is_string()) refuse(field, "un texte est attendu.");
    const auto& text = value.get_ref<const std::string&>();
    const std::string bytes = cp850(text);
    if (utf8FromCp850(bytes) != text) refuse(field, "caractère que les fichiers de canne n'ont pas.");
    return bytes;
}

int positionOf(const json& entry, const RodDesign& design, const std::string& field) {
    if (!entry.is_object()) refuse(field, "un objet {position, ...} est attendu.");
    const int16_t position = wholeOf(member(entry, "position"), field + ".position");
    if (position < 0 || position > design.rodLength)
        refuse(field, "position " + std::to_string(position) + " hors de la canne (0 à " +
                          std::to_string(design.rodLength) + " cm).");
    return position;
}

const json& arrayOf(const json& object, const char* name) {
    const json& value = member(object, name);
    if (!value.is_array()) refuse(name, "une liste est attendue.");
    return value;
}

// The free number format without its sign place: the page aligns its own fields.
std::string shownText(std::string text) {
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return utf8FromCp850(text);
}

}  // namespace

output::Json designToJson(const RodDesign& design) {
    output::Json out = output::Json::object();
    output::Json shown = output::Json::object();
    out["rodName"] = utf8FromCp850(design.rodName);
    out["rodLength"] = design.rodLength;
    shown["rodLength"] = shownText(formatFreeText(design.rodLength));
    for (const auto& [name, field] : wholeFields) {
        out[name] = design.*field;
        shown[name] = shownText(formatFreeText(design.*field));
    }
    for (const auto& [name, field] : realFields) {
        out[name] = design.*field;
        shown[name] = shownText(formatFreeText(design.*field));
    }
    out["swellMode"] = utf8FromCp850(design.swellMode);
    output::Json guides = output::Json::array();
    for (const Guide& guide : listGuides(design))
        guides.push_back({{"position", guide.position}, {"weight", guide.weight},
                          {"shownWeight", shownText(formatFreeText(guide.weight))}});
    out["guides"] = guides;
    output::Json points = output::Json::array();
    for (const StressPoint& point : stressPoints(design.stressCurve, design.rodLength))
        points.push_back({{"position", point.position}, {"stress", point.stress},
                          {"ounces", stressInOunces(point.stress)}});
    out["stressPoints"] = points;
    out["shown"] = shown;
    return out;
}

RodDesign designFromJson(const json& in) {
    if (!in.is_object()) throw Refusal(http_status::unprocessable, "La canne envoyée n'est pas un objet JSON.");
    RodDesign design;
    createStartupTables(design);
    design.rodName = textOf(member(in, "rodName"), "rodName");
    design.rodLength = wholeOf(member(in, "rodLength"), "rodLength");
    if (design.rodLength < 0 || design.rodLength > maxRodLength)
        refuse("rodLength", "longueur hors de 0 à " + std::to_string(maxRodLength) + " cm.");
    for (const auto& [name, field] : wholeFields) design.*field = wholeOf(member(in, name), name);
    for (const auto& [name, field] : realFields) design.*field = realOf(member(in, name), name);
    design.swellMode = textOf(member(in, "swellMode"), "swellMode");
    recreateTable(design.guideLoads, design.rodLength);
    recreateTable(design.stressCurve, design.rodLength);
    for (const json& entry : arrayOf(in, "guides")) {
        const int position = positionOf(entry, design, "guides");
        const float weight = realOf(member(entry, "weight"), "guides.weight");
        if (weight == 0) refuse("guides", "un anneau sans poids n'existe pas.");
        if (design.guideLoads[position] != 0) refuse("guides", "deux anneaux à " + std::to_string(position) + " cm.");
        design.guideLoads[position] = weight;
    }
    for (const json& entry : arrayOf(in, "stressPoints")) {
        const int position = positionOf(entry, design, "stressPoints");
        const int16_t stress = wholeOf(member(entry, "stress"), "stressPoints.stress");
        if (stress == 0) refuse("stressPoints", "un point de contrainte nulle n'existe pas.");
        if (design.stressCurve[position] != 0)
            refuse("stressPoints", "deux points à " + std::to_string(position) + " cm.");
        design.stressCurve[position] = stress;
    }
    return design;
}

}  // namespace kalmor::atelier
