// The yardstick of the program's first screen: a minimal ncursesw program that
// shows the rows it is given (UTF-8, from the top) and waits for a key.
#include <clocale>

#include <curses.h>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    keypad(stdscr, TRUE);
    for (int row = 1; row < argc && row <= LINES; ++row) mvaddstr(row - 1, 0, argv[row]);
    refresh();
    getch();
    endwin();
    return 0;
}
