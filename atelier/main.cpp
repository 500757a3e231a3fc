// kalmor-atelier: the live designer of KALMOR V, a web page on the loopback.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "atelier/AccessKey.h"
#include "atelier/Options.h"
#include "atelier/Server.h"
#include "core/Version.h"

extern char** environ;

namespace {

constexpr int done = 0;
constexpr int usageError = 2;
constexpr int cannotStart = 3;

bool isLoopback(const std::string& address) {
    return address == "127.0.0.1" || address == "localhost" || address == "::1";
}

// The default browser through xdg-open, started without a shell; its own
// exit is left to it.
void openBrowser(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        std::cerr << "Pas de navigateur à ouvrir (xdg-open introuvable) : ouvrez l'adresse vous-même.\n";
        return;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kalmor::atelier;
    // Ctrl-C and SIGTERM are waited for by one thread, which stops the server;
    // every other thread has them blocked from the start, so that one that
    // comes early waits for it.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    signal(SIGPIPE, SIG_IGN);

    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "kalmor-atelier : " << error.what() << "\n" << usageText;
        return usageError;
    }
    if (options.help) {
        std::cout << usageText;
        return done;
    }
    if (options.version) {
        std::cout << "kalmor-atelier (KALMOR V) " << kalmor::kalmorVersion << "\n";
        return done;
    }
    struct stat info {};
    if (stat(options.directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        std::cerr << "kalmor-atelier : " << options.directory << " n'est pas un dossier.\n";
        return usageError;
    }

    const AccessKey key = AccessKey::generate();
    Server server(options.directory, key);
    if (!server.bind(options.address, options.port)) {
        if (options.port == 0)
            std::cerr << "kalmor-atelier : impossible d'écouter sur " << options.address << ".\n";
        else
            std::cerr << "kalmor-atelier : le port " << options.port << " est déjà pris (ou interdit) sur "
                      << options.address << ". Choisissez-en un autre avec --port N, ou --port 0 pour un port libre.\n";
        return cannotStart;
    }
    if (!isLoopback(options.address))
        std::cerr << "Attention : kalmor-atelier écoute sur " << options.address
                  << ", d'autres machines peuvent l'atteindre ; seule la clé les arrête.\n";
    const std::string host = options.address.find(':') == std::string::npos ? options.address
                                                                              : "[" + options.address + "]";
    // The key is printed, never logged elsewhere.
    const std::string url = "http://" + host + ":" + std::to_string(server.port()) + "/?cle=" + key.text();
    std::atomic<bool> signalled = false;
    std::thread waiter([&server, &signalled, stopping] {
        int signal = 0;
        sigwait(&stopping, &signal);
        signalled = true;
        server.stop();
    });
    std::cout << "Atelier KALMOR V sur le port " << server.port() << ", dossier " << options.directory << "\n"
              << "Ouvrez : " << url << "\n"
              << "Ctrl-C pour arrêter." << std::endl;
    if (options.openBrowser) openBrowser(url);
    server.run();
    // A server that ended by itself lets the waiting thread end too.
    if (!signalled) pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    std::cout << "Atelier arrêté." << std::endl;
    return done;
}
