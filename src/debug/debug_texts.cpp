/*
 * Holds the panel's captions and messages as Japanese and English pairs and hands one out by
 * number. The number is the row's index, so the enum and the table must change together: a row
 * added or moved in only one of them gives the captions after it the wrong text.
 */
#include "debug/debug_texts.h"

#include <array>

#include "content/language_text.h"

namespace cardfort {
namespace {

// In the order of DebugText. The two confirmations are the panel's own messages as first written.
const std::array<LanguageText, DebugText::Count> kTexts = {{
    {"デバッグ", "Debug"},
    {"シーン移動", "Scenes"},
    {"タイトル", "Title"},
    {"ホーム", "Home"},
    {"バトル", "Battle"},
    {"ストーリー", "Story"},
    {"バトル中", "In battle"},
    {"ウェーブクリア", "Clear wave"},
    {"魔王にダメージ", "Hit the lord"},
    {"次のバトル", "Next battle"},
    {"モード", "Mode"},
    {"ステージ", "Stage"},
    {"難易度", "Difficulty"},
    {"表示更新", "Refresh"},
    {"通常", "Normal"},
    {"イベント", "Event"},
    {"モンスターのレベル", "Monster level"},
    {"開く", "Open"},
    {"モンスター", "Monster"},
    {"レベル", "Level"},
    {"最大", "Max"},
    {"レベル設定", "Set level"},
    {"最初のモンスター", "Starting monster"},
    {"ストーリー", "Story"},
    {"章", "Chapter"},
    {"ボイス", "Voice"},
    {"オプション保存", "Save options"},
    {"サウンドテスト", "Sound test"},
    {"種類", "Kind"},
    {"番号", "Number"},
    {"再生", "Play"},
    {"データ", "Data"},
    {"ガチャ100連", "100 pulls"},
    {"素材を入手", "Get materials"},
    {"ガチャ回数2000", "Pulls = 2000"},
    {"チュートリアル完了", "Past tutorial"},
    {"通知を再設定", "Reminders"},
    {"セーブ削除", "Delete save"},
    {"レベル更新完了！", "Level set!"},
    {"オプション保存完了！", "Options saved!"},
}};

}  // namespace

const std::string& DebugTextOf(int text, int language) {
  static const std::string kNone;
  // Count itself is refused too, since it is one past the last row. The fallback is static because
  // the caller gets a reference, which must outlive this call.
  if (text < 0 || text >= DebugText::Count) return kNone;
  return PickLanguage(language, kTexts[text].JAP, kTexts[text].ENG);
}

}  // namespace cardfort
