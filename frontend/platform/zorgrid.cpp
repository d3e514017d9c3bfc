// The editable text grid of the input pages: its cells, layout, editing and events.
#include "zorgrid.h"

#include "bars.h"
#include "focus_events.h"
#include "screen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vbui {

namespace {
ZorGrid::Formatter& formatter() {
    static ZorGrid::Formatter f;
    return f;
}
constexpr int kDefaultRowHeightTw = 255;
const QColor kFixedBack(224, 224, 224);
const QColor kLockedBack(192, 192, 192);

ZorGrid::NumberCheck& numberCheck() {
    static ZorGrid::NumberCheck f;
    return f;
}
ZorGrid::EndListQuestion& endListQuestion() {
    static ZorGrid::EndListQuestion f;
    return f;
}
}  // namespace

void ZorGrid::setFormatter(Formatter f) { formatter() = std::move(f); }
void ZorGrid::setNumberCheck(NumberCheck f) { numberCheck() = std::move(f); }
void ZorGrid::setEndListQuestion(EndListQuestion f) { endListQuestion() = std::move(f); }

// The cell editors: a line edit for text columns, a list without typing for choice columns.
// What the editor holds reaches the grid only through ZorGrid::userEdit.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(ZorGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* ed = nullptr;
        if (grid_->ColKind(index.column()) == zgChoice) {
            auto* box = new QComboBox(parent);
            box->addItems(grid_->ColItems(index.column()));
            // A choice takes effect at once (it may unlock the row's other cells), not only
            // when the editor closes.
            auto* self = const_cast<GridDelegate*>(this);  // createEditor is const; the signal is not
            QObject::connect(box, &QComboBox::activated, self, [self, box] { emit self->commitData(box); });
            ed = box;
        } else {
            ed = QStyledItemDelegate::createEditor(parent, option, index);
        }
        open_ = ed;
        return ed;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            box->setCurrentIndex(box->findText(index.data().toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        QString text;
        if (auto* box = qobject_cast<QComboBox*>(editor))
            text = box->currentText();
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            text = line->text();
        else
            return;
        if (text != index.data().toString()) grid_->userEdit(index.row(), index.column(), text);
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (open_ == editor) open_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Commits and closes the editor that is open, if any.
    void finish() {
        if (QWidget* ed = open_) {
            emit commitData(ed);
            emit closeEditor(ed, QAbstractItemDelegate::NoHint);
        }
    }

private:
    ZorGrid* grid_;
    mutable QPointer<QWidget> open_;
};

// The table: Delete and Backspace empty the selected input cells; Tab and Shift+Tab step
// through the input cells row by row and leave the grid after the last one (before the first),
// so that the Tab key is never caught in a grid and never stops on a heading or locked cell.
class GridTable : public QTableWidget {
public:
    explicit GridTable(ZorGrid* grid) : QTableWidget(grid), grid_(grid) {}

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action != MoveNext && action != MovePrevious) return QTableWidget::moveCursor(action, modifiers);
        const int cols = columnCount(), cells = rowCount() * cols;
        const int step = action == MoveNext ? 1 : -1;
        const QModelIndex cur = currentIndex();
        int at = cur.isValid() ? cur.row() * cols + cur.column() : (step > 0 ? -1 : cells);
        for (at += step; at >= 0 && at < cells; at += step)
            if (grid_->IsInput(at / cols, at % cols)) return model()->index(at / cols, at % cols);
        return {};
    }

    // An edit refused as the editor closes keeps the cursor on its cell: the move that Enter or
    // Tab would make is not made.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        QTableWidget::closeEditor(editor, grid_->keepAt_ ? QAbstractItemDelegate::NoHint : hint);
        if (const auto at = grid_->keepAt_) setCurrentCell(at->first, at->second);
    }

    void keyPressEvent(QKeyEvent* e) override {
        if (state() != EditingState && (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace)) {
            grid_->emptySelected();
            return;
        }
        QTableWidget::keyPressEvent(e);
    }

private:
    ZorGrid* grid_;
};

ZorGrid::ZorGrid(QWidget* parent) : QWidget(parent) {
    auto* table = new GridTable(this);
    table_ = table;
    delegate_ = new GridDelegate(this);
    table_->setItemDelegate(delegate_);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    // Rows take the heights they are given: the header's default minimum, taken from the font,
    // would make a standard row a pixel taller and push the last row meant to be in view out.
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->setWordWrap(true);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int, int c, int, int) { showGuide(c); });
}

void ZorGrid::setRows(int n) {
    rows_ = std::max(n, 0);
    table_->setRowCount(rows_);
    rowHeightsTw_.resize(rows_, kDefaultRowHeightTw);
    for (int r = 0; r < rows_; ++r) table_->setRowHeight(r, twipsToPixels(rowHeightsTw_[r]));
    ensureItems();
}

void ZorGrid::setCols(int n) {
    cols_.resize(std::max(n, 0));
    table_->setColumnCount(Cols());
    for (int c = 0; c < Cols(); ++c) table_->setColumnWidth(c, twipsToPixels(cols_[c].widthTw));
    ensureItems();
}

void ZorGrid::setFixedRows(int n) {
    fixedRows_ = std::max(n, 0);
    refreshAll();
}

void ZorGrid::setFixedCols(int n) {
    fixedCols_ = std::max(n, 0);
    refreshAll();
}

int ZorGrid::ColWidth(int c) const { return c >= 0 && c < Cols() ? cols_[c].widthTw : 0; }

void ZorGrid::setColWidth(int c, int twips) {
    if (c < 0 || c >= Cols()) return;
    cols_[c].widthTw = twips;
    table_->setColumnWidth(c, twipsToPixels(twips));
}

int ZorGrid::RowHeight(int r) const { return r >= 0 && r < rows_ ? rowHeightsTw_[r] : 0; }

void ZorGrid::setRowHeight(int r, int twips) {
    if (r < 0 || r >= rows_) return;
    rowHeightsTw_[r] = twips;
    table_->setRowHeight(r, twipsToPixels(twips));
}

void ZorGrid::SizeToContent(int rowsShown, int marginTwips) {
    int w = marginTwips, h = marginTwips;
    for (const Column& col : cols_) w += col.widthTw;
    for (int r = 0; r < std::min(rowsShown, rows_); ++r) h += rowHeightsTw_[r];
    setFixedSize(twipsToPixels(w), twipsToPixels(h));
}

QTableWidgetItem* ZorGrid::itemAt(int r, int c) const { return inside(r, c) ? table_->item(r, c) : nullptr; }

QString ZorGrid::Cell(int r, int c) const {
    const QTableWidgetItem* it = itemAt(r, c);
    return it ? it->text() : QString();
}

void ZorGrid::writeCell(int r, int c, const QString& text) {
    if (QTableWidgetItem* it = itemAt(r, c)) it->setText(text);
}

void ZorGrid::setCell(int r, int c, const QString& text) {
    if (!inside(r, c)) return;
    writeCell(r, c, text);
    refreshRow(r);
}

void ZorGrid::setRowText(int r, const QString& tabJoined) {
    if (r < 0 || r >= rows_) return;
    const QStringList parts = tabJoined.split(QLatin1Char('\t'));
    for (int c = 0; c < std::min<int>(parts.size(), Cols()); ++c) writeCell(r, c, parts[c]);
    refreshRow(r);
}

void ZorGrid::Clear() {
    EndEdit();
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < Cols(); ++c) writeCell(r, c, QString());
    for (Column& col : cols_) col = Column{col.widthTw, {}, zgText, {}, {}, zgNoNumber};
    locks_.clear();
    refreshAll();
}

int ZorGrid::FilledRows() {
    EndEdit();
    int n = 0;
    for (int r = fixedRows_; r < rows_; ++r, ++n) {
        bool any = false;
        for (int c = fixedCols_; c < Cols() && !any; ++c) any = !Cell(r, c).isEmpty();
        if (!any) break;
    }
    return n;
}

QString ZorGrid::ColFormat(int c) const { return c >= 0 && c < Cols() ? cols_[c].format : QString(); }
int ZorGrid::ColKind(int c) const { return c >= 0 && c < Cols() ? cols_[c].kind : zgText; }
QString ZorGrid::ColList(int c) const { return c >= 0 && c < Cols() ? cols_[c].list : QString(); }
int ZorGrid::ColNumbers(int c) const { return c >= 0 && c < Cols() ? cols_[c].numbers : zgNoNumber; }

void ZorGrid::setColNumbers(int c, int kind) {
    if (c >= 0 && c < Cols()) cols_[c].numbers = kind;
}

QString ZorGrid::ColGuide(int c) const { return c >= 0 && c < Cols() ? cols_[c].guide : QString(); }

QStringList ZorGrid::ColItems(int c) const {
    const QString list = ColList(c);
    return list.isEmpty() ? QStringList() : list.split(QLatin1Char('|'));
}

void ZorGrid::setColFormat(int c, const QString& pattern) {
    if (c >= 0 && c < Cols()) cols_[c].format = pattern;
}

void ZorGrid::setColKind(int c, int kind) {
    if (c >= 0 && c < Cols()) cols_[c].kind = kind == zgChoice ? zgChoice : zgText;
}

void ZorGrid::setColList(int c, const QString& pipeJoined) {
    if (c >= 0 && c < Cols()) cols_[c].list = pipeJoined;
}

void ZorGrid::setColGuide(int c, const QString& sentence) {
    if (c >= 0 && c < Cols()) cols_[c].guide = sentence;
}

void ZorGrid::LockRule(int targetCol, int controlCol, const QString& text) {
    locks_.push_back({targetCol, controlCol, text});
    refreshAll();
}

bool ZorGrid::IsLocked(int r, int c) const {
    return std::any_of(locks_.begin(), locks_.end(),
                       [&](const Lock& l) { return l.target == c && Cell(r, l.control) == l.text; });
}

bool ZorGrid::IsInput(int r, int c) const {
    return inside(r, c) && r >= fixedRows_ && c >= fixedCols_ && !IsLocked(r, c);
}

// The table goes first, while the grid is whole: an editor still open closes through the table,
// which asks the grid whether a refused cell keeps the cursor.
ZorGrid::~ZorGrid() { delete table_; }

void ZorGrid::setRedraw(bool on) { table_->setUpdatesEnabled(on); }

void ZorGrid::EndEdit() {
    // While an edit is judged its editor is being committed already.
    if (!judging_) delegate_->finish();
}

void ZorGrid::keepCursor(int r, int c) {
    keepAt_ = std::make_pair(r, c);
    refocus(r, c);
    // A click on another cell moves the cursor after the editor has closed: the refused cell
    // takes it back once that is done.
    QTimer::singleShot(0, this, [this] {
        if (!keepAt_) return;
        const auto at = *keepAt_;
        keepAt_.reset();
        refocus(at.first, at.second);
    });
}

bool ZorGrid::userEdit(int r, int c, const QString& text) {
    // A message or question of this edit is open: the editor closing under it is no new edit.
    if (judging_ || !IsInput(r, c)) return false;
    QString t = text;
    if (ColKind(c) == zgChoice) {
        // A choice cell keeps its choice: emptying it would store a code nobody chose.
        if (t.isEmpty() || !ColItems(c).contains(t)) return false;
    } else if (ColNumbers(c) != zgNoNumber && numberCheck()) {
        judging_ = true;
        const std::optional<QString> kept = numberCheck()(*this, r, c, t);
        judging_ = false;
        if (!kept) {
            keepCursor(r, c);
            return false;
        }
        t = *kept;
    } else if (!ColFormat(c).isEmpty() && formatter()) {
        t = formatter()(t, ColFormat(c));
    }
    const QString before = Cell(r, c);
    const bool wasInList = rowInList(r);
    writeCell(r, c, t);
    if (listEnd_ != zgNoList && wasInList && !rowInList(r) && dataFrom(r)) {
        // The list would end at this row although the user still sees data from here on.
        judging_ = true;
        const bool yes = endListQuestion() && endListQuestion()(*this, r, c);
        judging_ = false;
        if (!yes) {
            writeCell(r, c, before);
            refreshRow(r);
            keepCursor(r, c);
            return false;
        }
        ClearRowsFrom(r);
    }
    if (!t.isEmpty()) chooseFirstItems(r);
    refreshRow(r);
    emit CellChanged(r, c);
    return true;
}

bool ZorGrid::rowInList(int r) const {
    if (r < fixedRows_ || r >= rows_) return false;
    if (listEnd_ >= zgKeyCol) return !Cell(r, listEnd_).isEmpty();
    for (int c = fixedCols_; c < Cols(); ++c)
        if (!Cell(r, c).isEmpty()) return true;
    return false;
}

int ZorGrid::StrayFrom() const {
    if (listEnd_ == zgNoList) return -1;
    int end = fixedRows_;
    while (end < rows_ && rowInList(end)) ++end;
    return end < rows_ && dataFrom(end) ? end : -1;
}

void ZorGrid::ClearRowsFrom(int r) {
    for (int k = std::max(r, fixedRows_); k < rows_; ++k) {
        for (int j = fixedCols_; j < Cols(); ++j) writeCell(k, j, QString());
        refreshRow(k);
    }
}

bool ZorGrid::dataFrom(int r) const {
    for (int k = r; k < rows_; ++k)
        for (int c = fixedCols_; c < Cols(); ++c)
            if (!Cell(k, c).isEmpty()) return true;
    return false;
}

void ZorGrid::chooseFirstItems(int r) {
    if (listEnd_ == zgNoList) return;
    for (int c = fixedCols_; c < Cols(); ++c)
        if (ColKind(c) == zgChoice && Cell(r, c).isEmpty() && !ColItems(c).isEmpty()) writeCell(r, c, ColItems(c).front());
}

void ZorGrid::refocus(int r, int c) {
    table_->setCurrentCell(r, c);
    GiveFocus(*table_);
    showGuide(c);
}

void ZorGrid::userSelectCell(int r, int c) {
    if (inside(r, c)) table_->setCurrentCell(r, c);
}

void ZorGrid::emptySelected() {
    // Choice cells keep their choice; a refused emptying (a list kept) stops the rest.
    for (QTableWidgetItem* it : table_->selectedItems())
        if (!it->text().isEmpty() && ColKind(it->column()) != zgChoice && !userEdit(it->row(), it->column(), QString()))
            return;
}

void ZorGrid::showGuide(int c) {
    const QString g = ColGuide(c);
    if (guidePanel_ && !g.isEmpty()) guidePanel_->setText(g);
}

void ZorGrid::ensureItems() {
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < Cols(); ++c)
            if (!table_->item(r, c)) table_->setItem(r, c, new QTableWidgetItem);
    refreshAll();
}

// Input cells are editable; fixed cells look like headings and locked cells are greyed, both
// take no input. Locks follow the row's control cells, so this runs after every write.
void ZorGrid::refreshRow(int r) {
    for (int c = 0; c < Cols(); ++c) {
        QTableWidgetItem* it = itemAt(r, c);
        if (!it) continue;
        const bool fixed = r < fixedRows_ || c < fixedCols_;
        const bool input = !fixed && !IsLocked(r, c);
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (input) f |= Qt::ItemIsEditable;
        if (it->flags() != f) it->setFlags(f);
        const QBrush back = fixed ? QBrush(kFixedBack) : !input ? QBrush(kLockedBack) : QBrush();
        if (it->background() != back) it->setBackground(back);
    }
}

void ZorGrid::refreshAll() {
    for (int r = 0; r < rows_; ++r) refreshRow(r);
}

}  // namespace vbui
