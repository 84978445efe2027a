/*
 * Routes a bonus grant to the callback registered for its kind. The dispatch object lives until
 * the program ends, longer than a scene, so a receiver that captures scene objects must be cleared
 * before they go.
 */
#include "core/bonus_rewards.h"

#include "core/gm.h"
#include "engine/log.h"

namespace cardfort {

BonusRewards& BonusRewards::Instance() {
  static BonusRewards dispatch;
  return dispatch;
}

void BonusRewards::AdMobRewardStart(SaveData& sd, int num) {
  // Stored before the range check, so an invalid kind stays readable here after the call.
  adRewardNum = num;
  engine::LogInfo("[Reward] Bonus kind {}", num);
  ++sd.rewardPassValue;
  AdMobRewardGet();
}

void BonusRewards::AdMobRewardGet() {
  if (adRewardNum < 0 || adRewardNum >= BonusKind::Count) return;
  // A copy, so that a receiver may replace itself while it pays.
  Receiver receiver = receivers_[adRewardNum];
  if (!receiver) {
    engine::LogWarning("[Reward] No receiver for bonus kind {} in this scene", adRewardNum);
    return;
  }
  receiver();
}

void BonusRewards::SetReceiver(int kind, Receiver receiver) {
  // Kinds outside the range are ignored silently; setting a kind again replaces its earlier
  // receiver.
  if (kind >= 0 && kind < BonusKind::Count) receivers_[kind] = std::move(receiver);
}

void BonusRewards::ClearReceiver(int kind) {
  if (kind >= 0 && kind < BonusKind::Count) receivers_[kind] = nullptr;
}

bool BonusRewards::HasReceiver(int kind) const {
  return kind >= 0 && kind < BonusKind::Count && static_cast<bool>(receivers_[kind]);
}

void AdMobRewardStart(GM& gm, int num) { BonusRewards::Instance().AdMobRewardStart(gm.SD, num); }

}  // namespace cardfort
