/*
 * Keeps the sound clips in numbered tables, filled by key from data/soundDB.json through
 * VisitFields; reading also lists each non-empty clip name in the report.
 */
#pragma once

#include <vector>

#include "content/asset_refs.h"

namespace cardfort {

// The sound catalogue: clip tables by number.
struct SoundDB {
  std::vector<SoundClip> bgmClips;
  std::vector<SoundClip> audioClips;
  // The position in the JSON array is the clip number, so an unused slot needs an empty name to
  // keep later numbers in place.
  std::vector<SoundClip> audioClips_Window;  // 0 open, 1 close, 2 normal, 3 good, 4 bad, 5 buy
  std::vector<SoundClip> audioClips_Monster;
  std::vector<SoundClip> audioClips_Human;
  std::vector<SoundClip> audioClips_HappyNewMonth;
  std::vector<SoundClip> voiceClips;
};

template <typename V>
void VisitFields(V& v, SoundDB& r) {
  v("bgmClips", r.bgmClips);
  v("audioClips", r.audioClips);
  v("audioClips_Window", r.audioClips_Window);
  v("audioClips_Monster", r.audioClips_Monster);
  v("audioClips_Human", r.audioClips_Human);
  v("audioClips_HappyNewMonth", r.audioClips_HappyNewMonth);
  v("voiceClips", r.voiceClips);
}

}  // namespace cardfort
