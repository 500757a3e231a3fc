#pragma once
#include <optional>
#include <string>

namespace kalmor {

// One input as ncurses' get_wch reads it: a key code (KEY_F(1), KEY_UP ...) or
// a character (Unicode in a UTF-8 locale).
struct CursesInput {
    bool isKeyCode;
    char32_t value;
    bool operator==(const CursesInput&) const = default;
};

// What an Esc that ncurses handed alone stands for, decided from the inputs
// that come right behind it (each read within the escape delay; nothing once
// the delay has passed):
//   - nothing, another Esc or a key ncurses knows: Esc alone, and that input is
//     read again as the next key (keys typed ahead while the program was busy);
//   - "[" or "O" opens a sequence that the terminal description does not know:
//     it is read to its end and is one unknown key ("[" or "O" alone is Alt with it);
//   - any other character: Esc and that key as one key (Alt with it, or Esc and
//     a key typed ahead), which a menu refuses and an answer keeps.
class EscapeFollowUp {
public:
    // Takes the next input, or nothing when none came in time. True while the
    // key goes on and another input is to be read.
    bool take(std::optional<CursesInput> input);

    // Once take() has returned false: the key text, and the input to read
    // again as a key of its own.
    const std::string& key() const { return key_; }
    const std::optional<CursesInput>& readAgain() const { return readAgain_; }

private:
    enum class State { start, controlSequence, shiftSequence };
    bool finish(std::string key, std::optional<CursesInput> readAgain = std::nullopt);

    State state_ = State::start;
    int sequenceLength_ = 0;
    std::string key_;
    std::optional<CursesInput> readAgain_;
};

}  // namespace kalmor
