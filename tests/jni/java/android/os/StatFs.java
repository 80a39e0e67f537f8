package android.os;

// Stands in for the framework's storage query: a disk of fixed blocks, and a
// note of which methods were asked on which path.
public class StatFs {
  public static String asked = "";
  public static int blocks = 1000;
  public static int blockSize = 4096;
  public static long blocksLong = 5000000000L;
  public static long blockSizeLong = 4096L;

  public StatFs(String path) { asked += "StatFs(" + path + ")"; }

  public int getAvailableBlocks() { asked += ":getAvailableBlocks"; return blocks; }
  public int getBlockSize() { asked += ":getBlockSize"; return blockSize; }
  public long getAvailableBlocksLong() { asked += ":getAvailableBlocksLong"; return blocksLong; }
  public long getBlockSizeLong() { asked += ":getBlockSizeLong"; return blockSizeLong; }
}
