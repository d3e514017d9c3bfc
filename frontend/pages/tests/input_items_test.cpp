// The look-up from a model item to its box against the pages themselves, over every item of every
// line of the calculation input of the template and of the calculation fixtures: the item's value
// is changed and its page shown again; the box (or grid cell) the look-up names must be one whose
// content changed. An item for which it names no box changes nothing on any page (a count of
// rows aside).
#include "PageFixture.h"
#include "SampleModels.h"

#include "File_io.h"
#include "InputItems.h"
#include "zorgrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>
#include <map>
#include <set>

using namespace qpx_test_pages;

namespace {

using qpx::File_io::LineItem;

const char* const kPageKeys[] = {"kihon", "nami", "jyoubu", "ka-ten", "kui_sun", "dasetu", "dosou", "gairyoku"};

// The content of every named input control of the window: a box's text, a button's state, a
// list's position, a grid's cells ("ZFLG_WV1_0(2,3)").
std::map<QString, QString> contents(QWidget& window) {
    std::map<QString, QString> s;
    for (QWidget* c : window.findChildren<QWidget*>()) {
        const QString name = c->objectName();
        if (name.isEmpty()) continue;
        if (auto* g = dynamic_cast<vbui::ZorGrid*>(c)) {
            for (int r = 0; r < g->Rows(); ++r)
                for (int k = 0; k < g->Cols(); ++k) s[QStringLiteral("%1(%2,%3)").arg(name).arg(r).arg(k)] = g->Cell(r, k);
        } else if (auto* t = dynamic_cast<QLineEdit*>(c)) {
            s[name] = t->text();
        } else if (auto* b = dynamic_cast<QAbstractButton*>(c); b && b->isCheckable()) {
            s[name] = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        } else if (auto* l = dynamic_cast<QComboBox*>(c)) {
            s[name] = QString::number(l->currentIndex());
        }
    }
    return s;
}

// The names under which the window may hold the item's control.
std::set<QString> namesOf(const qpx::InputItem& it) {
    const QString control = QString::fromStdString(it.control);
    const QString indexed = control + QLatin1Char('_') + QString::number(it.index);
    if (it.row < 0) return {indexed, control};
    const QString at = QStringLiteral("(%1,%2)").arg(it.row).arg(it.col);
    return {indexed + at, control + at};
}

// The item's field in d2 (a copy of d) set to another value: a number moved so that any display
// pattern shows it, a code to `code` (or to another one when it already holds it).
bool change(const qpx::ProjectData& d, qpx::ProjectData& d2, const LineItem& it, int code) {
    const auto offset = static_cast<const char*>(it.field) - reinterpret_cast<const char*>(&d);
    if (offset < 0 || offset >= static_cast<std::ptrdiff_t>(sizeof d)) return false;
    void* f = reinterpret_cast<char*>(&d2) + offset;
    switch (it.type) {
    case LineItem::Type::Real: *static_cast<double*>(f) += 1.25; break;
    case LineItem::Type::Int16: {
        auto& v = *static_cast<qpx::i16*>(f);
        v = static_cast<qpx::i16>(v == code ? code + 1 : code);
        break;
    }
    case LineItem::Type::Int32: *static_cast<qpx::i32*>(f) += 7; break;
    case LineItem::Type::Text: *static_cast<std::string*>(f) += "Z"; break;
    }
    return true;
}

class InputItems : public PageFixture {
protected:
    // The controls of page (1-8) whose content differs between d and d2, each shown as opened.
    std::set<QString> changedOn(int page, const qpx::ProjectData& d, const qpx::ProjectData& d2) {
        showAsOpened(*w, kPageKeys[page - 1], d);
        const auto before = contents(*w);
        showAsOpened(*w, kPageKeys[page - 1], d2);
        const auto after = contents(*w);
        std::set<QString> changed;
        for (const auto& [name, text] : after)
            if (const auto b = before.find(name); b == before.end() || b->second != text) changed.insert(name);
        return changed;
    }
};

TEST_F(InputItems, EachItemWithABoxSelectsItAndNoneLacksOne) {
    start(true, 9);   // every page the real one
    std::vector<qpx_test_models::NamedModel> models = qpx_test_models::CalcFixtures();
    models.insert(models.begin(), {"template", qpx_test_models::TemplateProject()});
    int named = 0;
    for (const auto& [fixture, d] : models) {
        SCOPED_TRACE(fixture);
        for (const std::vector<LineItem>& line : qpx::File_io::LineItems(d))
            for (const LineItem& it : line) {
                SCOPED_TRACE(it.name);
                // A count is shown by the rows its grid fills: it has no box of its own.
                if (it.name.ends_with(".count") || it.name == "SuperPointCount") continue;
                const std::optional<qpx::InputItem> item = qpx::InputItemOfField(d, it.field);
                // A code is tried at 1 and at 0, so that a pair of buttons for 0 and anything
                // else and a pair for 1 and 2 both show the change.
                bool shown = false;
                for (int code : {1, 0}) {
                    qpx::ProjectData d2 = d;
                    if (!change(d, d2, it, code)) break;
                    if (item) {
                        const std::set<QString> changed = changedOn(item->page, d, d2);
                        for (const QString& n : namesOf(*item)) shown = shown || changed.count(n) > 0;
                    } else {
                        for (int page = 1; page <= 8; ++page)
                            for (const QString& n : changedOn(page, d, d2))
                                ADD_FAILURE() << "no entry, yet page " << page << " shows it at " << n.toStdString();
                    }
                    if (shown || it.type == LineItem::Type::Real || it.type == LineItem::Type::Text) break;
                }
                if (item) {
                    ++named;
                    EXPECT_TRUE(shown) << "page " << item->page << " " << item->control << "(" << item->index << ") "
                                       << item->row << "," << item->col;
                }
            }
    }
    // The look-up names a box for most items: a table that lost its rows would pass the rest.
    EXPECT_GT(named, 600);
}

}  // namespace
