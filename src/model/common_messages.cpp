// Message boxes, default file names, file-dialog filters and the file-error box.
#include "model/common.h"

#include "model/ini_file_config.h"
#include "model/keys.h"
#include "model/string_table.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/message_box.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace {

// The INI object that model lookups read. While it is null, every lookup treats the model as 0.
const CIniFileConfig* g_ini = nullptr;

constexpr int kModels = 5;

// The INI model; a value the reader would never leave (the fields are public)
// counts as "no model" rather than indexing past a table.
int CurrentModel() {
    const int model = g_ini ? g_ini->m_termType : 0;
    return model >= 0 && model < kModels ? model : 0;
}

// Second-generation extensions, indexed by model. Index 0 is "*", which ends the second-generation
// default name in ".*" when no model is set.
constexpr std::array<std::string_view, kModels> kModelTags2 = {"*", "KX2P", "KX2Q", "KX2R", "COM"};

// One text per file-error cause code, from 0 to 14, in code order.
constexpr std::array<std::string_view, 15> kFileErrorsUtf8 = {
    "エラーなし",
    "未定義エラー",
    "ファイル未定義",
    "ファイルパスが存在しません。",
    "これ以上、ファイルを開けません。",
    "ファイルへのアクセスが拒否されました。",
    "不正ファイルのハンドルを使用しました。",
    "カレント ディレクトリの削除に失敗しました。",
    "空き容量が足りません。",
    "ファイル ポインタ設定エラー",
    "ハードウェア エラー",
    "SHARE.EXE 未ロードまたは共有領域ロック済み",
    "ロック済み領域のロック要求",
    "ディスクの空き容量が足りません。",
    "ファイルの終わりに到達",
};

std::string FileErrorText(int cause) {
    // The table is built once, on the first call, through the _sj literal operator; later calls
    // copy from it.
    static const auto texts = [] {
        std::array<std::string, kFileErrorsUtf8.size()> out;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = operator""_sj(kFileErrorsUtf8[i].data(), kFileErrorsUtf8[i].size());
        return out;
    }();
    // A cause outside 0..14, including a negative one, yields empty text.
    return cause >= 0 && static_cast<std::size_t>(cause) < texts.size()
               ? texts[static_cast<std::size_t>(cause)]
               : std::string();
}

// Per-model extension keys follow P_Ext0 in model order, so model 2 reads the key at P_Ext0 + 2.
std::string ExtensionOf(int model) { return key::Text(key::P_Ext0 + model); }

std::string DatedName(const std::string& prefix, const std::string& extension) {
    const LocalTime now = GetClock().Now();
    char date[40];
    // The year minus 2000, then month and day, each as two zero-padded digits. The name is the
    // prefix, six digits, a dot and the extension.
    std::snprintf(date, sizeof date, "%02d%02d%02d", now.year - 2000, now.month, now.day);
    return prefix + date + "." + extension;
}

// One description-and-pattern pair: "ＫＸ－Ｐ 設定ファイル(*.KXP)|*.KXP|".
std::string FilterPair(int model, const std::string& extension) {
    // Built once and shared by every model's pair.
    static const std::string description = " 設定ファイル(*."_sj;
    return key::Text(key::P_ModelName0 + model) + description + extension + ")|*." + extension +
           "|";
}

enum class Generation { First, Second, Both };

// Model 0 offers the three machine models; the converter board has one
// extension in every generation.
std::string Filter(Generation generation) {
    const int model = CurrentModel();
    // Model 4 ignores the generation and gets its single pair.
    if (model == 4) return FilterPair(4, ExtensionOf(4)) + "|";
    std::string filter;
    // Model 0 lists models 1 to 3; any other model lists only itself. With Both, each model's
    // first-generation pair comes before its second one. With Second, model 2 gives FilterPair(2,
    // "KX2Q") followed by "|".
    const int first = model == 0 ? 1 : model;
    const int last = model == 0 ? 3 : model;
    for (int m = first; m <= last; ++m) {
        if (generation != Generation::Second) filter += FilterPair(m, ExtensionOf(m));
        if (generation != Generation::First)
            filter += FilterPair(m, std::string(kModelTags2[static_cast<std::size_t>(m)]));
    }
    // The extra bar after the last pair's own bar ends the list with "||", as the negative-list
    // filter does.
    return filter + "|";
}

} // namespace

// Returns the object it replaces, so a caller can put it back. Passing null sends lookups back to
// model 0.
const CIniFileConfig* CCommon::SetIniConfig(const CIniFileConfig* ini) {
    const CIniFileConfig* previous = g_ini;
    g_ini = ini;
    return previous;
}

const CIniFileConfig* CCommon::GetIniConfig() { return g_ini; }

int CCommon::ShowMessage(unsigned id, unsigned type, unsigned icon, const std::string& text) {
    // The caption is the application's name, as the platform's default box has it.
    const std::string& caption = key::Text(key::P_ProgramName);
    // An empty text falls back to string-table entry `id`. Type and icon flags are OR-ed into one
    // style.
    return GetMessageBox()->Show(text.empty() ? CStringTable::Text(id) : text, caption,
                                 type | icon);
}

std::string CCommon::GetFileExtension(int negaList) {
    // Any nonzero negaList picks the negative-list extension, whatever the model.
    return negaList ? key::Text(key::P_ExtNega) : ExtensionOf(CurrentModel());
}

std::string CCommon::GetModelTag2() {
    return std::string(kModelTags2[static_cast<std::size_t>(CurrentModel())]);
}

std::string CCommon::GetDefaultFileName(int negaList) {
    return DatedName(key::Text(negaList ? key::P_PrefixNega : key::P_PrefixSettei),
                     GetFileExtension(negaList));
}

std::string CCommon::GetDefaultFileName2() {
    // With no model, the tag is "*", so the name ends in ".*".
    return DatedName(key::Text(key::P_PrefixSettei), GetModelTag2());
}

std::string CCommon::GetFileFilter(int negaList) {
    if (negaList) {
        // Built once; it is the same for every model.
        static const std::string nega = "ＫＸ ＩＤネガファイル(*.KXD)|*.KXD||"_sj;
        return nega;
    }
    return Filter(Generation::First);
}

std::string CCommon::GetFileFilter2() { return Filter(Generation::Second); }

std::string CCommon::GetFileFilterBoth() { return Filter(Generation::Both); }

void CCommon::ShowFileError(int cause, const std::string& lead) {
    const std::string causeText = FileErrorText(cause);
    // With a lead, the cause text goes in parentheses after it, and an unknown cause leaves the
    // parentheses empty. With no lead and an unknown cause, the empty text makes ShowMessage fall
    // back to string-table entry 0.
    const std::string text = lead.empty() ? causeText : lead + "(" + causeText + ")";
    ShowMessage(0, MB_OK, MB_ICONSTOP, text);
}
