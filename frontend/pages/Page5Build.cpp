// Page 5's controls, placed in pixels and made in the order the Tab key visits them: the front
// column top to bottom, then the rear column, then the single boxes and the option frames.
#include "Page5.h"
#include "Page5Sketch.h"
#include "PageBuild.h"
#include "steel_grade.h"

namespace qpx::pages {


namespace {

constexpr int kPitch = 23;
// Columns inside the two dimension frames.
constexpr int kCaptionX = 8, kLetterX = 104, kUnitX = 118, kFrontX = 160, kRearX = 244, kBoxW = 78;
constexpr int kFirstRow = 34;

struct Row {
    int caption;          // lbl_gm8 index of the caption
    const char* text;
    int letter;           // lbl_gm8 index of the dimension letter, -1 none
    const char* letterText;
    int unit;             // lbl_gm8 index of the unit, -1 none
    const char* unitText;
    int box;              // txt_gm8 index of the front box (rear: + 1); -1 for a list row
    int combo;            // cbo_gm8 index of the front list (rear: + 1)
};

// The rows of the frame "形状寸法", then those of the frame below it.
const Row kShapeRows[] = {
    {0, "杭の種類", -1, nullptr, -1, nullptr, -1, 0},
    {1, "杭間隔", 24, "a", 14, "(m)", 0, -1},
    {2, "杭　長", -1, nullptr, 15, "(m)", 2, -1},
    {3, "埋込長", 25, "b", 16, "(m)", 4, -1},
    {5, "傾斜角", 26, "c", 19, "(度)", 6, -1},
    {6, "押込み有効厚", 27, "d", 17, "(m)", 8, -1},
    {7, "引抜き有効厚", 28, "e", 18, "(m)", 10, -1},
    {30, "押込み時鉄筋比", -1, nullptr, -1, nullptr, 21, -1},
    {31, "引抜き時鉄筋比", -1, nullptr, -1, nullptr, 23, -1},
};
const Row kJointRows[] = {
    {4, "杭　径", -1, nullptr, 20, "(mm)", 12, -1},
    {8, "杭厚さ １", -1, nullptr, 21, "(mm)", 14, -1},
    {9, "杭厚さ ２", -1, nullptr, 22, "(mm)", 16, -1},
    {10, "変化位置", -1, nullptr, 23, "(m)", 18, -1},
    {32, "杭の種類２", -1, nullptr, -1, nullptr, -1, 2},
};

}  // namespace

void Page5::build() {
    QWidget& page = host_.TabPage(5, 0);

    for (int i = 0; i < 2; ++i) {
        img_gm8.add(static_cast<int16_t>(i), new vbui::Image(&page));
        img_gm8(static_cast<int16_t>(i)).setPicture(DrawPage5Sketch(250, 308, i == 1));
        img_gm8(static_cast<int16_t>(i)).move(4, 4);
    }

    constexpr int kFrameX = 262, kFrameW = 334;
    const int shapeH = kFirstRow + kPitch * 9 + 2;
    vbui::Frame* shape = frame(&page, "形状寸法", kFrameX, 0, kFrameW, shapeH);
    label(lbl_gm8, 11, shape, "前　　杭", kFrontX, 12, kBoxW, Qt::AlignHCenter);
    label(lbl_gm8, 12, shape, "後　　杭", kRearX, 12, kBoxW, Qt::AlignHCenter);
    const int jointTop = shapeH + 2;
    vbui::Frame* joint = frame(&page, "", kFrameX, jointTop, kFrameW, 12 + kPitch * 8 + 2);

    // Captions, letters and units; the boxes and lists come after, column by column.
    auto captions = [this](QWidget* f, const Row* rows, int n, int top) {
        for (int k = 0; k < n; ++k) {
            const Row& r = rows[k];
            const int y = top + kPitch * k;
            label(lbl_gm8, r.caption, f, r.text, kCaptionX, y, kLetterX - kCaptionX);
            if (r.letter >= 0) label(lbl_gm8, r.letter, f, r.letterText, kLetterX, y, 12, Qt::AlignHCenter);
            if (r.unit >= 0) label(lbl_gm8, r.unit, f, r.unitText, kUnitX, y, kFrontX - kUnitX - 2);
        }
    };
    captions(shape, kShapeRows, 9, kFirstRow);
    captions(joint, kJointRows, 5, 12);
    label(lbl_gm8, 13, joint, "継手位置許容応力度低減率（％）", kCaptionX, 12 + kPitch * 5, kRearX - kCaptionX - 4);
    label(lbl_gm8, 33, joint, "工法", kCaptionX, 12 + kPitch * 6, kLetterX - kCaptionX);
    label(lbl_gm8, 34, joint, "負の周面摩擦力   τ   (kN/m2)", kCaptionX, 12 + kPitch * 7, kRearX - kCaptionX - 4);

    auto column = [this, shape, joint](int side, int x) {
        auto controls = [this, side, x](QWidget* f, const Row* rows, int n, int top) {
            for (int k = 0; k < n; ++k) {
                const int y = top + kPitch * k;
                if (rows[k].box >= 0) {
                    numberBox(txt_gm8, rows[k].box + side, f, x, y, kBoxW);
                    // The pile's heading stands in the frame above this one: a message about a
                    // box here names the pile itself.
                    if (rows == kJointRows)
                        txt_gm8(static_cast<int16_t>(rows[k].box + side))
                            .setProperty("itemName", QStringLiteral("%1 %2（%3）")
                                                         .arg(QString::fromUtf8(rows[k].text), QString::fromUtf8(rows[k].unitText),
                                                              side == 0 ? QStringLiteral("前杭") : QStringLiteral("後杭")));
                } else {
                    list(cbo_gm8, rows[k].combo + side, f, {steel_grade::name_of(1), steel_grade::name_of(2)}, x, y, kBoxW);
                }
            }
        };
        controls(shape, kShapeRows, 9, kFirstRow);
        controls(joint, kJointRows, 5, 12);
    };
    column(0, kFrontX);
    column(1, kRearX);
    numberBox(txt_gm8, 25, joint, kRearX, 12 + kPitch * 5, kBoxW);
    for (int side = 0; side < 2; ++side)
        list(cbo_gm8, 4 + side, joint, {"従  来", "ｽﾘｯﾌﾟﾚｲﾔ"}, side ? kRearX : kFrontX, 12 + kPitch * 6, kBoxW);
    numberBox(txt_gm8, 26, joint, kRearX, 12 + kPitch * 7, kBoxW);

    // The option frames down the right edge.
    constexpr int kRightX = 602, kRightW = 178, kOptionH = 70;
    vbui::Frame* rowSpacing = frame(&page, "杭縦断方向間隔", kRightX, 0, kRightW, 50);
    numberBox(txt_gm8, 20, rowSpacing, 12, 20, 90);
    label(lbl_gm8, 29, rowSpacing, "(m)", 108, 20, 40);
    struct Pair { const char* caption; int upper; const char* upperText; int lower; const char* lowerText; };
    const Pair pairs[] = {
        {"杭先端支持条件", 0, "自由", 1, "ヒンジ"},
        {"杭頭部水平カット", 2, "カットしない", 3, "カットする"},
        {"座屈長計算方法", 4, "突出長のみ", 5, "突出長+1/β"},
        {"杭の応力照査", 7, "最大ﾓｰﾒﾝﾄで照査", 6, "各断面諸元で照査"},
    };
    // Frame by frame, upper button first: Tab enters a frame at the button made first.
    for (int k = 0; k < 4; ++k) {
        vbui::Frame* f = frame(&page, pairs[k].caption, kRightX, 54 + (kOptionH + 4) * k, kRightW, kOptionH);
        option(opt_gm8, pairs[k].upper, pairs[k].upperText, f, 14, 20, kRightW - 20);
        option(opt_gm8, pairs[k].lower, pairs[k].lowerText, f, 14, 44, kRightW - 20);
    }

    // The construction method is shown, never edited; τ takes input under the slip layer only.
    cbo_gm8(4).setEnabled(false);
    cbo_gm8(5).setEnabled(false);
    lbl_gm8(33).setEnabled(false);
    txt_gm8(26).setEnabled(false);
    lbl_gm8(34).setEnabled(false);
    img_gm8(1).setVisible(false);
}

}  // namespace qpx::pages
