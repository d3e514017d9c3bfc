// The look-up is made from the pages' binding tables and the wave grids' layouts, the data the
// pages are built from; the grids that pass through a page's working copy (the outline, the
// corrosion ranges, the soil layers) have their cells here.
#include "InputItems.h"

#include "BindingTables.h"
#include "WaveLayouts.h"

#include <variant>

namespace qpx {

namespace {

using pages::Binding;
using pages::WaveQty;
using pages::WaveRowFields;

// The address a binding's field stands at in d.
const void* addressOf(const pages::FieldRef& ref) {
    return std::visit([](auto* p) -> const void* { return p; }, ref);
}

// A box, an option group or a list whose binding row shows field.
std::optional<InputItem> boundControl(ProjectData& d, const void* field) {
    for (const pages::PageTable& t : pages::AllPageTables())
        for (const Binding& b : t.rows()) {
            if (b.kind == pages::Kind::Grid || !b.field || b.index.empty()) continue;
            if (addressOf(b.field(d)) == field) return InputItem{t.page, b.control, b.index[0]};
        }
    return std::nullopt;
}

// The column of a wave grid that shows field of row f, by the grid's layout.
int waveColumn(const WaveRowFields& f, const void* field, const pages::WaveGridLayout& layout) {
    const std::pair<const void*, WaveQty> cols[] = {
        {f.breaking, WaveQty::Breaking}, {f.sigHeight, WaveQty::SigHeight},   {f.designHeight, WaveQty::DesignHeight},
        {f.lengthMode, WaveQty::LengthMode}, {f.period, WaveQty::Period},     {f.length, WaveQty::Length},
        {f.angle, WaveQty::Angle},       {f.trough, WaveQty::Trough},         {f.uplift, WaveQty::Uplift},
        {f.hbLevel, WaveQty::HbLevel},   {f.occurrences, WaveQty::Occurrences}};
    for (const auto& [p, q] : cols)
        if (p && p == field) return layout.columnOf(q);
    return -1;
}

// A grid cell that shows field: rows are counted with the heading row.
std::optional<InputItem> gridCell(ProjectData& d, const void* field, int formula) {
    const auto cell = [](int page, const char* grid, int index, int row, int col) {
        return InputItem{page, grid, index, row, col};
    };
    for (int i = 0; i < kSuperPointRoom; ++i) {
        if (field == &d.SuperPointX[static_cast<size_t>(i)]) return cell(3, "ZFLG_Jbk", 0, 1 + i, 1);
        if (field == &d.SuperPointY[static_cast<size_t>(i)]) return cell(3, "ZFLG_Jbk", 0, 1 + i, 2);
    }
    for (int s = 0; s < 2; ++s) {
        CorrosionTableRec& ct = d.CorrosionTable[s];
        for (int i = 0; i < kCorrosionRangeRoom; ++i) {
            if (field == &ct.upper[i]) return cell(1, "ZFLG_Fsk", s, 1 + i, 1);
            if (field == &ct.rate[i]) return cell(1, "ZFLG_Fsk", s, 1 + i, 2);
        }
        SoilProfileRec& p = d.SoilProfile[s];
        for (int i = 0; i < kSoilLayerRoom; ++i) {
            const void* cols[] = {&p.level[i], &p.c0[i], &p.k[i], &p.friction[i], &p.kMethod[i], &p.n[i], &p.kh[i], &p.e0[i]};
            for (int k = 0; k < 8; ++k)
                if (field == cols[k]) return cell(7, "ZFLG_Doso", s, 1 + i, 1 + k);
        }
    }
    const int set = formula == 1 ? 0 : 1;
    // Page 2 shows the model's tide arrays through a working copy of the same shape: the column
    // is found on a row of the model's own arrays.
    for (int t = 0; t < pages::kTideRows; ++t) {
        if (const int c = waveColumn(pages::RowOf(d, t), field, pages::WaveLayout(set)); c >= 0)
            return cell(2, set == 0 ? "ZFLG_WV1" : "ZFLG_WV2", 0, 1 + t, c);
        if (const int c = waveColumn(pages::RowOf(d.LimitWaveBlock, t), field, pages::LimitWaveLayout(set)); c >= 0)
            return cell(4, "ZFLG_CWsg", 0, 1 + t, c);
    }
    for (int r = 0; r < kFatigueRowRoom; ++r)
        if (const int c = waveColumn(pages::RowOf(d.FatigueWaveBlock, r), field, pages::FatigueWaveLayout(set)); c >= 0)
            return cell(4, "ZFLG_CWhg", 0, 1 + r, c);
    return std::nullopt;
}

}  // namespace

const std::vector<pages::PageTable>& pages::AllPageTables() {
    static const std::vector<PageTable> tables = {
        {1, Page1Tab1},      {1, Page1Tab2},        {1, Page1Tab3},
        {2, Page2Options},   {2, Page2Factors},     {3, Page3Table},
        {4, Page4ShapeRows}, {4, Page4FatigueBoxes}, {4, Page4DurabilityInputs},
        {5, Page5Table},     {6, Page6Table},       {6, Page6ExcavationTable},
        {7, Page7Boxes},     {8, Page8Boxes},
    };
    return tables;
}

std::optional<InputItem> InputItemOfField(const ProjectData& d, const void* field, int formula) {
    // Only the addresses of the fields are taken: the model is not changed.
    ProjectData& m = const_cast<ProjectData&>(d);
    if (auto box = boundControl(m, field)) return box;
    return gridCell(m, field, formula);
}

std::optional<InputItem> InputItemOfField(const ProjectData& d, const void* field) {
    return InputItemOfField(d, field, d.WaveFormula);
}

std::optional<InputItem> InputItemOfCode(const ProjectData& d, const void* field, int code) {
    ProjectData& m = const_cast<ProjectData&>(d);
    for (const pages::PageTable& t : pages::AllPageTables())
        for (const Binding& b : t.rows()) {
            if (b.kind != pages::Kind::Options || !b.field || addressOf(b.field(m)) != field) continue;
            for (size_t k = 0; k < b.codes.size() && k < b.index.size(); ++k)
                if (b.codes[k] == code) return InputItem{t.page, b.control, b.index[k]};
        }
    return std::nullopt;
}

namespace {

// Whether field lies inside the record rec.
template <class Rec>
bool inside(const void* field, const Rec& rec) {
    const auto* p = static_cast<const unsigned char*>(field);
    const auto* r = reinterpret_cast<const unsigned char*>(&rec);
    return p >= r && p < r + sizeof(Rec);
}

}  // namespace

std::optional<ChoiceRec> ChoiceShowing(const ProjectData& d, const void* field) {
    const auto choice = [&](std::string name, const void* chooser, int code) -> std::optional<ChoiceRec> {
        if (std::optional<InputItem> button = InputItemOfCode(d, chooser, code)) return ChoiceRec{std::move(name), *button};
        return std::nullopt;
    };
    if (!InputItemOfField(d, field)) {
        const int other = d.WaveFormula == 1 ? 2 : 1;
        if (InputItemOfField(d, field, other)) return choice(other == 1 ? "合田式" : "黒田/広井式", &d.WaveFormula, other);
        return std::nullopt;
    }
    // Page 1's partial factors and page 4's limit-state waves and durability inputs take input
    // under the limit-state method alone.
    const bool limitStateInput = inside(field, d.LimitStateFactors) || inside(field, d.LimitWaveBlock) ||
                                 inside(field, d.FatigueWaveBlock) || field == &d.ChlorideSafetyFactor;
    if (limitStateInput && d.DesignMethod != 1) return choice("限界状態設計法", &d.DesignMethod, 1);
    // The plate's dimension boxes follow the plate type: the first type that takes the box.
    for (size_t k = 0; k < d.CurtainDim.size(); ++k) {
        if (field != &d.CurtainDim[k]) continue;
        const std::optional<InputItem> box = InputItemOfField(d, field);
        const auto takes = [&](int type) {
            for (const pages::ShapeBoxState& s : pages::ShapeBoxesEnabled(type))
                if (s.box == box->index) return s.enabled;
            return true;
        };
        if (takes(d.CurtainType)) return std::nullopt;
        for (int type = 1; type <= 5; ++type)
            if (takes(type)) return choice("形状 type-" + std::to_string(type), &d.CurtainType, type);
    }
    return std::nullopt;
}

bool NameField(const ProjectData& d, const void* field) {
    ProjectData& m = const_cast<ProjectData&>(d);
    for (const pages::PageTable& t : pages::AllPageTables())
        for (const Binding& b : t.rows())
            if (b.word && b.field && addressOf(b.field(m)) == field) return true;
    return false;
}

}  // namespace qpx
