// The result window: the results summary of the last calculation run, one load case per page.
// Modal; read afresh each time it is opened; never writes anything.
#pragma once

#include "KekFile.h"

#include "controls.h"

#include <QDialog>
#include <QFontMetrics>
#include <QStringList>

#include <array>

namespace qpx {

// The red line of failing checks in lines no wider than width: "報告書で OUT の照査：" and the
// checks apart by "、", broken only at a blank inside a check or after the "、" between two,
// never inside a word (a blank that breaks stays at the end of its line). A word wider than the
// whole width stands alone on its line.
QStringList KekOutLines(const QStringList& checks, const QFontMetrics& fm, int width);

class frmKek : public QDialog {
    Q_OBJECT
public:
    // Makes the window and loads it from "CW_KEKKA.DAT" of dir.
    frmKek(const std::string& dir, QWidget* parent = nullptr);

    void ShowResultPage();
    void Cmd_P_Click(int index);  // 0 next, 1 previous

    // Value labels: stress of pile p at 4p (kind), 4p+1 (value), 4p+2 (limit), 4p+3 (sign);
    // displacement at 8; bearing of pile p at 9+4p (kind), 10+4p (Ra), 11+4p (R), 12+4p (sign).
    std::array<vbui::Label*, 17> lbl_val{};
    // Units: 0 cm, 1 and 2 kN, 3 and 4 the stress unit of the front and the rear pile.
    std::array<vbui::Label*, 5> lbl_unit{};
    vbui::Label* lblTitle = nullptr;
    // The checks of the report that fail in the case and are not on the page, in red; hidden
    // when none fails.
    vbui::Label* lblOut = nullptr;
    vbui::TextBox* txtPage = nullptr;
    std::array<vbui::CommandButton*, 2> Cmd_P{};
    vbui::CommandButton* Cmd_Kek = nullptr;

    int PageCount() const { return int(file_.pages.size()); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    int CurrentPage() const { return page_; }

private:
    void buildTable();
    void showEmpty();
    void showStress(const KekPage& p, int pile);
    void showBearing(const KekPage& p, int pile);
    void wrapOut();

    QStringList outs_;  // the failing checks of the page on show
    KekFile file_;
    int page_ = 0;
};

}  // namespace qpx
