#include "tools/kalmor-calc/DeflectReport.h"

#include <cmath>
#include <cstdio>

#include "core/calc/DesignDeflection.h"
#include "core/measures/CommonCents.h"
#include "core/numbers/DecimalText.h"
#include "output/Json.h"
#include "output/ShownText.h"
#include "output/Table.h"
#include "results/DeflectionJson.h"
#include "results/DeflectionTables.h"
#include "core/numbers/Units.h"

namespace kalmor::calc {
namespace {

void writeTextBlock(std::ostream& out, const deflection::BentShape& bent) {
    out << "  pointe abaissée de " << fixedDecimals(bent.tipDrop, 2) << " cm (" << fixedDecimals(inchesOf(bent.tipDrop), 2)
        << " in), portée " << fixedDecimals(bent.tipReach, 2) << " cm (" << fixedDecimals(inchesOf(bent.tipReach), 2) << " in)\n";
    out << "  angle de la pointe " << fixedDecimals(bent.tipAngle, 1) << "° sous l'horizontale\n";
    out << "  contrainte maximale " << fixedDecimals(bent.maxStress, 0) << " kg/cm2 à " << shortNumber(bent.maxStressAt)
        << " cm de la pointe\n";
    out << "  flexion par tiers : pointe " << percentText(bent.bendShares[0]) << ", milieu " << percentText(bent.bendShares[1])
        << ", talon " << percentText(bent.bendShares[2]) << "\n";
}

void writeText(std::ostream& out, const bench::DeflectionReport& report) {
    out << output::shownText(report.rodName) << "\n";
    out << "Module " << fixedDecimals(report.modulus, 0) << " kg/cm2 ("
        << fixedDecimals(report.modulus / kilogramsPerSquareCentimetrePerPsi / 1e6, 2) << " millions de psi)\n";
    out << "Encastrement à " << shortNumber(report.clamp) << " cm de la pointe, longueur libre "
        << shortNumber(report.clamp) << " cm\n";
    out << (report.selfWeight ? "Poids propre compris : canne, vernis, anneaux et virole.\n"
                              : "Sans le poids propre de la canne ni de ses anneaux.\n");
    for (std::size_t i = 0; i < report.shapes.size(); ++i) {
        const deflection::BentShape& bent = report.shapes[i];
        switch (report.kindOf(i)) {
            case bench::ShapeKind::load: out << "\nCharge de " << shortNumber(bent.load) << " g à la pointe\n"; break;
            case bench::ShapeKind::third:
                out << "\nCharge du tiers : " << fixedDecimals(bent.load, 2)
                    << " g (pointe abaissée d'un tiers de la longueur libre)\n";
                break;
            case bench::ShapeKind::sdl:
                out << "\nCharge SDL : " << fixedDecimals(bent.load, 2) << " g, " << measures::centsFor(bent.load)
                    << " cents (pointe abaissée d'un tiers de la longueur de la canne, " << shortNumber(report.rodLength / 3)
                    << " cm)\n";
                break;
            case bench::ShapeKind::pr:
                out << "\nCharge PR : " << fixedDecimals(bent.load, 2) << " g (pointe abaissée de la moitié de la longueur de la canne, "
                    << shortNumber(report.rodLength / 2) << " cm)\n";
                break;
        }
        writeTextBlock(out, bent);
    }
}

}  // namespace

void writeDeflectionReport(std::ostream& out, const bench::DeflectionReport& report, Format format) {
    switch (format) {
        case Format::text: writeText(out, report); break;
        case Format::json: out << output::jsonText(results::deflectionJson(report)); break;
        case Format::csv: output::writeCsvTable(out, results::bentShapesTable(report)); break;
    }
}

}  // namespace kalmor::calc
