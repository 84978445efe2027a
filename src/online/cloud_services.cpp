/*
 * Creates the online features and connects them to each other, the game manager and the backend
 * clients. Install adds the nodes under the persistent root in order of dependency, then sets
 * callbacks that look up the current home scene when they run. The returned struct only points to
 * those nodes, but it owns the account deletion.
 */
#include "online/cloud_services.h"

#include "core/gm.h"
#include "engine/engine.h"
#include "online/account_deletion.h"
#include "online/apple_sign_in.h"
#include "online/cloud_save.h"
#include "online/cloud_save_window.h"
#include "online/firestore_manager.h"
#include "online/playfab_manager.h"
#include "online/profile_sync.h"
#include "online/week_defeat_window.h"

namespace cardfort {

std::unique_ptr<CloudServices> CloudServices::Install(const Setup& setup) {
  auto made = std::make_unique<CloudServices>();
  auto& root = setup.engine.Scenes().Persistent();
  made->cloud = &root.Add<CloudSave>(setup.fb, setup.pf, setup.gm);
  // Needs the cloud save made just before: the window keeps a reference to it and registers itself
  // there.
  made->window =
      &root.Add<CloudSaveWindow>(setup.engine, setup.gm, setup.fb, *made->cloud, setup.commonTexts);
  made->window->popUpText = setup.toast;
  made->sync = &root.Add<ProfileSync>(setup.pf, setup.gm);
  made->sync->syncCooldownSeconds = setup.pf.syncCooldownSeconds;
  made->weekDefeat =
      &root.Add<WeekDefeatWindow>(setup.engine, setup.gm, setup.pf, *made->sync, setup.homeTexts);
  made->weekDefeat->popUpText = setup.toast;
  // The callbacks outlive this call, so they capture plain pointers to the managers and not the
  // setup reference.
  GM* gm = &setup.gm;
  made->weekDefeat->homeMoneyUpdate = [gm] {
    // There is no home outside its scene, so the pointer is tested at each call.
    if (gm->hooks.home != nullptr) gm->hooks.home->HomeMoneyUpdate();
  };
  made->weekDefeat->badgeCheck = [gm] {
    if (gm->hooks.home != nullptr) gm->hooks.home->BadgeCheck();
  };
  // A desktop offers no Sign in with Apple; the window's link button only logs that.
  made->apple = &root.Add<AppleSignIn>(setup.gm, std::make_unique<NoAppleAuth>());
  made->apple->appleStrBOX = setup.pf.appleStrBOX;
  PlayfabManager* pf = &setup.pf;
  made->apple->linkRequest = [pf](const std::string& token, std::function<void()> onSuccess,
                                  std::function<void(std::string)> onError) {
    pf->LinkApple(token, std::move(onSuccess), std::move(onError));
  };
  made->apple->networkReachable = [pf] { return pf->NetworkReachable(); };
  made->deletion = std::make_unique<AccountDeletion>(setup.pf, setup.fb, setup.gm);
  made->deletion->showFailure = [gm, toast = setup.toast](const std::string& text) {
    // Calling an empty std::function throws, hence the test.
    if (toast) toast(text);
    if (gm->hooks.home != nullptr) gm->hooks.home->Edit_DeleteFailedText(text);
  };
  // Both hooks point at the object owned by the returned struct, which must be kept for as long as
  // they are in use.
  setup.gm.hooks.PF = made->deletion.get();
  setup.gm.hooks.FB = made->deletion.get();
  return made;
}

// Defined here because unique_ptr needs the complete AccountDeletion type to delete it, and the
// header only declares it.
CloudServices::~CloudServices() = default;

}  // namespace cardfort
