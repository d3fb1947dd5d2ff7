#include "platform/FileReplace.h"

#include "tests/support/FileBytes.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedFileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using platform::FileWriteError;

constexpr rlim_t Limit = 1024;
// Writes below this size stay in the file's buffer until it is closed: the size where the
// disk's refusal used to go unseen.
constexpr qsizetype Buffered = 16 * 1024;

QStringList Entries(const QTemporaryDir& folder) {
    return QDir(folder.path())
        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Past a file-size limit, as on a full disk, a write of any size is refused whole: the older file
// keeps its bytes and no temporary file is left beside it. Below the limit the write goes through.
TEST(FileReplace, AWriteTheDiskRefusesKeepsTheOlderFileWhateverItsSize) {
    struct Case {
        qsizetype size;
        FileWriteError expected;
    };
    const Case cases[] = {
        {Limit / 2, FileWriteError::None},        {Limit + 1, FileWriteError::CannotWrite},
        {8 * 1024, FileWriteError::CannotWrite},  {Buffered - 1, FileWriteError::CannotWrite},
        {Buffered, FileWriteError::CannotWrite},  {Buffered + 1, FileWriteError::CannotWrite},
        {64 * 1024, FileWriteError::CannotWrite},
    };
    for (const Case& c : cases) {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("datos.bin"));
        const QByteArray older(300, 'o');
        ASSERT_EQ(platform::replaceFile(path, older), FileWriteError::None);
        const QByteArray newer(c.size, 'n');

        FileWriteError written = FileWriteError::None;
        {
            const ScopedFileSizeLimit limit(Limit);
            ASSERT_TRUE(limit.active());
            written = platform::replaceFile(path, newer);
        }

        EXPECT_EQ(written, c.expected) << c.size;
        const QByteArray after = test_support::readFileBytes(path);
        const QByteArray& expected = c.expected == FileWriteError::None ? newer : older;
        EXPECT_EQ(after.size(), expected.size()) << c.size;
        EXPECT_TRUE(after == expected) << c.size;
        EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("datos.bin")}) << c.size;
    }
}

TEST(FileReplace, AFileThatCannotBeMadeIsToldApart) {
    const QTemporaryDir folder;
    EXPECT_EQ(platform::replaceFile(folder.filePath(QStringLiteral("falta/datos.bin")), "x"),
              FileWriteError::CannotCreate);
    EXPECT_EQ(platform::replaceFile(folder.path(), "x"), FileWriteError::CannotCreate);
    EXPECT_TRUE(Entries(folder).isEmpty());
}

// What the path itself is, a link not followed: its type and, for a device, its numbers; zeros
// when nothing is there.
struct Node {
    mode_t type = 0;
    dev_t device = 0;
};

Node nodeAt(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {status.st_mode & S_IFMT, status.st_rdev};
}

// Bytes that are not all alike, so that a part lost or repeated shows.
QByteArray patterned(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

// A device made in the test's own folder with the numbers of the machine's null or full device:
// it is written where it is, a write it refuses is told, and it stays that device, also when the
// target is a link to it. Nothing is left beside it.
TEST(FileReplace, ADeviceIsWrittenWhereItIsAndStaysADevice) {
    struct Case {
        const char* name;
        dev_t device;
        bool throughLink;
        FileWriteError expected;
    };
    const Case cases[] = {
        {"null device", makedev(1, 3), false, FileWriteError::None},
        {"full device", makedev(1, 7), false, FileWriteError::CannotWrite},
        {"link to the null device", makedev(1, 3), true, FileWriteError::None},
        {"link to the full device", makedev(1, 7), true, FileWriteError::CannotWrite},
    };
    for (const Case& c : cases) {
        const QTemporaryDir folder;
        const QString device = folder.filePath(QStringLiteral("dispositivo"));
        const QByteArray name = QFile::encodeName(device);
        if (::mknod(name.constData(), S_IFCHR | 0666, c.device) != 0)
            GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
        const int probe = ::open(name.constData(), O_WRONLY);
        if (probe < 0)
            GTEST_SKIP() << "a device node cannot be opened in this folder: " << std::strerror(errno);
        ::close(probe);
        const QString target = c.throughLink ? folder.filePath(QStringLiteral("enlace")) : device;
        if (c.throughLink) {
            ASSERT_TRUE(QFile::link(device, target));
        }

        EXPECT_EQ(platform::replaceFile(target, patterned(64 * 1024)), c.expected) << c.name;

        const Node after = nodeAt(device);
        EXPECT_EQ(after.type, S_IFCHR) << c.name;
        EXPECT_EQ(after.device, c.device) << c.name;
        if (c.throughLink) {
            EXPECT_EQ(nodeAt(target).type, S_IFLNK) << c.name;
            EXPECT_EQ(QFileInfo(target).symLinkTarget(), device) << c.name;
        }
        EXPECT_EQ(Entries(folder).size(), c.throughLink ? 2 : 1)
            << c.name << ": " << qPrintable(Entries(folder).join(u' '));
    }
}

// More than a pipe holds at once, so that the writer must wait for its reader along the way.
TEST(FileReplace, AFifoIsWrittenWhereItIsAndItsReaderGetsEveryByte) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tuberia"));
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::mkfifo(name.constData(), 0600), 0) << std::strerror(errno);
    // The reader opens first without waiting for a writer; the test's own writing end keeps it
    // from seeing the end of the data before the write under test has begun.
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    ASSERT_EQ(::fcntl(reader, F_SETFL, 0), 0);
    const int keeper = ::open(name.constData(), O_WRONLY);
    ASSERT_GE(keeper, 0) << std::strerror(errno);
    QByteArray received;
    std::thread reading([reader, &received] {
        char buffer[16 * 1024];
        for (ssize_t got; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
            received.append(buffer, got);
    });
    const QByteArray bytes = patterned(1024 * 1024);

    const FileWriteError written = platform::replaceFile(path, bytes);
    ::close(keeper);
    reading.join();
    ::close(reader);

    EXPECT_EQ(written, FileWriteError::None);
    EXPECT_EQ(received.size(), bytes.size());
    EXPECT_TRUE(received == bytes);
    EXPECT_EQ(nodeAt(path).type, S_IFIFO);
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("tuberia")});
}

// A FIFO that nobody reads would hold its writer, and the wizard with it, for ever: after a while
// the write is given up and told, and the FIFO stays.
TEST(FileReplace, AFifoWithoutAReaderIsToldAndStays) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tuberia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << std::strerror(errno);
    EXPECT_EQ(platform::replaceFile(path, "x"), FileWriteError::CannotCreate);
    EXPECT_EQ(nodeAt(path).type, S_IFIFO);
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("tuberia")});
}

// A socket cannot be opened for writing: that is told, and the socket stays where it was.
TEST(FileReplace, ASocketIsNeitherWrittenNorReplaced) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("enchufe"));
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path) << name.constData();
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
    ASSERT_EQ(::listen(socket, 1), 0);

    EXPECT_EQ(platform::replaceFile(path, "x"), FileWriteError::CannotCreate);
    ::close(socket);

    EXPECT_EQ(nodeAt(path).type, S_IFSOCK);
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("enchufe")});
}

// Through a link, the file it names gets the bytes, as a shell's redirection would write it, and
// the link stays a link; a link to nothing makes the file it names.
TEST(FileReplace, ALinkStaysALinkAndTheFileItNamesGetsTheBytes) {
    for (const bool fileThere : {true, false}) {
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("datos.bin"));
        const QString link = folder.filePath(QStringLiteral("enlace"));
        if (fileThere) {
            ASSERT_EQ(platform::replaceFile(file, "older bytes"), FileWriteError::None);
        }
        ASSERT_TRUE(QFile::link(file, link));

        EXPECT_EQ(platform::replaceFile(link, "newer bytes"), FileWriteError::None) << fileThere;

        EXPECT_EQ(nodeAt(link).type, S_IFLNK) << fileThere;
        EXPECT_EQ(nodeAt(file).type, S_IFREG) << fileThere;
        EXPECT_EQ(test_support::readFileBytes(file), "newer bytes") << fileThere;
        EXPECT_EQ(Entries(folder), (QStringList{QStringLiteral("datos.bin"), QStringLiteral("enlace")}))
            << fileThere;
    }
}

} // namespace
