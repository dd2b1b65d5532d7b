/*
 * Checks the path and filter helpers of the file dialogs: an extension is added only to a file
 * name without a dot, and the filter loses its closing bars while the pattern *.* becomes *.
 */
#include "core/FileChoice.h"

#include <gtest/gtest.h>

namespace orbly {
namespace {

TEST(FileChoice, DefaultExtensionAndToolkitFilter) {
    struct Case {
        const char* typed;
        const char* path;
    };
    for (const Case& c : {Case{"/t/book", "/t/book.csv"}, Case{"/t/book.txt", "/t/book.txt"},
                          Case{"/t.d/book", "/t.d/book.csv"}, Case{"/t/.hidden", "/t/.hidden"},
                          Case{"/t/", "/t/"}}) {
        EXPECT_EQ(WithDefaultExtension(c.typed, "csv"), c.path) << c.typed;
    }
    EXPECT_EQ(ToolkitFilter("Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"),
              "Text Files (*.txt)|*.txt|All Files (*.*)|*");
}

}  // namespace
}  // namespace orbly
