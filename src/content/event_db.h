#pragma once

#include <vector>

#include "content/language_text.h"

namespace cardfort {

// A story chapter or tutorial step; index = chapter number.
struct EventDB {
  int num = 0;
  int finStage = 0;  // the stage that must be cleared
  int scene = 0;     // 0 no scene change, 1 the story scene, 2 the battle scene
  std::vector<int> frameBOX;
  LanguageText nextMsg;
  LanguageText title;
  std::vector<LanguageTextArea> description;
};

// One achievement line: required[step] counts unlock jemValue[step] gems (line 8: a stone's rarity).
struct AchieveDB {
  LanguageText title;
  LanguageText subTitle;
  std::vector<int> required;
  std::vector<int> jemValue;
};

struct TitleAndDescription {
  int num = 0;
  LanguageText title;
  LanguageTextArea description;
};

template <typename V>
void VisitFields(V& v, EventDB& r) {
  v("num", r.num);
  v("finStage", r.finStage);
  v("scene", r.scene);
  v("frameBOX", r.frameBOX);
  v("nextMsg", r.nextMsg);
  v("title", r.title);
  v("description", r.description);
}

template <typename V>
void VisitFields(V& v, AchieveDB& r) {
  v("title", r.title);
  v("subTitle", r.subTitle);
  v("required", r.required);
  v("jemValue", r.jemValue);
}

template <typename V>
void VisitFields(V& v, TitleAndDescription& r) {
  v("num", r.num);
  v("title", r.title);
  v("description", r.description);
}

}  // namespace cardfort
