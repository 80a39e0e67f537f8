package org.hickory.engine;

// Stands in for the engine's Android player: where the current activity is kept.
public class HickoryPlayer {
  public static android.app.Activity currentActivity;
}
