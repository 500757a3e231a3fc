#include "core/fileformats/DesignFileFormat.h"

#include <algorithm>

#include "core/fileformats/DesignItems.h"
#include "core/fileformats/NonZeroPositions.h"
#include "platform/RuntimeError.h"
#include "core/numbers/Formats.h"

namespace kalmor {
namespace {

class LineWriter {
public:
    void line(const std::string& text) { bytes_ += text + "\r\n"; }
    // A quoted item has no escape: a double quote inside a text would end the
    // item early and make the file unreadable, so it is written as an apostrophe.
    void quoted(std::string text) {
        std::replace(text.begin(), text.end(), '"', '\'');
        line("\"" + text + "\"");
    }
    void record(int16_t position, const std::string& value) { line(formatFile(position) + "," + value); }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

const std::string endOfList = "0,0";

}  // namespace

std::string writeDesignText(const RodDesign& d) {
    LineWriter out;
    out.quoted(d.rodName);
    out.line(formatFile(d.rodLength));
    out.line(formatFile(d.lineLength));
    out.line(formatFile(d.lineWeight));
    out.line(formatFile(d.ferruleWeight));
    out.line(formatFile(d.ferrulePosition));
    out.line(formatFile(d.caneDensity));
    out.line(formatFile(d.varnishWeight));
    out.line(formatFile(d.minDiameter));
    out.line(formatFile(d.impactFactor));
    out.line(formatFile(d.minWall));
    out.line(formatFile(d.maxWall));
    out.line(formatFile(d.swellLength));
    out.line(formatFile(d.handleLength));
    out.line(formatFile(d.reelSeatLength));
    out.quoted(d.swellMode);
    for (const int p : nonZeroPositions(d.guideLoads, d.rodLength))
        out.record(static_cast<int16_t>(p), formatFile(d.guideLoads[p]));
    out.line(endOfList);
    for (const int p : nonZeroPositions(d.stressCurve, d.rodLength))
        out.record(static_cast<int16_t>(p), formatFile(d.stressCurve[p]));
    out.line(endOfList);
    return out.take();
}

void readDesign(const std::string& bytes, RodDesign& d) {
    ItemReader items(bytes);
    d.rodName = items.text();
    const int16_t length = items.whole();
    // The tables run from 0 to the length: a negative one cannot be made, and
    // no length is taken that the parameter form would refuse.
    if (length < 0 || length > maxRodLength)
        throw RuntimeError(runtime_error_code::subscriptOutOfRange, "rod length " + std::to_string(length));
    d.rodLength = length;
    recreateTable(d.guideLoads, length);
    recreateTable(d.stressCurve, length);

    d.lineLength = items.whole();
    d.lineWeight = items.real();
    d.ferruleWeight = items.real();
    d.ferrulePosition = items.whole();
    d.caneDensity = items.real();
    d.varnishWeight = items.real();
    d.minDiameter = items.real();
    d.impactFactor = items.real();
    d.minWall = items.real();
    d.maxWall = items.real();
    d.swellLength = items.whole();
    d.handleLength = items.whole();
    d.reelSeatLength = items.whole();
    d.swellMode = items.text();

    // Each list is read up to its end line (a weight or a value of 0), so that
    // a guide on every centimetre still leaves the stress points in place. A
    // position outside 0..L is refused by the table (error 9).
    for (;;) {
        const int16_t position = items.whole();
        const float weight = items.real();
        if (weight == 0) break;
        d.guideLoads[position] = weight;
    }
    for (;;) {
        const int16_t position = items.whole();
        const int16_t value = items.whole();
        if (value == 0) break;
        d.stressCurve[position] = value;
    }
}

}  // namespace kalmor
