// The native side's answers, as a phone would send them: engine messages to a named object,
// from a thread of its own.
package gridblade.jni;

public final class NativeSide {
  private static Thread reporter;

  private NativeSide() {}

  // Given its body by the engine (RegisterNativeMessageSender).
  static native void sendMessage(String target, String message, String argument);

  // Sends each line "message|argument" (a line without "|" has no argument) to `target`, in
  // order, from a new thread; join() waits for it.
  public static synchronized void report(String target, String lines) {
    reporter = new Thread(() -> {
      for (String line : lines.split("\n")) {
        int bar = line.indexOf('|');
        if (bar < 0) sendMessage(target, line, null);
        else sendMessage(target, line.substring(0, bar), line.substring(bar + 1));
      }
    }, "native-reporter");
    reporter.start();
  }

  // The options the VM was started with, so a test can tell that the JNI checks are on.
  public static String vmOptions() {
    return String.join(" ", java.lang.management.ManagementFactory.getRuntimeMXBean().getInputArguments());
  }

  public static synchronized void join() {
    if (reporter == null) return;
    try {
      reporter.join();
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    }
    reporter = null;
  }
}
