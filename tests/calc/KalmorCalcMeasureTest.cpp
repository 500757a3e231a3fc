// measure, deflect --sdl and --pr, convert --hollow and the summary's
// measures through the command line: a uniform measured rod against the
// closed forms, a design against the core's own measures of it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bench/BenchError.h"
#include "core/calc/DesignMeasures.h"
#include "core/calc/TaperComputation.h"
#include "tests/calc/CalcRun.h"
#include "tests/calc/DeflectFixtures.h"
#include "tests/deflection/RodInputs.h"

namespace kalmor::test {
namespace {

std::string runMeasure(Scenario& s, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "measure");
    return runCalc(s, arguments);
}

// A rod of 150 cm without handle, measured 6 mm across the flats everywhere,
// of the typical design's cane (1.15 g/cm3) and varnish.
RodDesign writeUniformRod(Scenario& s) {
    RodDesign design = typicalDesign(150);
    s.writeFile("uniforme.klr", writeDesignText(design));
    s.writeFile("uniforme.csv", "position cm,diametre mm\n0,6\n150,6\n");
    return design;
}

TEST(KalmorCalcMeasure, AUniformRodHasTheElasticaOfAThirdAndTheCantileversRoots) {
    Scenario s;
    const RodDesign design = writeUniformRod(s);
    const std::string json =
        runMeasure(s, {"uniforme.klr", "--profile", "uniforme.csv", "--no-self-weight", "--format", "json"});
    // 6 mm read as the profile entry reads it: a float of centimetres.
    constexpr double length = 150, diameter = 0.6f;
    const double stiffness = hexagonStiffness(diameter);
    // P L^2 / E I = 1.13134276 drops the tip L/3, at 29.332434 degrees.
    const double sdl = 1.13134276 * stiffness / (length * length);
    EXPECT_NEAR(jsonNumbers(json, "sdlG").at(0), sdl, 3e-7 * sdl);  // JSON numbers are floats
    EXPECT_EQ(jsonNumbers(json, "sdlCents").at(0), std::ceil(sdl / 2.5));
    EXPECT_NEAR(jsonNumbers(json, "aa").at(0), 29.332434, 1e-5);
    EXPECT_NE(json.find("\"aaClass\": \"slow\""), std::string::npos) << json;
    // The bare blank: beta L = 1.87510407 and 4.69409113 on the cane alone, E in dyn/cm2.
    const double bending = caneModulus * 980665 * handbookSecondMoment(diameter);
    const double massPerCm = design.caneDensity * std::sqrt(3.0) / 2 * diameter * diameter;
    const double scale = std::sqrt(bending / (massPerCm * std::pow(length, 4))) / (2 * std::numbers::pi);
    EXPECT_NEAR(jsonNumbers(json, "f1Hz").at(0), 1.87510407 * 1.87510407 * scale, 3e-7 * scale);
    EXPECT_NEAR(jsonNumbers(json, "f2Hz").at(0), 4.69409113 * 4.69409113 * scale, 2e-6 * scale);
    EXPECT_NEAR(jsonNumbers(json, "f1Cpm").at(0), 60 * jsonNumbers(json, "f1Hz").at(0), 3e-7 * 60 * scale);
    // Swing weight: the cane and varnish along the rod and the guides, about the butt.
    const double varnishPerCm = design.varnishWeight * 2 * std::sqrt(3.0) * diameter;
    double swing = (massPerCm + varnishPerCm) * std::pow(length, 3) / 3, mass = (massPerCm + varnishPerCm) * length;
    for (int i = 0; i <= 150; ++i) {
        const double grams = design.guideLoads[i] + (i == design.ferrulePosition ? design.ferruleWeight : 0);
        swing += grams * (length - i) * (length - i);
        mass += grams;
    }
    EXPECT_NEAR(jsonNumbers(json, "swingWeightGcm2").at(0), swing, 3e-7 * swing);
    EXPECT_NEAR(jsonNumbers(json, "massG").at(0), mass, 3e-7 * mass);
    EXPECT_EQ(jsonNumbers(json, "modulusKgCm2").at(0), 450000);
    EXPECT_NE(json.find("\"selfWeight\": false"), std::string::npos);
}

TEST(KalmorCalcMeasure, EveryKeyIsTheCoresMeasureOfTheDesign) {
    Scenario s;
    RodDesign design = writeTypicalRod(s);
    ProgressListener quiet;
    computeTaper(design, quiet);
    MeasureSettings settings;
    settings.tipMass = 12;
    const DesignMeasures m = designMeasures(design, settings);
    ASSERT_TRUE(m.commonCents.has_value());
    const std::string json = runMeasure(s, {"rod.klr", "--tip-mass", "12", "--format", "json"});
    const measures::CommonCents& cc = *m.commonCents;
    const struct {
        const char* key;
        double value;
    } keys[] = {{"sdlG", cc.sdlGrams}, {"ern", cc.ern}, {"aa", cc.actionAngle}, {"pr", *cc.powerReservoir},
                {"tp", *cc.tipPower}, {"dbi", cc.dbi}, {"swingWeightGcm2", m.mass.swingWeight},
                {"massG", m.mass.massGrams}, {"balanceCm", m.mass.balanceFromButt}, {"tipMassG", 12}};
    for (const auto& k : keys) EXPECT_NEAR(jsonNumbers(json, k.key).at(0), k.value, 3e-7 * std::fabs(k.value)) << k.key;
    const std::vector<double> f1 = jsonNumbers(json, "f1Hz");
    ASSERT_EQ(f1.size(), 3u) << "bare, finished, tip mass";
    EXPECT_NEAR(f1[0], m.modes.bare.first, 3e-7 * f1[0]);
    EXPECT_NEAR(f1[1], m.modes.finished.first, 3e-7 * f1[1]);
    EXPECT_NEAR(f1[2], m.modes.withTipMass.first, 3e-7 * f1[2]);
}

TEST(KalmorCalcMeasure, TheTextNamesEachMeasureAndItsSettings) {
    Scenario s;
    writeTypicalRod(s);
    const std::string text = runMeasure(s, {"rod.klr", "--modulus-psi", "6000000"});
    for (const char* words : {"(6.00 millions de psi), encastrement à 198 cm de la pointe",
                              "Common Cents (pointe abaissée d'un tiers de la longueur de la canne, 76 cm", "  SDL ",
                              " cents de 2,50 g", "  ERN ", "  AA ", "DBI ", "  PR ", "  TP ", "blank nu : ",
                              "canne finie : ", "avec 5 g à la pointe : ", "cycles/min", "équilibre à ",
                              "Moment d'inertie autour du talon "})
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
    const std::string csv = runMeasure(s, {"rod.klr", "rod.klr", "--format", "csv"});
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "file,name,modulus_kg_cm2,clamp_cm,sdl_g,sdl_cents,ern,aa_deg,pr,tp,dbi,bare_f1_hz,bare_f2_hz,bare_f1_cpm,"
              "bare_f2_cpm,finished_f1_hz,finished_f2_hz,finished_f1_cpm,finished_f2_cpm,tip_mass_f1_hz,tip_mass_f2_hz,"
              "tip_mass_f1_cpm,tip_mass_f2_cpm,tip_mass_g,swing_weight_g_cm2,swing_weight_oz_in2,mass_g,balance_cm,"
              "aa_class,self_weight,no_common_cents");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
}

TEST(KalmorCalcMeasure, ARodHeldShorterThanAThirdHasNoCommonCentsButItsModes) {
    Scenario s;
    writeTypicalRod(s);
    const std::string json = runMeasure(s, {"rod.klr", "--clamp", "70", "--format", "json"});
    EXPECT_NE(json.find("\"sdlG\": null"), std::string::npos);
    EXPECT_NE(json.find("\"noCommonCents\": \"la longueur libre est plus courte que le tiers de la canne\""),
              std::string::npos);
    EXPECT_GT(jsonNumbers(json, "f1Hz").at(0), 0);
}

TEST(KalmorCalcMeasure, BadSettingsAreUsageErrors) {
    Scenario s;
    writeTypicalRod(s);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"measure"}, {"measure", "rod.klr", "--tip-mass", "-1"},
          {"measure", "rod.klr", "--clamp", "500"}, {"measure", "rod.klr", "--load", "5"},
          {"measure", "rod.klr", "--modulus", "0"}})
        EXPECT_THROW(runCalc(s, arguments), bench::UsageError) << arguments.back();
}

TEST(KalmorCalcMeasure, DeflectDrawsTheSdlAndThePrShapes) {
    Scenario s;
    writeTypicalRod(s);
    const std::string json = runDeflect(s, {"rod.klr", "--sdl", "--pr", "--format", "json"});
    const std::vector<double> drops = jsonNumbers(json, "tipDropCm");
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_NEAR(drops[0], 228.0 / 3, 1e-5 * 76);
    EXPECT_NEAR(drops[1], 228.0 / 2, 1e-5 * 114);
    const double sdl = jsonNumbers(json, "sdlLoadG").at(0);
    EXPECT_NEAR(sdl, jsonNumbers(runMeasure(s, {"rod.klr", "--format", "json"}), "sdlG").at(0), 3e-7 * sdl);
    const std::string text = runDeflect(s, {"rod.klr", "--third", "--sdl"});
    EXPECT_LT(text.find("Charge du tiers : "), text.find("Charge SDL : "));
    EXPECT_NE(text.find("(pointe abaissée d'un tiers de la longueur de la canne, 76 cm)"), std::string::npos) << text;
}

TEST(KalmorCalcMeasure, ConvertHollowsARodAtEqualStiffness) {
    Scenario s;
    writeTypicalRod(s);
    runCalc(s, {"convert", "rod.klr", "--write", "evide.klr", "--hollow", "1.2:1.6", "--keep-stiffness"});
    RodDesign hollow = designOf(s.readFile("evide.klr"));
    EXPECT_FLOAT_EQ(hollow.minWall, 1.2f);
    EXPECT_FLOAT_EQ(hollow.maxWall, 1.6f);
    RodDesign solid = designOf(s.readFile("rod.klr"));
    ProgressListener quiet;
    computeTaper(solid, quiet);
    computeTaper(hollow, quiet);
    // Where the stored stress curve has its points, the taper computed from it
    // has the tube of the solid section's second moment, D1^4 - (D1 - 2t)^4 = D0^4,
    // to what storing a curve of whole kg/cm2 every 25 cm keeps (a solid rod's
    // own profile, through its stress curve and back, grows 0.4 % too). Towards
    // the butt the bore alone would lose more than twice that tolerance.
    int telling = 0;  // points where the bore alone would fail the check
    for (int i = hollow.hollowStart + 1; i < 228; ++i) {
        if (hollow.stressCurve[i] == 0) continue;
        const double t = (1.2 + (i - hollow.hollowStart) * 0.4 / (228 - hollow.hollowStart)) / 10;
        const double d1 = hollow.taperProfile[i], d0 = solid.taperProfile[i];
        EXPECT_NEAR(std::pow(d1, 4) - std::pow(d1 - 2 * t, 4), std::pow(d0, 4), 0.04 * std::pow(d0, 4)) << i;
        telling += std::pow(d0 - 2 * t, 4) > 0.08 * std::pow(d0, 4);
    }
    EXPECT_GE(telling, 2);
    for (const char* walls : {"1.2", "0:1", "1.6:1.2", "a:b"})
        EXPECT_THROW(runCalc(s, {"convert", "rod.klr", "--write", "x.klr", "--hollow", walls}), bench::UsageError) << walls;
    EXPECT_THROW(runCalc(s, {"convert", "rod.klr", "--write", "x.klr", "--keep-stiffness"}), bench::UsageError);
}

TEST(KalmorCalcMeasure, TheSummaryGainsTheMeasures) {
    Scenario s;
    writeTypicalRod(s);
    const std::string json = runCalc(s, {"summary", "rod.klr", "--format", "json"});
    const std::string measured = runMeasure(s, {"rod.klr", "--format", "json"});
    EXPECT_NEAR(jsonNumbers(json, "ern").at(0), jsonNumbers(measured, "ern").at(0), 0.05);
    EXPECT_NEAR(jsonNumbers(json, "aaDeg").at(0), jsonNumbers(measured, "aa").at(0), 0.05);
    EXPECT_NEAR(jsonNumbers(json, "f1Cpm").at(0), jsonNumbers(measured, "f1Cpm").at(1), 0.5);
    EXPECT_NEAR(jsonNumbers(json, "swingWeightGcm2").at(0), jsonNumbers(measured, "swingWeightGcm2").at(0), 0.5);
}

}  // namespace
}  // namespace kalmor::test

namespace kalmor::test {
namespace {

TEST(KalmorCalcMeasure, AMeasuredProfileBendsAsMeasuredBetweenCentimetresAndAtAStep) {
    // 3 mm to 20.5 cm, then 4.5 mm (a ferrule's step), a point at 7.25 cm
    // besides; weightless and held at 50 cm. The unit-load integral of
    // P s^2 / E I on each side, and the stress highest on the thin side of the step.
    Scenario s;
    s.writeFile("marche.klr", writeDesignText(typicalDesign(50)));
    s.writeFile("marche.csv", "position cm,diametre mm\n0,3\n7.25,3\n20.5,3\n20.5,4.5\n50,4.5\n");
    const double thin = 0.3f, thick = 0.45f, step = 20.5, clamp = 50, load = 1e-4;
    const std::string json = runDeflect(s, {"marche.klr", "--profile", "marche.csv", "--no-self-weight", "--load", "0.0001",
                                            "--format", "json"});
    const double drop = load / 3 * (std::pow(step, 3) / hexagonStiffness(thin) +
                                    (std::pow(clamp, 3) - std::pow(step, 3)) / hexagonStiffness(thick));
    EXPECT_NEAR(jsonNumbers(json, "tipDropCm").at(0), drop, 1e-6 * drop);
    EXPECT_EQ(jsonNumbers(json, "maxStressAtCm").at(0), step);
    const double thinModulus = handbookSecondMoment(thin) / (thin / 2);
    EXPECT_NEAR(jsonNumbers(json, "maxStressKgCm2").at(0), load * step / 1000 / thinModulus, 1e-6 * load * step / 1000 / thinModulus);
}

}  // namespace
}  // namespace kalmor::test
