// ZorGrid: the editable text grid of the input pages.
//
// Rows and columns count from 0; row 0 is the heading row and an ordinary row of the grid;
// sizes are in twips. Decisions that the pages rely on:
// - Only a user edit raises CellChanged; program writes (setCell, setRowText, Clear) do not,
//   so a page that re-reads the grid on every change is not run in the middle of its own fill.
// - Every read that the pages make of user input starts with EndEdit(): a cell editor still
//   open (a toolbar button takes no focus) is committed, never lost.
// - Clear() empties every cell and also forgets every column setting (format, kind, list,
//   guidance) and every lock rule, because a set-up may change a column from a choice to a
//   number; set-up always starts with Clear().
// - The user can empty any input cell but a choice cell (Delete or Backspace, or an empty edit):
//   a choice cell keeps its choice. A row that receives its first value from the user shows the
//   first item of each of its choice lists, so that no filled row has an empty choice.
// - A user edit of a number column is judged by the installed number check: it is kept (as the
//   check rewrote it) or refused, and a refused edit leaves the cell as it was, with the focus
//   on it. A user edit of another column with a format is rewritten in that format when the
//   whole text is a number (the installed formatter decides), so the stored value is the shown
//   value.
// - A grid that holds a list (a key column, or any cell ending it) asks the installed question
//   before a user edit ends the list above rows that still hold data: yes empties the row and
//   every row below it, no leaves the cell as it was. A list is never shortened silently.
// - FilledRows() counts the data rows from the first one on, up to the first row whose input
//   cells are all empty.
// - Writes outside the grid are ignored, reads outside it give "".
// - Tab and Shift+Tab visit the input cells only and leave the grid at its ends.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QTableWidget;
class QTableWidgetItem;

namespace vbui {

class Panel;
class GridDelegate;

enum ColKinds { zgText = 0, zgChoice = 1 };
// What a number column holds: no number, any real, or a 16-bit / 32-bit whole number.
enum ColNumbers { zgNoNumber = 0, zgReal = 1, zgInt16 = 2, zgInt32 = 3 };
// How a list of rows ends: a fixed set of rows (no list), at the first row whose input cells are
// all empty, or at the first row whose key cell is empty (zgKeyCol + the key column).
enum ListEnds { zgNoList = -2, zgAnyCell = -1, zgKeyCol = 0 };

class ZorGrid : public QWidget {
    Q_OBJECT
public:
    // Rewrites a typed text in a display pattern; returns the text unchanged when it is not a
    // number. The page layer installs the one shared with the text boxes; until then user
    // edits are kept as typed.
    using Formatter = std::function<QString(const QString& text, const QString& pattern)>;
    static void setFormatter(Formatter f);
    // Judges a user's text for cell (r, c) of a number column: the text the cell is to hold, or
    // nullopt when it is refused (the check has told the user why). Installed by the page layer.
    using NumberCheck = std::function<std::optional<QString>(ZorGrid& grid, int r, int c, const QString& text)>;
    static void setNumberCheck(NumberCheck f);
    // Asks whether the rows from r on are to be emptied, the edit of cell (r, c) having ended the
    // list there; true for yes. Without one installed the edit is refused.
    using EndListQuestion = std::function<bool(ZorGrid& grid, int r, int c)>;
    static void setEndListQuestion(EndListQuestion f);

    explicit ZorGrid(QWidget* parent = nullptr);
    ~ZorGrid() override;

    // Structure
    int Rows() const { return rows_; }
    void setRows(int n);
    int Cols() const { return static_cast<int>(cols_.size()); }
    void setCols(int n);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);
    int ColWidth(int c) const;
    void setColWidth(int c, int twips);
    int RowHeight(int r) const;
    void setRowHeight(int r, int twips);
    // Sizes the control to the sum of the column widths plus the margin and the sum of the
    // heights of rows 0 .. rowsShown - 1 plus the margin.
    void SizeToContent(int rowsShown, int marginTwips);

    // Content
    QString Cell(int r, int c) const;
    void setCell(int r, int c, const QString& text);
    // Fills row r from column 0 with the tab-separated texts; texts beyond the last column are dropped.
    void setRowText(int r, const QString& tabJoined);
    void Clear();
    int FilledRows();

    // Column behaviour
    QString ColFormat(int c) const;
    void setColFormat(int c, const QString& pattern);
    int ColKind(int c) const;
    void setColKind(int c, int kind);
    QString ColList(int c) const;
    void setColList(int c, const QString& pipeJoined);
    QStringList ColItems(int c) const;
    int ColNumbers(int c) const;
    void setColNumbers(int c, int kind);
    // The list rule of the rows (ListEnds); Clear() does not forget it.
    int ListEnd() const { return listEnd_; }
    void setListEnd(int rule) { listEnd_ = rule; }
    // The row at which the list ends while a later row still holds data (typed after a gap, or a
    // row whose key was never typed); -1 when every filled row is in the list.
    int StrayFrom() const;
    // Empties the input cells of row r and of every row below it.
    void ClearRowsFrom(int r);
    // The cell that ends the list at row r: its key cell, or its first input cell.
    int ListEndCol() const { return listEnd_ >= zgKeyCol ? listEnd_ : fixedCols_; }
    // Puts the current cell on (r, c) and the focus into the grid.
    void refocus(int r, int c);
    QString ColGuide(int c) const;
    void setColGuide(int c, const QString& sentence);
    void setGuidePanel(Panel* p) { guidePanel_ = p; }
    // The target cell of a row takes no input while the row's control cell shows exactly text.
    void LockRule(int targetCol, int controlCol, const QString& text);
    bool IsLocked(int r, int c) const;
    // Whether the user may type into the cell: inside the grid, not fixed, not locked.
    bool IsInput(int r, int c) const;

    QString GridName() const { return name_; }
    void setGridName(const QString& n) { name_ = n; }
    void setRedraw(bool on);
    // Commits a cell editor that is still open.
    void EndEdit();

    // The paths of real input, for tests and for the editor: an edit is refused (false) outside
    // the input cells and, in a choice column, for a text that is not an item (empty is allowed).
    bool userEdit(int r, int c, const QString& text);
    void userSelectCell(int r, int c);
    QTableWidget* table() const { return table_; }

signals:
    void CellChanged(int row, int col);

private:
    struct Column {
        int widthTw = 960;
        QString format;
        int kind = zgText;
        QString list;
        QString guide;
        int numbers = zgNoNumber;
    };
    struct Lock {
        int target, control;
        QString text;
    };
    bool inside(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < Cols(); }
    QTableWidgetItem* itemAt(int r, int c) const;
    void writeCell(int r, int c, const QString& text);
    void ensureItems();
    void refreshRow(int r);
    void refreshAll();
    void emptySelected();
    void showGuide(int c);
    bool rowInList(int r) const;
    bool dataFrom(int r) const;
    void chooseFirstItems(int r);
    // After a refused edit: the cell (r, c) stays current, whatever move closed its editor.
    void keepCursor(int r, int c);

    friend class GridTable;
    QTableWidget* table_;
    GridDelegate* delegate_;
    int rows_ = 0;
    int fixedRows_ = 1, fixedCols_ = 1;
    std::vector<Column> cols_;
    std::vector<int> rowHeightsTw_;
    std::vector<Lock> locks_;
    QString name_;
    Panel* guidePanel_ = nullptr;
    int listEnd_ = zgNoList;
    bool judging_ = false;  // inside userEdit
    std::optional<std::pair<int, int>> keepAt_;  // a refused cell that keeps the cursor
};

}  // namespace vbui
