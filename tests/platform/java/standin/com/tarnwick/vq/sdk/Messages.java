package com.tarnwick.vq.sdk;

/** How the Java side answers: a string message to a named object of the game. */
public final class Messages {
    public static native void send(String object, String method, String argument);
}
