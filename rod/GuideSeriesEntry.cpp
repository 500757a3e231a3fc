#include "rod/GuideSeriesEntry.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/Cp850.h"
#include "ui/ClippedWrite.h"
#include "core/design/GuideList.h"
#include "core/design/GuideSeries.h"
#include "core/numbers/Formats.h"
#include "ui/LineInput.h"
#include "core/numbers/Numbers.h"
#include "ui/Screen.h"

namespace kalmor {
namespace {

constexpr int questionRow = 13;
constexpr int messageRow = 14;

class SeriesQuestions {
public:
    explicit SeriesQuestions(Session& session) : console_(session.console), length_(session.design.rodLength) {}

    int16_t askWhole(int column, const char* prompt) {
        clearQuestion();
        console_.locate(questionRow, column);
        const int16_t answer = readWhole(console_, prompt);
        restoreFrameSide(console_, questionRow);
        return answer;
    }

    int16_t askCount() {
        for (;;) {
            const int16_t n = askWhole(25, "Quel est le nombre d'anneaux ?  ");
            if (n >= 2 && n <= maxGuides) return n;
            refuse(cp850("Nombre d'anneaux : de 2 à ") + std::to_string(maxGuides) + ".");
        }
    }

    int16_t askPosition(const char* prompt) {
        for (;;) {
            const int16_t p = askWhole(13, prompt);
            if (p >= 0 && p <= length_) return p;
            refuse(cp850("Position : de 0 à ") + std::to_string(length_) + " cm.");
        }
    }

    // Bell, and the reason on the row below the question until the form redraws it.
    void refuse(const std::string& message) {
        console_.bell();
        writeAt(console_, messageRow, 7, std::string(70, ' '));
        writeAt(console_, messageRow, 10, message);
        messageShown_ = true;
    }

    void clearMessage() {
        if (messageShown_) writeAt(console_, messageRow, 7, std::string(70, ' '));
        messageShown_ = false;
    }

    void clearQuestion() { writeAt(console_, questionRow, 10, std::string(60, ' ')); }

private:
    Console& console_;
    int16_t length_;
    bool messageShown_ = false;
};

bool leavesTheRod(const std::vector<int16_t>& positions, int16_t length) {
    return std::any_of(positions.begin(), positions.end(), [length](int16_t p) { return p < 0 || p > length; });
}

// The guides the rod would carry: the series, and a guide at the tip kept from before.
std::size_t guidesAfter(const std::vector<int16_t>& positions, const RodDesign& design) {
    std::set<int16_t> distinct(positions.begin(), positions.end());
    if (design.guideLoads.valueOr0(0) != 0) distinct.insert(0);
    return distinct.size();
}

std::vector<int16_t> askSeries(Session& session, SeriesQuestions& questions) {
    for (;;) {
        const int16_t count = questions.askCount();
        const int16_t first = questions.askPosition("Quelle est la position du premier anneau ?  ");
        const int16_t last = questions.askPosition("Quelle est la position du dernier anneau ?  ");
        std::vector<int16_t> positions = guideSeriesPositions(count, first, last);
        if (leavesTheRod(positions, session.design.rodLength))
            questions.refuse(cp850("Ces anneaux sortent de la canne : recommencer."));
        else if (guidesAfter(positions, session.design) > static_cast<std::size_t>(maxGuides))
            questions.refuse(cp850("Trop d'anneaux avec celui de la pointe : ") + std::to_string(maxGuides) +
                             " au plus.");
        else
            return positions;
    }
}

}  // namespace

void enterGuideSeries(Session& session) {
    Console& console = session.console;
    RodDesign& design = session.design;
    SeriesQuestions questions(session);
    const std::vector<int16_t> positions = askSeries(session, questions);
    questions.clearMessage();

    // Every guide but one at the very tip makes way for the series.
    for (int p = 1; p <= design.rodLength; ++p) design.guideLoads[p] = 0;

    for (const int16_t p : positions) {
        questions.clearQuestion();
        writeAt(console, questionRow, 15,
                "Quel est le poids de l'anneau en position" + formatFree(p) + std::string(12, ' '));
        writeAt(console, questionRow, 60, formatPicture(" [#.##]  ", session.lastGuideWeight));
        const float weight = storeFloat(readNumber(console, ""));
        restoreFrameSide(console, questionRow);
        if (weight != 0) session.lastGuideWeight = weight;
        design.guideLoads[p] = session.lastGuideWeight;
    }
}

}  // namespace kalmor
