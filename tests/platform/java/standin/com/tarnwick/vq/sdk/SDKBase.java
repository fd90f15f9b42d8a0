package com.tarnwick.vq.sdk;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the platform SDK: notes each call and answers as a device with the channel "Huawei" would. */
public class SDKBase {
    public static final List<String> calls = new ArrayList<>();

    private static void note(String call) {
        synchronized (calls) {
            calls.add(call);
        }
    }

    public void SDKInit(String settings) {
        note("SDKInit " + settings);
        Messages.send("SDKManager", "OnSDKInit", "Huawei");
    }

    public void Login(String data) {
        note("Login " + data);
        Messages.send("SDKManager", "OnSDKLogin", "{\"UID\": \"account-9\", \"session\": \"secret-token\"}");
    }

    public void Logout() { note("Logout"); }
    public void AppExit() { note("AppExit"); }
    public void OpenBBS() { note("OpenBBS"); }
    public void OpenService() { note("OpenService"); }
    public void OpenPrivacy() { note("OpenPrivacy"); }

    public String LaunchAppMarket() {
        note("LaunchAppMarket");
        Messages.send("SDKManager", "OnSDKLunchAppMarket", "market opened");
        return "{\"market\": true}";
    }

    public void SubmitRoleData(String role) { note("SubmitRoleData " + role); }

    public void SDKCreateRole(String uid, String sid, String roleId, String roleName) {
        note("SDKCreateRole " + uid + ", " + sid + ", " + roleId + ", " + roleName + " ("
                + roleName.codePointCount(0, roleName.length()) + " characters)");
    }

    public String GetToken() {
        note("GetToken");
        return "{\"token\": 1}";
    }

    public void Fail() { throw new IllegalStateException("no such page"); }

    /** Every call so far, one a line. */
    public String Calls() {
        synchronized (calls) {
            return String.join("\n", calls);
        }
    }
}
