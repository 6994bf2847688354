// What the stand-in bridge classes were called with, and what they answer. Every argument is
// written with its Java type, so a test sees exactly which overload the native side reached:
// Z:true, I:3, J:9000000000, F:0.5, "text"#4 (a String and its count of code points), null.
package gridblade.jni;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public final class CallLog {
  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, String> answers = new HashMap<>();
  private static String throwIn;

  private CallLog() {}

  public static synchronized void record(String method, Object... args) {
    StringBuilder line = new StringBuilder(method).append('(');
    for (int i = 0; i < args.length; ++i) {
      if (i > 0) line.append(',');
      line.append(describe(args[i]));
    }
    calls.add(line.append(')').toString());
    if (method.equals(throwIn)) {
      throwIn = null;
      throw new IllegalStateException("thrown on purpose in " + method);
    }
  }

  private static String describe(Object value) {
    if (value == null) return "null";
    if (value instanceof Boolean) return "Z:" + value;
    if (value instanceof Integer) return "I:" + value;
    if (value instanceof Long) return "J:" + value;
    if (value instanceof Float) return "F:" + value;
    if (value instanceof String) {
      String text = (String) value;
      return "\"" + text + "\"#" + text.codePointCount(0, text.length());
    }
    return "?" + value.getClass().getName();
  }

  // The calls so far, one a line, and forgets them.
  public static synchronized String take() {
    String all = String.join("\n", calls);
    calls.clear();
    return all;
  }

  // What the method answers from now on: "true" for a boolean, any text for a String.
  public static synchronized void answer(String method, String value) {
    answers.put(method, value);
  }

  // The next call of the method throws once it is recorded.
  public static synchronized void throwNext(String method) {
    throwIn = method;
  }

  public static synchronized void reset() {
    calls.clear();
    answers.clear();
    throwIn = null;
  }

  public static synchronized boolean bool(String method) {
    return "true".equals(answers.get(method));
  }

  public static synchronized String text(String method) {
    return answers.getOrDefault(method, "");
  }
}
