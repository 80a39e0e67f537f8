package android.os;

// Stands in for the framework's build facts; tests set the SDK level.
public class Build {
  public static class VERSION {
    public static int SDK_INT = 30;
  }
}
