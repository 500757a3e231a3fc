#include "tools/kalmor-calc/MeasureOutput.h"

#include <functional>
#include <optional>

#include "core/calc/DesignDeflection.h"
#include "core/numbers/DecimalText.h"
#include "output/Csv.h"
#include "output/Json.h"
#include "output/ShownText.h"
#include "results/MeasuresJson.h"
#include "tools/kalmor-calc/NamedDocument.h"

namespace kalmor::calc {
namespace {

using measures::ModeFrequencies;

// A number of CSV and JSON: ten significant digits.
std::string printed(double value) { return significantDigits(value, 10); }

std::string cyclesPerMinute(double hertz) { return fixedDecimals(hertz * measures::secondsPerMinute, 0); }

std::string modeText(const ModeFrequencies& f) {
    return fixedDecimals(f.first, 2) + " Hz (" + cyclesPerMinute(f.first) + " cycles/min), " + fixedDecimals(f.second, 2) +
           " Hz (" + cyclesPerMinute(f.second) + " cycles/min)";
}

std::string settingsLine(const bench::MeasureReport& r) {
    return "Module " + fixedDecimals(r.modulus, 0) + " kg/cm2 (" +
           fixedDecimals(r.modulus / kilogramsPerSquareCentimetrePerPsi / 1e6, 2) + " millions de psi), encastrement à " +
           shortNumber(r.clamp) + " cm de la pointe (longueur libre " + shortNumber(r.clamp) + " cm)";
}

void writeCommonCents(std::ostream& out, const bench::MeasureReport& r) {
    const DesignMeasures& m = r.measures;
    if (!m.commonCents) {
        out << "Common Cents : pas de mesure, " << m.noCommonCents << "\n";
        return;
    }
    const measures::CommonCents& cc = *m.commonCents;
    out << "Common Cents (pointe abaissée d'un tiers de la longueur de la canne, " << shortNumber(r.rodLength / 3) << " cm, "
        << (r.selfWeight ? "poids propre compris" : "sans poids propre") << ")\n";
    out << "  SDL " << fixedDecimals(cc.sdlGrams, 2) << " g, " << cc.sdlCents << " cents de 2,50 g\n";
    out << "  ERN " << fixedDecimals(cc.ern, 1) << "\n";
    out << "  AA " << fixedDecimals(cc.actionAngle, 1) << "° (action " << measures::actionClassName(cc.actionClass)
        << "), DBI " << fixedDecimals(cc.dbi, 3) << "\n";
    out << "  PR " << (cc.powerReservoir ? fixedDecimals(*cc.powerReservoir, 1) : std::string("-"))
        << " (pointe abaissée de la moitié de la longueur, " << shortNumber(r.rodLength / 2) << " cm)\n";
    out << "  TP " << (cc.tipPower ? fixedDecimals(*cc.tipPower, 1) : std::string("-"));
    if (cc.tipPower) out << " (porte-à-faux de " << shortNumber(cc.tipPowerOverhang) << " cm)";
    out << "\n";
}

void writeText(std::ostream& out, const std::vector<NamedMeasures>& all) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bench::MeasureReport& r = all[i].report;
        const DesignMeasures& m = r.measures;
        if (all.size() > 1) out << (i ? "\n" : "") << "==> " << output::withControlsEscaped(all[i].file) << " <==\n";
        out << output::shownText(r.rodName) << "\n" << settingsLine(r) << "\n\n";
        writeCommonCents(out, r);
        out << "Fréquences propres, modes 1 et 2\n";
        out << "  blank nu : " << modeText(m.modes.bare) << "\n";
        out << "  canne finie : " << modeText(m.modes.finished) << "\n";
        out << "  avec " << shortNumber(r.tipMass) << " g à la pointe : " << modeText(m.modes.withTipMass) << "\n";
        out << "Masse " << fixedDecimals(m.mass.massGrams, 1) << " g, équilibre à " << fixedDecimals(m.mass.balanceFromButt, 1)
            << " cm du talon\n";
        out << "Moment d'inertie autour du talon " << fixedDecimals(m.mass.swingWeight, 0) << " g.cm2 ("
            << fixedDecimals(m.mass.swingWeight / measures::gramSquareCentimetresPerOunceSquareInch, 1) << " oz.in2)\n";
    }
}

// The values of a design, named as in JSON, in the order of CSV; none where
// the design has no such measure.
struct Value {
    std::string csvName;
    std::function<std::optional<double>(const bench::MeasureReport&)> of;
};

std::optional<double> ccValue(const bench::MeasureReport& r, double measures::CommonCents::*member) {
    if (!r.measures.commonCents) return std::nullopt;
    return (*r.measures.commonCents).*member;
}

std::optional<double> ccOptional(const bench::MeasureReport& r, std::optional<double> measures::CommonCents::*member) {
    if (!r.measures.commonCents) return std::nullopt;
    return (*r.measures.commonCents).*member;
}

const measures::ModeFrequencies& modeOf(const bench::MeasureReport& r, int which) {
    const measures::RodModes& m = r.measures.modes;
    return which == 0 ? m.bare : which == 1 ? m.finished : m.withTipMass;
}

std::vector<Value> csvValues() {
    std::vector<Value> values{
        {"modulus_kg_cm2", [](const auto& r) { return r.modulus; }},
        {"clamp_cm", [](const auto& r) { return r.clamp; }},
        {"sdl_g", [](const auto& r) { return ccValue(r, &measures::CommonCents::sdlGrams); }},
        {"sdl_cents",
         [](const auto& r) -> std::optional<double> {
             if (!r.measures.commonCents) return std::nullopt;
             return r.measures.commonCents->sdlCents;
         }},
        {"ern", [](const auto& r) { return ccValue(r, &measures::CommonCents::ern); }},
        {"aa_deg", [](const auto& r) { return ccValue(r, &measures::CommonCents::actionAngle); }},
        {"pr", [](const auto& r) { return ccOptional(r, &measures::CommonCents::powerReservoir); }},
        {"tp", [](const auto& r) { return ccOptional(r, &measures::CommonCents::tipPower); }},
        {"dbi", [](const auto& r) { return ccValue(r, &measures::CommonCents::dbi); }},
    };
    const char* cases[] = {"bare", "finished", "tip_mass"};
    for (int c = 0; c < 3; ++c) {
        const std::string prefix = cases[c];
        values.push_back({prefix + "_f1_hz", [c](const auto& r) { return modeOf(r, c).first; }});
        values.push_back({prefix + "_f2_hz", [c](const auto& r) { return modeOf(r, c).second; }});
        values.push_back({prefix + "_f1_cpm", [c](const auto& r) { return modeOf(r, c).first * measures::secondsPerMinute; }});
        values.push_back({prefix + "_f2_cpm", [c](const auto& r) { return modeOf(r, c).second * measures::secondsPerMinute; }});
    }
    values.push_back({"tip_mass_g", [](const auto& r) { return r.tipMass; }});
    values.push_back({"swing_weight_g_cm2", [](const auto& r) { return r.measures.mass.swingWeight; }});
    values.push_back({"swing_weight_oz_in2", [](const auto& r) {
                          return r.measures.mass.swingWeight / measures::gramSquareCentimetresPerOunceSquareInch;
                      }});
    values.push_back({"mass_g", [](const auto& r) { return r.measures.mass.massGrams; }});
    values.push_back({"balance_cm", [](const auto& r) { return r.measures.mass.balanceFromButt; }});
    return values;
}

void writeCsv(std::ostream& out, const std::vector<NamedMeasures>& all) {
    const std::vector<Value> values = csvValues();
    out << "file,name";
    for (const Value& v : values) out << "," << v.csvName;
    out << ",aa_class,self_weight,no_common_cents\n";
    for (const NamedMeasures& named : all) {
        const bench::MeasureReport& r = named.report;
        out << output::csvField(named.file) << "," << output::csvField(output::shownText(r.rodName));
        for (const Value& v : values) {
            const std::optional<double> value = v.of(r);
            out << "," << (value ? printed(*value) : "");
        }
        const auto& cc = r.measures.commonCents;
        out << "," << (cc ? measures::actionClassKey(cc->actionClass) : "") << "," << (r.selfWeight ? "true" : "false")
            << "," << output::csvField(r.measures.noCommonCents) << "\n";
    }
}

void writeJson(std::ostream& out, const std::vector<NamedMeasures>& all) {
    output::Json designs = output::Json::array();
    for (const NamedMeasures& named : all) {
        designs.push_back(namedDocument(named.file));
        designs.back().update(results::measuresJson(named.report));
    }
    out << output::jsonText(designs);
}

}  // namespace

void writeMeasures(std::ostream& out, const std::vector<NamedMeasures>& all, Format format) {
    switch (format) {
        case Format::text: writeText(out, all); break;
        case Format::csv: writeCsv(out, all); break;
        case Format::json: writeJson(out, all); break;
    }
}

}  // namespace kalmor::calc
