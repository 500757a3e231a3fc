#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/RuntimeError.h"
#include "platform/real/StandardOutput.h"

namespace kalmor {
namespace {

// Standard output pointed at another descriptor for the length of a test.
class StandardOutputOn {
public:
    explicit StandardOutputOn(int fd) : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
    ~StandardOutputOn() {
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

int16_t codeOfWriting(const std::string& bytes) {
    try {
        writeStandardOutput(bytes);
    } catch (const RuntimeError& error) {
        EXPECT_NE(std::string(error.what()).find("sortie standard"), std::string::npos) << error.what();
        return error.code();
    }
    return 0;
}

class StandardOutput : public ::testing::Test {
protected:
    void SetUp() override { previous_ = std::signal(SIGPIPE, SIG_IGN); }
    void TearDown() override { std::signal(SIGPIPE, previous_); }

private:
    void (*previous_)(int) = nullptr;
};

TEST_F(StandardOutput, AFullDeviceIsTheDiskFullError) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    StandardOutputOn redirected(full);
    EXPECT_EQ(codeOfWriting("{\"rod\": 1}\n"), 61);
}

TEST_F(StandardOutput, AReaderGoneBeforeAnyByteIsAnError) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    StandardOutputOn redirected(ends[1]);
    EXPECT_EQ(codeOfWriting("taper\n"), 57);
}

// More than a pipe holds: the reader takes its first bytes and goes, as head does.
TEST_F(StandardOutput, AReaderThatTookWhatItWantedEndsItQuietly) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::string taken(100, '\0');
    std::thread head([&] {
        std::size_t got = 0;
        while (got < taken.size()) {
            const ssize_t n = read(ends[0], taken.data() + got, taken.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        close(ends[0]);
    });
    const std::string bytes(1 << 20, 'x');
    {
        StandardOutputOn redirected(ends[1]);
        EXPECT_EQ(codeOfWriting(bytes), 0);
    }
    head.join();
    EXPECT_EQ(taken, std::string(100, 'x'));
}

// A file that cannot take the whole output (here a size limit, as a full disk
// would) keeps what it held before: never part of a document.
TEST_F(StandardOutput, AFileThatCannotTakeItAllIsCutBackToWhatItHeld) {
    char path[] = "/tmp/kalmor-stdout-XXXXXX";
    const int made = mkstemp(path);
    ASSERT_GE(made, 0);
    ASSERT_EQ(write(made, "before\n", 7), 7);
    close(made);
    for (const int flags : {O_WRONLY | O_APPEND, O_WRONLY}) {
        const int fd = open(path, flags);
        ASSERT_GE(fd, 0);
        lseek(fd, 0, SEEK_END);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit small = previous;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        int16_t code;
        {
            StandardOutputOn redirected(fd);
            code = codeOfWriting("[" + std::string(10000, '1') + "]\n");
        }
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_EQ(code, 61);
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "before\n");
    }
    unlink(path);
}

// A non-blocking pipe read slowly still gets every byte.
TEST_F(StandardOutput, ANonBlockingPipeGetsTheWholeOutput) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    std::string received;
    std::thread reader([&] {
        char buffer[4096];
        for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<std::size_t>(n));
        close(ends[0]);
    });
    std::string bytes;
    for (int i = 0; i < 50000; ++i) bytes += std::to_string(i) + "\n";
    {
        StandardOutputOn redirected(ends[1]);
        EXPECT_EQ(codeOfWriting(bytes), 0);
    }
    reader.join();
    EXPECT_EQ(received, bytes);
}

}  // namespace
}  // namespace kalmor
