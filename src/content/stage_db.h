#pragma once

#include <vector>

#include "content/asset_refs.h"
#include "content/language_text.h"

namespace cardfort {

// The spawn share of each of the stage's enemy kinds in one wave.
struct WaveData {
  std::vector<int> per;
};

struct StageBoss {
  int bossWave = 0;
  int bossEnemy = 0;
  int bossType = 0;  // 0 strong, 1 boss, 2 slightly strong, 3 half-strong, 4 two-thirds-strong
  int bossBGM = 0;   // 0 normal music, 1 faster battle music, 2 the battle main theme
};

// Stone drop chances per mille; what is left over is Normal.
struct StonePerData {
  int chance_4 = 0;  // Legend
  int chance_3 = 0;  // Epic
  int chance_2 = 0;  // Rare
  int chance_1 = 0;  // Good
  int chance_0 = 0;  // Normal
};

// A normal stage.
struct StageDB {
  int stageNum = 0;
  int hpMag = 0;  // percent
  int powerMag = 0;
  std::vector<int> stageEnemy;
  std::vector<WaveData> WD;
  std::vector<StageBoss> stageBoss;
  StonePerData WSPerData;
  bool commentBool = false;
  SoundClip commentClip;
  LanguageTextArea commentText;
};

// An event stage.
struct Stage_EventDB {
  int stageNum = 0;
  int backGroundNum = 0;
  int bgmNum = 0;
  bool dangerStage = false;
  int difficultStart = 0;
  LanguageText stageName;
  int stageType = 0;  // 0 sub-monster stage, 1 paper stage, 2 coin stage
  int stageWave = 0;
  std::vector<int> hpMagBOX, powerMagBOX;
  int subMonNum = 0;
  int subMonNum_2 = 0;  // 0 means none
  std::vector<int> paperValueBOX;
  bool evTicketBool = false;
  std::vector<int> evTicketBOX;
  std::vector<int> stageEnemy;
  std::vector<WaveData> WD;
  std::vector<StageBoss> stageBoss;
  bool commentBool = false;
  SoundClip commentClip;
  LanguageTextArea commentText;
};

template <typename V>
void VisitFields(V& v, WaveData& r) {
  v("per", r.per);
}

template <typename V>
void VisitFields(V& v, StageBoss& r) {
  v("bossWave", r.bossWave);
  v("bossEnemy", r.bossEnemy);
  v("bossType", r.bossType);
  v("bossBGM", r.bossBGM);
}

template <typename V>
void VisitFields(V& v, StonePerData& r) {
  v("chance_4", r.chance_4);
  v("chance_3", r.chance_3);
  v("chance_2", r.chance_2);
  v("chance_1", r.chance_1);
  v("chance_0", r.chance_0);
}

template <typename V>
void VisitFields(V& v, StageDB& r) {
  v("stageNum", r.stageNum);
  v("hpMag", r.hpMag);
  v("powerMag", r.powerMag);
  v("stageEnemy", r.stageEnemy);
  v("WD", r.WD);
  v("stageBoss", r.stageBoss);
  v("WSPerData", r.WSPerData);
  v("commentBool", r.commentBool);
  v("commentClip", r.commentClip);
  v("commentText", r.commentText);
}

template <typename V>
void VisitFields(V& v, Stage_EventDB& r) {
  v("stageNum", r.stageNum);
  v("backGroundNum", r.backGroundNum);
  v("bgmNum", r.bgmNum);
  v("dangerStage", r.dangerStage);
  v("difficultStart", r.difficultStart);
  v("stageName", r.stageName);
  v("stageType", r.stageType);
  v("stageWave", r.stageWave);
  v("hpMagBOX", r.hpMagBOX);
  v("powerMagBOX", r.powerMagBOX);
  v("subMonNum", r.subMonNum);
  v("subMonNum_2", r.subMonNum_2);
  v("paperValueBOX", r.paperValueBOX);
  v("evTicketBool", r.evTicketBool);
  v("evTicketBOX", r.evTicketBOX);
  v("stageEnemy", r.stageEnemy);
  v("WD", r.WD);
  v("stageBoss", r.stageBoss);
  v("commentBool", r.commentBool);
  v("commentClip", r.commentClip);
  v("commentText", r.commentText);
}

}  // namespace cardfort
