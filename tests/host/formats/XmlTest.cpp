/*
 * Feeds text to xml::Load and checks the pugixml tree it returns, or the reason it gives when it
 * returns nothing. The first tests pin small literals: which nodes are kept, how LocalName and
 * TextContent read them, and the form of an error. The last two run over corpora of standalone
 * documents, valid ones that must load and malformed ones that must fail unless listed by number.
 * Both check the file count first, so a missing or partial corpus fails instead of passing with
 * nothing read.
 */
#include <gtest/gtest.h>

#include <set>

#include "host/formats/Xml.h"
#include "tests/support/CorpusFiles.h"

namespace xml = host::xml;

TEST(Xml, DeclarationIsTheFirstNodeAndTheRootTheSecond) {
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- texts of the interface -->\n"
        "<!DOCTYPE Texts>\n"
        "<Texts>\n"
        "  <Keys>\n"
        "    <loc:TextKey xmlns:loc=\"urn:x\" name=\"@Start\"><en>Start &amp; go</en></loc:TextKey>\n"
        "  </Keys>\n"
        "  <Other/>\n"
        "</Texts>\n";
    std::string error;
    const auto document = xml::Load(text, &error);
    ASSERT_TRUE(document) << error;
    const pugi::xml_node declaration = document->first_child();
    EXPECT_EQ(declaration.type(), pugi::node_declaration);
    EXPECT_STREQ(declaration.attribute("encoding").value(), "utf-8");
    // The comment and the doctype stand between the declaration and the root in the text, so
    // reaching Texts in one step shows that neither is kept as a node.
    const pugi::xml_node root = declaration.next_sibling();
    EXPECT_EQ(root.type(), pugi::node_element);
    EXPECT_STREQ(root.name(), "Texts");
    EXPECT_FALSE(root.next_sibling());
    // A line break and spaces precede Keys in the text, yet the first child is the element: text
    // of white space alone makes no node here.
    const pugi::xml_node container = root.first_child();
    EXPECT_STREQ(container.name(), "Keys");
    const pugi::xml_node entry = container.first_child();
    // The element is written loc:TextKey; LocalName leaves out the prefix.
    EXPECT_EQ(xml::LocalName(entry), "TextKey");
    EXPECT_STREQ(entry.attribute("name").value(), "@Start");
    EXPECT_EQ(xml::TextContent(entry.child("en")), "Start & go");
}

TEST(Xml, TextContentJoinsAllTextInDocumentOrder) {
    // In the CDATA row the section's markup stays literal, and &#233; and &#xE9; are the same
    // character in decimal and hexadecimal. In the row that gives "xyz", the empty element adds
    // nothing and the nested y keeps its place between x and z.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<en/>", ""},
        {"<en>plain</en>", "plain"},
        {"<en>Hello <b>big <i>wide</i></b> world</en>", "Hello big wide world"},
        {"<en><![CDATA[<raw>]]> &#233;t&#xE9;</en>", "<raw> été"},
        {"<en><a/><b>x</b><c><d>y</d></c>z</en>", "xyz"},
        {"<en>  kept  </en>", "  kept  "},
    };
    for (const auto& [text, content] : cases) {
        SCOPED_TRACE(text);
        const auto document = xml::Load(text);
        ASSERT_TRUE(document);
        const pugi::xml_node en = document->first_child();
        EXPECT_EQ(xml::TextContent(en), content);
    }
}

TEST(Xml, MalformedTextFailsWithAReason) {
    // Besides broken tags, the list has inputs with no element at all: nothing, a lone declaration
    // and bare text. They must fail with the same form of message.
    for (const std::string text : {"", "<a>", "<a></b>", "<?xml version=\"1.0\"?>", "text"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(xml::Load(text, &error));
        EXPECT_NE(error.find(" at offset "), std::string::npos) << error;
    }
}

TEST(XmlConformance, EveryValidStandaloneDocumentLoads) {
    const auto files = corpus::Files("xml/xmltest/valid/sa", ".xml");
    ASSERT_EQ(files.size(), 120u);
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        std::string error;
        EXPECT_TRUE(xml::Load(corpus::ReadText(path), &error)) << error;
    }
}

TEST(XmlConformance, NotWellFormedDocumentsFailButForTheRecordedOnes) {
    // pugixml is a fast, non-validating reader; these documents break only rules it leaves
    // unchecked, and it loads them. Grouped by the rule.
    const std::vector<std::pair<const char*, std::vector<int>>> acceptedBecause = {
        {"the doctype's content is skipped, not read",
         {54,  56,  57,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  78,  79,  80,  82,  84,
          85,  86,  87,  89,  91,  107, 113, 114, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132,
          133, 134, 135, 136, 137, 138, 139, 149, 158, 160, 161, 162, 164, 165, 175, 180, 183, 184}},
        {"general entities are not expanded: undeclared, recursive, external or unbalanced ones stay as text",
         {71,  72,  73,  74,  75,  76,  77,  81,  83,  90,  92,  103, 115,
          116, 117, 118, 119, 120, 140, 141, 153, 159, 181, 182, 185}},
        {"an \"&\" that starts no well-formed reference is kept as text", {7, 8, 9, 10, 20, 21, 22}},
        {"character references are not checked against the allowed characters or the \"&#x\" case",
         {93, 142, 143, 144, 145, 146}},
        {"characters are not checked against XML's ranges (controls, U+FFFE, U+FFFF, surrogates)",
         {30, 31, 32, 33, 166, 167, 168, 169, 170, 171, 172, 173, 174, 177}},
        {"\"--\" in comments, \"<\" in attribute values and \"]]>\" in text are allowed",
         {6, 14, 25, 26, 29, 70}},
        {"a repeated attribute is not detected", {38}},
        {"the top level is not checked: text, CDATA, references or a second root element outside the root",
         {36, 37, 40, 41, 43, 44, 48, 51, 52, 105, 106, 110, 163}},
        {"the declaration is not checked: its pseudo-attributes, the case of its name, where it stands",
         {94, 95, 98, 99, 100, 101, 102, 147, 148, 151, 152, 154, 155}},
    };
    std::set<std::string> accepted;
    for (const auto& [reason, numbers] : acceptedBecause)
        for (int number : numbers) {
            // Corpus files are named with three digits, so 7 becomes 007.xml and 54 becomes
            // 054.xml. The count of zeros is unsigned, so a listed number must have at most three
            // digits.
            const std::string digits = std::to_string(number);
            accepted.insert(std::string(3 - digits.size(), '0') + digits + ".xml");
        }

    const auto files = corpus::Files("xml/xmltest/not-wf/sa", ".xml");
    ASSERT_EQ(files.size(), 186u);
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        // Compared both ways: a listed document that stops loading breaks the test just as an
        // unlisted one that starts to load does.
        EXPECT_EQ(xml::Load(corpus::ReadText(path)) != nullptr, accepted.count(name) > 0);
    }
}
