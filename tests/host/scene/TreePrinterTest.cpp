// What the object-tree printout may show.
#include <gtest/gtest.h>

#include "host/core/Host.h"
#include "host/scene/TreePrinter.h"
#include "host/ui/InputField.h"
#include "tests/support/HostFixture.h"

namespace {

// Prints small object trees with input fields and searches the result for text that must or must
// not appear. Password fields come out masked, and line breaks inside names, tags and texts are
// written as escapes, so content cannot imitate a line of the tree.
class TreePrinterTest : public testsupport::HostTest {};

TEST_F(TreePrinterTest, APasswordIsPrintedAsStarsAndOtherTextAsItIs) {
    auto* form = host->CreateObject("Form");
    auto* password = host->CreateObject("Password", form)->AddComponent<host::InputField>();
    password->contentType = host::InputField::ContentType::Password;
    password->SetText("hunter2");
    host->CreateObject("Email", form)->AddComponent<host::InputField>()->SetText("ann@example.org");
    std::string tree = host::TreePrinter::Print(*form);
    EXPECT_EQ(tree.find("hunter2"), std::string::npos) << tree;
    // "hunter2" has seven characters, which gives seven stars.
    EXPECT_NE(tree.find("text=\"*******\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("text=\"ann@example.org\""), std::string::npos) << tree;
}

TEST_F(TreePrinterTest, NamesAndTextsFromContentStayOnTheirLines) {
    // The name contains a real line feed followed by "- ", which is how the line of an object
    // begins in the printout.
    auto* toggle = host->CreateObject("ThemeOld\n- Forged");
    toggle->tag = "a\rb";
    toggle->AddComponent<host::InputField>()->SetText("x\n  [Forged]");
    const std::string tree = host::TreePrinter::Print(*toggle);
    EXPECT_TRUE(tree.starts_with("- ThemeOld\\n- Forged tag=a\\rb\n")) << tree;
    EXPECT_NE(tree.find("text=\"x\\n  [Forged]\""), std::string::npos) << tree;
    // The object's own line starts the string and has no line break before it, so a match here
    // could only come from the name.
    EXPECT_EQ(tree.find("\n-"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("\n  [Forged]"), std::string::npos) << tree;
}

}  // namespace
