#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/asset_refs.h"
#include "content/content_report.h"
#include "content/language_text.h"

namespace cardfort {

// One dialogue line of a cutscene.
struct SerifuSet {
  SoundClip audioClip;   // the speaker's voice; empty for none
  LanguageText speaker;  // empty for narration
  LanguageTextArea serifu;
};

// One chapter's cutscene: what it shows, what it plays and where it leads.
struct EventDetail {
  int chapterNum = 0;  // the GM::nowChapter value this record plays
  LanguageText chapterName;
  int backGroundNum = 0;
  int bgmNum = 0;
  bool toBattleScene = false;   // next scene: the battle, else the home
  std::vector<float> waitTime;  // per line: seconds the line stays for its voice
  std::vector<SerifuSet> set;
};

// A figure of the cutscene stage: a bust picture.
struct CharacterData {
  Sprite sprite;
};

// How an effect mark moves while it shows.
enum class EffectMotion { Twinkle, Drip, Pulse, Tremble, Throb };

// An effect mark that the chapter scripts show and hide.
struct EventObjData {
  Sprite sprite;
  std::vector<float> position = {0, 0, 0};  // in stage units, like the figures
  std::string motion = "pulse";             // "twinkle", "drip", "pulse", "tremble" or "throb"
  float lifetime = 0;                       // seconds until it fades by itself; 0 stays until hidden
};

// Someone who belongs to a background's room (the king's court in the throne room, the castle's cat):
// shown with that background, behind the figures that the scripts place, and never moved by a script.
struct BystanderData {
  int backGround = 0;  // the background they stand in
  Sprite sprite;
  std::vector<float> position = {0, 0};  // in the background's own 540 x 960 picture, from its top left
  float scale = 1;                       // of a figure's bust, on that picture
};

// The stage's pieces, by the indices the chapter scripts use.
struct EventSceneData {
  std::vector<Sprite> backGroundBOX;
  std::vector<CharacterData> characterBOX;
  std::vector<EventObjData> eventObjBOX;
  std::vector<BystanderData> bystanderBOX;
};

EffectMotion EffectMotionFromName(const std::string& name);

// Reads data/eventDetailBOX.json and data/eventScene.json under the asset root. Every problem goes
// to the report with its file and entry; what could be read is kept.
std::vector<EventDetail> LoadEventDetails(const std::filesystem::path& root, ContentReport& report);
EventSceneData LoadEventSceneData(const std::filesystem::path& root, ContentReport& report);

template <typename V>
void VisitFields(V& v, SerifuSet& r) {
  v("audioClip", r.audioClip);
  v("speaker", r.speaker);
  v("serifu", r.serifu);
}

template <typename V>
void VisitFields(V& v, EventDetail& r) {
  v("chapterNum", r.chapterNum);
  v("chapterName", r.chapterName);
  v("backGroundNum", r.backGroundNum);
  v("bgmNum", r.bgmNum);
  v("toBattleScene", r.toBattleScene);
  v("waitTime", r.waitTime);
  v("set", r.set);
}

template <typename V>
void VisitFields(V& v, CharacterData& r) {
  v("sprite", r.sprite);
}

template <typename V>
void VisitFields(V& v, EventObjData& r) {
  v("sprite", r.sprite);
  v("position", r.position);
  v("motion", r.motion);
  v("lifetime", r.lifetime);
}

template <typename V>
void VisitFields(V& v, BystanderData& r) {
  v("backGround", r.backGround);
  v("sprite", r.sprite);
  v("position", r.position);
  v("scale", r.scale);
}

template <typename V>
void VisitFields(V& v, EventSceneData& r) {
  v("backGroundBOX", r.backGroundBOX);
  v("characterBOX", r.characterBOX);
  v("eventObjBOX", r.eventObjBOX);
  v("bystanderBOX", r.bystanderBOX);
}

}  // namespace cardfort
