// Every guidance text that quotes a length ("（半角15文字まで）") against the box it guides: the
// box takes exactly that many half-width characters, typed as a user types them.
#include "MainFixture.h"

#include "BindingTables.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace qpx_test_main;

namespace {

// The length a guidance text quotes, in half-width or full-width digits; -1 when it quotes none.
int quotedLength(const QString& guide) {
    static const QRegularExpression quote(QStringLiteral("半角([0-9０-９]+)文字まで"));
    const QRegularExpressionMatch m = quote.match(guide);
    if (!m.hasMatch()) return -1;
    int n = 0;
    for (const QChar c : m.captured(1)) n = n * 10 + (c.unicode() >= 0xFF10 ? c.unicode() - 0xFF10 : c.digitValue());
    return n;
}

TEST(GuidanceLength, ReadsHalfAndFullWidthDigits) {
    EXPECT_EQ(quotedLength(QStringLiteral("名称を入力します。（半角15文字まで）")), 15);
    EXPECT_EQ(quotedLength(QStringLiteral("業務名称　（半角６０文字まで）")), 60);
    EXPECT_EQ(quotedLength(QStringLiteral("潮位を入力します")), -1);
}

using GuidanceLengths = MainFixture;

TEST_F(GuidanceLengths, EachQuotedLengthIsWhatItsBoxTakes) {
    TestMain& m = start(true, 9);
    m.show();
    int quoted = 0;
    for (const qpx::pages::PageTable& t : qpx::pages::AllPageTables()) {
        for (const qpx::pages::Binding& b : t.rows()) {
            if (b.kind != qpx::pages::Kind::TextBox) continue;
            for (size_t k = 0; k < b.index.size(); ++k) {
                const char* guide = b.guide.size() == 1 ? b.guide[0] : k < b.guide.size() ? b.guide[k] : nullptr;
                const int n = guide ? quotedLength(QString::fromUtf8(guide)) : -1;
                if (n < 0) continue;
                ++quoted;
                const std::string name = std::string(b.control) + "_" + std::to_string(b.index[k]);
                SCOPED_TRACE(name + ": " + guide);
                qpx::InputItem item;
                item.page = t.page;
                item.control = b.control;
                item.index = b.index[k];
                m.ShowInputItem(item);
                auto* box = m.findChild<QLineEdit*>(QString::fromStdString(name));
                ASSERT_TRUE(box);
                ASSERT_TRUE(box->isVisible() && box->isEnabled());
                box->selectAll();
                QTest::keyClick(box, Qt::Key_Delete);
                ASSERT_TRUE(box->text().isEmpty());
                // One more than the text says: the box stops at the quoted length, not before.
                QTest::keyClicks(box, QString(n + 1, QLatin1Char('A')));
                EXPECT_EQ(box->text().size(), n);
            }
        }
    }
    // The project title, the arbitrary tide level's name and the two names of further forces.
    EXPECT_EQ(quoted, 4);
    w.reset();
}

}  // namespace
