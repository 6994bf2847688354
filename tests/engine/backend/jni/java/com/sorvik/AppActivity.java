// A stand-in for the native bridge class of the same name, for the JNI tests: the ad
// configuration.
// Each method records its call with the Java types of its arguments (gridblade.jni.CallLog)
// and answers what the test scripted there.
package com.sorvik;

import gridblade.jni.CallLog;

public final class AppActivity {
  private AppActivity() {}

  public static void InitTessoryAdConfigWithGameAccountId(String gameAccountId, boolean completeTask, int isPaid, String extra1, String extra2, int extra3) {
    CallLog.record("InitTessoryAdConfigWithGameAccountId", gameAccountId, completeTask, isPaid, extra1, extra2, extra3);
  }

  public static String GetTessoryAdConfigWithPlacementID(String placementID) {
    CallLog.record("GetTessoryAdConfigWithPlacementID", placementID);
    return CallLog.text("GetTessoryAdConfigWithPlacementID");
  }
}
