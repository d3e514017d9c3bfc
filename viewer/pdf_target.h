// Where "PDF保存" proposes to save the report: beside the project the report belongs to, under
// the project's name, so that the PDF stays with the project. The run folder and the program
// folder are never proposed: the next run or a reinstall would take the file out of reach.
//
// The name is the project name that the run folder's CAL_DATA holds, with ".pdf". The folder is
// the project's own (the front end gives it in QPX_PROJECT_DIR when it starts the viewer), else
// the user's project folder (the front end's: QPX_DATA_DIR, else "QPX_Win" in the documents
// folder), made when it does not exist yet.
#pragma once

#include <QString>
#include <QStringList>

namespace viewer {

struct PdfFolders {
    QString run;       // the viewer's working folder, where the report files lie
    QString program;   // the viewer's own folder
    QString project;   // the project's folder as the front end gave it; "" when none was given
    QString user;      // the user's project folder
};

struct PdfProposal {
    QString path;           // folder/name.pdf
    QStringList problems;   // what stood in the way of a better proposal, each naming its folder or name
};

// fallbackName (the report's title) names the file when CAL_DATA has no usable name; "report"
// when that is empty too.
PdfProposal propose_pdf(const PdfFolders& folders, const QString& fallbackName);

// The folders of this process: the working folder, the program's, QPX_PROJECT_DIR and the user's.
PdfFolders pdf_folders();

// Why the chosen file cannot be written, naming its folder or its name; "" when it can be tried.
QString pdf_target_problem(const QString& file);

}  // namespace viewer
