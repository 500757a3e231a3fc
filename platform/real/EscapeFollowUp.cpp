#include "platform/real/EscapeFollowUp.h"

#include "platform/KeyText.h"
#include "platform/real/KeyMapping.h"

namespace kalmor {
namespace {

// A control sequence longer than this is no key: it ends there.
constexpr int longestSequence = 32;

// The last byte of a control sequence; rxvt ends its shifted keys with "$".
bool isFinalByte(char32_t c) { return (c >= 0x40 && c <= 0x7E) || c == U'$'; }

}  // namespace

bool EscapeFollowUp::finish(std::string key, std::optional<CursesInput> readAgain) {
    key_ = std::move(key);
    readAgain_ = readAgain;
    return false;
}

bool EscapeFollowUp::take(std::optional<CursesInput> input) {
    const std::string escape(1, escapeCharacter);
    switch (state_) {
        case State::start:
            if (!input) return finish(escape);
            if (input->isKeyCode || input->value == static_cast<char32_t>(escapeCharacter)) return finish(escape, input);
            if (input->value == U'[') {
                state_ = State::controlSequence;
                return true;
            }
            if (input->value == U'O') {
                state_ = State::shiftSequence;
                return true;
            }
            {
                const std::string key = keyTextOfCharacter(input->value);
                return finish(key.size() == 1 ? escapeThen(key[0]) : unknownKey());
            }
        case State::controlSequence:
            if (!input) return finish(sequenceLength_ == 0 ? escapeThen('[') : unknownKey());
            if (input->isKeyCode || input->value == static_cast<char32_t>(escapeCharacter))
                return finish(unknownKey(), input);
            if (isFinalByte(input->value) || ++sequenceLength_ >= longestSequence) return finish(unknownKey());
            return true;
        case State::shiftSequence:
            if (!input) return finish(escapeThen('O'));
            if (input->isKeyCode) return finish(unknownKey(), input);
            return finish(unknownKey());
    }
    return finish(unknownKey());
}

}  // namespace kalmor
