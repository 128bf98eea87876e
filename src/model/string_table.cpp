/*
 * Holds the program's numbered texts as UTF-8 in a table sorted by number, and hands them out in
 * CP932. Find binary-searches the table by number and returns a pointer into a converted copy that
 * is built once, on the first lookup. Load copies a found text into the caller's string. Text
 * returns a reference that stays valid for the whole run.
 */
#include "model/string_table.h"

#include "platform/cp932.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace {

// One table entry: the resource number, and its text as a view of a string literal.
struct Resource {
    unsigned id;
    std::string_view utf8;
};

// Sorted by number. The help texts are lines separated by a line feed; every
// line after the title starts with an ideographic space.
constexpr Resource kResources[] = {
    {101, "Quillant のﾊﾞｰｼﾞｮﾝ情報(&A)..."},
    {103, "Windows ｿｹｯﾄの初期化に失敗しました。"},
    {104, "＜年月日変数＞\n　発券日付を印字。"},
    {105, "＜加算年月日変数＞\n　発券日に対して指定月日後の日付を印字。"},
    {106, "＜月日変数＞\n　発券月日を印字。"},
    {107, "＜加算月日変数＞\n　発券日に対して指定月日後の月日を印字。"},
    {108, "＜時刻変数＞\n　発券時刻を印字。"},
    {109, "＜加算時刻変数＞\n　発券時刻に対して指定時分後の時刻を印字。"},
    {110, "＜開始有加算時刻変数＞\n　発券時刻に対して指定時分後の時刻を印字。\n　但し発券時刻が開始時刻前なら、開始時刻から指定時分後の時刻を\n　印字。"},
    {111, "＜終了有加算時刻変数＞\n　発券時刻に対して指定時分後の時刻を印字。\n　但し指定時分後が終了時刻後なら、終了時刻を印字。"},
    {112, "＜曜日変数＞\n　発券時の曜日を印字。（「月」～「日」）"},
    {113, "＜価格変数＞\n　価格を印字。（5桁未満の場合は左詰め）\n　無料券は\"■■■■■\""},
    {114, "＜消費税（内税）変数＞\n　内税額を印字。（5桁未満の場合は左詰め）"},
    {115, "＜メニュー番号変数＞\n　メニュー番号3桁を印字。"},
    {116, "＜メニュー名称変数＞\n　メニュー名称（最大27文字）を印字。\n　（指定文字数に満たない場合は空白を入れる）"},
    {117, "＜発券（綴り）枚数変数＞\n　回数券の綴り全ての券面に綴り枚数を印字。"},
    {118, "＜発券（綴り）枚数連番変数＞\n　回数券の綴り発券連番を印字。"},
    {119, "＜印字価格変数＞\n　価格を印字。（5桁未満の場合は左詰め）"},
    {120, "＜アクション名称変数＞\n　販売時に指定されたアクションに対応する名称を印字。\n　（指定文字数に満たない場合は空白を入れる）"},
    {121, "＜価格名称変数＞\n　販売する価格の名称を印字。\n　（指定文字数に満たない場合は空白を入れる）"},
    {122, "＜連番変数＞\n　発券連番を最下位桁から指定された桁数だけ印字。"},
    {123, "＜メニュー連番変数＞\n　メニュー別発券連番を最下位桁から指定された桁数だけ印字。"},
    {126, "＜個人コード変数＞\n　指定された文字位置から指定された桁数分の個人コードを印字。"},
    {127, "＜店舗名称変数＞\n　店舗名を指定された文字数分印字。\n　（指定文字数に満たない場合は空白を入れる）"},
    {128, "＜住所変数＞\n　住所を指定された文字数分印字。\n　（指定文字数に満たない場合は空白を入れる）"},
    {129, "＜店舗情報１変数＞\n　店舗情報を指定された文字数分印字。\n　（指定文字数に満たない場合は空白を入れる）"},
    {130, "＜店舗情報２変数＞\n　店舗情報を指定された文字数分印字。\n　（指定文字数に満たない場合は空白を入れる）"},
    {131, "＜口座番号変数＞\n　口座番号を２桁固定で印字。"},
    {132, "＜セット券名称変数＞\n　セット券（子メニュー）販売時のセット券名称を印字。\n　（指定文字数に満たない場合は空白を入れる）"},
    {134, "＜号機番号変数＞\n　号機番号を最下位桁から指定された桁数だけ印字。"},
    {135, "＜取引通番変数＞\n　取引通番を最下位桁から指定された桁数だけ印字。"},
};

// Checked at compile time: each number must be strictly greater than the one before, so duplicate
// numbers also fail the build.
constexpr bool IsSorted() {
    for (std::size_t i = 1; i < std::size(kResources); ++i)
        if (kResources[i - 1].id >= kResources[i].id) return false;
    return true;
}
// The binary search in Find depends on this order.
static_assert(IsSorted(), "resources must be sorted by number");

// The table in CP932, converted on first use.
const std::array<std::string, std::size(kResources)>& Converted() {
    // A function-local static is built once, on first use. C++ makes that first initialization
    // thread-safe. The literal operator is called directly with pointer and length because the
    // texts are views, not literals.
    static const auto texts = [] {
        std::array<std::string, std::size(kResources)> out;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = operator""_sj(kResources[i].utf8.data(), kResources[i].utf8.size());
        return out;
    }();
    return texts;
}

// Returns nullptr for an unknown number. Otherwise it returns the converted text at the same
// position as the entry, since both arrays have the same size and order.
const std::string* Find(unsigned id) {
    const auto* it = std::lower_bound(std::begin(kResources), std::end(kResources), id,
                                      [](const Resource& r, unsigned v) { return r.id < v; });
    // lower_bound yields the first entry whose number is not less than `id`. A missing number
    // lands on a larger number or on the end.
    if (it == std::end(kResources) || it->id != id) return nullptr;
    return &Converted()[static_cast<std::size_t>(it - std::begin(kResources))];
}

} // namespace

// Copies, so `out` can be changed freely; Text avoids the copy.
bool CStringTable::Load(unsigned id, std::string& out) {
    const std::string* text = Find(id);
    if (!text) {
        out.clear();
        return false;
    }
    out = *text;
    return true;
}

const std::string& CStringTable::Text(unsigned id) {
    // A shared empty string, so that an unknown number still gets a reference that lives for the
    // whole run.
    static const std::string empty;
    const std::string* text = Find(id);
    return text ? *text : empty;
}
