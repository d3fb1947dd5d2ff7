/*
 * Checks changeFileExtension on a table of paths: only the text after the last dot of the file
 * name itself is replaced, and a name with no dot gets the extension appended.
 */
#include "platform/FileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNames, TheExtensionOfTheNameIsReplacedOrAppended) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // A name ending in a dot has an empty extension, which is replaced like any other.
    const Case cases[] = {
        {"/modelos/edificio.ifc", "/modelos/edificio.FIE"},
        {"/modelos/edificio.v2.ifc", "/modelos/edificio.v2.FIE"},
        {"/modelos/edificio", "/modelos/edificio.FIE"},
        // A dot in a folder's name is not the name's extension.
        {"/modelos.2024/edificio", "/modelos.2024/edificio.FIE"},
        {"/modelos/edificio.", "/modelos/edificio.FIE"},
        {"edificio.ifc", "edificio.FIE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::changeFileExtension(QString::fromUtf8(c.path), QStringLiteral(".FIE")),
                  QString::fromUtf8(c.expected))
            << c.path;
}

} // namespace
