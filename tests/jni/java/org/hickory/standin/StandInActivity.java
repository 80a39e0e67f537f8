package org.hickory.standin;

// The app's activity as the game calls it: each method the game may call,
// with the arguments and results of the real one, noting every call.
public class StandInActivity extends android.app.Activity {
  public static String calls = "";

  private static void note(String call) { calls += call + ";"; }

  public void vibrate(long milliseconds) { note("vibrate(" + milliseconds + ")"); }
  public void openAppInGooglePlay(String id) { note("openAppInGooglePlay(" + id + ")"); }
  public void openAppInNookStore(String id) { note("openAppInNookStore(" + id + ")"); }
  public void openAppInAmazonStore(String id) { note("openAppInAmazonStore(" + id + ")"); }
  public void openAppInSamsungStore(String id) { note("openAppInSamsungStore(" + id + ")"); }
  public void openAppInFuhuStore(String id) { note("openAppInFuhuStore(" + id + ")"); }
  public void startAnotherAppAndFinishCurrent(String id) { note("startAnotherAppAndFinishCurrent(" + id + ")"); }

  public int getNumberOfInstalledApps(String[] ids) {
    note("getNumberOfInstalledApps(" + String.join(",", ids) + ")");
    return ids.length * 10 + 1;
  }

  public boolean isInstalled(String id) {
    note("isInstalled(" + id + ")");
    if (id.equals("throws")) throw new IllegalStateException("no package manager");
    return id.equals("com.tovrin.installed");
  }

  public String getCountry() { note("getCountry()"); return "DE"; }
  public String getLanguage() { note("getLanguage()"); return "d\u00e9"; }
}
