#pragma once

#include <string>
#include <vector>

#include "content/asset_refs.h"
#include "content/enemy_db.h"
#include "content/event_db.h"
#include "content/language_text.h"
#include "content/monster_db.h"
#include "content/stage_db.h"

namespace cardfort {

// The content database: every kind, stage, chapter and text that the designers make.
struct DB {
  std::vector<EnemyDB> ED;  // index = enemy number
  std::vector<Sprite> ED_Sprite;
  std::vector<MonsterDB> MD;    // index = monster kind 0..11
  std::vector<SubMonDB> subMD;  // index = sub-monster kind; 0 is the lord
  std::vector<int> mon_requiredCoin;
  std::vector<int> subMon_requiredCoin;
  std::vector<StageDB> stageData;  // index = stage number
  std::vector<Stage_EventDB> stageData_Event;
  std::vector<int> storyReWatchNumBOX;  // chapters offered again by the menu
  std::vector<int> tutorialReNumBOX;
  std::vector<EventDB> tutorialData;  // index = chapter number
  std::vector<EventDB> eventData;
  std::vector<AchieveDB> achieveDB;  // index = achievement line
  std::vector<TitleAndDescription> tipsBOX;
  std::string requestOpenVersionNum;
  std::vector<LanguageTextArea> noticeInfoBOX;  // oldest first
  std::vector<LanguageTextArea> versionInfoBOX;
};

// The scalar fields and number tables of DB, kept together in DB.json.
template <typename V>
void VisitScalarFields(V& v, DB& r) {
  v("ED_Sprite", r.ED_Sprite);
  v("mon_requiredCoin", r.mon_requiredCoin);
  v("subMon_requiredCoin", r.subMon_requiredCoin);
  v("storyReWatchNumBOX", r.storyReWatchNumBOX);
  v("tutorialReNumBOX", r.tutorialReNumBOX);
  v("requestOpenVersionNum", r.requestOpenVersionNum);
}

// The arrays of records of DB, each in a file of its own named after the field.
template <typename V>
void VisitRecordTables(V& v, DB& r) {
  v("stageData", r.stageData);
  v("stageData_Event", r.stageData_Event);
  v("tutorialData", r.tutorialData);
  v("eventData", r.eventData);
  v("achieveDB", r.achieveDB);
  v("tipsBOX", r.tipsBOX);
  v("noticeInfoBOX", r.noticeInfoBOX);
  v("versionInfoBOX", r.versionInfoBOX);
}

}  // namespace cardfort
