/*
 * Loads, searches, edits and saves XML through XmlDocument and its free helper functions. Texts
 * and files go in, nodes are found by tag name or by path, and several tests save the result and
 * compare its bytes or parse it again. Names matter in two ways: the tag search compares the full
 * name with its prefix, while the path search compares local names.
 */
#include "share/program/XmlDocument.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

std::vector<std::string> Names(const std::vector<XmlNode>& nodes) {
    std::vector<std::string> names;
    for (XmlNode node : nodes)
        names.push_back(node.name());
    return names;
}

TEST(XmlDocument, LoadTellsLoadedFromMissingOrMalformedFromUnreadable) {
    TempDir dir;
    XmlDocument doc;
    EXPECT_EQ(doc.Load(dir.Write("good.xml", "<?xml version=\"1.0\"?><R/>")), XmlDocument::kLoaded);
    EXPECT_EQ(doc.Load(dir.File("missing.xml")), XmlDocument::kNotLoaded);
    EXPECT_EQ(doc.Load(dir.Write("bad.xml", "<R><a></R>")), XmlDocument::kNotLoaded);
    EXPECT_EQ(doc.Load(dir.Write("empty.xml", "")), XmlDocument::kNotLoaded);
    EXPECT_LT(doc.Load(dir.Path()), 0); // a folder cannot be read as a file
    ASSERT_EQ(::mkfifo(dir.File("fifo.xml").c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, so this load must return
    // with an error instead of hanging.
    EXPECT_LT(doc.Load(dir.File("fifo.xml")), 0); // nor a FIFO, which nobody writes to
    // The same object loaded good.xml first; a failed load must not leave that document behind.
    EXPECT_FALSE(doc.DocumentElement());
}

TEST(XmlDocument, FindsElementsByTagNameAnywhereInDocumentOrder) {
    XmlDocument doc;
    ASSERT_EQ(doc.LoadText("<S><a><S id='2'/></a><b><c><S id='3'/></c></b><x:S/><S id='4'/></S>"),
              XmlDocument::kLoaded);
    const auto all = ElementsByTagName(doc.Document(), "S");
    ASSERT_EQ(all.size(), 4u); // the root too, but not the prefixed one
    EXPECT_EQ(all[1].attribute("id").as_int(), 2);
    EXPECT_EQ(all[3].attribute("id").as_int(), 4);
    // The scope node itself is left out. Starting from the document the root counts as well, hence
    // 4 there and 3 here.
    EXPECT_EQ(ElementsByTagName(doc.DocumentElement(), "S").size(), 3u); // below the scope only
    EXPECT_EQ(Names(ElementsByTagName(doc.Document(), "x:S")), std::vector<std::string>{"x:S"});
    EXPECT_EQ(LocalName(all.back().previous_sibling()), "S");
}

TEST(XmlDocument, TextOfAnElementIsAllTextBelowIt) {
    XmlDocument doc;
    ASSERT_EQ(doc.LoadText("<R>one<!-- not text --><i>two<b>three</b></i><![CDATA[<four>]]>&amp;</R>"),
              XmlDocument::kLoaded);
    // Comments add nothing, while CDATA and the entity add their plain characters.
    EXPECT_EQ(NodeText(doc.DocumentElement()), "onetwothree<four>&");
    SetNodeText(doc.DocumentElement(), "a<b>&\"c\"");
    // Setting the text replaces the old children, the i element included, with a single text node.
    EXPECT_EQ(ChildNodes(doc.DocumentElement()).size(), 1u);
    XmlDocument again;
    ASSERT_EQ(again.LoadText(doc.SaveText()), XmlDocument::kLoaded);
    EXPECT_EQ(NodeText(again.DocumentElement()), "a<b>&\"c\"");
}

TEST(XmlDocument, WhiteSpaceIsDroppedOrKeptAsAsked) {
    const std::string text = "<R>\r\n  <a>x\r\ny</a>\r\n  <!--c-->\r\n</R>";
    XmlDocument drop, keep;
    ASSERT_EQ(drop.LoadText(text, XmlSpace::Drop), XmlDocument::kLoaded);
    ASSERT_EQ(keep.LoadText(text, XmlSpace::Keep), XmlDocument::kLoaded);
    // The a element and the comment remain. With white space kept, the three runs around them
    // count as nodes too, which makes 5.
    EXPECT_EQ(ChildNodes(drop.DocumentElement()).size(), 2u);
    EXPECT_EQ(NodeText(drop.DocumentElement()), "x\ny");
    EXPECT_EQ(ChildNodes(keep.DocumentElement()).size(), 5u);
    // Keeping white space must give back the text byte for byte, with its \r\n line breaks,
    // although the same text read with Drop shows "x\ny".
    EXPECT_EQ(keep.SaveText(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" + text);
}

TEST(XmlDocument, SavesUtf8WhateverTheFileWasIn) {
    TempDir dir;
    // The literal is broken after \xDF because a hex escape takes all hex digits that follow, and
    // the letter e is one.
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R>Gr\xF6\xDF"
                               "e</R>";
    XmlDocument doc;
    ASSERT_EQ(doc.Load(dir.Write("l.xml", latin1)), XmlDocument::kLoaded);
    // The bytes F6 and DF become the UTF-8 pairs C3 B6 and C3 9F.
    EXPECT_EQ(NodeText(doc.DocumentElement()), "Gr\xC3\xB6\xC3\x9F"
                                               "e");
    ASSERT_TRUE(doc.Save(dir.File("u.xml")));
    EXPECT_EQ(TempDir::Read(dir.File("u.xml")), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                                "<R>Gr\xC3\xB6\xC3\x9F"
                                                "e</R>");
}

TEST(XmlDocument, ValueByPathFollowsChildLocalNamesAndLastFoundWins) {
    XmlDocument doc;
    ASSERT_EQ(doc.LoadText("<R><S><K>1</K><K>first only</K></S><deep><S><p:K xmlns:p='u'>2</p:K></S></deep>"
                           "<S><L><K>3</K></L></S><S/></R>"),
              XmlDocument::kLoaded);
    // The S inside deep is the last one with a K child, so its 2 replaces the 1 found earlier. The
    // prefix p is ignored, and the S elements after it have no direct K.
    EXPECT_EQ(GetXmlNodeValueByPath({"S", "K"}, doc), "2");
    EXPECT_EQ(GetXmlNodeValueByPath({"S", "L", "K"}, doc), "3");
    // A path of one name gives the first S, not the last, with the texts of its two K elements run
    // together.
    EXPECT_EQ(GetXmlNodeValueByPath({"S"}, doc), "1first only");
    // Not found is nullopt, which callers can tell from an element with empty text.
    EXPECT_EQ(GetXmlNodeValueByPath({"S", "M"}, doc), std::nullopt);
    EXPECT_EQ(GetXmlNodeValueByPath({"T", "K"}, doc), std::nullopt);
}

TEST(XmlDocument, BuildsElementsAndTextsThatSaveAndParseAgain) {
    XmlDocument doc;
    ASSERT_EQ(doc.LoadText("<R/>"), XmlDocument::kLoaded);
    XmlNode a = AppendElement(doc.DocumentElement(), "a");
    AppendText(a, "1 < 2");
    // Line breaks between elements are plain text nodes, so layout has to be added by hand.
    AppendText(doc.DocumentElement(), "\r\n");
    EXPECT_EQ(doc.SaveText(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<R><a>1 &lt; 2</a>\r\n</R>");

    for (const char* name : {"a", "_b.c-1", "p:k", "\xC3\xA9t\xC3\xA9"})
        EXPECT_TRUE(IsXmlName(name)) << name;
    for (const char* name : {"", "1a", "a b", "a<b", "-a", "a&b", "a/b"})
        EXPECT_FALSE(IsXmlName(name)) << name;
}

} // namespace
